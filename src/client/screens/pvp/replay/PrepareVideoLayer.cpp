/*
 * Turns a server path into a running replay. Entering the layer looks for the path's cache file,
 * reads it if present and downloads it otherwise; both ways fill a Replay and hand it to Start.
 * Unpacking errors, a missing player and an unknown opponent come out as a message through Fail,
 * which also closes the layer.
 */
#include "client/screens/pvp/replay/PrepareVideoLayer.h"

#include "battle/setup/LoadBattle.h"
#include "client/app/Settings.h"
#include "client/battle/BattleSession.h"
#include "client/net/HttpClient.h"
#include "client/net/NetManager.h"
#include "client/screens/missions/OfflineBattle.h"
#include "client/screens/pvp/replay/ReplayCache.h"
#include "client/ui/Toolkit.h"
#include "engine/storage/AtomicWrite.h"
#include "protocol/ActionFile.h"

namespace client {
namespace {

constexpr double kDownloadSeconds = 100;

}  // namespace

struct PrepareVideoLayer::Replay {
  // Takes the outcome of filling the two messages.
  void Check(const std::optional<protocol::ActionFileError>& error) {
    if (error) {
      fault = error->reason;
    } else if (match.arenaprotos_size() < qz::RIGHT_SIDE_PLAYER_ID) {
      // Unpacking can succeed with too few players, so the count is tested as well; an unpacking
      // error takes precedence.
      fault = "a player is missing";
    }
  }

  protocol::Response<qz::RequestID::MatchSuccess> match;
  protocol::Response<qz::RequestID::GameReconnect> turns;
  std::optional<std::string> fault;
};

void PrepareVideoLayer::onEnter() {
  BaseDlg::onEnter();
  const auto file = GetReplayCacheFile(path_);
  if (!file) {
    Fail(qz::w("a00119"));
  } else if (IsReplayCached(path_)) {
    ReadCached(*file);
  } else {
    Download(*file);
  }
}

void PrepareVideoLayer::ReadCached(const std::filesystem::path& file) {
  Replay replay;
  replay.Check(protocol::ReadActionFile(file, replay.match, replay.turns));
  std::error_code ignored;
  // IsReplayCached asks only whether the file exists, so a bad one left here would be read again
  // on later visits and not downloaded afresh.
  if (replay.fault) std::filesystem::remove(file, ignored);
  Start(std::move(replay));
}

// The download outlasts the screen, and then only fills the cache.
void PrepareVideoLayer::Download(const std::filesystem::path& file) {
  // The callback may run after the layer is gone, hence a NodeRef and a copy of the path instead
  // of this.
  const auto onAnswer = [layer = NodeRef<PrepareVideoLayer>(*this),
                         file](const HttpAnswer& answer) {
    const bool awaited = layer && !layer->IsClosed();
    if (!answer.IsOk()) {
      if (awaited) layer->Fail(qz::w("a00119"));
      return;
    }
    Replay replay;
    replay.Check(protocol::UnpackActionFile(answer.body, replay.match, replay.turns));
    // The bytes are stored as received, and only once they pass the check, so that ReadCached
    // finds a file it can use.
    if (!replay.fault) WriteAtomically(file, answer.body);
    if (awaited) layer->Start(std::move(replay));
  };
  const HttpRequest request{.url = qz::GetSettings().SERVER_URL + "battle/" + path_,
                            .timeout = kDownloadSeconds,
                            .maxBytes = kReplayFileBytes};
  HttpClient::GetInstance().Send(request, onAnswer).Release();
}

void PrepareVideoLayer::Start(Replay replay) {
  if (replay.fault) return Fail(qz::w("a00261") + *replay.fault);
  auto params = battle::MakeReplayParams(BattleSession::GetInstance().GetContent(), replay.match,
                                         std::move(replay.turns));
  if (!params) return Fail(qz::w("a00261") + "its computer opponent is unknown");

  StartOfflineBattle(std::move(*params));
}

void PrepareVideoLayer::Fail(const std::string& reason) {
  qz::alert(reason, true);
  close();
}

}  // namespace client
