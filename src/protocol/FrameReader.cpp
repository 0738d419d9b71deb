/*
 * Collects chunks in partial_, moves each whole frame to whole_, and hands the frames on when the
 * delivery mode allows.
 */
#include "protocol/FrameReader.h"

#include <utility>

namespace protocol {

std::optional<std::vector<Frame>> FrameReader::Feed(std::string_view chunk) {
  partial_.append(chunk);
  std::string_view rest = partial_;
  while (rest.size() >= kShortSize) {
    const std::size_t length = ReadShort(rest);
    // The length includes the id, so less than 2 cannot be a frame.
    if (length < kShortSize) {
      Reset();
      return std::nullopt;
    }
    if (rest.size() < kShortSize + length) break;
    const std::string_view content = rest.substr(kShortSize, length);
    const Frame& frame = whole_.emplace_back(static_cast<qz::RequestID>(ReadShort(content)),
                                             std::string(content.substr(kShortSize)));
    heldBytes_ += sizeof frame + frame.body.size();
    rest.remove_prefix(kShortSize + length);
  }
  // The loop only moves a view; the bytes used are dropped here, once.
  partial_.erase(0, partial_.size() - rest.size());

  const bool waits = delivery_ == Delivery::OnBoundary && !partial_.empty();
  // An empty list means that nothing is due yet, unlike the nullopt of a broken stream.
  if (waits && heldBytes_ <= kMostHeld) return std::vector<Frame>{};
  heldBytes_ = 0;
  return std::exchange(whole_, {});
}

void FrameReader::Reset() {
  whole_.clear();
  heldBytes_ = 0;
  partial_.clear();
}

}  // namespace protocol
