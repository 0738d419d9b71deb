/*
 * Renders a node tree into a PNG in the writable folder and gives its path back. ScreenShoot
 * borrows the running scene: it lays the player's card over it, saves, and takes the card away
 * again. CreateSharePic builds a sprite that is in no scene, with the same card and a logo, and
 * drops it once saved. Both end in SavePicture, each with a fixed file name.
 */
#include "client/ui/toolkit/Share.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "engine/render/PictureCache.h"

namespace qz {

using namespace engine;

namespace {

constexpr std::array kShareBackdrops{"UI/login/login_bg.png", "UI/login/share1.png",
                                     "UI/login/share2.png", "UI/login/share3.png"};
constexpr Vec2 kRankPlace{170, 55};
constexpr Vec2 kLogoPlace{0.12, 0.85};

std::optional<std::filesystem::path> SavePicture(Node& picture, const char* name) {
  std::filesystem::path file = GetSettings().writableFolder / name;
  const bool saved = Director::Get().RenderToPng(picture, file);
  // The name is reused by the next call, so a picture cached under this path would be out of date
  // from now on.
  Director::Get().GetPictures().Forget(file.string());
  if (saved) return file;
  alert("保存图片失败", true);
  return std::nullopt;
}

}  // namespace

Node& AddShareUI(Node& parent, RoomType room) {
  // Laid out over the scene, with its design box in the middle of it, wherever it is added.
  Node& card = parent.AddChild(LoadLayout("CommonShareLayer"), ZORDER::Pause);
  card.SetSize(SceneSize());
  SetAutoScale(card);

  const client::UserData& user = client::g_User->GetUserData();
  card.Find<Sprite>("Image_head").SetPicture(GetPortrait(user.image_id));
  card.Find<Label>("Text_name").SetText(user.name);
  card.Find<Label>("Text_id").SetNumber(user.id);

  // A room that is not Double shows the Single stats.
  const BattleKind kind = room == RoomType::Double ? BattleKind::Double : BattleKind::Single;
  const client::BattleData stats = client::g_User->GetBattleData(kind);
  auto badge = CreateRankIcon(stats.star, {.power = stats.rank, .mode = kind});
  badge->SetName("Image_rank");
  card.Find("Image_bg").AddChild(std::move(badge)).SetPosition(kRankPlace);
  return card;
}

std::optional<std::filesystem::path> ScreenShoot(RoomType room) {
  Scene& scene = *Director::Get().GetRunningScene();
  Node& card = AddShareUI(scene, room);
  auto file = SavePicture(scene, "screenshoot.png");
  card.RemoveFromParent();
  return file;
}

Owned<Sprite> MakeSharePicture() {
  auto picture = Make<Sprite>(kShareBackdrops[MenuRandom(0, kShareBackdrops.size() - 1)]);
  picture->SetAnchor(anchor::kBottomLeft);
  AddShareUI(*picture);
  // Hung by the same share of itself as of the picture, so that it stays whole in the corner.
  AddRelaPos(*picture, Make<Sprite>("UI/login/logo_zhongwen.png"), 1, kLogoPlace)
      .SetAnchor(kLogoPlace);
  return picture;
}

std::optional<std::filesystem::path> CreateSharePic() {
  // The temporary sprite lives until the full expression ends, so it outlasts the rendering.
  return SavePicture(*MakeSharePicture(), "share.png");
}

}  // namespace qz
