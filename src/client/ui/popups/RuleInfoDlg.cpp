/*
 * Lays a title and a text of any length into the loaded layout, the text in a scroll view.
 */
#include "client/ui/popups/RuleInfoDlg.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kTextSize = 18;
constexpr double kTextWidth = 360;

}  // namespace

void RuleInfoDlg::onCreate() {
  LoadUI("RuleInfo");
  Find<Label>("Text_title").SetText(data_.title);

  auto& view = Find<ScrollView>("ScrollView");
  auto body = qz::CreateLabel2({.str = data_.text, .size = kTextSize, .dimen = {kTextWidth, 0}});
  // Never less than the view, so a short text hangs from the top: 150 high in a view of 400, its
  // top edge is at 400, not 150.
  const double height = std::max(body->GetHeight(), view.GetHeight());
  view.SetContentSize({view.GetWidth(), height});
  body->SetAnchor(anchor::kTop).SetPosition(view.GetWidth() / 2, height);
  view.GetContent().AddChild(std::move(body));

  CloseOnTouchOutside(Find("Image_bg"));
}

}  // namespace client
