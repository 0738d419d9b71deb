/*
 * Fills two panels through the same ShowLevel, the left with the unit's current level and the
 * right with the one after it.
 */
#include "client/screens/collection/units/ArmsDetailsDlg.h"

#include "client/screens/collection/units/UnitDetails.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {

void ArmsDetailsDlg::onCreate() {
  bg = &LoadUI("ArmsDetailsDlg").Find("Image_bg");
  CloseOnTouchOutside(*bg);
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  ShowLevel(Find("Panel_left"), request_.level);
  ShowLevel(Find("Panel_right"), request_.level + 1);
}

void ArmsDetailsDlg::ShowLevel(Node& panel, int level) const {
  // With a top level of 10, a unit at level 9 shows LV9 on the left and MAX on the right.
  panel.Find<Label>("Image_1/Text_num")
      .SetText(level >= qz::Rules().ROLE_MAX_LEVEL ? "MAX" : fmt::format("LV{}", level));
  const auto unit = qz::Tables().strong.GetUnitFinalInfo(request_.unitId, level);
  // Without data for that level the panel keeps its title and the layout's own stat texts.
  if (!unit) return;
  panel.Find<Label>("Image_2/Text_num").SetText(DescribeStat(*unit, qz::Property::HP));
  panel.Find<Label>("Image_3/Text_num").SetText(DescribeStat(*unit, qz::Property::Atk));
}

}  // namespace client
