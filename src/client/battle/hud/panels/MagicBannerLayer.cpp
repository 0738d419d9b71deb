/*
 * Builds the whole show in the constructor as sequences that start together and are tuned to each
 * other by delays. The banner node slides, waits and folds; head and letters are its children, so
 * they move and fold with it, and hold back until the slide is over. All positions are laid out
 * for the right side, and `side_` mirrors them for the left.
 */
#include "client/battle/hud/panels/MagicBannerLayer.h"

#include <algorithm>

#include "client/ui/Toolkit.h"
#include "engine/core/Utf8.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kHeight = 215;
constexpr double kParkedBeyondEdge = 500;
constexpr double kTravel = 930;
// The timing has to fit: the last letter lands at most 0.3 + 1.4 + 0.15 = 1.85 seconds in, before
// the banner folds at 2.3.
constexpr double kSlideSeconds = 0.3;
constexpr double kStaySeconds = 2;
constexpr double kFoldSeconds = 0.1;

constexpr double kFlatScale = 0.01;
constexpr double kHeadBounceSeconds = 0.2;

// The name lies between the head and the screen's edge.
constexpr double kNameStart = 60;
constexpr double kNameRoom = 360;
constexpr double kLetterWidth = 68;
constexpr double kLetterGapSeconds = 0.2;
constexpr double kAllLettersSeconds = 1.4;  // a long name is stamped faster
constexpr double kStampScale = 3;
constexpr double kStampSeconds = 0.15;
constexpr int kContentZ = 2;

}  // namespace

MagicBannerLayer::MagicBannerLayer(const qz::SHOW_MAGIC_BANNER& cast)
    : side_(qz::ToInt(cast.world)), banner_(Add<Node>()) {
  SetScale(qz::GetAutoScale()).SetX(side_ < 0 ? 0 : SceneSize().width);
  banner_.Add<SkeletonUnit>(qz::UIEffect(kEffects[0])).PlayAni("animation", true);
  qz::CreateUIEffect(banner_, qz::UIEffect(kEffects[1]));
  SlideIn();
  AddHead(cast.heroId);
  AddName(cast.name);
}

void MagicBannerLayer::SlideIn() {
  // On the right the banner starts 500 beyond the edge and comes to rest 430 inside it (500 - 930
  // = -430); on the left the signs turn round. The screen's edge is then at 430 in the banner's
  // own coordinates, just past the name's end at 60 + 360 = 420.
  banner_.SetScaleX(side_).SetPosition(kParkedBeyondEdge * side_, kHeight);
  banner_.Run(Sequence(Ease(MoveBy(kSlideSeconds, {-kTravel * side_, 0}), ease::BackOut),
                       Delay(kStaySeconds), ScaleTo(kFoldSeconds, side_, 0), Delay(kFoldSeconds),
                       Call([this] { RemoveFromParent(); })));
}

void MagicBannerLayer::AddHead(int heroId) {
  const qz::ActorInfo* hero = qz::Tables().actors.GetHeroInfo(heroId);
  // An unknown hero costs the banner only its head; the name still appears.
  if (!hero) return;
  Sprite& head = banner_.AddChild(Make<Sprite>(qz::Png(hero->head)), kContentZ);
  qz::AddRelaPos(head, Make<Sprite>("UI/kit/frame_gold.png"));
  head.SetScaleY(kFlatScale);
  head.Run(Sequence(Delay(kSlideSeconds), Ease(ScaleTo(kHeadBounceSeconds, 1), ease::BounceOut)));
}

void MagicBannerLayer::AddName(std::string_view name) {
  const std::u32string letters = DecodeUtf8(name);
  const int count = static_cast<int>(letters.size());
  for (int index = 0; index < count; ++index) {
    // Up to five letters keep the full width of 68; ten share the room at 36 each. Their gap
    // likewise drops from 0.2 to 0.14 seconds. An empty name never gets here, so `count` is not
    // zero.
    const double width = std::min(kLetterWidth, kNameRoom / count);
    const double gap = std::min(kLetterGapSeconds, kAllLettersSeconds / count);
    // Under the mirrored banner of the left side, the order of places is reversed so that the name
    // still reads from left to right. Of three letters, the first takes place 2.
    const int place = side_ > 0 ? index : count - 1 - index;
    AddLetter(EncodeUtf8(letters.substr(index, 1)), kNameStart + width * (place + 0.5),
              width / kLetterWidth, kSlideSeconds + gap * (index + 1));
  }
}

void MagicBannerLayer::AddLetter(std::string letter, double x, double scale, double delay) {
  Node& piece = banner_.AddChild(LoadLayout("MagicBannerLetter"), kContentZ);
  piece.Find<Label>("Text_letter").SetText(std::move(letter));
  // The factor `side_` undoes the banner's mirroring for the glyph itself. The letter starts at
  // three times its final size and shrinks onto its place.
  piece.SetPosition(x, 0).SetScale(kStampScale * scale * side_, kStampScale * scale);
  const Action flash = Call([&piece] { qz::CreateUIEffect(piece, qz::UIEffect(kEffects[2])); });
  piece.SetVisible(false).Run(
      Sequence(Delay(delay), Show(), flash, ScaleTo(kStampSeconds, scale * side_, scale)));
}

}  // namespace client
