/*
 * Turns the text of a build order into calls on an Opponent, in the order they are written. Each
 * line is cut into a heading and comma-separated items, the heading picks the Reader method that
 * takes the items, and that method looks names up in the Catalogue. Opponent and Ledger refuse
 * what breaks a rule; the message then gains the item in ReadLine and the file and line in
 * ReadBuildOrder.
 */
#include "bake/ai/BuildOrder.h"

#include <fmt/format.h>

#include "bake/ai/Require.h"
#include "bake/core/BakeError.h"
#include "bake/core/Text.h"
#include "rules/Text.h"

namespace bake {
namespace {

const std::map<std::string, qz::Property, std::less<>> kKingUpgrades = {
    {"king health", qz::Property::HP},
    {"king attack", qz::Property::Atk},
    {"king recovery", qz::Property::Recovery},
};

// Takes `mark` and the number after it off the end of `text`, when it ends that way.
std::optional<int> TakeNumber(std::string_view& text, std::string_view mark) {
  // The last mark counts, and the text stays whole unless a number follows: "farmer x3" gives 3
  // and leaves "farmer", while "send xeno" gives nothing and is kept.
  const std::size_t start = text.rfind(mark);
  if (start == std::string_view::npos) return std::nullopt;
  const std::optional<int> number = qz::ToInteger(text.substr(start + mark.size()));
  if (number) text = text.substr(0, start);
  return number;
}

class Reader {
 public:
  explicit Reader(const Catalogue& catalogue) : catalogue_(catalogue), opponent_(catalogue) {}

  void ReadLine(std::string_view line) {
    const auto sides = Cut(line, ':');
    Require(sides.has_value(), "a line needs a heading and a colon");
    std::string_view heading = sides->first;
    const std::optional<int> wave = TakeNumber(heading, "wave ");
    // Must come before the items are read, since their actions are recorded under the wave
    // prepared last.
    if (wave) opponent_.Prepare(*wave);
    const ItemReader read = wave ? &Reader::ReadSteps : ReaderOf(heading);
    for (const std::string& item : Split(sides->second, ",")) {
      try {
        (this->*read)(item);
      } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("'{}': {}", item, error.what()));
      }
    }
  }

  Opponent Finish() { return std::move(opponent_); }

 private:
  using ItemReader = void (Reader::*)(std::string_view);

  static ItemReader ReaderOf(std::string_view heading) {
    if (heading == "unit level") return &Reader::ReadUnitLevel;
    if (heading == "hero") return &Reader::ReadHero;
    Require(heading == "skills", fmt::format("'{}' is not a heading", heading));
    return &Reader::ReadSkill;
  }

  void ReadUnitLevel(std::string_view level) {
    // What is not a number becomes 0, which SetUnitLevel refuses.
    opponent_.SetUnitLevel(qz::ToInteger(level).value_or(0));
  }

  void ReadHero(std::string_view name) {
    const int star = TakeNumber(name, " star ").value_or(1);
    opponent_.SetHero(catalogue_.Hero(name), star);
  }

  void ReadSkill(std::string_view name) { opponent_.EquipSkill(catalogue_.HeroSkill(name)); }

  void ReadSteps(std::string_view step) {
    const int times = TakeNumber(step, " x").value_or(1);
    for (int done = 0; done < times; ++done) TakeStep(step);
  }

  // Fixed phrases are tried first; what remains must end in a tile, so "hero at 7" calls the hero
  // and "archer at 7" fields a unit.
  void TakeStep(std::string_view step) {
    constexpr std::string_view kSend = "send ";
    if (step == "farmer") return opponent_.HireFarmer();
    if (step == "tech") return opponent_.RaiseTech();
    if (step == "hero level") return opponent_.RaiseHero();
    if (const auto* property = qz::FindIn(kKingUpgrades, step))
      return opponent_.RaiseKing(*property);
    if (step.starts_with(kSend)) return opponent_.Send(catalogue_.Offer(step.substr(kSend.size())));

    const std::optional<int> tile = TakeNumber(step, " at ");
    Require(tile.has_value(), "is not a step");
    if (step == "hero") return opponent_.CallHero(*tile);
    opponent_.Field(catalogue_.Unit(step), *tile);
  }

  const Catalogue& catalogue_;
  Opponent opponent_;
};

}  // namespace

// The Opponent returned refers to `catalogue`, which must outlive it.
Opponent ReadBuildOrder(const Catalogue& catalogue, std::string_view text, const fs::path& file) {
  Reader reader(catalogue);
  int lineNumber = 0;
  for (const std::string_view rawLine : qz::Split(text, '\n')) {
    // Counted before blank lines and # comments are skipped, so that errors give the line's place
    // in the file.
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    Blaming(fmt::format("{}:{}", file.string(), lineNumber), [&] { reader.ReadLine(line); });
  }
  return reader.Finish();
}

}  // namespace bake
