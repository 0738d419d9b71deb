/*
 * Runs the result screen in stages: the banner unfolds, gives way after a pause to the best
 * players' figures and the units' experience, and a further delay later the records are requested.
 * The constructor notes the old ranked record and the gains before anything updates them, as the
 * later stages need the values from before the battle. News of the records brings up the actions,
 * from which the player goes on to the rank screen or to a cleared scene.
 */
#include "client/battle/result/FightStatisticsLayer.h"

#include "battle/GameDataManager.h"
#include "client/app/PlatformUtils.h"
#include "client/battle/BattleSession.h"
#include "client/battle/result/ExpRow.h"
#include "client/battle/result/Fanfare.h"
#include "client/battle/result/Requests.h"
#include "client/battle/result/Reveal.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/AchievementToast.h"
#include "client/ui/toolkit/Share.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kZeroInterval = 1;  // the banner shines before the figures come
constexpr double kNextInterval = 0.1;
constexpr double kCountDelay = 0.2;
constexpr double kRequestDelay = 3;
constexpr double kShareSeconds = 3;
constexpr double kRaysTurnSeconds = 24;
constexpr int kSecondsPerMinute = 60;

// A room without a ranked kind gives nullopt, which later skips both the note of the old record
// and the rank screen.
std::optional<qz::BattleKind> RankedKindOf(qz::RoomType room) {
  using enum qz::RoomType;
  if (room == Single || room == Mirror || room == AI) return qz::BattleKind::Single;
  if (room == Double) return qz::BattleKind::Double;
  return std::nullopt;
}

bool EarnsExperience(qz::RoomType room) {
  return room != qz::RoomType::Arena && room != qz::RoomType::Friend;
}

