/*
 * Fills the menu's header from the player's data and redraws the part that an event concerns. The
 * constructor swaps the three purse labels for rolling counters, draws everything once and then
 * subscribes. Apart from a rank update, which brings its own star count, the handlers read the
 * current values again, so a repeated event does no harm.
 */
#include "client/screens/menu/MenuHeader.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/ShownWallet.h"
#include "client/ui/widgets/RollNumberLabel.h"

namespace client {
namespace {

constexpr double kGlintScale = 0.55;
constexpr Vec2 kStarsPlace{-166, 42};  // under the name, in the badge's space

// It starts at the amount held, and counts only the changes that come while the menu is up.
RollNumberLabel& AddCounter(Node& purse, std::string_view glint, int item) {
  // The glint plays on the purse's icon, a separate child from the label that is replaced below.
  qz::CreateUIEffect(purse.Find("icon"), qz::UIEffect(glint),
                     {.scale = kGlintScale, .random = true});
  return RollNumberLabel::InPlaceOf(purse.Find<Label>("Text_count"), {.num = ShownItemNum(item)});
}

}  // namespace

MenuHeader::MenuHeader(Node& layout)
    : layout_(layout),
      warGold_(AddCounter(layout.Find("Button_strength"), "UI_zuanshishanguang_01",
                          qz::ItemID::WarGold)),
      gold_(AddCounter(layout.Find("Button_gold"), "UI_jinbishanguang_01", qz::ItemID::Gold)),
      diamonds_(AddCounter(layout.Find("Button_diamond"), "UI_zuanshishanguang_01",
                           qz::ItemID::Diamond)) {
  ShowName();
  ShowPortrait();
  ShowWallet();
  ShowStanding();

  AddCustomEvent<qz::UPDATE_NAME>([this] { ShowName(); });
  AddCustomEvent<qz::PORTRAIT_UPDATE>([this] { ShowPortrait(); });
  AddCustomEvent<qz::ITEM_UPDATE>([this] { ShowWallet(); });
  // The shown amount can change without the held one, for example when a wallet hold ends after a
  // chest's reveal, so both events refresh the counters.
  AddCustomEvent<qz::SHOWN_WALLET_UPDATE>([this] { ShowWallet(); });
  AddCustomEvent<qz::USERDATA_BATTLE_UPDATE>([this] { ShowStanding(); });
  // This event is used for its stars alone, so the badge is drawn without a place until
  // ShowStanding() next supplies one.
  AddCustomEvent<qz::UPDATE_RANK>([this](const auto& event) { ShowRank(event.star, {}); });
}

void MenuHeader::ShowName() { layout_.Find<Label>("Text_name").SetText(g_User->GetNickname()); }

void MenuHeader::ShowPortrait() {
  layout_.Find<Sprite>("Head").SetPicture(qz::GetPortrait(g_User->GetPortrait()));
}

void MenuHeader::ShowWallet() {
  // Reads the amount to be shown, not the amount held, so that a reward does not appear here ahead
  // of its reveal.
  warGold_.SetNumber(ShownItemNum(qz::ItemID::WarGold));
  gold_.SetNumber(ShownItemNum(qz::ItemID::Gold));
  diamonds_.SetNumber(ShownItemNum(qz::ItemID::Diamond));
}

void MenuHeader::ShowStanding() {
  // Only the single-battle record counts for the badge; the 2v2 record has no part in it.
  const BattleData record = g_User->GetBattleData(qz::BattleKind::Single);
  ShowRank(record.star, record.rank);
}

void MenuHeader::ShowRank(int stars, std::optional<int> place) {
  qz::ShowRankIcon(layout_.Find<Sprite>("Image_rank"), stars, {.power = place, .pos = kStarsPlace});
}

}  // namespace client
