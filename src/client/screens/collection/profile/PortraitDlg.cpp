/*
 * Lists the portraits and lets the player switch to one that is unlocked. IsAvailable, judging by
 * the stars in request_, decides the order, the lock and what a tap does. The list is built once,
 * since choosing a portrait closes the dialog.
 */
#include "client/screens/collection/profile/PortraitDlg.h"

#include <algorithm>

#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/screens/collection/common/Display.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kUnlockedByStars = 1;

}  // namespace

void PortraitDlg::onCreate() {
  bg = &LoadUI("PortraitDlg").Find("Image_bg");
  CloseOnTouchOutside(*bg);
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  CreateImageList();
}

void PortraitDlg::CreateImageList() {
  std::vector<const qz::PortraitInfo*> portraits;
  const auto& table = qz::Tables().commanders.GetAllPortraitInfo();
  // The ids must run from 1 without a gap, as the first missing one ends the list.
  for (int id = 1; table.contains(id); ++id) portraits.push_back(&table.at(id));
  std::ranges::stable_sort(portraits, {}, [this](const qz::PortraitInfo* portrait) {
    // false sorts before true, so available portraits lead, then the lower count. With a max_star
    // of 10, star counts of 20, 5 and 8 come out as 5, 8, 20.
    return std::pair(!IsAvailable(*portrait), portrait->unlock.count);
  });
  auto& list = Find<ListView>("List_portraits");
  for (const qz::PortraitInfo* portrait : portraits) list.PushItem(CreateItem(*portrait));
}

Owned<Widget> PortraitDlg::CreateItem(const qz::PortraitInfo& portrait) {
  auto item = LoadLayout("PortraitItem");
  item->SetName(fmt::format("Portrait_{}", portrait.id));
  // Only a portrait whose stars are still lacking is tinted as not owned; one of another kind
  // keeps its colours, though it shows the lock.
  TintByOwnership(item->Find<Sprite>("Image_portrait").SetPicture(qz::Png(portrait.file)),
                  IsAvailable(portrait) || portrait.unlock.kind != kUnlockedByStars);
  item->Find("Image_lock").SetVisible(!IsAvailable(portrait));
  if (portrait.id == request_.image_id) {
    item->Find<Sprite>("Image_frame").SetPicture("UI/historical_record/touxiangxuanzhongkuang.png");
    item->Find("Image_current").SetVisible(true);
  }
  // The handler keeps a reference, so portrait must be the table's own row and not a local copy.
  qz::BtnAddTouch(*item, [this, &portrait] { OnBtnClicked(portrait); });
  return item;
}

bool PortraitDlg::IsAvailable(const qz::PortraitInfo& portrait) const {
  // Reaching the count exactly is enough; a portrait with another kind of unlock stays unavailable
  // here.
  return portrait.unlock.kind == kUnlockedByStars && request_.max_star >= portrait.unlock.count;
}

void PortraitDlg::OnBtnClicked(const qz::PortraitInfo& portrait) {
  if (!IsAvailable(portrait)) return qz::alert(portrait.unlock_prompt, true);
  war::ChangeImageIdRequest request;
  request.set_image_id(portrait.id);
  g_Net->Send<qz::RequestID::ChangeImageId>(request);
  // The new portrait is set at once, without waiting for the reply.
  g_User->SetPortrait(portrait.id);
  close();
}

}  // namespace client
