#include "client/screens/menu/Chest.h"

#include <fmt/format.h>

#include "client/net/NetManager.h"
#include "engine/action/Actions.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/Calendar.h"
#include "rules/enums/Enum.h"

namespace client {

std::string FormatCountdown(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / qz::kSecondsPerHour,
                     whole % qz::kSecondsPerHour / qz::kSecondsPerMinute,
                     whole % qz::kSecondsPerMinute);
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
