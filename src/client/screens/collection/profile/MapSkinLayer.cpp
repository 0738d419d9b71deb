/*
 * Lets the player look through the map skins of a mode, buy one or put one to use. ShowTab fills
 * skins_ and the list in the same order, and Refresh redraws the previews and the offer from
 * g_User and the pending choices. OnBuyClicked leads to Choose, to Buy or to an explanation, and
 * the replies arrive in OnChosen and OnBought. A skin has two numbers that must not be mixed: its
 * row id, and the item_id by which the player's list and requested_ know it.
 */
#include "client/screens/collection/profile/MapSkinLayer.h"

#include <algorithm>

#include "client/net/NetManager.h"
#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/RuleInfoDlg.h"
#include "client/ui/widgets/ReplyWait.h"
#include "client/ui/widgets/SideTabs.h"
#include "protocol/pb/StoreProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Shortage.h"

namespace client {
namespace {

using qz::BattleKind;
using qz::RequestID;

// Everybody owns it, and it is the choice until the player's list names another.
constexpr int kFirstSkin = 1;

bool IsListed(int mapId) {
  const auto& list = g_User->GetMapSkinList();
  return std::ranges::find(list, mapId, &MapSkinData::map_id) != list.end();
}

// Adds only what is missing, so a skin that is already listed gets no second entry.
void EnsureListed(int mapId) {
  if (!IsListed(mapId)) g_User->AddMapSkin(mapId);
}

bool IsOwned(const qz::MapSkinInfo& skin) {
  return skin.id == kFirstSkin || IsListed(skin.item_id);
}

bool IsInUse(const qz::MapSkinInfo& skin) {
  // This holds a row id, while the entries name items, hence the lookup for each entry. Should two
  // entries of one mode be in use, the later one counts.
  int chosen = kFirstSkin;
  for (const MapSkinData& entry : g_User->GetMapSkinList()) {
    const qz::MapSkinInfo* row = qz::Tables().missions.GetMapSkinInfo(entry.map_id);
    if (row && row->type == skin.type && entry.use != MapSkinData::kNotInUse) chosen = row->id;
  }
  return skin.id == chosen;
}

// Null for a skin that is not sold.
const qz::StoreCommodity* OfferOf(const qz::MapSkinInfo& skin) {
  if (!skin.IsSold()) return nullptr;
  const qz::StoreCommodity* offer = qz::Tables().store.GetCommodityOfItem(skin.item_id);
  if (!offer) LogWarning("The store does not sell the map skin {}", skin.item_id);
  return offer;
}

}  // namespace

void MapSkinLayer::onCreate() {
  // An empty list gets the default skin of each mode before anything below reads it.
  if (g_User->GetMapSkinList().empty()) {
    g_User->SetMapSkinList({{qz::ItemID::DefaultSingleSkin, qz::ToInt(BattleKind::Single)},
                            {qz::ItemID::DefaultDoubleSkin, qz::ToInt(BattleKind::Double)}});
  }
  LoadUI("MapSkinLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  wait_ = &Add<ReplyWait>();
  // ShowTab compares the number of the selected tab with skin.type, so the titles must stand in
  // the order of the BattleKind values.
  const std::vector titles{qz::w("a00258"), qz::w("a00241")};
  tabs_ = &Find("Node_tabs").Add<SideTabs>(titles, [this](int) { ShowTab(); });
  Find<ListView>("List_skins").OnItemTap([this](int index) {
    // selected_ already holds the new skin when Refresh runs, which marks the preview and fills
    // the offer from it. A tap on the selected skin redraws nothing.
    if (std::exchange(selected_, skins_[index]) != skins_[index]) Refresh();
  });
  qz::BtnAddTouch(Find<Button>("Button_buy"), [this] { OnBuyClicked(); });
}

void MapSkinLayer::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<RequestID::BuyStore>(
      [this](const war::BuyItemResponse& reply, const war::BuyItemRequest* sent) {
        OnBought(reply.state(), sent ? sent->id() : 0);
      }));
  Hold(g_Net->Register<RequestID::UseMapSkin>(
      [this](const war::UseMapSkinResponse& reply, const war::UseMapSkinRequest* sent) {
        OnChosen(reply.state(), sent ? sent->map_id() : 0);
      }));
  AddCustomEvent<qz::LOST_CONNECT>([this] {
    // What was under way is given up with the connection. If kept, an old choice would go on
    // counting as chosen, and buying_ would block each later purchase.
    requested_.clear();
    buying_ = false;
    Refresh();
  });
  // Nothing of the list is read, but its reply must be heard: an id that nobody has listened to
  // keeps the request queued, and the store would take each later list for the one before.
  Hold(g_Net->Register<RequestID::GetStore>([] {}));
  war::GetStoreRequest request;
  request.set_store_id(qz::ToInt(qz::BuyType::MapSkin));
  g_Net->Send<RequestID::GetStore>(request);
  // This comes last, as it reaches ShowTab through the callback given in onCreate and so fills the
  // list for the first time.
  tabs_->Select(qz::ToInt(BattleKind::Single));
}

