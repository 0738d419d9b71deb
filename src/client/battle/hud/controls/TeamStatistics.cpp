/*
 * Runs the whole look as one sequence on the panel's background, which folds flat and opens blank
 * before the rows appear.
 */
#include "client/battle/hud/controls/TeamStatistics.h"

#include "engine/Engine.h"

namespace client {
namespace {

constexpr double kFoldSeconds = 0.2;
constexpr double kShowSeconds = 5;
constexpr double kOneRowHeight = 55;
constexpr double kTwoRowHeight = 80;

}  // namespace

void ShowTeamStatistics(Node& display, Widget& button) {
  Node& background = display.Find("Image_display");
  // Makes a step that runs later in the sequence: the numbers are copied, but display is held by
  // reference and must still exist then.
  const auto Arrange = [&](double height, bool ownRow, bool teammateRow) {
    return Call([&display, &background, height, ownRow, teammateRow] {
      background.SetSize({background.GetWidth(), height});
      display.Find("Node_own").SetVisible(ownRow);
      display.Find("Node_teammate").SetVisible(teammateRow);
    });
  };
  const Action turnOver = Sequence(Arrange(kOneRowHeight, false, false),
                                   ScaleTo(kFoldSeconds, 1, 0), ScaleTo(kFoldSeconds, 1, 1));

  // Keeps a second tap from starting another sequence over this one, for about 5.8 s.
  button.SetEnabled(false);
  background.Run(Sequence(turnOver, Arrange(kTwoRowHeight, true, true), Delay(kShowSeconds),
                          turnOver, Arrange(kOneRowHeight, true, false),
                          Call([&button] { button.SetEnabled(true); })));
}

}  // namespace client
