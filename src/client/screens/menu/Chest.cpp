#include "client/screens/menu/Chest.h"

#include "client/net/NetManager.h"
#include "client/ui/toolkit/Countdown.h"
#include "engine/action/Actions.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/Calendar.h"
#include "rules/enums/Enum.h"

namespace client {

std::string FormatCountdown(double seconds) {
  return qz::GetStrForHours(static_cast<qz::TimeStamp>(seconds));
}

Action ShakeChest() {
  return Forever(Sequence(Delay(3), RotateBy(0.1, 15), RotateBy(0.2, -30), RotateBy(0.2, 20),
                          RotateBy(0.2, -5)));
}

void SendReceiveBox(int position, ChestGold gold) {
  war::GetBoxItemRequest request;
  request.set_double_(qz::ToInt(gold));
  request.set_id(position);
  g_Net->Send<qz::RequestID::ReceiveBox>(request);
}

}  // namespace client
