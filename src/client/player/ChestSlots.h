// The player's four chest slots, by position from 1.
#pragma once

#include <map>

#include "client/player/PlayerProfile.h"
#include "rules/Lookup.h"
#include "rules/enums/ItemEnums.h"

namespace client {

struct BoxData {
  int id = 0;
  qz::BoxState type = qz::BoxState::Empty;  // stays Opening when its time has run out
  qz::TimeStamp open_time = 0;
  int item_id = 0;  // 0 for an empty slot
  int position = 0;
  bool bNew = false;  // has arrived since the first list, and is still to fly in
};

class ChestSlots {
 public:
  ChestSlots(const ServerClock& clock, PlayerProfile& profile);

  const BoxData* GetBoxData(int position) const { return qz::FindIn(slots_, position); }
  const std::map<int, BoxData>& GetBoxData() const { return slots_; }
  // Only one chest at a time may be opening, or wait to be received.
  bool CheckCanStartBox() const;
  // Seconds until an opening chest is ready; 0 for any other.
  qz::TimeStamp GetBoxRemainingTime(int position) const;

  // None of these announces BOX_UPDATE.
  void UpdateBoxData(BoxData box);
  void StartBox(int position);
  void EmptyBox(int position);
  void MarkBoxSeen(int position);

 protected:
  void Reset();

 private:
  void OnGetBoxList(const war::GetBoxsResponse& reply);
  void AdvertisResponse(const war::AdvertisResponse& reply);

  const ServerClock& clock_;
  PlayerProfile& profile_;
  std::map<int, BoxData> slots_;
  bool hasFirstList_ = false;
  Subscriptions handlers_;
};

}  // namespace client
