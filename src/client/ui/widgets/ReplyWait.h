// The spinner of a screen that awaits a reply. It cannot outlast the link, or the screen.
#pragma once

#include "client/app/DelayedSpinner.h"
#include "client/app/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace client {

class ReplyWait final : public Listening<Node> {
 public:
  // Does nothing while the link is down.
  void Start();
  void Stop() { spinner_.Stop(); }

 private:
  void onEnter() override;
  void onExit() override { Stop(); }

  DelayedSpinner spinner_;
};

}  // namespace client
