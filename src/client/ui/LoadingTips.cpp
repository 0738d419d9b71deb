/*
 * Builds a loading screen in two steps: first the frame, whose band starts at opacity 0, then a
 * tip on the band passed in.
 */
#include "client/ui/LoadingTips.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kTipCount = 16;
constexpr Size kTipBox{700, 100};
constexpr Vec2 kTipPlace{0.5, 0.35};  // of the tip's band

}  // namespace

Node& AddLoadingFrame(Node& scene) {
  qz::CoverScene(scene.Add<Sprite>("UI/common/loadingbeijing.png"));
  Node& frame = scene.AddChild(LoadLayout("LoadingLayer"), 1);
  frame.Find("TipBg").SetOpacity(0);
  return frame;
}

void ShowRandomTip(Node& tipBg) {
  // A draw of 7 gives the key "ti0007". Each call adds a label and removes none, so a band takes
  // one call.
  const std::string key = fmt::format("ti{:04}", qz::MenuRandom(1, kTipCount));
  qz::AddRelaPos(tipBg,
                 qz::CreateLabel2({.str = qz::w(key),
                                   .align = HAlign::Center,
                                   .valign = VAlign::Center,
                                   .dimen = kTipBox,
                                   .olColor = qz::OL_BLACK}),
                 0, kTipPlace);
}

}  // namespace client
