/*
 * Ties the interface's input to the wait, and cancels the pending warning on each change, so that
 * a wait shorter than kSecondsToWarning stays silent.
 */
#include "client/battle/scene/WaitingBuffLayer.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kSecondsToWarning = 1;

}  // namespace

void WaitingBuffLayer::SetWaiting(bool waiting) {
  CancelAllTimers();
  if (waiting) After(kSecondsToWarning, [] { qz::alert(qz::w("a00252"), true); });
  g_MC->SetEnableUI(!waiting);
}

}  // namespace client
