// The map skins of both modes: buying one, and choosing the one that battles are fought on.
#pragma once

#include <map>
#include <vector>

#include "client/ui/BaseDlg.h"
#include "rules/tables/MissionInfo.h"

namespace client {

class ReplyWait;
class SideTabs;

class MapSkinLayer final : public BaseDlg {
 public:
  MapSkinLayer() : BaseDlg(qz::UIModule::MapSkinLayer, Backdrop::Picture) {}

 private:
  void onCreate() override;
  void onEnter() override;

  void ShowTab();
  void Refresh();
  void RefreshPreview(Node& preview, const qz::MapSkinInfo& skin) const;
  void RefreshOffer(const qz::MapSkinInfo& skin);

  void OnBuyClicked();
  void Choose(const qz::MapSkinInfo& skin);
  void Buy(const qz::MapSkinInfo& skin);
  void OnBought(int state, int commodityId);
  void OnChosen(int state, int mapId);

  bool IsChosen(const qz::MapSkinInfo& skin) const;

  std::vector<const qz::MapSkinInfo*> skins_;  // of the tab that shows
  const qz::MapSkinInfo* selected_ = nullptr;
  std::map<qz::BattleKind, int> requested_;  // the item ids of choices that await their reply
  bool buying_ = false;                      // a purchase awaits its reply
  SideTabs* tabs_ = nullptr;
  ReplyWait* wait_ = nullptr;
};

}  // namespace client