void MapSkinLayer::ShowTab() {
  skins_.clear();
  for (const auto& [itemId, skin] : qz::Tables().missions.GetMapSkinInfo()) {
    if (qz::Is(tabs_->GetSelected(), skin.type)) skins_.push_back(&skin);
  }
  // The table goes by item id; sorting makes the row id decide the order on screen.
  std::ranges::sort(skins_, {}, &qz::MapSkinInfo::id);

  auto& list = Find<ListView>("List_skins");
  list.RemoveAllItems();
  list.ScrollToStart();
  for (const qz::MapSkinInfo* skin : skins_) {
    auto& preview = list.PushItem(LoadLayout("MapSkinItem"));
    preview.SetName(fmt::format("Skin_{}", skin->item_id));
    preview.Find<Sprite>("Image_map").SetPicture(qz::Png(skin->mini_map));
    preview.Find<Label>("Text_name").SetText(skin->name);
  }
  // The former selection may belong to the other mode, so it is replaced before Refresh. An empty
  // tab leaves null, which hides the offer.
  selected_ = skins_.empty() ? nullptr : skins_.front();
  Refresh();
}

void MapSkinLayer::Refresh() {
  for (int index = 0; Node * preview : Find<ListView>("List_skins").GetItems()) {
    // Items and skins_ are walked side by side, so they must match in number and order, as ShowTab
    // leaves them.
    RefreshPreview(*preview, *skins_[index++]);
  }
  Find("Panel_offer").SetVisible(selected_ != nullptr);
  if (selected_) RefreshOffer(*selected_);
}

void MapSkinLayer::RefreshPreview(Node& preview, const qz::MapSkinInfo& skin) const {
  TintByOwnership(preview.Find("Image_map"), IsOwned(skin));
  preview.Find("Image_lock").SetVisible(!IsOwned(skin));
  preview.Find("Image_inUse").SetVisible(IsInUse(skin));
  // Comparing addresses works because skins_ and selected_ both point at rows of the rule table.
  preview.Find("Image_selected").SetVisible(&skin == selected_);
}

void MapSkinLayer::RefreshOffer(const qz::MapSkinInfo& skin) {
  Find<Label>("Text_desc").SetText(skin.desc);
  const bool owned = IsOwned(skin);
  // An owned skin needs no offer; from here on a null offer for a skin not owned means that it
  // cannot be bought.
  const qz::StoreCommodity* offer = owned ? nullptr : OfferOf(skin);
  Find<Label>("Text_num")
      .SetText(offer ? std::to_string(offer->price) : qz::w("a00235"))
      .SetVisible(!owned);
  Find<Sprite>("Image_icon")
      .SetPicture(offer ? qz::GetItemIcon(offer->consume_type) : "")
      .SetVisible(offer != nullptr);

  const bool chosen = owned && IsChosen(skin);
  // The button has four titles: chosen, owned but not chosen, for sale, and not for sale. Only the
  // chosen skin dims it.
  const char* ownedTitle = chosen ? "a00236" : "a00237";
  const char* lackedTitle = offer ? "a00145" : "a00238";
  Find<Button>("Button_buy").SetDimmed(chosen).SetTitle(qz::w(owned ? ownedTitle : lackedTitle));
}

