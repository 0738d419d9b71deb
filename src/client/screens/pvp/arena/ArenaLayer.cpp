/*
 * Takes an arena run from ticket through draft and battles to the final chest. SetStage stores the
 * stage, sets the controls and starts what the stage needs, while UpdataStage handles the steps
 * that wait for the server or end the run. The draft is a loop: an offer is requested,
 * ConfirmChoice sends the marked unit, OnChoiceReply records it, and AfterPick asks for the next
 * offer or for the complete record. The run itself lives in g_User, so the stage can be worked out
 * again from it on entry.
 */
#include "client/screens/pvp/arena/ArenaLayer.h"

#include <algorithm>

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/pvp/Modes.h"
#include "client/screens/pvp/Ornaments.h"
#include "client/screens/pvp/arena/ArenaBuyDlg.h"
#include "client/screens/pvp/arena/ArenaEndPanel.h"
#include "client/screens/pvp/arena/ArenaPrizeExplainDlg.h"
#include "client/screens/pvp/arena/ArenaSeeBoxDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/popups/OwnedPopUps.h"
#include "client/ui/popups/RuleInfoDlg.h"
#include "protocol/pb/ArenaProto.pb.h"
#include "rules/Arena.h"

namespace client {
namespace {

using qz::RequestID;

// These numbers are sent as the request's type, so they must match what the server expects.
enum class TicketPay { Diamonds = 1, WarGold = 2 };

void BuyTicketx(TicketPay pay) {
  war::JoinArenaRequest request;
  request.set_type(qz::ToInt(pay));
  g_Net->Send<RequestID::BuyTicketx>(request);
}

int CountPicks() {
  // Picks fill the lineup from the front and 0 marks a free slot: 12, 30, 0, 0 counts as 2. A full
  // lineup has no 0, so find gives the end and the count is its size.
  const auto& lineup = g_User->GetArenaData().position;
  return static_cast<int>(std::ranges::find(lineup, 0) - lineup.begin());
}

bool HoldsTicket() { return g_User->GetUserData().pay_arena == 1; }

RuleInfoData GetRules() {
  std::string text = qz::w("a00187");
  // The text marks its line breaks with '#'.
  std::ranges::replace(text, '#', '\n');
  return {qz::w("a00186"), text};
}

}  // namespace

void ArenaLayer::onCreate() {
  SetBg("UI/backdrop/arena.png");
  LoadUI("ArenaLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  lineup_.emplace(Find("Panel_lists"));
  offers_.emplace(Find("Panel_1"),
                  ArenaOffers::Listeners{.onMark = [this](int unitId) { lineup_->Preview(unitId); },
                                         .onStand = [this] { OnOffersStand(); }});
  score_.emplace(Find("Panel_3"), [this](const qz::ArenaInfo& tier) {
    PopUpFor(*this, Make<ArenaSeeBoxDlg>(tier));
  });
  WireButtons();
}

void ArenaLayer::WireButtons() {
  const auto wire = [this](const char* name, std::function<void()> handler) {
    qz::BtnAddTouch(Find<Button>(name), std::move(handler));
  };
  wire("Button_new", [this] { BeginDraft(); });
  wire("Button_Choice", [this] { ConfirmChoice(); });
  wire("Button_start", [this] { StartBattle(); });
  wire("Button_get", [this] { AskGiveUp(); });
  wire("Button_Reward", [this] { PopUpFor(*this, Make<ArenaPrizeExplainDlg>()); });
  wire("Button_Explain", [this] { PopUpFor(*this, Make<RuleInfoDlg>(GetRules())); });
  wire("Button_claim", [this] {
    // Blocks a second claim while the first is under way; OnAward enables the button again if the
    // claim fails.
    Find<Button>("Button_claim").SetEnabled(false);
    g_Net->Send<RequestID::GetArenaAward>();
    InformationManager::GetInstance().GetWallet().HoldUntilReply<RequestID::GetArenaAward>();
  });
}

void ArenaLayer::onEnter() {
  BaseDlg::onEnter();
  // The handlers are in place before the stage is set below, since that can already lead to
  // requests.
  Hold(g_Net->Register<RequestID::BuyTicketx>(std::bind_front(&ArenaLayer::OnTicketReply, this)));
  Hold(g_Net->Register<RequestID::GetRandomArms>(std::bind_front(&ArenaLayer::OnOffers, this)));
  Hold(g_Net->Register<RequestID::ChoiceArms>(std::bind_front(&ArenaLayer::OnChoiceReply, this)));
  Hold(g_Net->Register<RequestID::GetArenaAward>(std::bind_front(&ArenaLayer::OnAward, this)));
  // Without a ticket the record is that of a run which is over.
  AddCustomEvent<qz::ARENA_UPDATE>([this] {
    if (HoldsTicket()) UpdataArenaData();
  });
  if (HoldsTicket()) {
    UpdataArenaData();
  } else {
    SetStage(ArenaStage::No);
  }
}

// Nobody will store a pick that is still under way, so the server has to tell it.
void ArenaLayer::onExit() {
  if (chosenUnit_) g_Net->Send<RequestID::GetArenaData>();
}

void ArenaLayer::UpdataArenaData() {
  const ArenaData& run = g_User->GetArenaData();
  // An unfinished draft is tested first and comes back as New, so the player resumes it with the
  // button that begins one.
  if (CountPicks() < qz::kUnitSlots) return SetStage(ArenaStage::New);
  SetStage(qz::IsArenaRunOver(run.win, run.lost) ? ArenaStage::Complete : ArenaStage::Star);
}

void ArenaLayer::SetStage(ArenaStage stage) {
  // Stored before ShowControls, which reads it.
  stage_ = stage;
  ShowControls();
  const ArenaData& run = g_User->GetArenaData();
  if (stage == ArenaStage::No) {
    BuyDlg();
  } else if (stage == ArenaStage::New) {
    ShowDraftSoFar();
  } else if (stage == ArenaStage::Choice) {
    // Every round of the draft passes through here again, so each asks for its own offer.
    offers_->Deal();
    lineup_->UpdataAllFigures(run.position);
    g_Net->Send<RequestID::GetRandomArms>();
  } else if (stage == ArenaStage::Star || stage == ArenaStage::Complete) {
    lineup_->UpdataAllFigures(run.position);
    score_->UpdataWinAndLost(run.win, run.lost);
  }
}

// A run reopened in mid-draft shows what it has picked, so that it does not look begun anew.
void ArenaLayer::ShowDraftSoFar() {
  const int picks = CountPicks();
  Find<Label>("Text_draft")
      .SetText(picks == 0 ? qz::w("pvp_arena_draft")
                          : qz::w("pvp_arena_draft_resumed", picks, qz::kUnitSlots));
  if (picks > 0) lineup_->UpdataAllFigures(g_User->GetArenaData().position);
}

void ArenaLayer::ShowControls() {
  using enum ArenaStage;
  const bool beforeDraft = stage_ == No || stage_ == New;
  Find("Panel_new").SetVisible(beforeDraft);
  Find("Panel_1").SetVisible(stage_ == Choice);
  Find("Panel_2").SetVisible(!beforeDraft);
  Find("Panel_3").SetVisible(stage_ == Star || stage_ == Complete);
  if (beforeDraft) lineup_->PutPreviewAway();

  Find<Button>("Button_new").SetDimmed(stage_ != New);
  // Stays dimmed until an offer stands; OnOffersStand then lights it without another pass through
  // here.
  Find<Button>("Button_Choice").SetDimmed(stage_ != Choice || !offers_->Stands());
  Find<Button>("Button_get").SetDimmed(stage_ != Star);
  Find<Button>("Button_start").SetDimmed(stage_ != Star).SetVisible(stage_ != Complete);
  auto& claim = Find<Button>("Button_claim").SetEnabled(true).SetVisible(stage_ == Complete);
  // The old finger goes first, so repeated calls do not leave several.
  finger_.Remove();
  if (stage_ == Complete) finger_ = PointAt(claim);
}

void ArenaLayer::BuyDlg() {
  PopUpFor(*this, Make<ArenaBuyDlg>(
                      ArenaBuyDlg::Actions{.payWarGold = [] { BuyTicketx(TicketPay::WarGold); },
                                           .payDiamonds = [] { BuyTicketx(TicketPay::Diamonds); },
                                           .decline = [this] { close(); }}));
}

void ArenaLayer::OnTicketReply(const war::JoinArenaResponse& reply) {
  if (qz::IsSuccess(reply.state())) {
    g_User->SetPayArena(true);
    // The run is begun before SetStage, which reads its picks.
    g_User->BeginArenaRun();
    SetStage(ArenaStage::New);
  } else {
    // Setting the stage to No again brings back the purchase dialog.
    SetStage(ArenaStage::No);
    qz::alert("购买竞技场门票失败", true);
  }
}

void ArenaLayer::BeginDraft() {
  // A dimmed button still delivers its tap, so the stage is checked here too.
  if (stage_ != ArenaStage::New) return;
  lineup_->RaisePlatforms();
  UpdataStage(ArenaStage::Choice);
}

void ArenaLayer::UpdataStage(ArenaStage stage) {
  if (stage == ArenaStage::Star) {
    // The stage follows when the complete record comes back.
    lineup_->PutPreviewAway();
    g_Net->Send<RequestID::GetArenaData>();
  } else if (stage == ArenaStage::End) {
    // Set directly, so the controls stay as they are behind the chest. With the ticket dropped, a
    // later ARENA_UPDATE is ignored.
    stage_ = stage;
    g_User->SetPayArena(false);
    finger_.Remove();
    CreatEndAni();
  } else {
    SetStage(stage);
  }
}

void ArenaLayer::OnOffers(const war::RandomRoleResponse& reply) {
  offers_->Show({reply.role_id().begin(), reply.role_id().end()});
}

// The Choice button is live only while an offer stands.
void ArenaLayer::OnOffersStand() {
  if (stage_ == ArenaStage::Choice && !chosenUnit_) Find<Button>("Button_Choice").SetDimmed(false);
}

void ArenaLayer::ConfirmChoice() {
  auto& button = Find<Button>("Button_Choice");
  if (button.IsDimmed()) {
    // Between two offers the tap cannot be kept, so it is refused where the player sees it.
    if (stage_ == ArenaStage::Choice) qz::alert(qz::w("pvp_arena_offer_coming"));
    return;
  }
  const std::optional<ArenaOffers::Offer> marked = offers_->TakeMarked();
  if (!marked) return qz::alert("请先选中小兵");
  button.SetDimmed(true);
  // The request carries just the offer's index, so the unit is remembered here for the reply.
  // While it is set, OnOffersStand leaves the button dimmed.
  chosenUnit_ = marked->unitId;
  war::SelectRoleReqeust request;
  request.set_index(marked->index);
  g_Net->Send<RequestID::ChoiceArms>(request);
}

void ArenaLayer::OnChoiceReply(const war::SelectRoleResponse& reply) {
  // Taking the pick out at once means that a second reply finds nothing and is ignored, and that
  // onExit no longer asks for the record.
  const std::optional<int> unitId = std::exchange(chosenUnit_, std::nullopt);
  if (!unitId || CountPicks() == qz::kUnitSlots) return;
  if (!qz::IsSuccess(reply.state())) {
    Find<Button>("Button_Choice").SetDimmed(!offers_->Stands());
    return qz::alert("非法操作", true);
  }
  // Positions count from 1: with two picks made, this one goes to 3. It has to be worked out
  // before SetArenaPick raises the count.
  const int position = CountPicks() + 1;
  g_User->SetArenaPick(position, *unitId);
  offers_->Withdraw();
  lineup_->FlyPreviewTo(position, [this] { AfterPick(); });
}

void ArenaLayer::AfterPick() {
  // The stage may have changed while the figure was flying. The new pick is already counted below.
  if (stage_ != ArenaStage::Choice) return;
  UpdataStage(CountPicks() < qz::kUnitSlots ? ArenaStage::Choice : ArenaStage::Star);
}

void ArenaLayer::StartBattle() {
  if (stage_ != ArenaStage::Star) return qz::alert("需要先选择阵容");
  // Checked on each tap, since the arena can close while this screen is open.
  if (!CheckArenaOpen()) return;
  const auto& lineup = g_User->GetArenaData().position;
  g_MC->OpenModule(screen::BattleArenaReady{.roles = {lineup.begin(), lineup.end()}});
}

void ArenaLayer::AskGiveUp() {
  if (stage_ != ArenaStage::Star) return qz::alert("当前状态不可放弃");
  AskToConfirm(*this, "是否放弃本轮竞技场，你将获得当前获胜场次的宝箱奖励并退出本次竞技场",
               [this] { GiveUp(); });
}

// The server learns of it when the chest is claimed.
void ArenaLayer::GiveUp() {
  // Filling up the losses makes the run count as over, so the update below moves to Complete. The
  // wins are left alone, and they decide the chest.
  g_User->SetArenaLosses(qz::kArenaLossesToFinish);
  UpdataArenaData();
}

void ArenaLayer::OnAward(const war::GetAwardResponse& reply) {
  if (!qz::IsSuccess(reply.state())) {
    // The stage is still Complete, so the player can claim again.
    Find<Button>("Button_claim").SetEnabled(true);
    return;
  }
  items_ = GrantedItems(reply);
  // What the chest holds reaches the counters as its reveal shows it, not before.
  revealHold_ = InformationManager::GetInstance().GetWallet().Begin();
  UpdataStage(ArenaStage::End);
}

void ArenaLayer::CreatEndAni() {
  PopUpFor(*this, Make<ArenaEndPanel>(g_User->GetArenaData().win, [this] {
    // The reveal is up before the hold on the wallet is released, and the arena closes last.
    InformationManager::GetInstance().ShowOpenBox(items_);
    revealHold_.Release();
    close();
  }));
}

}  // namespace client
