/*
 * Builds one of three kinds of panel for a tip, holds the battle still while it is up, and moves
 * the guide on when it is dismissed. onCreate picks the builder, and the frame it returns becomes
 * bg, which carries the skeletons and bounds the area outside which a touch closes the dialog.
 * close lifts the pause that onEnter set.
 */
#include "client/guide/layers/GuideTipsDlg.h"

#include "client/guide/BattleControls.h"
#include "client/guide/GuideManager.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"
#include "rules/Text.h"

namespace client {
namespace {

constexpr double kUsualDelay = 0.1;
constexpr double kSideMargin = 25;
constexpr double kPictureGap = 12;
constexpr double kPictureBottom = 75;

// A key without an entry in the text table is shown as it stands, so a title may be given as plain
// words.
std::string TextOrLiteral(const std::string& key) {
  return qz::Tables().texts.GetTexts().contains(key) ? qz::w(key) : key;
}

}  // namespace

GuideTipsDlg::GuideTipsDlg(const GuideStep& step)
    : tips_(std::get<step::Tips>(step.type)), delay_(step.delay.value_or(kUsualDelay)) {}

void GuideTipsDlg::onCreate() {
  using enum step::Tips::Style;
  Node& panel = LoadUI("EmptyLayer").Find("Panel_content");
  bg = &(tips_.style == Pic           ? BuildPic(panel)
         : tips_.style == TitleAndPic ? BuildTitleAndPic(panel)
                                      : BuildLayout(panel));
  // The title looks for its holder in the finished tree, so the frame has to be built first.
  AddTitle();
  for (const auto& [file, ani, pos, scale] : tips_.skeletons) {
    bg->AddAt<SkeletonUnit>(pos, file).PlayAni(ani, true).SetScale(scale);
  }
  CloseOnTouchOutside(*bg);
}

void GuideTipsDlg::onEnter() {
  BaseDlg::onEnter();
  guide::PauseBattle(true);
}

// Needs at least one image, since front() on an empty list is undefined. No button is wired here.
Node& GuideTipsDlg::BuildPic(Node& panel) {
  panel.AddChild(LoadLayout("GuidePicTips"));
  return panel.Find<Sprite>("Image_title").SetPicture(tips_.image.front());
}

Node& GuideTipsDlg::BuildTitleAndPic(Node& panel) {
  Node& frame = panel.AddChild(LoadLayout("GuideTips"));
  double right = kSideMargin;
  for (const std::string& file : tips_.image) {
    auto& picture = frame.AddAt<Sprite>({right, kPictureBottom}, file);
    picture.SetAnchor(anchor::kBottomLeft);
    right += picture.GetWidth() + kPictureGap;
  }
  // Takes back the gap after the last picture and adds the right margin: pictures 100 and 80 wide
  // leave right at 229, so the frame becomes 229 - 12 + 25 = 242 wide.
  frame.SetSize({right - kPictureGap + kSideMargin, frame.GetHeight()});
  if (!tips_.content.empty()) AddLines(frame);
  WireButton(frame);
  return frame;
}

void GuideTipsDlg::AddLines(Node& frame) const {
  RichText& lines = frame.Find<RichText>("Text_lines");
  const std::string text = qz::w(tips_.content.front());
  const std::vector<std::string_view> parts = qz::Split(text, '#');
  if (parts.size() == 1) lines.AddText(text);
  // Parts go in pairs, a yellow one and a plain one, each pair on its own line: "A#b#C#d" gives A
  // b, then C d.
  for (std::size_t index = 0; index + 1 < parts.size(); index += 2) {
    if (index > 0) lines.AddLineBreak();
    lines.AddText(parts[index], qz::YELLOW).AddText(parts[index + 1]);
  }
}

Node& GuideTipsDlg::BuildLayout(Node& panel) {
  if (tips_.layout.empty()) {
    LogError("the guide's tip {} names no layout", tips_.id);
    return qz::AddRelaPos(panel, Make<Node>());
  }

  Node& layout = qz::AddRelaPos(panel, LoadLayout(tips_.layout)).SetAnchor(anchor::kCenter);
  int number = 0;
  for (const std::string& key : tips_.content) {
    layout.Find<Label>("Text_" + std::to_string(++number)).SetText(qz::w(key));
  }
  WireButton(layout);
  Node* frame = layout.TryFind("Image_bg");
  return frame ? *frame : layout;
}

void GuideTipsDlg::WireButton(Node& frame) {
  // It works while the tutorial has the input switched off.
  frame.Find<Button>("Button_yes").SetTitle(qz::w("a00004")).OnTap([this] {
    G_SoundUtil->PlaySound(sound::kButton);
    close();
  });
}

void GuideTipsDlg::AddTitle() {
  Node* holder = TryFind("Image_title");
  if (!holder || tips_.title.empty()) return;
  qz::AddRelaPos(*holder, qz::CreateBMF(TextOrLiteral(tips_.title), "Fonts/BlackWhite26.fnt"));
}

void GuideTipsDlg::close() {
  if (IsClosed()) return;
  guide::PauseBattle(false);
  g_Guide->OnGuideStepEnd();
  BaseDlg::close();
  g_Guide->UpdateGuideAfter(delay_);
}

}  // namespace client
