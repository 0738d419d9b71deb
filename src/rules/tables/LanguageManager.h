// The text table: from keys such as "a00042" to what the player reads.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rules/enums/ErrorCode.h"

namespace qz {

class TableSource;

enum class Language { Chinese, English };

class LanguageManager {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  explicit LanguageManager(TableSource& source, Language language = Language::Chinese);

  // A key that has no text is shown as it is.
  std::string getBy(std::string_view key) const;
  std::string getError(int code) const;
  std::string getError(ErrorCode code) const { return getError(ToInt(code)); }
  // The text of the key that the two pieces make.
  std::string getMode(std::string_view head, std::string_view tail) const;

  Language GetLanguage() const { return language_; }
  const Texts& GetTexts() const { return texts_; }

 private:
  Language language_;
  Texts texts_;
};

}  // namespace qz