// Rounds a started second up before splitting: turns that last 124.2 seconds count as 125, shown
// as 2 minutes and 5 seconds.
std::string DescribeDuration(int turns) {
  const int seconds = static_cast<int>(std::ceil(turns * qz::TurnLength));
  return qz::w("a00014", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

constexpr double kBandClearance = 4;

}  // namespace

FightStatisticsLayer::FightStatisticsLayer(const battle::FightOverData& data)
    : BaseDlg(qz::UIModule::FightOver), data_(data), battleType_(RankedKindOf(data.type)) {
  // Noted now because the stored record may be replaced while this screen is open; the rank screen
  // is given the old stars and rank beside the new ones.
  if (battleType_) lastRecord_ = g_User->GetBattleData(*battleType_);
  const std::optional<int> playerId = qz::gdMng->room.playerId;
  if (playerId && EarnsExperience(data.type)) {
    gains_ = GetBattleGains(qz::gdMng->economy[*playerId].vUnitNum, data.bWin);
  }
}

void FightStatisticsLayer::onCreate() {
  LoadUI("FightStatisticsLayer");
  KeepBandClear();
  if (!data_.bWin) Find<Sprite>("Image_win").SetPicture(qz::WordPicture("wenzi_shibai2.png"));
  Find("Image_rays").SetVisible(data_.bWin).Run(Forever(RotateBy(kRaysTurnSeconds, 360)));
  Find<Label>("Text_type").SetText(std::string(qz::GetRoomTypeStr(data_.type)));
  Find<Label>("Text_time").SetText(DescribeDuration(qz::gdMng->turns.GetLockStepTurnID()));

  qz::BtnAddTouch(Find<Button>("Button_next"), [this] { OnNextBtnClicked(); });
  qz::BtnAddTouch(Find<Button>("Button_share1"), [this] { OnShareBtnClicked(qz::ShareType::FB); });
  qz::BtnAddTouch(Find<Button>("Button_share2"),
                  [this] { OnShareBtnClicked(qz::ShareType::Wechat); });
}

// The band of the battle's mode and length runs just above where an achievement's banner comes up
// when it would lie under it and the screen has room above, else where the layout has it. The
// outcome that heads the band rises with it while it stays whole on the screen.
void FightStatisticsLayer::KeepBandClear() {
  Node& band = Find("Image_decoration");
  std::vector<std::pair<Node*, double>> outcome;
  for (const char* name : {"Image_win", "Image_rays"}) {
    Node& node = Find(name);
    outcome.emplace_back(&node, node.GetPosition().y);
  }
  const double laidY = band.GetPosition().y;
  // The laid-out heights are captured once and restored at the start of each placement. Without
  // that, a second run would measure a band already raised and add one rise to another.
  qz::KeepPlaced(band, [&band, laidY, outcome] {
    band.SetY(laidY);
    for (const auto& [node, y] : outcome) node->SetY(y);
    const Rect box = band.GetWorldBox();
    const qz::ToastBand banner = AchievementToast::GetBand();
    if (!banner.Meets(box.Bottom(), box.Top())) return;
    // Brings the band's bottom to the clearance above the banner's top. With a banner top of 500,
    // a scale of 1 and a band bottom of 480, the rise is 500 + 4 - 480 = 24.
    const double rise = banner.top + kBandClearance * qz::GetAutoScale() - box.Bottom();
    const double sceneTop = SceneSize().height;
    if (box.Top() + rise > sceneTop) return;
    const Node& panel = *band.GetParent();
    // The rise is in world units, but SetY works in those of the parent. Converting two points and
    // subtracting cancels the panel's offset and keeps its scale: in a panel scaled by 2, a rise
    // of 24 becomes 12.
    const double localRise = (panel.ToLocal({0, rise}) - panel.ToLocal({0, 0})).y;
    band.SetY(laidY + localRise);
    // The picture is back at its laid-out height here, so the rise is added for the test. If it
    // would pass the top, picture and rays stay put and the band rises alone. Only the picture is
    // tested, not the rays.
    if (outcome.front().first->GetWorldBox().Top() + rise > sceneTop) return;
    for (const auto& [node, y] : outcome) node->SetY(y + localRise);
  });
}

void FightStatisticsLayer::onEnter() {
  BaseDlg::onEnter();
  AddCustomEvent<qz::USERDATA_BATTLE_UPDATE>([this] { OnGetBattleData(); });
  AddCustomEvent<qz::ARENA_UPDATE>([this] { OnGetBattleData(); });
  // The gains hold the level and experience from before the battle, so raising the stored units
  // now does not disturb the rows that are built from them later.
  StoreGains(gains_);
  AnnounceOutcome(data_.bWin);
}

void FightStatisticsLayer::PlayEnterAni() {
  ShowOutcomeBanner(*this, data_.bWin, "UI_zhandoujiesuan_01",
                    [this] { After(kZeroInterval, [this] { DidEnter(); }); });
}

void FightStatisticsLayer::DidEnter() {
  Find("Node_banner").RemoveFromParent();
  UpdataStatistics();
  ShowGains();
  After(kRequestDelay, [this] { GetBattleDataRequest(); });
}

// ---- The figures ----

void FightStatisticsLayer::UpdataStatistics() {
  Find("Panel_statistics").SetVisible(true);
  const battle::RoomBests& bests = data_.bests;
  int number = 0;
  // The order decides the panel: max_attack goes to "Panel_1" and kill_role to "Panel_4".
  for (const auto& best :
       {bests.max_attack, bests.max_crystal, bests.max_income, bests.kill_role}) {
    ShowBest(++number, best);
  }
}

void FightStatisticsLayer::ShowBest(int number, const battle::BestValue& best) {
  Node& panel = Find("Panel_" + std::to_string(number));
  // A best that nobody holds, or whose holder is not among the players, hides the portrait and
  // leaves the name as the layout has it; its value is still shown.
  const bool isKnown = best.playerId && qz::gdMng->players.Has(*best.playerId);
  panel.Find("Image").SetVisible(isKnown);
  if (isKnown) {
    const battle::BattlePlayerInfo& player = qz::gdMng->players[*best.playerId];
    panel.Find<Sprite>("Image").SetPicture(qz::GetPortrait(player.head));
    panel.Find<Label>("Text_name")
        .SetText(player.name)
        .SetColor(qz::GetPlayerNameColor(*best.playerId, qz::gdMng->room.playerId));
  }

  RollNumberLabel& value = MakeRolling(panel, "Text_num");
  // The panels follow each other by 0.1 seconds: the third waits 0.3, slides in, and waits another
  // 0.2 before its number is set. The best is captured by copy, as it refers to an element of the
  // caller's temporary list, which is gone when the action gets there.
  panel.Run(Sequence(SlideFromRight(panel, number * kNextInterval, ease::SineOut),
                     Delay(kCountDelay), Call([&value, best] { value.SetNumber(best.value); })));
}

void FightStatisticsLayer::ShowGains() {
  if (gains_.empty()) {
    Find("Panel_exp").SetVisible(false);
    Find("Panel_bests").SetY(Find("Node_bestsAlone").GetPosition().y);
    return;
  }
  ListView& list = Find<ListView>("List_exp");
  ExpRow::CreateRole(list, gains_);
  Find("Image_more").SetVisible(list.GetMaxOffset() > 0);
}

// ---- The way on ----

void FightStatisticsLayer::GetBattleDataRequest() {
  // The token keeps the requests repeating after each rejoin until news of the records cancels it.
  dataRequest_ = SendUntilAnswered([isArena = data_.type == qz::RoomType::Arena] {
    if (isArena) return g_Net->Send<qz::RequestID::GetArenaData>();
    BattleRecords::RequestBattleData(g_User->GetUserData().id);
    g_Net->Send<qz::RequestID::GetBoxList>();
  });
}

// Any news of the records will do, also news that came before the screen asked: the server has
// counted the battle before the screen opens.
void FightStatisticsLayer::OnGetBattleData() {
  dataRequest_.Cancel();
  Find("Panel_actions").SetVisible(true);
}

void FightStatisticsLayer::OnReturnPressed() {
  const Button& next = Find<Button>("Button_next");
  // The return key stands in for the button, so it does nothing while the button is not shown or
  // once it has been pressed.
  if (next.IsShown() && next.IsEnabled()) OnNextBtnClicked();
}

void FightStatisticsLayer::OnNextBtnClicked() {
  Find<Button>("Button_next").SetEnabled(false);
  if (data_.bWin) close();
  // A loss goes straight to the cleared scene, ranked or not, and so does a win in an unranked
  // room; only a ranked win reaches the rank screen.
  if (!data_.bWin || !battleType_) {
    g_MC->RunScene(screen::Clear{});
    return;
  }

  const BattleData record = g_User->GetBattleData(*battleType_);
  g_MC->PopUp(screen::RankEffect{.lastStar = lastRecord_.star,
                                 .lastRank = lastRecord_.rank,
                                 .star = record.star,
                                 .rank = record.rank,
                                 .battleType = *battleType_});
}

void FightStatisticsLayer::OnShareBtnClicked(qz::ShareType type) {
  // Hidden before the picture is taken, to keep the buttons out of it, and shown again after 3
  // seconds even when no picture could be made.
  Node& actions = Find("Panel_actions").SetVisible(false);
  if (const auto picture = qz::ScreenShoot(data_.type)) pu->Share(type, picture->string());
  After(kShareSeconds, [&actions] { actions.SetVisible(true); });
}

}  // namespace client
