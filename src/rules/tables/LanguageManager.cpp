/*
 * Loads one language's column of the text table into a map and looks texts up by key. Rows lacking
 * an id or a text are reported and left out, so getBy later shows their bare key. The error and
 * two-piece lookups build a key and end in getBy, sharing that fallback.
 */
#include "rules/tables/LanguageManager.h"

#include <algorithm>

#include "rules/Lookup.h"
#include "rules/tables/TableSource.h"

namespace qz {

LanguageManager::LanguageManager(TableSource& source, Language language) : language_(language) {
  const std::string file = "strings.csv";
  for (const CsvRow& row : source.ReadRows(file)) {
    const std::string key = row.Text("id");
    std::string text = row.Text(language == Language::Chinese ? "CH" : "EN");
    if (key.empty() || text.empty()) {
      source.Report(file, row, "has no id or no text");
      continue;
    }
    std::ranges::replace(text, '@', ',');  // a cell cannot hold a comma
    // A key that occurs twice keeps its last text.
    texts_[key] = std::move(text);
  }
}

std::string LanguageManager::getBy(std::string_view key) const {
  const std::string* text = FindIn(texts_, key);
  return text ? *text : std::string(key);
}

std::string LanguageManager::getError(int code) const {
  // Code 12 looks up "error12", and shows just that if it has no text.
  return getMode("error", std::to_string(code));
}

std::string LanguageManager::getMode(std::string_view head, std::string_view tail) const {
  return getBy(std::string(head).append(tail));
}

}  // namespace qz
