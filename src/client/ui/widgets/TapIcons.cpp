/*
 * Each constructor looks its id up in the game tables, sets the picture, adds a frame on request,
 * and last arms a tap that opens a screen for that id. An id without an entry returns before any
 * of this.
 */
#include "client/ui/widgets/TapIcons.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

// The icons sit in lists: a touch that travels this far is a scroll.
constexpr double kScrollSlack = 20;
constexpr Size kFrameSize{100, 100};

template <class Request>
void OpenOnTap(Node& icon, Request request) {
  // Holds the icon by reference, so it must not run once the icon is gone; the request is copied,
  // as the constructor's temporary does not last until the tap.
  const auto open = [&icon, request] {
    qz::ShowRP(icon, false);
    g_MC->OpenModule(request);
  };
  qz::OnPassingTap(icon, open, kScrollSlack);
}

}  // namespace

TouchIcon::TouchIcon(int itemId, bool withFrame) {
  const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(itemId);
  if (!item) return;
  SetPicture(qz::Png(item->icon));
  if (withFrame) qz::AddQualityFrame(*this, item->quality);
  OpenOnTap(*this, screen::ItemDetail{.itemId = itemId});
}

UnitIcon::UnitIcon(int unitId, bool withFrame) {
  const qz::ActorInfo* unit = qz::Tables().actors.GetSoldierInfo(unitId);
  if (!unit) return;
  SetPicture(qz::Png(unit->head));
  if (withFrame) {
    qz::AddRelaPos(*this, qz::newScale9Sprite(qz::CareerFrame(unit->career), kFrameSize), 1);
  }
  OpenOnTap(*this, screen::Unit{.id = unitId});
}

}  // namespace client
