/*
 * Picks a computer opponent's action file by stars and room, and turns its recorded waves into a
 * script. LoadAIFile reads the player data and the waves, then ParseAIScript walks the waves and
 * has AIParserAction convert each action.
 */
#include "battle/ai/AIFile.h"

#include <fmt/format.h>

#include <array>

#include "protocol/ActionFile.h"
#include "protocol/pb/AIProto.pb.h"

namespace battle {
namespace {

struct Tier {
  int star;  // the fewest stars that meet it
  std::string_view name;
  int files;
};

// GetAIFileName keeps the last row that fits, so the rows must stay in rising order of stars: 40
// stars pass 0, 15 and 35 and end at the third row.
constexpr std::array<Tier, 5> ai_config{{
    {0, "qingtong", 5},
    {15, "baiyin", 11},
    {35, "huangjin", 12},
    {55, "baijin", 10},
    {80, "zuanshi", 10},
}};

// AIParserAction reads values by index with no further check, so a type that reads data(1) there
// must need 2 here.
int ValuesNeeded(qz::CommandType type) {
  using enum qz::CommandType;
  if (type == AddUnit || type == UpUnit) return 2;
  const bool hasOne = type == SellUnit || type == BuyMonster || type == HeroBuild ||
                      type == AddHero || type == UpKing;
  return hasOne ? 1 : 0;
}

}  // namespace

std::string GetAIFileName(int star, int roomId) {
  const Tier* tier = &ai_config.front();
  for (const Tier& each : ai_config) {
    if (each.star <= star) tier = &each;
  }
  // The second remainder brings a negative room into range. With 5 files, room 7 gives 2 + 1 = 3,
  // and room -1 gives -1 + 5 + 1 = 5.
  const int number = (roomId % tier->files + tier->files) % tier->files + 1;
  return fmt::format("AI/{}{}.ai", tier->name, number);
}

LoadedAIFile LoadAIFile(const std::filesystem::path& file) {
  AIFileData data;
  war::AILoginResponse waves;
  if (const auto error = protocol::ReadActionFile(file, data.playerData, waves)) {
    const bool inPlayer = error->section == protocol::ActionFileError::Section::First;
    return {.error = (inPlayer ? "AI玩家数据解析失败：" : "AI操作解析失败：") + error->reason};
  }
  data.vActionsData = ParseAIScript(waves);
  return {std::move(data)};
}

std::optional<AIAction> AIParserAction(const war::ActionProto& recorded) {
  using enum qz::CommandType;
  AIAction action{static_cast<qz::CommandType>(recorded.type()), recorded.turnid()};
  if (recorded.data_size() < ValuesNeeded(action.type)) return std::nullopt;
  switch (action.type) {
    case AddUnit:
      action.id = recorded.data(0);
      action.pos = recorded.data(1);
      break;
    case UpUnit:
      action.pos = recorded.data(0);
      action.branch = recorded.data(1);
      break;
    case SellUnit:
    case HeroBuild:
      action.pos = recorded.data(0);
      break;
    case BuyMonster:
    case AddHero:
      action.id = recorded.data(0);
      break;
    case UpKing:
      action.property = static_cast<qz::Property>(recorded.data(0));
      break;
    default:
      break;
  }
  return action;
}

AIScript ParseAIScript(const war::AILoginResponse& waves) {
  AIScript script;
  for (const war::AIOperationProto& wave : waves.aioperationproto()) {
    // A wave gets its entry even if none of its actions is usable, because the position in the
    // script is the wave number less one.
    auto& actions = script.emplace_back();
    for (const war::ActionProto& recorded : wave.actionproto()) {
      if (const auto action = AIParserAction(recorded)) actions.push_back(*action);
    }
  }
  return script;
}

}  // namespace battle
