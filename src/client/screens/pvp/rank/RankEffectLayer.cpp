/*
 * Plays the gain of a star as a chain of timed steps: the badge, then the stars or the place, then
 * the new badge if the rank has changed, then Finish. ShowStars and RollPlace take what follows as
 * next, so the same two serve the old rank and the new one. Taps have no effect until Finish sets
 * acceptsTap_.
 */
#include "client/screens/pvp/rank/RankEffectLayer.h"

#include "client/ui/Toolkit.h"
#include "client/ui/widgets/RollNumberLabel.h"
#include "engine/animation/ParticleManager.h"
#include "engine/animation/ParticleSystem.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kBadgeStartScale = 0.7;
constexpr double kBadgeGrowSeconds = 0.35;
constexpr double kPromotionFlashScale = 3;
constexpr double kPlaceFlashScale = 0.5;

constexpr double kStarGap = 32;
constexpr double kStarSeconds = 0.2;
constexpr double kStarStartScale = 0.1;
constexpr double kNewStarLandSeconds = 0.7;
constexpr double kNewStarHoldSeconds = 1.8;
constexpr double kFlightGapSeconds = 0.3;
constexpr double kFlightSeconds = 0.5;
constexpr double kAfterFlightSeconds = 0.5;

qz::RankStanding StandingAt(int stars) { return qz::Tables().commanders.GetRankInfoByStar(stars); }

// A lit copy grows over the unlit slot. Then the slot takes the lit picture itself and the copy is
// removed, which leaves a single sprite.
void LightOldStar(Sprite& slot, double delay) {
  auto& star = qz::AddRelaPos(slot, Make<Sprite>(qz::StarPicture(true)));
  star.SetVisible(false).SetScale(kStarStartScale);
  star.Run(Sequence(Delay(delay), Show(), ScaleTo(kStarSeconds, 1),
                    Call([&slot] { slot.SetPicture(qz::StarPicture(true)); }), RemoveSelf()));
}

void LightNewStar(Sprite& slot, double delay) {
  slot.After(delay, [&slot] { qz::CreateUIEffect(slot, qz::UIEffect("UI_jiesuanxing_01")); });
  slot.After(delay + kNewStarLandSeconds, [&slot] { slot.SetPicture(qz::StarPicture(true)); });
}

}  // namespace

void RankEffectLayer::onCreate() {
  LoadUI("RankEffectLayer");
  qz::CreateUIEffect(Find("Node_EFT"), qz::UIEffect("UI_duanweitisheng_01"), {.loop = true});
  Find("Node_streaks").AddChild(ParticleManager::CreateParticle("Effect/shexian_01.plist"));
  Find("Image_coop").SetVisible(data_.battleType == qz::BattleKind::Double);
  SetTouchListener({.began = [this](const Touch&) {
    // The exchange lets one tap through, so a second one does not run the scene again.
    if (std::exchange(acceptsTap_, false)) g_MC->RunScene(screen::Clear{});
    return true;
  }});
}

void RankEffectLayer::onEnter() {
  BaseDlg::onEnter();
  SetZOrder(qz::ZORDER::Pause);  // above the result screen
  const qz::RankInfo* rank = StandingAt(data_.lastStar).rank;
  // Without a rank for the old stars there is nothing to animate, so the player may tap on at
  // once.
  if (!rank) return Finish();
  ShowBadge(*rank);
  Find("Image_badge")
      .SetScale(kBadgeStartScale)
      .Run(Sequence(Ease(ScaleTo(kBadgeGrowSeconds, 1), ease::BackOut),
                    Call([this] { ShowGain(); })));
}

void RankEffectLayer::ShowBadge(const qz::RankInfo& rank) {
  Find<Sprite>("Image_badge").SetPicture(qz::Png(rank.big_image));
  Find<Label>("nameLabel")
      .SetText("")
      .SetFont(fmt::format("Fonts/rank/{}.fnt", rank.font))
      .SetText(rank.name);
}

