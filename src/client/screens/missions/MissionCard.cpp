/*
 * Draws one mission on a card and passes on taps only while the owner's isReady agrees. The number
 * fixes the card's names and the side of its text at construction; Fill can then be called
 * repeatedly to put another mission on it.
 */
#include "client/screens/missions/MissionCard.h"

#include "client/player/UserDataManager.h"
#include "client/screens/missions/MissionFoe.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr Color kPressedTint{200, 200, 200};

}  // namespace

MissionCard::MissionCard(int number)
    : face_(AddChild(LoadLayout("MissionCard"))), button_(face_.Find<Widget>("Button")) {
  // At scale 0 the card is unseen until its user scales it up.
  SetName(fmt::format("Image_map{}", number)).SetSize(face_.GetSize()).SetScale(0);
  button_.SetName(fmt::format("Button_{}", number)).SetTag(number);
  if (number % 2 == 0) {
    const Node& place = face_.Find("Node_nameMirrored");
    face_.Find("Text_name").SetAnchor(place.GetAnchor()).SetPosition(place.GetPosition());
    face_.Find<Sprite>("sprite_light").SetFlipped(true);
  }
}

void MissionCard::Fill(const qz::MissionInfo* mission) {
  mission_ = mission;
  SetVisible(mission != nullptr);
  if (!mission) return;

  SetPicture(qz::Png(mission->mini_map));
  ShowMissionFoe(Find("Node_foe"), *mission);
  Find<Label>("Text_name").SetText(mission->name);
  Find<Sprite>("Image_frame")
      .SetPicture(fmt::format("UI/mission/tupian{}_kuang.png", mission->mode));
  Find<Sprite>("sprite_light")
      .SetPicture(fmt::format("UI/mission/xuanzhong_jianbian{}.png", mission->mode));

  const auto unlock =
      qz::Tables().missions.IsMissionUnlock(UserDataManager::GetInstance(), mission->id);
  Find("Image_mask").SetVisible(!unlock.IsUnlocked());

  Node& stamp = Find("Image_stamp").SetVisible(g_User->GetMissionData(mission->id));
  // Fill may find an earlier stamp still moving, so the stamp goes back to its starting look
  // before it lands anew.
  stamp.SetOpacity(0).SetScale(2).StopAllActions();
  stamp.Run(Sequence(Delay(0.5), Parallel(FadeIn(0.3), ScaleTo(0.5, 1.5))));
}

void MissionCard::OnChosen(std::function<bool()> isReady, std::function<void()> handler) {
  button_.OnPress([this, isReady](PressPhase phase, const Touch&) {
    // A sliding finger leaves the tint as it is; the other phases after Began turn it back to
    // white.
    if (phase == PressPhase::Moved) return;
    SetColor(phase == PressPhase::Began && isReady() ? kPressedTint : kWhite);
  });
  // Here isReady is moved from, so the press handler above has to take its copy first.
  button_.OnTap([isReady = std::move(isReady), handler = std::move(handler)] {
    if (isReady()) handler();
  });
}

}  // namespace client
