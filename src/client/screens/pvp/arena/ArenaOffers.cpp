/*
 * Runs one round of offers at a time: Deal pops the cards in, Show fills them, the player marks
 * one, TakeMarked hands it over and Withdraw sends the cards out. The pop-in and the units may
 * come in either order; each ends in AnnounceIfStanding, so onStand waits for the later of the
 * two. The mark is an index into unitIds_, so it is cleared whenever those change.
 */
#include "client/screens/pvp/arena/ArenaOffers.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kOffers = 3;
constexpr double kGapSeconds = 0.4;
constexpr double kPopSeconds = 0.2;
constexpr double kShownScale = 1.25;

}  // namespace

ArenaOffers::ArenaOffers(Node& panel, Listeners listeners) : listeners_(std::move(listeners)) {
  for (int index = 0; index < kOffers; ++index) {
    auto& button = panel.Find<Button>(fmt::format("Button_arms_{}", index + 1));
    buttons_.push_back(&button);
    qz::BtnAddTouch(button, [this, index] { ChoiceButtonsClicked(index); });
  }
}

void ArenaOffers::ChoiceButtonsClicked(int index) {
  if (index >= std::ssize(unitIds_)) return;
  Mark(index);
  listeners_.onMark(unitIds_[index]);
}

void ArenaOffers::Deal() {
  landed_ = false;
  // Empties the cards of the last round, so that Stands stays false until new units come.
  Show({});
  for (Button* button : buttons_) button->SetScale(0);
  ScaleInTurn(kShownScale, [this] {
    landed_ = true;
    AnnounceIfStanding();
  });
}

void ArenaOffers::Show(std::vector<int> unitIds) {
  unitIds_ = std::move(unitIds);
  Mark(std::nullopt);
  for (std::size_t index = 0; index < buttons_.size(); ++index) {
    const qz::ActorInfo* unit =
        index < unitIds_.size() ? qz::Tables().actors.GetSoldierInfo(unitIds_[index]) : nullptr;
    Button& button = *buttons_[index];
    button.SetDimmed(false).SetVisible(unit != nullptr);
    button.SetEnabled(true);
    if (!unit) continue;
    button.SetPictures(qz::CareerFrame(unit->career));
    button.Find<Sprite>("Image_item_bg").SetPicture(qz::Png(unit->head));
    button.Find<Label>("Text_name").SetText(unit->name);
  }
  AnnounceIfStanding();
}

void ArenaOffers::Withdraw() {
  landed_ = false;
  unitIds_.clear();
  Mark(std::nullopt);
  for (Button* button : buttons_) button->SetDimmed(true).SetEnabled(false);
  ScaleInTurn(0, [] {});
}

std::optional<ArenaOffers::Offer> ArenaOffers::TakeMarked() {
  if (!marked_) return std::nullopt;
  const Offer offer{*marked_, unitIds_[*marked_]};
  Mark(std::nullopt);
  return offer;
}

void ArenaOffers::Mark(std::optional<int> index) {
  marked_ = index;
  for (int other = 0; Button * button : buttons_) {
    // An empty optional equals no number, so Mark(std::nullopt) turns every highlight off.
    button->Find("Image_highlight").SetVisible(other++ == index);
  }
}

void ArenaOffers::ScaleInTurn(double scale, std::function<void()> then) {
  for (int turn = 0; Button * button : buttons_) {
    // Stops a pop-in that is still running, whose last call would otherwise set landed_ after
    // Withdraw has cleared it.
    button->StopAllActions();
    const bool isLast = ++turn == std::ssize(buttons_);
    // Turns count from 1 here, so three cards start at 0.4, 0.8 and 1.2 seconds and the callback
    // runs at 1.4.
    button->Run(Sequence(Delay(turn * kGapSeconds), ScaleTo(kPopSeconds, scale),
                         Call(isLast ? then : [] {})));
  }
}

void ArenaOffers::AnnounceIfStanding() {
  if (Stands()) listeners_.onStand();
}

}  // namespace client
