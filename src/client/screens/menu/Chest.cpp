/*
 * Holds the countdown text, the chest motions and the receive request that the chest slot and the
 * chest dialog share.
 */
#include "client/screens/menu/Chest.h"

#include "client/net/NetManager.h"
#include "client/ui/popups/InformationManager.h"
#include "client/ui/toolkit/Countdown.h"
#include "engine/action/Actions.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/Calendar.h"
#include "rules/enums/Enum.h"

namespace client {

std::string FormatCountdown(double seconds) {
  // The cast drops the fraction: 59.9 seconds are shown as 59.
  return qz::GetStrForHours(static_cast<qz::TimeStamp>(seconds));
}

Action ShakeChest() {
  // The turns add up to 15 - 30 + 20 - 5 = 0, so the chest is upright again before each
  // three-second rest.
  return Forever(Sequence(Delay(3), RotateBy(0.1, 15), RotateBy(0.2, -30), RotateBy(0.2, 20),
                          RotateBy(0.2, -5)));
}

Action BurstChest(double scale) {
  std::vector<Action> steps;
  // These angles are absolute, unlike the relative turns of ShakeChest(). Six swings of 0.1 s and
  // the four steps below take 0.9 s in all.
  for (const double degrees : {-5, 5, -7, 7, -9, 9}) steps.push_back(RotateTo(0.1, degrees));
  steps.push_back(RotateTo(0.02, 0));
  steps.push_back(ScaleTo(0.06, scale * 1.06, scale * 0.86));
  steps.push_back(ScaleTo(0.1, scale * 0.94, scale * 1.12));
  steps.push_back(ScaleTo(0.12, scale));
  return Sequence(std::move(steps));
}

void SendReceiveBox(int position, ChestGold gold) {
  war::GetBoxItemRequest request;
  request.set_double_(qz::ToInt(gold));
  // The id is the slot's position, not the item's id; ChestShelf reads it back from the sent
  // request to know which slot to empty.
  request.set_id(position);
  g_Net->Send<qz::RequestID::ReceiveBox>(request);
  InformationManager::GetInstance().GetWallet().HoldUntilReply<qz::RequestID::ReceiveBox>();
}

}  // namespace client
