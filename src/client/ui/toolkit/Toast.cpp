/*
 * Shows short messages on the running scene, where each toast takes one of nine tags from
 * ZORDER::Info up. The tag is the only record of it: MakeRoom, GetToastWays and dismissAlerts find
 * toasts by walking that range. alert builds the box, has the older ones lifted, and leaves the
 * newcomer to an action sequence that ends by removing it, which frees its slot.
 */
#include "client/ui/toolkit/Toast.h"

#include <algorithm>

#include "client/app/ModuleControl.h"
#include "client/app/Services.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "client/ui/toolkit/Labels.h"
#include "client/ui/toolkit/Nodes.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/Engine.h"

namespace qz {

using namespace engine;

namespace {

constexpr int kSlots = 9;
constexpr double kPadding = 30;
constexpr double kTextSize = 22;
constexpr Color kTextColor{162, 255, 116};
constexpr Color kErrorColor{255, 43, 43};
constexpr Vec2 kPlace{0.5, 0.7};
constexpr double kMakeRoomSeconds = 0.1;
constexpr double kFadeSeconds = 0.2;
constexpr double kRiseSeconds = 1.5;
constexpr double kRise = 0.5;  // of the toast's height, in its life

// Lifts the toasts that show, and gives the first free slot. With none free, the toast in the first
// slot gives way.
int MakeRoom(Scene& scene, double height) {
  std::optional<int> free;
  for (int tag = ZORDER::Info; tag < ZORDER::Info + kSlots; ++tag) {
    if (Node* older = scene.GetChildByTag(tag)) {
      older->Run(MoveBy(kMakeRoomSeconds, {0, height}));
    } else if (!free) {
      free = tag;
    }
  }
  // No free slot means that all nine tags were found, so the first one surely has a node to
  // remove.
  if (!free) scene.GetChildByTag(ZORDER::Info)->RemoveFromParent();
  return free.value_or(ZORDER::Info);
}

Owned<Sprite> MakeBox(const std::string& text, bool isError) {
  auto label = CreateLabel(text, isError ? kErrorColor : kTextColor, kTextSize);
  // The limit comes before the measuring below, so that a text that wraps gets a box of its full
  // height.
  label->SetMaxWidth(kDesignSize.width - 2 * kPadding);
  auto box =
      newScale9Sprite(isError ? "UI/scale9/hongse_tishikuang.png" : "UI/scale9/lvse_tishikuang.png",
                      {label->GetWidth() + kPadding, label->GetHeight() + kPadding});
  AddRelaPos(*box, std::move(label));
  return box;
}

}  // namespace

ToastBand GetToastBand() {
  // One character gives the height of a one-line toast. With 60 high and a middle of 500, the
  // toast's part of the band runs from 470 to 560.
  const double height = MakeBox("字", false)->GetHeight() * GetAutoScale();
  const double middle = SceneSize().height * kPlace.y;
  const ToastBand banner = client::AchievementToast::GetBand();
  return {.bottom = std::min(middle - height / 2, banner.bottom),
          .top = std::max(middle + height / 2 + height * kRise, banner.top)};
}

std::vector<Rect> GetToastWays() {
  std::vector<Rect> ways;
  Scene* scene = Director::Get().GetRunningScene();
  const ToastBand band = GetToastBand();
  for (int tag = ZORDER::Info; scene && tag < ZORDER::Info + kSlots; ++tag) {
    if (const Node* toast = scene->GetChildByTag(tag)) {
      const Rect box = toast->GetWorldBox();
      // A toast that newer ones have lifted may stand above the band, so its way is stretched to
      // cover both.
      ways.push_back(Rect::Between({box.Left(), std::min(box.Bottom(), band.bottom)},
                                   {box.Right(), std::max(box.Top(), band.top)}));
    }
  }
  return ways;
}

void alert(const std::string& text, bool isError) {
  Scene* scene = Director::Get().GetRunningScene();
  if (!scene || text.empty() || !client::g_MC->GetShowAlert()) return;

  auto box = MakeBox(text, isError);
  const double height = box->GetHeight() * GetAutoScale();
  // Called before the new box is in the scene, or it would be lifted along with the rest.
  const int slot = MakeRoom(*scene, height);
  box->SetName("Toast").SetTag(slot).SetScale(GetAutoScale()).SetOpacity(0);
  // Both moves are relative, so a lift by MakeRoom adds to the rise. The whole life takes 1.9
  // seconds.
  box->Run(Sequence(FadeIn(kFadeSeconds),
                    Ease(MoveBy(kRiseSeconds, {0, height * kRise}), ease::In(0.5)),
                    FadeOut(kFadeSeconds), RemoveSelf()));
  AddRelaPos(*scene, std::move(box), slot, kPlace);
}

void dismissAlerts() {
  Scene* scene = Director::Get().GetRunningScene();
  for (int tag = ZORDER::Info; scene && tag < ZORDER::Info + kSlots; ++tag) {
    if (Node* toast = scene->GetChildByTag(tag)) {
      // Otherwise the first sequence would go on moving and fading the toast beside the new one.
      toast->StopAllActions();
      toast->Run(Sequence(FadeOut(kFadeSeconds), RemoveSelf()));
    }
  }
}

void alertErrorMsg(int code) {
  if (Is(code, ErrorCode::VERIFY_ABNORMAL)) {
    UserStateAbnormalDlg();
  } else {
    alert(w(fmt::format("error{}", code)), true);
  }
}

void UserStateAbnormalDlg() {
  client::MessageBoxDlg::Tell("验证失败，请重新登录", client::GameControl::Logout);
}

}  // namespace qz
