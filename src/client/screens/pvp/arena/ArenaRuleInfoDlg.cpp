/*
 * Fills the pop-up with the given title and text, then sizes the scroll content by the label's
 * height, which depends on that text.
 */
#include "client/screens/pvp/arena/ArenaRuleInfoDlg.h"

#include "client/ui/Toolkit.h"

namespace client {

void ArenaRuleInfoDlg::onCreate() {
  LoadUI("ArenaRuleInfoDlg");
  CloseOnTouchOutside(Find("Image_bg"));
  Find<Label>("Text_title").SetText(data_.title);
  const Label& rules = Find<Label>("Text_rules").SetText(data_.text);
  auto& view = Find<ScrollView>("ScrollView");
  view.SetContentSize({view.GetWidth(), rules.GetHeight()});
}

}  // namespace client
