/*
 * Keeps the chest slots up to date from the server's list, from local actions and from watched
 * adverts. The list handler feeds each chest through UpdateBoxData, which also decides whether it
 * counts as new, and then announces the change. The clock and the profile are held by reference
 * and must outlive this object.
 */
#include "client/player/ChestSlots.h"

#include <algorithm>

#include "client/app/Events.h"
#include "client/player/Replies.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/Chests.h"
#include "rules/Saturating.h"

namespace client {

ChestSlots::ChestSlots(const ServerClock& clock, PlayerProfile& profile)
    : clock_(clock), profile_(profile) {
  handlers_.Add<qz::RequestID::GetBoxList>(this, &ChestSlots::OnGetBoxList);
  handlers_.Add<qz::RequestID::WatchAdvertis>(this, &ChestSlots::AdvertisResponse);
}

bool ChestSlots::CheckCanStartBox() const {
  // Relies on the order of BoxState: Opening and every state after it block a new start.
  return std::ranges::none_of(
      slots_, [](const auto& entry) { return entry.second.type >= qz::BoxState::Opening; });
}

qz::TimeStamp ChestSlots::GetBoxRemainingTime(int position) const {
  const BoxData* box = GetBoxData(position);
  if (!box || box->type != qz::BoxState::Opening) return 0;
  const qz::ChestInfo* chest = qz::GetChestInfo(box->item_id);
  // A chest without a table row also gives 0, so 0 alone does not mean ready.
  return chest ? chest->RemainingTime(box->open_time, clock_.GetServerTime()) : 0;
}

void ChestSlots::UpdateBoxData(BoxData box) {
  BoxData& slot = slots_[box.position];
  // Has to be read before the slot is overwritten. Once the first list is in, a slot going from
  // item 0 to item 5 is new; one that already held an item is not.
  box.bNew = hasFirstList_ && slot.item_id == 0 && box.item_id != 0;
  slot = box;
}

void ChestSlots::StartBox(int position) {
  if (BoxData* box = qz::FindIn(slots_, position)) {
    box->type = qz::BoxState::Opening;
    box->open_time = clock_.GetServerTime();
    box->bNew = false;
  }
}

void ChestSlots::EmptyBox(int position) {
  // The entry stays in the map with its id and position, and all else returns to the defaults.
  if (BoxData* box = qz::FindIn(slots_, position)) *box = {.id = box->id, .position = position};
}

void ChestSlots::MarkBoxSeen(int position) {
  if (BoxData* box = qz::FindIn(slots_, position)) box->bNew = false;
}

void ChestSlots::Reset() {
  slots_.clear();
  hasFirstList_ = false;
}

void ChestSlots::OnGetBoxList(const war::GetBoxsResponse& reply) {
  for (const war::BoxProto& box : reply.boxproto()) {
    UpdateBoxData({.id = box.id(),
                   .type = static_cast<qz::BoxState>(box.type()),
                   .open_time = box.open_time(),
                   .item_id = box.item_id(),
                   .position = box.position()});
  }
  qz::dispatchEvent(qz::BOX_UPDATE{});
  // Set after the loop, so that the chests of the first list do not count as new.
  hasFirstList_ = true;
}

void ChestSlots::AdvertisResponse(const war::AdvertisResponse& reply) {
  if (!qz::IsSuccess(reply.state())) {
    Prompts::GetInstance().Alert("看广告次数已用完", /*isError=*/false);
    return;
  }
  // Stops at the first position without an entry, or after the first opening chest.
  for (int position = 1; BoxData* box = qz::FindIn(slots_, position); ++position) {
    if (box->type != qz::BoxState::Opening) continue;
    // An earlier opening time shortens the wait.
    box->open_time = qz::SaturatingSub(box->open_time, qz::TimeStamp{qz::kAdvertSavedTime});
    break;
  }
  // The count goes down even when no chest was opening.
  profile_.SetWatchAdvertisTime(profile_.GetWatchAdvertisTime() - 1);
  qz::dispatchEvent(qz::BOX_UPDATE{});
}

}  // namespace client
