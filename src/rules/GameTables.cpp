/*
 * Builds the shared, constant set of tables from a folder or from texts in memory; both ways run
 * one constructor over a TableSource that fetches files by name.
 */
#include "rules/GameTables.h"

#include "rules/Log.h"
#include "rules/tables/TableSource.h"

namespace qz {

std::shared_ptr<const GameTables> GameTables::Load(const std::filesystem::path& resourceFolder) {
  TableSource source([&resourceFolder](const std::string& file) {
    return ReadWholeFile(resourceFolder / "Config" / file);
  });
  auto tables = std::make_shared<const GameTables>(source);
  // FromTexts does not log; its caller finds them in `problems`.
  for (const TableProblem& problem : tables->problems) LogWarning("{}", problem.Describe());
  return tables;
}

std::shared_ptr<const GameTables> GameTables::FromTexts(
    const std::map<std::string, std::string>& files) {
  TableSource source([&files](const std::string& file) -> std::optional<std::string> {
    const std::string* text = FindIn(files, file);
    return text ? *text : "";
  });
  return std::make_shared<const GameTables>(source);
}

// Members are initialised in the order the header declares them, whatever the order here. Keep
// texts ahead of the tables that take it, actors ahead of strong, and problems after the reads
// from the source.
GameTables::GameTables(TableSource& source)
    : texts(source),
      words(source.ReadText("sensitive_words.txt")),
      actors(source, texts),
      strong(source, actors),
      skills(source, texts),
      buffs(source),
      items(source, texts),
      store(source),
      tasks(source, texts),
      achievements(source, texts),
      activities(source),
      missions(source),
      commanders(source),
      common(source),
      problems(source.Problems()) {}

}  // namespace qz
