#include "client/battle/scene/Preloader.h"

#include <array>
#include <set>

#include "battle/GameDataManager.h"
#include "battle/actor/HeroAltar.h"
#include "battle/map/MapSkin.h"
#include "battle/setup/ResourceList.h"
#include "client/app/SoundUtil.h"
#include "client/battle/hud/controls/SoldierButton.h"
#include "client/battle/hud/panels/MagicBannerLayer.h"
#include "client/battle/scene/BattleSceneBase.h"
#include "client/battle/view/ActorView.h"
#include "client/battle/view/BattleWord.h"
#include "client/battle/view/BloodBar.h"
#include "client/battle/view/FrameComponent.h"
#include "client/battle/view/MapView.h"
#include "client/battle/view/TipBadge.h"
#include "client/battle/view/TroopTileMarkers.h"
#include "client/battle/view/scenery/MapScenery.h"
#include "client/ui/toolkit/Icons.h"
#include "client/ui/toolkit/Style.h"
#include "engine/animation/ParticleManager.h"
#include "engine/animation/SkeletonManager.h"
#include "engine/files/Package.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/Director.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr std::size_t kSoundsPerFrame = 2;
constexpr std::size_t kSkeletonsPerFrame = 11;
constexpr std::size_t kAllAtOnce = 1000;
constexpr std::string_view kModelFolder = "Animation/";
constexpr std::array<std::string_view, 7> kShownFromTheStart{
    "UI/battle/",      "UI/common/",         "UI/icon/", "UI/scale9/",
    "UI/skill_words/", "UI/touxiang/frame/", "Effect/"};

// What every battle shows, each named by the view that shows it, and the figures that this one's
// players are sure to bring. The battle's own effects come with the battle's list.
battle::ResourceList ListCommon(const battle::GameDataManager& battle) {
  battle::ResourceList list{
      .sounds = {sound::kVictory, sound::kDefeat},
      .skeletons = {std::string(battle::HeroAltar::kSkeleton),
                    std::string(BattleSceneBase::kKingsLight)},
      .sheets = {fmt::format("{}{}.plist", kModelFolder, MapView::kFarmerFigure)},
      .images = {std::string(BloodBar::kBackground), std::string(TroopTileMarkers::kFreeTile)}};
  list.sounds.insert(list.sounds.end(), std::begin(sound::kFieldCalls),
                     std::end(sound::kFieldCalls));
  for (const std::string_view effect :
       {ActorView::kSelectionRing, TipBadge::kFlashEffect, SoldierButton::kDoorEffect,
        SoldierButton::kArrivalEffect}) {
    list.skeletons.push_back(qz::UIEffect(effect));
  }
  for (const std::string_view effect : MagicBannerLayer::kEffects) {
    list.skeletons.push_back(qz::UIEffect(effect));
  }
  for (const std::string_view word : BattleWord::kPictures) list.images.push_back(qz::Png(word));
  // The pages of the interface's plates and buttons and of the effects' pictures, which their
  // folders' other pictures, shown by the menus, do not share.
  for (const char* page : {"UI/button/setting.png", "UI/kit/hud_plate.png", "Effect/1.png"}) {
    list.images.emplace_back(page);
  }
  if (const battle::MapSkin* skin = battle::FindMapSkin(battle.room.skinId.value_or(0))) {
    list.images.emplace_back(skin->billboardFile);
    list.images.push_back(battle::PostsPicture(*skin));
  }
  const qz::ActorInfo& king = *battle.tables().actors.GetKingInfo();
  battle::AddFigure(list, king);
  list.skeletons.push_back(king.image + ActorView::kBlueSuffix);
  // The billboards and the interface show each player's portrait.
  for (int playerId = 1; playerId <= battle.players.size(); ++playerId) {
    const std::string portrait = qz::GetPortrait(battle.players[playerId].head);
    if (!portrait.empty()) list.images.push_back(portrait);
  }
  return list;
}

