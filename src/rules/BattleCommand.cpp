/*
 * Translates battle commands between war::ActionProto and the BattleCommand variant. On the way
 * in, ParserAction has Decode pull the values by position through a ValueReader, then rejects the
 * result if a needed one was absent. On the way out, MakeAction visits Encoder to list the values
 * in the same order. Decode and Encoder must therefore change together, and the variant must
 * follow the order of CommandType, because Type() reads the index as a type.
 */
#include "rules/BattleCommand.h"

#include <span>

#include "protocol/pb/BattleProto.pb.h"
#include "rules/Log.h"
#include "rules/Players.h"

namespace qz {
namespace {

using namespace command;

// Inserting an alternative before AskYield without its enumerator moves AskYield off its index and
// stops the build here.
static_assert(
    std::is_same_v<std::variant_alternative_t<ToInt(CommandType::AskYield), BattleCommand::Data>,
                   AskYield>);

// Hands out a command's values in order, and notes when one that is needed is missing.
class ValueReader {
 public:
  // The span points into the action's own data, so the action must outlive the reader.
  explicit ValueReader(const war::ActionProto& action)
      : values_(action.data().data(), action.data_size()) {}

  std::optional<int> Optional() {
    if (values_.empty()) return std::nullopt;
    const int value = values_.front();
    values_ = values_.subspan(1);
    return value;
  }

  // A missing value reads as 0 and clears the flag for good, so Decode can build the whole command
  // and leave the check to ParserAction.
  int Needed() {
    const auto value = Optional();
    complete_ = complete_ && value;
    return value.value_or(0);
  }

  bool IsComplete() const { return complete_; }

 private:
  std::span<const int> values_;
  bool complete_ = true;
};

// Reads what follows a report's first two values, which the caller has already taken. For WaveEnd,
// 3, 50, 0, 12, 7 means wave 3, coin 50, sentAtTurn 12 and uniq 7; a list that stops after 50
// leaves sentAtTurn 0 and uniq empty.
template <typename Report>
Report WithReportTail(Report report, ValueReader& values) {
  values.Optional();  // always 0
  report.sentAtTurn = values.Optional().value_or(0);
  report.uniq = values.Optional();
  return report;
}

// Braced initialisers are evaluated from left to right, so each reads its values in order.
BattleCommand::Data Decode(const war::ActionProto& action, ValueReader& values) {
  switch (static_cast<CommandType>(action.type())) {
    case CommandType::Yield:
      return Yield{};
    case CommandType::AddUnit:
      return AddUnit{values.Needed(), values.Needed(), values.Needed()};
    case CommandType::Cure:
      return Cure{};
    case CommandType::BuyMonster:
      return BuyMonster{values.Needed()};
    case CommandType::BuyFarmer:
      return BuyFarmer{};
    case CommandType::UpTech:
      return UpTech{};
    case CommandType::UpUnit:
      return UpUnit{values.Needed(), values.Needed(), values.Needed(), values.Needed()};
    case CommandType::SellUnit:
      return SellUnit{values.Needed()};
    case CommandType::HeroBuild:
      return HeroBuild{values.Needed()};
    case CommandType::AddHero:
      return AddHero{values.Needed(), values.Needed()};
    case CommandType::UpHero:
      return UpHero{values.Needed()};
    case CommandType::UpKing:
      return UpKing{static_cast<Property>(values.Needed())};
    case CommandType::RefreshUnit:
      return RefreshUnit{values.Needed()};
    case CommandType::WaveEnd:
      return WithReportTail(WaveEnd{values.Needed(), values.Needed()}, values);
    case CommandType::KillMonster:
      return WithReportTail(
          KillMonster{static_cast<double>(values.Needed()), values.Optional().value_or(0)}, values);
    case CommandType::Chat: {
      Chat chat{static_cast<ChatType>(values.Needed()), values.Needed()};
      if (chat.id == 0) chat.text = action.msg();
      return chat;
    }
    case CommandType::AskYield:
      return AskYield{values.Needed() == 1};
  }
  // Reached by a number without a case. It reads no values, so the command counts as complete and
  // is kept.
  return Unknown{action.type()};
}

using Values = std::vector<int>;

// The 0 holds the third place, which WithReportTail skips; uniq goes last so that it can be left
// out.
template <typename Report>
Values ReportValues(int first, int second, const Report& report) {
  Values values{first, second, 0, report.sentAtTurn};
  if (report.uniq) values.push_back(*report.uniq);
  return values;
}

struct Encoder {
  Values operator()(const AddUnit& c) const { return {c.coin, c.id, c.pos}; }
  Values operator()(const BuyMonster& c) const { return {c.id}; }
  Values operator()(const UpUnit& c) const { return {c.coin, c.pos, c.level, c.branch}; }
  Values operator()(const SellUnit& c) const { return {c.pos}; }
  Values operator()(const HeroBuild& c) const { return {c.pos}; }
  Values operator()(const AddHero& c) const { return {c.coin, c.id}; }
  Values operator()(const UpHero& c) const { return {c.coin}; }
  Values operator()(const UpKing& c) const { return {ToInt(c.type)}; }
  Values operator()(const RefreshUnit& c) const { return {c.wood}; }
  Values operator()(const WaveEnd& c) const { return ReportValues(c.wave, c.coin, c); }
  Values operator()(const KillMonster& c) const {
    // Truncates the fraction: 12.7 coins travel as 12.
    return ReportValues(static_cast<int>(c.coin), c.num, c);
  }
  Values operator()(const Chat& c) const { return {ToInt(c.type), c.id}; }
  Values operator()(const AskYield& c) const { return {c.ask ? 1 : 0}; }
  Values operator()(const Unknown&) const { return {}; }