bool MapSkinLayer::IsChosen(const qz::MapSkinInfo& skin) const {
  // A choice on its way outranks the player's data for its mode: with one skin in use and another
  // requested, the requested one already counts as chosen and the other no longer does.
  const int* requested = qz::FindIn(requested_, skin.type);
  return requested ? *requested == skin.item_id : IsInUse(skin);
}

void MapSkinLayer::OnBuyClicked() {
  // A skin must be selected by the time this runs.
  const qz::MapSkinInfo& skin = *selected_;
  if (IsOwned(skin)) {
    if (!IsChosen(skin)) Choose(skin);
  } else if (OfferOf(skin)) {
    Buy(skin);
  } else {
    const std::string text = qz::w("a00257", skin.name) + "\n" + skin.access_desc;
    qz::popView(Make<RuleInfoDlg>(RuleInfoData{.text = text}));
  }
}

void MapSkinLayer::Choose(const qz::MapSkinInfo& skin) {
  // Without a connection no reply would come to clear the entry made next.
  if (!g_Net->IsConnected()) return;
  requested_[skin.type] = skin.item_id;
  war::UseMapSkinRequest request;
  request.set_map_id(skin.item_id);
  wait_->Start();
  g_Net->Send<RequestID::UseMapSkin>(request);
  Refresh();
}

void MapSkinLayer::Buy(const qz::MapSkinInfo& skin) {
  if (buying_) return;
  // OnBuyClicked calls this only after finding an offer, so the pointer is not null; another
  // caller would have to check that too.
  const qz::StoreCommodity& offer = *OfferOf(skin);
  if (g_User->GetItemNum(offer.consume_type) < offer.price) {
    return qz::alertErrorMsg(qz::LackOf(offer.consume_type));
  }
  if (!g_Net->IsConnected()) return;
  const qz::ItemInfo* currency = qz::Tables().items.GetItemInfo(offer.consume_type);
  qz::alert(qz::w("a00256", offer.price, currency ? currency->name : "", skin.name));
  war::BuyItemRequest request;
  request.set_store_id(qz::ToInt(qz::BuyType::MapSkin));
  request.set_id(offer.id);
  // Set until OnBought or a lost connection clears it, so a second tap cannot send a second
  // purchase.
  buying_ = true;
  wait_->Start();
  g_Net->Send<RequestID::BuyStore>(request);
}

void MapSkinLayer::OnBought(int state, int commodityId) {
  // The store may be open above this screen, with purchases of its own.
  const qz::StoreCommodity* offer = qz::Tables().store.GetCommodityInfo(commodityId);
  if (!offer || offer->store_id != qz::BuyType::MapSkin) return;
  // Cleared before the result is checked, so a purchase that failed can be tried again.
  buying_ = false;
  wait_->Stop();
  if (!CheckSuccess(state)) return;
  // The player's list holds item ids, so the commodity's item is added and not the commodity's own
  // id.
  EnsureListed(offer->item);
  Refresh();
}

void MapSkinLayer::OnChosen(int state, int mapId) {
  wait_->Stop();
  const qz::MapSkinInfo* skin = qz::Tables().missions.GetMapSkinInfo(mapId);
  if (!skin) return;
  // The entry goes on failure too, and IsChosen then falls back to the skin that is really in use.
  requested_.erase(skin->type);
  if (CheckSuccess(state)) {
    // The first skin counts as owned even when it is not listed, so choosing it may call for an
    // entry before it is marked as in use.
    EnsureListed(mapId);
    g_User->UseMapSkin(mapId, skin->type);
  }
  Refresh();
}

}  // namespace client
