// No table names a row or a text that is not there.
#include <gmock/gmock.h>

#include "content/Shipped.h"
#include "rules/Chests.h"

namespace test {
namespace {

// The ids of "id#count" pairs, whatever joins them.
Pick PairIds() { return Matches(R"((?:^|[|;])(\d+)#)"); }

TEST(TableLinksTest, EveryTableIsReadAsItWasMeant) {
  // The loader keeps its complaints in the tables; each becomes a failure of its own, so one run
  // shows the whole list.
  for (const qz::TableProblem& problem : ShippedTables().problems)
    ADD_FAILURE() << problem.Describe();
}

TEST(TableLinksTest, ActorsAndSkillsExist) {
  // Numbers() skips 0, so a cell may say "none" and still pass. A listed column must hold
  // something in at least one row, or ExpectKnown fails.
  ExpectKnown({{"king", "skill"},
               {"hero", "skill"},
               {"role_detail", "skill"},
               {"monster", "skill"},
               {"skill_hero", "id"},
               {"map_skin", "skill_id"}},
              Numbers(), ShippedIds("skill"));
  ExpectKnown({{"hero", "born_skill"}}, Numbers(), ShippedIds("skill_hero"));
  // Here the link runs from a row's own id: a hero needs a row of the same id in the other table.
  ExpectKnown({{"hero", "id"}}, Numbers(), ShippedIds("hero_levelup"));
  ExpectKnown({{"role", "id"}, {"role_detail", "next_id"}}, Numbers(), ShippedIds("role_detail"));
  ExpectKnown({{"role", "next_unlock"}, {"mission_pve", "units"}}, Numbers(), ShippedIds("role"));
  ExpectKnown({{"mission", "monster_id"}, {"monster_buy", "id"}}, Numbers(), ShippedIds("monster"));
  // These cells pair an id with a count. "5001#3|5002#1" gives 5001 and 5002; Numbers() would take
  // the counts 3 and 1 for monsters as well.
  ExpectKnown({{"mission_pve", "monster_plan"}}, PairIds(), ShippedIds("monster"));
  // This column mixes several kinds of values, so only four-digit numbers that begin with 5 or 6
  // are taken for monsters: "2#5004" gives 5004 alone.
  ExpectKnown({{"skill", "custom_data"}}, Matches(R"(\b([56]\d{3})\b)"), ShippedIds("monster"));
}

TEST(TableLinksTest, BuffsExist) {
  const Names buffs = ShippedIds("buff");
  ExpectKnown({{"buff", "custom_data"}}, Numbers(), buffs);
  // Goes through the parsed skills and not the raw column, so buffs that come in at a further star
  // are checked too. The ids lie in one flat list and one list of groups, which are joined first.
  for (const qz::SkillInfo& skill : ShippedSkills()) {
    std::vector<int> ids = skill.get_buff_id;
    for (const auto& group : skill.buff_id) ids.insert(ids.end(), group.begin(), group.end());
    for (const int id : ids) {
      EXPECT_TRUE(buffs.contains(std::to_string(id))) << "skill " << skill.id << ", buff " << id;
    }
  }
  // The ice shot, the risen victim and the three of a rebirth.
  EXPECT_THAT(buffs, testing::IsSupersetOf({"185", "226", "233", "234", "235"}));
}

TEST(TableLinksTest, ItemsAndPrerequisitesExist) {
  const Names items = ShippedIds("item");
  // Costs and rewards are written as pairs of item and count, so PairIds leaves the counts out.
  // The columns of the next call hold bare ids and need Numbers().
  ExpectKnown({{"hero", "unlock"},
               {"hero", "star_cost"},
               {"skill_hero", "unlock_cost"},
               {"skill_hero", "star_cost"},
               {"role", "unlock"},
               {"task", "award"},
               {"achievement", "award"},
               {"mission_pve", "award"},
               {"rank", "reward"},
               {"check_in", "reward"},
               {"invite", "reward"}},
              PairIds(), items);
  ExpectKnown(
      {{"store", "item"}, {"store", "consume_type"}, {"arena", "id"}, {"map_skin", "item_id"}},
      Numbers(), items);
  // The chests come from the rules' code and not from a table, so their ids are compared by hand.
  for (const qz::ChestInfo& chest : qz::GetChestInfos()) {
    EXPECT_TRUE(items.contains(std::to_string(chest.id))) << "chest " << chest.id;
  }
  // A prerequisite names another row of its own table; 0 means that there is none and is skipped.
  ExpectKnown({{"achievement", "prepose"}}, Numbers(), ShippedIds("achievement"));
  ExpectKnown({{"mission_pve", "unlock_mission"}}, Numbers(), ShippedIds("mission_pve"));
}

TEST(TableLinksTest, TextKeysExist) {
  const Names keys = ShippedIds("strings");
  // The whole cell is the key. Whole() gives no reference for an empty cell, so a row may go
  // without a text.
  ExpectKnown({{"king", "name"},
               {"king", "desc"},
               {"hero", "name"},
               {"monster", "name"},
               {"monster", "desc"},
               {"role_detail", "name"},
               {"role_detail", "desc"},
               {"role_detail", "ro_desc"},
               {"role_detail", "profile"},
               {"skill", "name"},
               {"skill", "desc"},
               {"item", "name"},
               {"item", "desc"},
               {"task", "target_text"},
               {"achievement", "name"},
               {"achievement", "descrip"}},
              Whole(), keys);
  // Takes quoted literals of these shapes wherever they stand in the line. The "re" delimiter is
  // needed because the pattern itself holds a bracket followed by a quote, which would end a plain
  // raw string.
  ExpectKnownInFiles({"src", "content/layouts"}, Matches(R"re("(a\d{5}|gu\d{4}|ti\d{4})")re"),
                     keys);
  ExpectKnownInFiles({"content/layouts"}, Matches(R"re("(?:key|placeholderKey)": *"([^"]*)")re"),
                     keys);
  // The comma or bracket after the literal makes sure that it is the whole argument: w("menu_a")
  // is checked, while w("menu_" + name) is passed over.
  ExpectKnownInFiles({"src/client"}, Matches(R"re(\bw\("(\w+)"[,)])re"), keys);
  // A screen's own keys begin with its name, and often reach qz::w by way of a variable.
  const std::string screens =
      "act|chest|collection|dungeon|guide|healthy|hud|login|menu|mission|pack|pvp|result|shop";
  // The inner group does not capture, so group 1 is the whole key: "shop_title" gives shop_title
  // and not shop.
  ExpectKnownInFiles({"src/client"}, Matches("\"((?:" + screens + ")_\\w+)\""), keys);
}

TEST(TableLinksTest, EveryErrorCodeHasAText) {
  // Reads the enum's source line by line. "  NOT_FOUND = 12," gives 12, which the wrapper below
  // turns into the key error12.
  const Pick codes = Matches(R"(^  [A-Z][A-Z_\d]+ = (\d+),)");
  const auto codesAsKeys = [&](const std::string& line) {
    std::vector<std::string> keys = codes(line);
    for (std::string& key : keys) key.insert(0, "error");
    return keys;
  };
  ExpectKnownInFiles({"src/rules/enums/ErrorCode.h"}, codesAsKeys, ShippedIds("strings"));
}

TEST(TableLinksTest, BothLanguagesTakeTheSameArguments) {
  const Pick arguments = Matches(R"((%[ds%]|\{\d\}|#))");
  for (const qz::CsvRow& row : ShippedRows("strings")) {
    SCOPED_TRACE(row.Text("id"));
    EXPECT_NE(row.Text("CH"), "");
    EXPECT_NE(row.Text("EN"), "");
    // The lists are compared in order, so a translation that swaps %d and %s fails even though it
    // has the same arguments.
    EXPECT_EQ(arguments(row.Text("CH")), arguments(row.Text("EN")));
  }
}

}  // namespace
}  // namespace test
