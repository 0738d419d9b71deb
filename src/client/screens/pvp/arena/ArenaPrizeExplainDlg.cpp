/*
 * Builds one row per arena tier from a model row in the layout, in table order, so that the index
 * of a tapped row also finds its tier.
 */
#include "client/screens/pvp/arena/ArenaPrizeExplainDlg.h"

#include "client/screens/pvp/arena/ArenaSeeBoxDlg.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/OwnedPopUps.h"
#include "rules/GameTables.h"

namespace client {
namespace {

std::string DescribeWins(const qz::ArenaInfo& tier) {
  // A tier of 3 to 5 wins reads 3-5, one with equal bounds just the one number.
  const std::string upTo = tier.maxWins == tier.minWins ? "" : fmt::format("-{}", tier.maxWins);
  return fmt::format("{}{}{}：", tier.minWins, upTo, qz::w("a00182"));
}

}  // namespace

void ArenaPrizeExplainDlg::onCreate() {
  LoadUI("ArenaPrizeExplainDlg");
  CloseOnTouchOutside(Find("Image_bg"));

  auto& list = Find<ListView>("List_tiers");
  const Node& model = list.Find("Row");
  const std::vector<qz::ArenaInfo>& tiers = qz::Tables().common.GetArenaInfo();
  for (const qz::ArenaInfo& tier : tiers) {
    auto& row = list.PushItem(CloneLayout(model));
    row.Find<Label>("Text_wins").SetText(DescribeWins(tier));
    row.Find<Sprite>("Image_chest").SetPicture(qz::GetItemIcon(tier.item_id));
    row.Find<Sprite>("Image_name").SetPicture(qz::Png(tier.name));
    // Compares addresses, which works because the loop takes each tier by reference; the last row
    // gets no line.
    row.Find("Image_line").SetVisible(&tier != &tiers.back());
  }
  list.OnItemTap(
      [this, &tiers](int index) { PopUpFor(*this, Make<ArenaSeeBoxDlg>(tiers[index])); });
}

}  // namespace client
