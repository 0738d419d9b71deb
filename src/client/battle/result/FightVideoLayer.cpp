#include "client/battle/result/FightVideoLayer.h"

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/ui/Toolkit.h"
#include "rules/Players.h"

namespace client {
namespace {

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

void FightVideoLayer::ShowPlayers() {
  const battle::Players& players = qz::gdMng->players;
  const bool inTeams = players.size() > 2;
  for (int id = 1; id <= players.size(); ++id) {
    Node& seat =
        Find(fmt::format("{}_{}", inTeams ? "Node_team" : "Node_solo", id)).SetVisible(true);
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
