/*
 * Turns ids, star counts and enum values into picture paths, and builds icon sprites from them.
 * The table lookups end in an empty path or a null sprite when there is no row, so callers test
 * the result before they use it. Layers are added as children of the picture itself, and their
 * z-orders settle what covers what: quality background at -1, border at 1, level band at 2, stars
 * at 10. Positions and most sizes are shares of the parent's size at that moment, so a picture
 * needs its final size before anything is added.
 */
#include "client/ui/toolkit/Icons.h"

#include "client/ui/Toolkit.h"
#include "engine/animation/ParticleManager.h"
#include "rules/GameTables.h"

namespace qz {

using namespace engine;

namespace {

constexpr int kBestQuality = 5;
constexpr int kAboveFrameZ = 2;
constexpr int kStarZ = 10;

struct PortraitFrame {
  int star;
  const char* file;
};
// Must stay sorted by `star`, because GetPortraitFrame keeps the last row that the count reaches.
constexpr PortraitFrame head_frame_config[] = {{0, "qingtong"}, {15, "baiyin"},  {35, "huangjin"},
                                               {55, "baijin"},  {80, "zuanshi"}, {105, "wangzhe"}};

// The clamp keeps the path within the five qualities: 0 gives picture 1, and 9 gives picture 5.
std::string QualityPicture(const char* kind, int quality) {
  return fmt::format("UI/backpack/item_{}{}.png", kind, std::clamp(quality, 1, kBestQuality));
}

void AddStarRow(Sprite& icon, int lit, int total, double height) {
  constexpr double kGapShare = 0.18;
  constexpr double kStarShare = 0.25 / 1.3;
  // Spacing and star size both follow the icon's width. With a width of 100 and five stars the gap
  // is 18, the row spans 72, and the stars stand at 14, 32, 50, 68 and 86.
  const double gap = icon.GetWidth() * kGapShare;
  const double first = (icon.GetWidth() - gap * (total - 1)) / 2;
  for (int index = 0; index < total; ++index) {
    auto& star = icon.AddAt<Sprite>({first + index * gap, height}, StarPicture(index < lit));
    // The lower bound of 1 avoids a division by zero when the star picture has no width.
    star.SetZOrder(kStarZ).SetScale(icon.GetWidth() * kStarShare / std::max(1.0, star.GetWidth()));
  }
}

}  // namespace

std::string GetPortrait(int portraitId) {
  const PortraitInfo* portrait = Tables().commanders.GetPortraitInfo(portraitId);
  return portrait ? Png(portrait->file) : std::string();
}

std::string GetPortraitFrame(int stars) {
  const char* file = head_frame_config[0].file;
  // 40 stars pass the rows 0, 15 and 35 and stop matching at 55, which leaves "huangjin". A
  // negative count matches nothing and keeps the first row's frame.
  for (const PortraitFrame& frame : head_frame_config) {
    if (frame.star <= stars) file = frame.file;
  }
  return fmt::format("UI/touxiang/frame/{}.png", file);
}

Owned<Sprite> CreatePortrait(int portraitId, std::optional<int> stars) {
  auto holder = newScale9Sprite("UI/scale9/dikuang5.png", {110, 110});
  AddRelaPos(*holder, Make<Sprite>(GetPortrait(portraitId)), 0, {0.5, 0.45}).SetScale(0.6);
  if (stars) AddRelaPos(*holder, Make<Sprite>(GetPortraitFrame(*stars)), 1).SetScale(0.9);
  return holder;
}

std::string GetItemIcon(int itemId) {
  const ItemInfo* item = Tables().items.GetItemInfo(itemId);
  return item ? Png(item->icon) : std::string();
}

Owned<Sprite> CreateItemIcon(int itemId, bool noFrame) {
  const ItemInfo* item = Tables().items.GetItemInfo(itemId);
  if (!item) {
    engine::LogWarning("no item {}", itemId);
    return nullptr;
  }
  auto icon = Make<Sprite>(Png(item->icon));
  if (!noFrame) AddQualityFrame(*icon, item->quality);
  return icon;
}

void AddQualityFrame(Node& icon, int quality) {
  AddRelaPos(icon, Make<Sprite>(QualityPicture("bg", quality)), -1);
  AddRelaPos(icon, Make<Sprite>(QualityPicture("border", quality)), 1);
}

Owned<Sprite> IconWithStar(const std::string& file, int lit, std::optional<int> total,
                           double starHeight, bool noFrame) {
  // The total, not the lit stars, decides the frame and the particles: 2 lit of 5 gets the frame
  // of quality 5 and the particle effect.
  const int count = total.value_or(lit);
  auto icon = Make<Sprite>(file);
  AddStarRow(*icon, lit, count, starHeight);
  if (!noFrame) AddQualityFrame(*icon, count);
  if (count >= kBestQuality) {
    AddRelaPos(*icon, ParticleManager::CreateParticle("Effect/chuanshuo.plist"));
  }
  return icon;
}

Owned<Sprite> CreateSkillIcon(int skillId, std::optional<int> stars, int borderQuality,
                              double starHeight) {
  const SkillInfo* skill = Tables().skills.GetInfo(skillId);
  if (!skill) return nullptr;
  if (!stars) return Make<Sprite>(Png(skill->icon));

  // The frame is left out here because IconWithStar would pick it by the star total; the border
  // comes from `borderQuality` instead, without a background.
  auto icon = IconWithStar(Png(skill->icon), *stars, kMaxStar, starHeight, true);
  AddRelaPos(*icon, Make<Sprite>(QualityPicture("border", borderQuality)), 1).SetScale(1.1);
  return icon;
}

std::string StarPicture(bool lit) {
  return lit ? "UI/icon/xingxing_icon.png" : "UI/icon/xingxing2_icon.png";
}

std::string CAREER_ICON(CareerType career) {
  if (career == CareerType::Non) return "UI/scale9/transparent1x1.png";
  // The range check and the file number both rely on Saber being the first and Fly the last of the
  // careers in the enum. Saber gives file 1.
  if (career < CareerType::Saber || career > CareerType::Fly) return {};
  return fmt::format("UI/icon/career2_{}.png", ToInt(career) - ToInt(CareerType::Saber) + 1);
}

std::string RATING_ICON(Rating rating) {
  if (rating < Rating::B || rating > Rating::SS) return {};
  return fmt::format("UI/icon/rate/{}.png", ToInt(rating));
}

std::string CareerFrame(CareerType career) {
  return fmt::format("UI/camp/touxiangkuang_{}.png", ToInt(career));
}

Owned<Sprite> CreateCareerIcon(CareerType career, bool touchable) {
  const std::string file = CAREER_ICON(career);
  if (file.empty()) return nullptr;
  auto icon = Make<Sprite>(file);
  if (career != CareerType::Non) CreateUIEffect(*icon, UIEffect("UI_kezhitishi_01"));
  // No slack is given, so a touch that begins on the icon opens the chart even if it then moves.
  if (touchable) OnPassingTap(*icon, [] { client::g_MC->OpenModule(client::screen::CareerRes{}); });
  return icon;
}

Owned<Sprite> CreateRatingIcon(Rating rating) {
  const std::string file = RATING_ICON(rating);
  return file.empty() ? nullptr : Make<Sprite>(file);
}

void AddLVImage(Node& node, int level, bool mirrored) {
  constexpr double kShare = 0.3;
  auto& band = node.AddChild(newScale9Sprite("UI/scale9/shangcheng_kuang.png",
                                             {node.GetWidth(), node.GetHeight() * kShare}));
  // A negative scale flips the band about its anchor, so the mirrored one is anchored at its right
  // edge to still cover the node's width. On a node that is itself flipped, the second flip makes
  // the text read normally.
  band.SetAnchor(mirrored ? anchor::kBottomRight : anchor::kBottomLeft);
  band.SetScaleX(mirrored ? -1 : 1).SetZOrder(kAboveFrameZ);
  const std::string text = level >= Rules().ROLE_MAX_LEVEL ? "MAX" : fmt::format("LV{}", level);
  AddRelaPos(band, CreateLabel(text, WHITE, band.GetWidth() * kShare));
}

}  // namespace qz
