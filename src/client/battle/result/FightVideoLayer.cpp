#include "client/battle/result/FightVideoLayer.h"

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/ui/Toolkit.h"
#include "rules/Players.h"

namespace client {
namespace {

// Where the players' portraits stand, as shares of the panel.
constexpr double kSeatLeft = 0.2;
constexpr double kSeatAcross = 0.6;
constexpr double kSeatTop = 0.55;
constexpr double kSeatDown = 0.3;
constexpr int kSeatZ = 1;

// The right side's controls are named as the left side's, with a suffix.
std::string OnSide(const std::string& name, qz::WorldType world) {
  return world == qz::WorldType::Left ? name : name + "_0";
}

}  // namespace

void FightVideoLayer::onCreate() {
  bg = &LoadUI("FightWinVideoLayer").Find("Image_bg");
  Find<Sprite>(OnSide("Image_result", data_.win)).SetPicture(qz::WordPicture("wenzi_shengli.png"));
  ShowPlayers();
  Compare("Text_power", data_.sides.power);
  Compare("Text_wood", data_.sides.wood);
  Compare("Text_income", data_.sides.income);
  Compare("Text_monster", data_.sides.kills);
  SetActionOver();
}

// Players 1 and 3 on the left, 2 and 4 on the right; 1 and 2 on the upper line.
void FightVideoLayer::ShowPlayers() {
  const battle::Players& players = qz::gdMng->players;
  for (int id = 1; id <= players.size(); ++id) {
    const int column = (id - 1) % 2;
    const int line = (id - 1) / 2;
    const Vec2 share{kSeatLeft + column * kSeatAcross, kSeatTop - line * kSeatDown};
    Node& seat = qz::AddRelaPos(*bg, LoadLayout("FightVideoSeat"), kSeatZ, share);
    seat.SetName(fmt::format("Seat_{}", id));
    qz::AddRelaPos(seat.Find("Node_portrait"),
                   qz::CreatePortrait(players[id].head, players[id].star));
    seat.Find<Label>("Text_name").SetText(players[id].name);
  }
}

void FightVideoLayer::Compare(const std::string& label, const battle::PerWorld<double>& values) {
  for (const qz::WorldType world : {qz::WorldType::Left, qz::WorldType::Right}) {
    Label& text = Find<Label>(OnSide(label, world));
    text.SetNumber(static_cast<long long>(std::floor(values[world])));
    if (values[world] < values[qz::GetOtherWorld(world)]) text.SetColor(qz::WHITE);
  }
}

}  // namespace client
