/*
 * Shows one achievement in a banner that grows from nothing past its full size, settles, stands,
 * fades and removes itself. GetBand works out the height it covers from the same layout, scale and
 * place, so a change to the banner's position or size must reach both.
 */
#include "client/ui/popups/AchievementToast.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kGrowSeconds = 0.3;
constexpr double kSettleSeconds = 0.05;
constexpr double kFadeSeconds = 0.7;
constexpr double kContentFadeSeconds = 0.5;  // what the banner holds is gone before the banner
constexpr double kOvershoot = 1.1;
constexpr Vec2 kPlace{0.5, 0.8};

}  // namespace

qz::ToastBand AchievementToast::GetBand() {
  // The layout is loaded only to be measured. At a scaled height of 100 in a scene 640 high, the
  // middle is 512 and the band runs from 462 to 562.
  const double height = LoadLayout("AchievementToast")->GetHeight() * qz::GetAutoScale();
  const double middle = SceneSize().height * kPlace.y;
  return {.bottom = middle - height / 2, .top = middle + height / 2};
}

AchievementToast::AchievementToast(const std::string& picture, std::string name,
                                   std::string description) {
  Node& layout = AddChild(LoadLayout("AchievementToast"));
  SetSize(layout.GetSize());
  Find<Sprite>("Image_icon").SetPicture(picture);
  Find<Label>("Text_name").SetText(std::move(name));
  Find<Label>("Text_desc").SetText(std::move(description));

  const double scale = qz::GetAutoScale();
  SetAnchor(anchor::kCenter).SetPosition(SceneSize().At(kPlace)).SetScale(0);
  // Growing and settling take 0.35 s of kSeconds and the delay the other 3 s, so the fade starts
  // at 3.35 s. InformationManager's timer runs equally long, so the next banner may come while
  // this one fades.
  Run(Sequence(ScaleTo(kGrowSeconds, scale * kOvershoot), ScaleTo(kSettleSeconds, scale),
               Delay(kSeconds - kGrowSeconds - kSettleSeconds), Call([&layout] {
                 // The first part of the layout is the banner itself.
                 for (Node* part : layout.GetChildren()) {
                   if (part != layout.GetChildren().front())
                     part->Run(FadeOut(kContentFadeSeconds));
                 }
               }),
               FadeOut(kFadeSeconds), RemoveSelf()));
}

}  // namespace client
