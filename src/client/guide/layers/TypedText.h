// A text that appears one character at a time. Every "#" in it switches the highlight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace client {

class TypedText {
 public:
  struct Run {
    std::string text;
    bool highlighted = false;
    bool operator==(const Run&) const = default;
  };

  explicit TypedText(std::string_view text);

  void TypeOne() { typed_ = std::min(typed_ + 1, length_); }
  void TypeAll() { typed_ = length_; }
  bool IsComplete() const { return typed_ == length_; }
  // What has been typed so far, without empty runs.
  std::vector<Run> GetRevealed() const;

 private:
  std::vector<std::u32string> runs_;
  std::size_t length_ = 0;  // both in characters
  std::size_t typed_ = 0;
};

}  // namespace client
