// The state of one run of an action.
#pragma once

namespace engine {

class Node;

struct Playback {
  Node& node;
  bool stopped = false;  // a callback may set this in the middle of a step
};

class Motion {
 public:
  virtual ~Motion() = default;

  // Brings the node to this time since the start. Under easing the time may go back, or lie
  // outside the duration. The final call, and only that, has `last` set.
  virtual void Seek(Playback& playback, double seconds, bool last) = 0;
};

}  // namespace engine
