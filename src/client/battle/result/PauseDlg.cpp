/*
 * Gives the settings dialog its battle button, which surrenders or leaves depending on the game
 * type. With more than two players a surrender only puts a vote to the partner, and the seat
 * remembers the wave of the last one.
 */
#include "client/battle/result/PauseDlg.h"

#include "battle/GameDataManager.h"
#include "client/battle/BattleSession.h"
#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/result/Requests.h"
#include "client/battle/result/Surrender.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kFirstVotingWave = 7;

bool IsTeamBattle() { return qz::gdMng->players.size() > 2; }

// The key of the reason why the partner may not be asked now, or null.
const char* FindVoteRefusal() {
  const int wave = qz::gdMng->waves.GetCurWave();
  if (wave < kFirstVotingWave) return "a00250";
  // One vote per wave: after asking in wave 8, the player is refused until wave 9.
  return qz::gdMng->seat.lastAskYieldWave >= wave ? "a00251" : nullptr;
}

void GiveUp() {
  if (!IsTeamBattle()) {
    own::Issue(qz::command::Yield{});
  } else if (own::Issue(qz::command::AskYield{.ask = true})) {
    // Noted only if the command was issued, so that a failed one does not use up the wave's vote.
    qz::gdMng->seat.lastAskYieldWave = qz::gdMng->waves.GetCurWave();
  }
}

}  // namespace

void PauseDlg::InitBtn(Button& button) {
  if (qz::gdMng->room.gameType == qz::GameType::Network) {
    qz::BtnAddTouch(button.SetTitle(qz::w("a00001")), [this] { Yield(); });
  } else {
    qz::BtnAddTouch(button.SetTitle(qz::w("a00002")), [this, &button] { Exit(button); });
  }
}

void PauseDlg::Yield() {
  if (const char* refusal = IsTeamBattle() ? FindVoteRefusal() : nullptr) {
    return qz::alert(qz::w(refusal));
  }
  // The box can outlive this dialog, so the surrender does not depend on it and the dialog is
  // closed only if it still exists.
  ConfirmSurrender([dialog = NodeRef<BaseDlg>(*this)] {
    GiveUp();
    if (dialog) dialog->close();
  });
}

void PauseDlg::Exit(Button& button) {
  button.SetEnabled(false);
  LeaveBattle(*this);
}

}  // namespace client
