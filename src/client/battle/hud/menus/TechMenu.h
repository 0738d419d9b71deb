// The offers that pop out of the tech button: a tech level and a farmer, which both make wood. The
// first tap on one explains it, and the second buys it.
#pragma once

#include <optional>
#include <vector>

#include "client/app/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "rules/BattleCommand.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class TechButton;

class TechMenu final : public Listening<Layer> {
 public:
  // The tags of the buttons.
  enum class Offer { Tech = 1, Farmer = 2 };
  static constexpr auto uiId = qz::UIModule::TechMenu;

  explicit TechMenu(TechButton& parentBtn);

  // What is still to be had.
  static std::vector<Offer> GetConfig();

 private:
  void onEnter() override;

  void AddOffer(Offer offer, int zOrder);
  Node& GetButton(Offer offer) const;
  void OnPoppedOut();
  void OnBtnClicked(Offer offer);
  void ShowMsg(Offer offer);
  void UpTech();
  void BuyFarm();
  void Buy(const qz::BattleCommand::Data& command, const std::string& receipt);

  TechButton& parentBtn_;
  const std::vector<Offer> offers_ = GetConfig();
  Node& bg_;
  Node* pTip_ = nullptr;
  std::optional<Offer> selectIndex_;
  bool bActionOver_ = false;
};

}  // namespace client
