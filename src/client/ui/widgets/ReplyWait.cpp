/*
 * Checks the link once at the start, and relies on the LOST_CONNECT event for a loss after that.
 */
#include "client/ui/widgets/ReplyWait.h"

#include "client/app/Events.h"
#include "client/net/NetManager.h"

namespace client {

void ReplyWait::onEnter() {
  AddCustomEvent<qz::LOST_CONNECT>([this] { Stop(); });
}

void ReplyWait::Start() {
  if (g_Net->IsConnected()) spinner_.Start();
}

}  // namespace client
