// The id of a guide group: a number with at most one decimal, such as 101 or 2.2, held exactly.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace client {

class GuideGroupId {
 public:
  // 2.2 is {2, 2}.
  constexpr GuideGroupId(int whole, int tenth = 0) : tenths_(whole * kBase + tenth) {}

  // Nothing for a text that is no such number.
  static std::optional<GuideGroupId> Parse(std::string_view text);
  std::string ToString() const;

  // The variants of a lesson for the player modes share it.
  constexpr int GetWholePart() const { return tenths_ / kBase; }

  // The linter takes the defaulted comparison's own 0 for a null pointer.
  constexpr auto operator<=>(const GuideGroupId&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  static constexpr int kBase = 10;

  int tenths_;
};

namespace guide {

// Over the name dialog and over the mode choice.
inline constexpr GuideGroupId kNameGroup{0};
inline constexpr GuideGroupId kChoiceGroup{0, 1};

// In the main menu.
inline constexpr GuideGroupId kToFirstBattle{1};
inline constexpr GuideGroupId kToSecondBattle{2, 1};
inline constexpr GuideGroupId kMidPlayerTour{2, 2};
inline constexpr GuideGroupId kNewPlayerFarewell{3, 1};
inline constexpr GuideGroupId kMidPlayerFarewell{3, 2};
inline constexpr GuideGroupId kOldPlayerFarewell{3, 3};

// In the tutorial's battles.
inline constexpr GuideGroupId kDefenceLesson{101};
inline constexpr GuideGroupId kAttackLesson{102};
inline constexpr GuideGroupId kRivalBroken{1021};
inline constexpr GuideGroupId kCareerLesson{103};

}  // namespace guide
}  // namespace client