void PreloadSound(int id) { G_SoundUtil->PreloadSound(id); }

void PreloadParticles(const std::string& file) {
  ParticleManager::GetInstance().AddPlistData(file + ".plist");
}

void PreloadSkeleton(const std::string& file) { SkeletonManager::GetInstance().PreloadData(file); }

// A skeleton's parts have come with it, and need no picture of their own.
void PreloadImage(const std::string& name) {
  PictureCache& pictures = Director::Get().GetPictures();
  if (pictures.TryGet(name)) pictures.Prefetch(name);
}

// The backdrops of other screens that share a folder with the battle's pictures. A dialog's
// backdrop shows in a battle only as the guide's choice, and the loader's only while an online
// battle waits for its players.
std::set<std::string, std::less<>> BackdropsNeverShown(const battle::BattleInitParams& room) {
  std::set<std::string, std::less<>> backdrops{"UI/common/kuanghongluanzha_bg.jpg",
                                               "UI/common/uibg2.png"};
  if (room.roomType != qz::RoomType::Guide) backdrops.emplace("UI/common/uibg.png");
  if (room.gameType != qz::GameType::Network) backdrops.emplace("UI/common/loadingbeijing.png");
  return backdrops;
}

// The pages of the map's scenery, its theme's and the props that it places, and of what the
// battle's interface shows from its first frame.
void PrefetchScenery(const battle::BattleInitParams& room) {
  PictureCache& pictures = Director::Get().GetPictures();
  const auto backdrops = BackdropsNeverShown(room);
  for (const std::string_view folder : kShownFromTheStart)
    pictures.PrefetchFolder(folder, backdrops);
  const std::string& mapFile = room.mapFile;
  const std::string name = mapFile.ends_with(".tmx") ? mapFile : mapFile + ".tmx";
  const auto file = SceneryFile::Parse(Director::Get().GetPackage().Read(name).value_or(""));
  if (!file) return;
  pictures.PrefetchFolder("Map/" + file->theme + "/");
  for (const SceneryFile::Piece& piece : file->pieces) {
    pictures.Prefetch(MapScenery::PictureOf(*file, piece.name));
  }
}

// A sheet comes with its first frame.
void PreloadSheet(const std::string& sheet) {
  const std::string stem = sheet.substr(0, sheet.rfind('.'));
  PreloadImage(stem.starts_with(kModelFolder)
                   ? FrameComponent::FrameName(stem.substr(kModelFolder.size()), "stand", 0)
                   : stem + "0001.png");
}

}  // namespace

template <class Item, class Load>
void Preloader::Plan(const std::vector<Item>& items, std::size_t perFrame, Load load) {
  for (std::size_t first = 0; first < items.size(); first += perFrame) {
    const std::vector<Item> share(items.begin() + first,
                                  items.begin() + std::min(first + perFrame, items.size()));
    steps_.emplace_back([share, load] { std::ranges::for_each(share, load); });
  }
}

Preloader::Preloader(const battle::GameDataManager& battle) {
  const battle::ResourceList list = battle::ListResources(battle, ListCommon(battle));
  steps_.emplace_back([room = battle.room] { PrefetchScenery(room); });
  Plan(list.sounds, kSoundsPerFrame, PreloadSound);
  Plan(list.particles, kAllAtOnce, PreloadParticles);
  Plan(list.skeletons, kSkeletonsPerFrame, PreloadSkeleton);
  Plan(list.sheets, kAllAtOnce, PreloadSheet);
  Plan(list.images, kAllAtOnce, PreloadImage);
}

// The pictures are read on other threads meanwhile, and handed to the device a few each frame.
void Preloader::Step() {
  if (!steps_.empty()) {
    steps_.front()();
    steps_.pop_front();
  }
  picturesLoaded_ = Director::Get().GetPictures().LoadPrefetched() && steps_.empty();
}

}  // namespace client
