// The player's name, portrait and map skins.
#include "rules/Names.h"
#include "server/Lists.h"
#include "server/Text.h"
#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::RequestID;

war::HeartbeatResponse Heartbeat(const Call&, const war::NoBody&) { return {}; }

// Names are kept tidied, so that two that look alike are one and the second is taken.
ErrorCode ChangeName(const Call& call, const war::ChangeNameRequest& request) {
  const std::optional<std::string> tidied = qz::TidyName(request.name());
  if (!tidied) return ErrorCode::FAIL;
  const std::string& name = *tidied;
  // Asking again for the name one has, as after a lost link, costs nothing.
  if (!name.empty() && name == call.Record().user().name()) return ErrorCode::SUCCESS;
  if (!IsPlainLine(name, call.Constants().NAME_MAX_LEN) ||
      call.Tables().words.CheckSensitive(name) || call.game.players.FindByName(name)) {
    return ErrorCode::FAIL;
  }
  Player player = call.Edit();
  const bool isFirst = player.User().name().empty();
  player.User().set_name(name);
  // A new player starts with a purse, before any reward of the training ground is claimed.
  if (isFirst) {
    player.Grant({{qz::ItemID::Gold, 1000}, {qz::ItemID::WarGold, 100}, {qz::ItemID::Diamond, 50}});
  }
  return player.Pay({{qz::ItemID::Diamond, isFirst ? 0 : qz::kRenameDiamonds}});
}

ErrorCode ChangeImageId(const Call& call, const war::ChangeImageIdRequest& request) {
  const auto* portrait =
      qz::FindIn(call.Tables().commanders.GetAllPortraitInfo(), request.image_id());
  if (!portrait || call.Record().single_stats().max_star() < portrait->unlock.count) {
    return ErrorCode::FAIL;
  }
  call.Edit().User().set_image_id(portrait->id);
  return ErrorCode::SUCCESS;
}

war::GetMapSkinResponse GetMapSkinList(const Call& call, const war::NoBody&) {
  war::GetMapSkinResponse response;
  *response.mutable_mapskin() = call.Record().skins();
  return response;
}

ErrorCode UseMapSkin(const Call& call, const war::UseMapSkinRequest& request) {
  auto& skins = *call.Edit().record.mutable_skins();
  war::MapSkinProto* chosen = FindBy(skins, &war::MapSkinProto::map_id, request.map_id());
  const qz::MapSkinInfo* info = call.Tables().missions.GetMapSkinInfo(request.map_id());
  if (!chosen || !info) return ErrorCode::FAIL;
  const int use = qz::ToInt(info->type);
  if (war::MapSkinProto* former = FindBy(skins, &war::MapSkinProto::use, use)) former->set_use(0);
  chosen->set_use(use);
  return ErrorCode::SUCCESS;
}

}  // namespace

void AddProfileRoutes(Router& router) {
  router.Add<RequestID::Heartbeat>(Heartbeat);
  router.Add<RequestID::ChangeName>(ChangeName);
  router.Add<RequestID::ChangeImageId>(ChangeImageId);
  router.Add<RequestID::GetMapSkinList>(GetMapSkinList);
  router.Add<RequestID::UseMapSkin>(UseMapSkin);
}

}  // namespace server
