// Cuts a byte stream back into frames, wherever the chunks were split.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Frame.h"

namespace protocol {

class FrameReader {
 public:
  enum class Delivery {
    AtOnce,      // every frame as soon as it is whole
    OnBoundary,  // whole frames wait while an incomplete one follows them (the game's way), up to
                 // kMostHeld
  };

  // What the whole frames that wait may take in memory, each counted with its bookkeeping: four
  // of the longest frames, far more than a burst of the server's. Past it they are handed on, so
  // that a stream that never pauses between two frames is still heard and costs no more than this
  // and the one frame that is incomplete.
  static constexpr std::size_t kMostHeld = 4 * (sizeof(Frame) + kMaxBodySize);

  explicit FrameReader(Delivery delivery) : delivery_(delivery) {}

  // Takes the next chunk and returns the frames now due, in order. Nothing when a length field is
  // too small for an id: the stream is out of step for good and the connection must end.
  std::optional<std::vector<Frame>> Feed(std::string_view chunk);

  // True while the bytes taken end inside a frame.
  bool InFrame() const { return !partial_.empty(); }
  // The memory that the frames and bytes taken and not yet handed on hold.
  std::size_t HeldBytes() const { return heldBytes_ + partial_.size(); }

  // Forgets all that was kept; for when the connection ends or is replaced.
  void Reset();

 private:
  Delivery delivery_;
  std::vector<Frame> whole_;
  std::size_t heldBytes_ = 0;  // of `whole_`
  std::string partial_;
};

}  // namespace protocol
