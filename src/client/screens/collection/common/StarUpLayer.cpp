/*
 * Carries a star-up from the price on screen to the celebration. onCreate draws the subject at its
 * present star and the next, lets the subclass show the gains, and lists the cost; a press checks
 * the wallet afresh before SendRequest. The subclass later hands the changed record to EvoRes,
 * which plays the effect, opens CommonEvoDlg and closes this screen.
 */
#include "client/screens/collection/common/StarUpLayer.h"

#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/screens/collection/common/StepCost.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kStarShare = 0.25;  // of the icon's width
constexpr double kStarPitchShare = 0.2;
constexpr double kStarBottom = -25;

}  // namespace

StarUpLayer::StarUpLayer(qz::UIModule id, Starred subject, qz::ItemCost cost,
                         std::string goldPrefix, double costFontSize)
    : BaseDlg(id, Backdrop::Picture),
      subject_(std::move(subject)),
      cost_(cost),
      goldPrefix_(std::move(goldPrefix)),
      costFontSize_(costFontSize) {}

void StarUpLayer::onCreate() {
  LoadUI("HeroEvoDlg", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  Find<Label>("Text_title").SetText(subject_.name);
  ShowSide("Image_icon1", subject_.star);
  ShowSide("Image_icon2", subject_.star + 1);
  ShowGains(Find("Panel_num"));
  // A cost without debris hides the whole panel, gold line included.
  Find("Panel_items").SetVisible(cost_.num > 0);
  ShowCostLines(Find("Panel_items"), cost_, goldPrefix_, false);
  for (const char* line : {"Line_item/Text_num", "Line_gold/Text_num"}) {
    Find<Label>(line).SetFontSize(costFontSize_);
  }
  InitButton();
}

void StarUpLayer::ShowSide(std::string_view iconName, int star) {
  auto& icon = Find<Sprite>(iconName).SetPicture(subject_.icon);
  const double width = icon.GetWidth();
  // The right-hand side asks for star + 1, which at the top star is one too many, so the row stops
  // at kMaxStar.
  for (int place = 1; place <= std::min(star, qz::kMaxStar); ++place) {
    // On an icon 100 wide the stars' right edges stand at 20, 40, 60 and so on. Each star is 25
    // wide, so neighbours overlap by 5.
    auto& lit =
        icon.AddAt<Sprite>({width * kStarPitchShare * place, kStarBottom}, qz::StarPicture(true));
    lit.SetAnchor(anchor::kBottomRight).SetName(fmt::format("Image_star{}", place));
    // The floor of 1 avoids a division by zero when the picture has no width.
    lit.SetScale(width * kStarShare / std::max(1.0, lit.GetWidth()));
  }
}

void StarUpLayer::InitButton() {
  auto& button = Find<Button>("Button_evo");
  auto& plate = qz::CreateUIEffect(button, qz::UIEffect("UI_jinsheng_01"),
                                   {.ani = "animation_01", .zorder = -1, .loop = true});
  button.OnPress([&plate](PressPhase phase, const Touch&) {
    // A finger that slides while held must not end the pressed look, so moves are ignored.
    if (phase == PressPhase::Moved) return;
    const bool down = phase == PressPhase::Began;
    plate.PlayAni(down ? "animation_02" : "animation_01", !down);
  });
  qz::BtnAddTouch(button, [this] { OnBtnClicked(); });
  // The word is only tinted: the button still takes presses, so that OnBtnClicked can say what is
  // lacking.
  TintByOwnership(button.Find("Image_word"), CheckCanEvo() == qz::ErrorCode::SUCCESS);
}

void StarUpLayer::OnItemUpdate() {
  BaseDlg::OnItemUpdate();
  ShowCostLines(Find("Panel_items"), cost_, goldPrefix_, false);
}

qz::ErrorCode StarUpLayer::CheckCanEvo() const {
  // The order picks the message: the top star comes before any shortage, and debris before gold.
  if (subject_.star >= qz::kMaxStar) return qz::ErrorCode::LEVEL_MAX;
  if (!HasDebrisFor(cost_)) return qz::ErrorCode::MATERIAL_NOT_ENOUGH;
  return g_User->CanAfford(cost_) ? qz::ErrorCode::SUCCESS : qz::ErrorCode::GOLD_NOT_ENOUGH;
}

void StarUpLayer::OnBtnClicked() {
  if (const qz::ErrorCode code = CheckCanEvo(); code != qz::ErrorCode::SUCCESS) {
    return qz::alertErrorMsg(code);
  }
  // Disabled before sending, so that a second press cannot ask for the same star twice.
  Find<Button>("Button_evo").SetEnabled(false);
  SendRequest();
}

void StarUpLayer::EvoRes(const Starred& fresh) {
  // The flag is set only once the star has risen, because the first test cuts the second short. A
  // subject at star 3 ignores a record still at 3, and celebrates the first one at 4.
  if (fresh.star <= subject_.star || std::exchange(evolved_, true)) return;
  // The record is copied into the callback, since the caller's object may be gone by the time the
  // effect calls it.
  const auto celebrate = [this, fresh] {
    qz::popView(Make<CommonEvoDlg>(fresh));
    close();
  };
  qz::CreateUIEffect(Find("Image_icon2"), qz::UIEffect("EFT_dedaojineng_01"), {.cb = celebrate});
}

}  // namespace client