  // Covers the commands without fields, such as Yield. A new command with fields needs its own
  // overload, or std::visit fails to compile.
  template <typename Bare>
  requires std::is_empty_v<Bare> Values operator()(Bare) const { return {}; }
};

}  // namespace

// AskYield gives its index, 16. Unknown sits at 17 whatever it holds, so its stored number is
// returned instead.
CommandType BattleCommand::Type() const {
  const auto* unknown = std::get_if<Unknown>(&data);
  return static_cast<CommandType>(unknown ? unknown->type : static_cast<int>(data.index()));
}

int BattleCommand::Power() const {
  if (const auto* unit = std::get_if<AddUnit>(&data)) return unit->coin;
  if (const auto* upgrade = std::get_if<UpUnit>(&data)) return upgrade->coin;
  if (const auto* hero = std::get_if<AddHero>(&data)) return hero->coin;
  if (const auto* upgrade = std::get_if<UpHero>(&data)) return upgrade->coin;
  return 0;
}

std::optional<BattleCommand> ParserAction(const war::ActionProto& action) {
  ValueReader values(action);
  BattleCommand decoded{action.uid(), Decode(action, values)};
  // An unset type reads as the field's default and could pass for a real command, so has_type() is
  // asked too.
  if (!IsPlayerId(action.uid()) || !action.has_type() || !values.IsComplete()) {
    LogWarning("Dropped a malformed battle command: {}", action.ShortDebugString());
    return std::nullopt;
  }
  return decoded;
}

war::ActionProto MakeAction(const BattleCommand& command) {
  war::ActionProto action;
  action.set_uid(command.playerId);
  action.set_type(ToInt(command.Type()));
  for (const int value : std::visit(Encoder{}, command.data)) action.add_data(value);
  // Mirrors Decode: msg is filled for id 0 alone, so text beside another id is not sent.
  if (const auto* chat = std::get_if<Chat>(&command.data); chat && chat->id == 0) {
    action.set_msg(chat->text);
  }
  return action;
}

}  // namespace qz
