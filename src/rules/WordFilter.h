// Screens names and chat lines against the list of forbidden words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

// An entry is a pattern over bytes: "." is any byte; "*", "+", "-" (as few as possible) and "?"
// repeat the byte before them; parentheses only group.
class WordFilter {
 public:
  // Entries are joined by ";"; line breaks between them are ignored.
  explicit WordFilter(std::string_view list);

  bool CheckSensitive(std::string_view text) const;
  // Every match, widened to whole characters, becomes one "*".
  std::string ReplaceSensitive(std::string_view text) const;

 private:
  struct Atom {
    std::optional<char> byte;  // nothing stands for any byte
    size_t minCount = 1;
    size_t maxCount = 1;
    bool greedy = true;
  };
  using Pattern = std::vector<Atom>;

  struct Range {
    size_t begin = 0;
    size_t end = 0;
  };

  static Pattern Compile(std::string_view entry);
  // Where the match of the atoms from `first` on ends when it starts at `at`.
  static std::optional<size_t> MatchEnd(const Pattern& pattern, size_t first, std::string_view text,
                                        size_t at);
  // The leftmost match that is not empty.
  static std::optional<Range> Find(const Pattern& pattern, std::string_view text, size_t from);

  std::vector<Pattern> patterns_;
};

}  // namespace qz
