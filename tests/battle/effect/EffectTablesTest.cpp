/*
 * Checks how effect rows are read from JSON text and which of them are refused, without setting up
 * a battle. Read wraps rows into one table, and the tests then look at the problems reported and
 * the rows kept. The last test also collects the files and sounds that an effect reaches through
 * others.
 */
#include <fmt/ranges.h>

#include "battle/effect/EffectConfigManager.h"
#include "support/battle/CombatTest.h"

namespace test {
namespace {

using battle::EffectConfigManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

EffectConfigManager Read(const std::vector<std::string>& rows) {
  return EffectConfigManager::FromTexts(
      {{"EffectConfig.json", fmt::format("[{}]", fmt::join(rows, ","))}});
}

// Doubled braces are fmt's escape for literal ones; only the innermost pair takes the id.
std::string Starts(int id) {
  return fmt::format(R"({{"type": "NewEffect", "timeNext": -1, "newID": {}}})", id);
}

TEST(EffectTables, AFlawedRowIsNamedAndLeftOut) {
  const std::pair<std::string, std::string> cases[] = {
      {EffectRow(3, R"({"type": "Move", "timeNext": 0, "sped": 4})"), "unknown field \"sped\""},
      {EffectRow(3, R"({"type": "Move"})"), "lacks \"timeNext\""},
      {EffectRow(3, R"({"type": "Hop", "timeNext": 0})"), "unknown type"},
      {EffectRow(3, "", R"("scale": "big")"), "effect 3"},
      {EffectRow(2003, ""), "does not serve"},
      {EffectRow(3, "", R"("members": [{"id": 3}])"), "starts itself"},
      {EffectRow(3, R"({"type": "Visible", "timeNext": 5},)" + Starts(3)), "starts itself"},
  };
  // The flawed row is read beside a good row 4, so one problem and one kept row prove that a flaw
  // costs only its own row. In the last case a Visible with timeNext 5 does not count as waiting,
  // so the effect still starts itself.
  for (const auto& [row, problem] : cases) {
    SCOPED_TRACE(row);
    const EffectConfigManager config = Read({row, EffectRow(4, "")});
    EXPECT_THAT(config.GetProblems(), ElementsAre(HasSubstr(problem)));
    EXPECT_EQ(config.GetInfos().size(), 1u);
  }
  const auto broken = EffectConfigManager::FromTexts({{"EffectConfig2.json", "[{"}});
  EXPECT_THAT(broken.GetProblems(), ElementsAre(HasSubstr("EffectConfig2.json")));
  EXPECT_THAT(Read({EffectRow(3, Starts(9))}).GetProblems(), Contains(HasSubstr("effect 9")));
}

TEST(EffectTables, ACycleThatTakesTimeIsAllowedAndListedOnce) {
  const std::string wait = R"({"type": "Delay", "timeNext": 1},)";
  // The ring is 1 to 2 to 3 and back to 1 as a member. The Delay in row 1 is what makes it legal.
  const EffectConfigManager config = Read({
      EffectRow(1, wait + Starts(2)),
      EffectRow(2, R"({"type": 30, "timeNext": -1, "sound": 77},)" + Starts(3)),
      EffectRow(3, "", R"("members": [{"id": 1, "x": 5, "y": 5, "posRange": [200, 100]}])"),
  });
  EXPECT_THAT(config.GetProblems(), IsEmpty());
  EXPECT_THAT(config.GetInfo(3)->members[0].pos, IsAt(200, 100));

  const battle::EffectResources resources = battle::EffectManager::GetEffectRes(config, 1);
  // The walk has to stop when it comes back to effect 1, and it reports each file and sound once.
  EXPECT_EQ(resources.files.size(), 3u);
  EXPECT_THAT(resources.sounds, ElementsAre(77));
}

}  // namespace
}  // namespace test
