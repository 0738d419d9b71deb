// An arena run: the ticket, the draft and the prize.
#include <algorithm>

#include "server/handlers/Handlers.h"
#include "server/player/ArenaRules.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;

constexpr int kPayWithDiamonds = 1;
constexpr int kPayWithWarGold = 2;
constexpr std::size_t kOfferSize = 3;

// Each pick fills the next slot of the lineup, from the units of every race that belong there.
void DrawDraftOffer(const Call& call, ArenaRun& run) {
  // Slots are numbered from 1: with two units in the lineup, those of position 3 are drawn. Where
  // fewer than three fit, all are offered; where none does, the offer is empty and ChoiceArms
  // refuses every index.
  std::vector<int> units;
  for (const auto& [id, unit] : call.Tables().strong.GetSoldierStrongInfos()) {
    if (unit.position == run.lineup_size() + 1) units.push_back(id);
  }
  std::ranges::shuffle(units, call.game.dice.engine());
  units.resize(std::min(units.size(), kOfferSize));
  run.mutable_offer()->Assign(units.begin(), units.end());
}

// Not a plain read: it also tells the rooms that the player has seen the verdict.
war::PayArenaResponse GetArenaData(const Call& call, const war::NoBody&) {
  call.game.rooms.OnVerdictSeen(call.player);
  return ViewArena(call.Record());
}

ErrorCode BuyTicketx(const Call& call, const war::JoinArenaRequest& request) {
  if (HoldsTicket(call.Record())) return ErrorCode::RECEIVED_ALREADY;
  if (request.type() != kPayWithDiamonds && request.type() != kPayWithWarGold) {
    return ErrorCode::FAIL;
  }
  Player player = call.Edit();
  const ErrorCode payment =
      request.type() == kPayWithDiamonds
          ? player.Pay({{qz::ItemID::Diamond, call.Constants().ARENA_COST_NUM}})
          : player.Pay({{qz::ItemID::WarGold, call.Constants().ARENA_WAR_NUM}});
  if (payment != ErrorCode::SUCCESS) return payment;

  player.User().set_pay_arena(1);
  // The old run must go before the draw, which picks the slot by the size of the lineup. After
  // clearing, that is slot 1.
  player.record.clear_arena();
  DrawDraftOffer(call, *player.record.mutable_arena());
  // The game still holds the last run.
  call.game.sessions.Send<RequestID::GetArenaData>(call.player, ViewArena(player.record));
  return ErrorCode::SUCCESS;
}

// Gives the stored offer and draws nothing, so asking again does not bring other units.
war::RandomRoleResponse GetRandomArms(const Call& call, const war::NoBody&) {
  war::RandomRoleResponse response;
  *response.mutable_role_id() = call.Record().arena().offer();
  return response;
}

ErrorCode ChoiceArms(const Call& call, const war::SelectRoleReqeust& request) {
  ArenaRun& run = *call.Edit().record.mutable_arena();
  // The index counts from 0 within the stored offer, so only a unit that was offered can be
  // picked.
  if (!IsDrafting(call.Record()) || request.index() < 0 || request.index() >= run.offer_size()) {
    return ErrorCode::FAIL;
  }
  run.add_lineup(run.offer(request.index()));
  // The pick is already in the lineup, so this draws for the slot after it.
  DrawDraftOffer(call, run);
  return ErrorCode::SUCCESS;
}

// Claiming the prize of an unfinished run gives that run up.
ErrorCode GetArenaAward(const Call& call, const war::NoBody&, war::GetAwardResponse& response) {
  if (!HoldsTicket(call.Record())) return ErrorCode::RECEIVED_ALREADY;
  if (call.game.rooms.IsPlaying(call.player)) return ErrorCode::IN_BATTLE;
  const qz::ArenaInfo* tier = call.Tables().common.GetArenaInfoByWins(call.Record().arena().win());
  if (!tier || IsDrafting(call.Record())) return ErrorCode::FAIL;

  // The player may still be waiting for a match with this run, so the queue is left before the
  // ticket goes.
  call.game.matchmaker.Dequeue(call.player);
  Player player = call.Edit();
  // Takes back the mark that BuyTicketx set. The run itself is not cleared here but when the next
  // ticket is bought.
  player.User().set_pay_arena(0);
  *response.mutable_itemproto() = ViewItems(player.Grant({{tier->item_id, 1}}));
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddArenaRoutes(Router& router) {
  router.Add<RequestID::GetArenaData>(GetArenaData);
  router.Add<RequestID::BuyTicketx>(BuyTicketx);
  router.Add<RequestID::GetRandomArms>(GetRandomArms);
  router.Add<RequestID::ChoiceArms>(ChoiceArms);
  router.Add<RequestID::GetArenaAward>(GetArenaAward);
}

}  // namespace server
