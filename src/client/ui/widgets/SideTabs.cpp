/*
 * Builds a column of tabs from a layout and keeps at most one of them selected. Each tab carries
 * its number as its tag, by which GetTab finds it, and Restyle derives the look from selected_.
 */
#include "client/ui/widgets/SideTabs.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr Vec2 kSelectedShift{8, 0};

}  // namespace

SideTabs::SideTabs(const std::vector<std::string>& titles, std::function<void(int)> onSelect,
                   std::optional<TitlePlaces> places)
    : onSelect_(std::move(onSelect)), places_(places) {
  for (int tab = 1; tab <= std::ssize(titles); ++tab) {
    auto& item = AddChild(LoadLayout("SideTab"));
    item.SetName(fmt::format("Tab_{}", tab)).SetTag(tab).SetPosition(0, -tab * item.GetHeight());
    item.Find<Label>("Text_title").SetText(titles[tab - 1]);
    qz::AddRelaPos(item, Make<SkeletonUnit>(qz::UIEffect("UI_tujiananniu_01")), -1)
        .SetName("Plate");
    qz::BtnAddTouch(item, [this, tab] { Select(tab); });
    // selected_ is still 0 here, so each tab starts in its resting look.
    Restyle(tab);
  }
}

void SideTabs::Select(int tab) {
  if (tab == selected_) return;
  // Changed before either Restyle, which compares with it, and before onSelect_, which can thus
  // read the new tab.
  const int left = std::exchange(selected_, tab);
  if (left != 0) Restyle(left);
  Restyle(tab);
  onSelect_(tab);
}

void SideTabs::Restyle(int tab) {
  const bool selected = tab == selected_;
  const Node& item = GetTab(tab);
  item.TryFind<SkeletonUnit>("Plate")->PlayAni(selected ? "animation_03" : "animation_04", false);
  Node& title = item.Find("Text_title");
  title.SetColor(selected ? qz::YELLOW : qz::WHITE);
  if (!places_) {
    title.PlaceAt(anchor::kCenter, selected ? kSelectedShift : Vec2{});
    return;
  }
  // Centres the title first, then overrides only its x.
  title.PlaceAt(anchor::kCenter).SetX(selected ? places_->selected : places_->resting);
}

}  // namespace client
