/*
 * Fills the dialog with one card per possible content of a chest and a sentence that sums them up.
 * Both are built once in onCreate from the same chest data and share the helpers for names and
 * amounts.
 */
#include "client/dormant/dialogs/ChestDetailsDlg.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kCardGapSeconds = 0.05;
constexpr double kCardSeconds = 0.2;

std::string NameOf(int itemId) {
  const qz::ItemInfo* item = qz::Tables().items.GetItemInfo(itemId);
  return item ? item->name : std::string();
}

// A fixed amount is shown as one number, a range of 2 to 5 as "2~5".
std::string AmountOf(const qz::ChestContent& content) {
  return content.min == content.max ? std::to_string(content.min)
                                    : fmt::format("{}~{}", content.min, content.max);
}

}  // namespace

void ChestDetailsDlg::onCreate() {
  LoadUI("dormant/ChestDetailsDlg");
  bg = &Find("Image_bg");
  CloseOnTouchOutside(*bg);
  for (int place = 1; const qz::ChestContent& content : chest_.item) AddCard(content, place++);
  WriteSentence();
}

void ChestDetailsDlg::AddCard(const qz::ChestContent& content, int place) {
  Node& item = Find<ListView>("ListView").PushItem(LoadLayout("dormant/ChestDetailsDlgItem"));
  item.SetTag(place);
  item.Find<Label>("Text_name").SetText(NameOf(content.id));
  item.Find<Label>("Text_num").SetText(AmountOf(content));
  // Content without an icon keeps an empty frame.
  if (auto icon = qz::CreateItemIcon(content.id)) {
    qz::AddRelaPos(item.Find("Image_item_bg"), std::move(icon));
  }
  // Cards start invisible and pop in one after another: the first at once, the third after 0.1
  // seconds.
  item.Find("Image_bg")
      .SetScale(0)
      .SetOpacity(0)
      .Run(Sequence(Delay((place - 1) * kCardGapSeconds),
                    Parallel(Ease(ScaleTo(kCardSeconds, 1), ease::BackOut), FadeIn(kCardSeconds))));
}

void ChestDetailsDlg::WriteSentence() {
  auto& sentence = Find<RichText>("Text_sentence");
  sentence.AddText(NameOf(chest_.id), qz::LIGHT_GREEN).AddText("能开出", qz::WHITE);
  for (const qz::ChestContent& content : chest_.item) {
    const std::string name = NameOf(content.id);
    // These two are left out of the sentence but still have their cards.
    if (name == "Gold" || name == "Experience") continue;
    sentence.AddText(fmt::format("{}（X{}）", name, AmountOf(content)), qz::YELLOW);
  }
}

}  // namespace client