void RankEffectLayer::ShowGain() {
  const qz::RankStanding before = StandingAt(data_.lastStar);
  const Step next = [this] { ShowRankChange(); };
  if (before.top) {
    RollPlace(data_.lastRank, data_.rank, next);
  } else {
    // Asks for one star more than before: with 5 of 5 lit this is 6, which ShowStars takes as a
    // promotion.
    ShowStars(before.within + 1, before.between, next);
  }
}

void RankEffectLayer::ShowRankChange() {
  const qz::RankStanding now = StandingAt(data_.star);
  // The ranks are compared by address, and an unchanged one ends the show here.
  if (now.rank == StandingAt(data_.lastStar).rank) return Finish();

  qz::CreateUIEffect(Find("Image_badge"), qz::UIEffect("UI_iconxishou_01"),
                     {.scale = kPromotionFlashScale});
  ShowBadge(*now.rank);
  const Step next = [this] { Finish(); };
  if (now.top) {
    RollPlace(0, data_.rank, next);
  } else {
    ShowStars(now.within, now.between, next);
  }
}

void RankEffectLayer::Finish() {
  acceptsTap_ = true;
  Find("Text_continue").SetVisible(true);
}

// With 5 slots and 3 lit, the old stars start at 0.2 and 0.4 seconds and the new one at 0.6, so
// next runs at 0.6 + 0.7 + 1.8 = 3.1.
void RankEffectLayer::ShowStars(int lit, int slots, const Step& next) {
  Node& row = Find("Panel_stars");
  row.RemoveAllChildren();
  const bool promoted = lit > slots;
  // The stars take off after all of them are lit. With 5 slots the last is full-grown at 1.0 + 0.2
  // = 1.2 seconds and the first leaves at 1.0 + 0.3 = 1.3; the fifth leaves at 2.5, and next runs
  // at 3.5.
  const auto takeOff = [slots](int star) {
    return slots * kStarSeconds + star * kFlightGapSeconds;
  };
  for (int star = 1; star <= slots; ++star) {
    auto& slot = row.Add<Sprite>(qz::StarPicture(false));
    const double pitch = slot.GetWidth() + kStarGap;
    // Dividing by 2.0 keeps the half that centres an even row: 4 slots lie at -1.5, -0.5, 0.5 and
    // 1.5 pitches.
    slot.SetPosition({(star - (slots + 1) / 2.0) * pitch, 0});
    if (star < lit) LightOldStar(slot, star * kStarSeconds);
    if (star == lit) LightNewStar(slot, star * kStarSeconds);
    if (promoted) FlyIntoBadge(slot, takeOff(star));
  }

  if (lit == 0) {
    next();
  } else if (promoted) {
    After(takeOff(slots) + kFlightSeconds + kAfterFlightSeconds, next);
  } else {
    After(lit * kStarSeconds + kNewStarLandSeconds + kNewStarHoldSeconds, next);
  }
}

void RankEffectLayer::FlyIntoBadge(Node& slot, double delay) {
  Node& badge = Find("Image_badge");
  // The slot moves in its parent's coordinates, so the badge's world position has to be converted
  // first.
  const Vec2 target = slot.GetParent()->ToLocal(badge.GetWorldPosition());
  const auto flash = [&badge] { qz::CreateUIEffect(badge, qz::UIEffect("UI_iconxishou_01")); };
  slot.Run(Sequence(Delay(delay), MoveTo(kFlightSeconds, target), Call(flash), Hide()));
}

void RankEffectLayer::RollPlace(int from, int to, const Step& next) {
  Node& row = Find("Panel_stars");
  row.RemoveAllChildren();
  // next is captured by value, because the label can call arrive after RollPlace has returned.
  const auto arrive = [&row, next] {
    qz::CreateUIEffect(row, qz::UIEffect("EFT_tipstexiao_01"), {.scale = kPlaceFlashScale});
    next();
  };
  auto& place = row.Add<RollNumberLabel>(
      RollNumberParams{.num = from, .bmpFont = qz::kPowerFont, .cb = arrive});
  // Equal places need no roll, so the flash and the next step follow at once.
  if (from == to) {
    arrive();
  } else {
    place.SetNumber(to);
  }
}

}  // namespace client
