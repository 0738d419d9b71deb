// An arena run: a ticket, six picks of one unit in three, battles until twelve wins or three
// losses, and a chest. The run lives on the server, so the screen goes on wherever it stands.
#pragma once

#include <optional>
#include <vector>

#include "client/screens/pvp/arena/ArenaLineup.h"
#include "client/screens/pvp/arena/ArenaOffers.h"
#include "client/screens/pvp/arena/ArenaScore.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/popups/ShownWallet.h"
#include "rules/Items.h"

namespace war {
class GetAwardResponse;
class JoinArenaResponse;
class RandomRoleResponse;
class SelectRoleResponse;
}  // namespace war

namespace client {

enum class ArenaStage {
  No = 1,    // no ticket
  New,       // a ticket, and a lineup that is not complete
  Choice,    // picking
  Star,      // fighting
  Complete,  // the chest waits
  End,
};

class ArenaLayer final : public BaseDlg {
 public:
  ArenaLayer() : BaseDlg(qz::UIModule::Arena, Backdrop::Picture) {}

  ArenaStage GetStage() const { return stage_; }

 private:
  void onCreate() override;
  void onEnter() override;
  void onExit() override;
  void WireButtons();

  void UpdataArenaData();
  void SetStage(ArenaStage stage);
  // The steps of the run that begin with an animation or a request.
  void UpdataStage(ArenaStage stage);
  void ShowControls();
  void ShowDraftSoFar();

  void BuyDlg();
  void OnTicketReply(const war::JoinArenaResponse& reply);

  void BeginDraft();
  void OnOffers(const war::RandomRoleResponse& reply);
  void OnOffersStand();
  void ConfirmChoice();
  void OnChoiceReply(const war::SelectRoleResponse& reply);
  void AfterPick();

  void StartBattle();
  void AskGiveUp();
  void GiveUp();
  void OnAward(const war::GetAwardResponse& reply);
  void CreatEndAni();

  ArenaStage stage_ = ArenaStage::No;
  std::optional<ArenaLineup> lineup_;
  std::optional<ArenaOffers> offers_;
  std::optional<ArenaScore> score_;
  std::optional<int> chosenUnit_;      // of the pick that the server is still to confirm
  std::vector<qz::ItemAmount> items_;  // of the claimed chest
  ShownWallet::Hold revealHold_;       // from the chest's grant until its reveal opens
  NodeRef<> finger_;
};

}  // namespace client
