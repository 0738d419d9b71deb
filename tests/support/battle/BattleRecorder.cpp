/*
 * Turns the battle's callbacks into plain text lines and decoded commands that a test can compare.
 * Most announcements pass through Note, which appends one line to events in the order of the
 * calls. Outgoing requests are parsed back into commands and kept per message, while results and
 * reconnects become event lines too. Nothing is sent on or answered.
 */
#include "support/battle/BattleRecorder.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/actor/King.h"
#include "protocol/pb/BattleProto.pb.h"

namespace test {

using battle::ActorBase;

// Matches whole lines: "enter 3" does not count "enter 30".
int BattleRecorder::Count(const std::string& event) const {
  return static_cast<int>(std::ranges::count(events, event));
}

// Flattens the messages, so the borders between them are lost; read messages itself where they
// matter.
std::vector<qz::BattleCommand> BattleRecorder::SentCommands() const {
  std::vector<qz::BattleCommand> all;
  for (const auto& message : messages) all.insert(all.end(), message.begin(), message.end());
  return all;
}

// The fold appends a space and the value for each argument, so "word", 3 and "crit" give "word 3
// crit"; without values the bare word remains. Booleans are written as true or false.
template <typename... Values>
void BattleRecorder::Note(std::string_view what, const Values&... values) {
  events.push_back((std::string(what) + ... + fmt::format(" {}", values)));
}

void BattleRecorder::OnBattleStart() { Note("start"); }
void BattleRecorder::OnWaitingForTurns(bool waiting) { Note("waiting", waiting); }
void BattleRecorder::OnActorEnter(ActorBase& actor) { Note("enter", actor.GetTag()); }
void BattleRecorder::OnActorExit(ActorBase& actor) { Note("exit", actor.GetTag()); }
void BattleRecorder::OnBattleWord(const ActorBase& actor, std::string_view word) {
  Note("word", actor.GetTag(), word);
}
// The skill name and the world are left out, so banners of one hero read the same in both worlds.
void BattleRecorder::OnMagicBanner(std::string_view, int heroId, qz::WorldType) {
  Note("banner", heroId);
}
void BattleRecorder::OnSound(int soundId, qz::Point) { Note("sound", soundId); }
void BattleRecorder::OnLoopSound(std::uint64_t key, int soundId, qz::Point) {
  Note("loop", key, soundId);
}
void BattleRecorder::OnStopSound(std::uint64_t key) { Note("stop", key); }
void BattleRecorder::OnShowActorMenu(ActorBase& actor) { Note("menu", actor.GetTag()); }
void BattleRecorder::OnShowActorDetail(ActorBase* actor) {
  // A null actor is noted as "detail -1".
  Note("detail", actor ? actor->GetTag() : -1);
}
void BattleRecorder::OnRefused(qz::ErrorCode reason) { Note("refused", qz::ToInt(reason)); }
void BattleRecorder::OnOpponentYield() { Note("yield"); }
void BattleRecorder::OnAddBuyMonster(int monsterId, qz::WorldType buyerWorld) {
  Note("bought", monsterId, qz::ToInt(buyerWorld));
}
void BattleRecorder::OnWaveEnd(int nextWave) { Note("next wave", nextWave); }
void BattleRecorder::OnKingFallen(battle::King& king) {
  Note("fallen", qz::ToInt(king.GetWorldType()));
}

void BattleRecorder::SendGameLogic(const war::BattleRequest& request) {
  // The entry is made before the actions are read, so a request without actions still counts as an
  // empty message.
  auto& message = messages.emplace_back();
  for (const auto& action : request.actionproto()) message.push_back(*qz::ParserAction(action));
}
void BattleRecorder::SendGameResult(qz::GameState state, const std::string& textToSign) {
  Note("result", qz::ToInt(state), textToSign);
}
void BattleRecorder::SendGameReconnect() { Note("reconnect"); }

}  // namespace test
