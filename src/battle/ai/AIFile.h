// The action files of the computer opponents: which one plays, and what it holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/AIAction.h"
#include "protocol/pb/BattleProto.pb.h"

namespace war {
class AILoginResponse;
}

namespace battle {

struct AIFileData {
  war::BattleArenaProto playerData;  // only its army counts
  AIScript vActionsData;
};

struct LoadedAIFile {
  std::optional<AIFileData> data;
  std::string error;  // when there is no data: the text of the toast
};

// By the human player's stars and the room: "AI/qingtong3.ai".
std::string GetAIFileName(int star, int roomId);
LoadedAIFile LoadAIFile(const std::filesystem::path& file);

// Nothing for an action that lacks a value.
std::optional<AIAction> AIParserAction(const war::ActionProto& action);
AIScript ParseAIScript(const war::AILoginResponse& waves);

}  // namespace battle
