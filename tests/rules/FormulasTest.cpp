/*
 * Checks the small rule functions on plain values: item and record strings, unit experience,
 * calendar days, chest times and text handling. Each test stands alone and shares no state.
 */
#include <gmock/gmock.h>

#include "rules/BattleRecord.h"
#include "rules/Calendar.h"
#include "rules/Chests.h"
#include "rules/Growth.h"
#include "rules/Items.h"
#include "rules/Text.h"

namespace qz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemStrings, ResolveSinglePiecesAndSkipMalformedEntries) {
  // Skipped are 7 (no amount), #3 (no id), x#1 and 1e99 (not usable ints). The entry 1#12 turns
  // round into one piece of item 12.
  EXPECT_THAT(ParserItemStr("20001#50|7|#3|x#1|1#12|5#1e99"),
              ElementsAre(ItemAmount{20001, 50}, ItemAmount{12, 1}));
  EXPECT_EQ(ParserItemStr("20001#50,20002#3", ',').size(), 2);
  EXPECT_THAT(ParserItemStr(""), IsEmpty());
}

TEST(BattleRecords, KeepOnlyWellFormedEntries) {
  // Three entries fall out: a key that is no number, a value that is no string, and a string with
  // one part instead of two.
  const auto units = ParserRecord(R"({"10": "1,3", "301": "4,2", "x": "1,1", "5": 7, "6": "1"})");
  EXPECT_EQ(units, (std::map<int, RecordUnit>{{10, {10, 1, 3}}, {301, {301, 4, 2}}}));
  EXPECT_EQ(ParserRecord(MakeRecord(units)), units);
  for (const char* invalid : {"", "{", "[1]", "null"})
    EXPECT_THAT(ParserRecord(invalid), IsEmpty());
}

TEST(Growth, ExperienceRaisesAUnitUpToTheCapAndTheRestStays) {
  EXPECT_EQ(CalSoldierExp(3, 2), 350);
  // 40 + 70 = 110 experience; level 2 takes 50 of it and 60 stay.
  EXPECT_EQ(CalSoldierUpgrade({1, 40}, 0, 70, 10), (UnitLevel{2, 60}));
  // The step to 10 takes 450, and the cap leaves the other 99550 unspent.
  EXPECT_EQ(CalSoldierUpgrade({9, 0}, 0, 100000, 10), (UnitLevel{10, 99550}));
}

TEST(Calendar, ADayTurnsAtTheMidnightOfTheZone) {
  const TimeZone zone = TimeZone::Fixed(-5 * kSecondsPerHour);
  const TimeStamp newYear = zone.ToTimeStamp({.year = 2024, .month = 1, .day = 1});
  // Midnight five hours behind UTC is 05:00 UTC.
  EXPECT_EQ(newYear, 1704085200);
  EXPECT_TRUE(TimeCompare(newYear + 60, newYear - 60, zone));
  // The same two moments fall on one day in the server's zone, so the zone decides the answer.
  EXPECT_FALSE(TimeCompare(newYear + 60, newYear - 60, kServerZone));
  EXPECT_FALSE(TimeCompare(newYear + kSecondsPerDay - 1, newYear, zone));
  EXPECT_EQ(GetFutureTimeStamp(newYear - 60, 1, 0, zone), newYear);
  EXPECT_EQ(timeStampToStr(newYear - 1, zone), "2023-12-31");
  EXPECT_TRUE(IsWithinServerHours(0, 8, 9));
  // Timestamp 0 is hour 8 on the server, and the closing hour is excluded.
  EXPECT_FALSE(IsWithinServerHours(0, 0, 8));
}

TEST(Calendar, SpansAreRoundedDown) {
  EXPECT_EQ(GetStrForTime(59.9), "00:59");
  EXPECT_EQ(GetStrForTime(3900), "65:00");
  EXPECT_EQ(GetSimpleTime(0, 7199), "1小时前");
  // This chest takes 7200 seconds, of which 200 have passed.
  EXPECT_EQ(GetChestInfo(40003)->RemainingTime(1000, 1200), 7000);
  EXPECT_EQ(GetChestInfo(40003)->RemainingTime(1000, 99999), 0);
  // A diamond for each ten minutes begun.
  EXPECT_EQ(GetInstantOpenPrice(7000), 12);
  EXPECT_EQ(GetInstantOpenPrice(600), 1);
  EXPECT_EQ(GetInstantOpenPrice(0.5), 1);
  EXPECT_EQ(GetInstantOpenPrice(0), 0);
}

TEST(Text, AChineseCharacterIsTwoWide) {
  EXPECT_TRUE(CheckStringLength("双王a", 5));
  EXPECT_FALSE(CheckStringLength("双王a", 4));
}

// What a replacement brings in is left alone, so a value that holds the part ends.
TEST(Text, EveryOccurrenceIsReplacedOnce) {
  struct Case {
    std::string text, part, value, replaced;
  };
  const Case cases[] = {
      {"{1}攻击{1}", "{1}", "#", "#攻击#"},
      {"{1}{1}", "{1}", "#{1}#", "#{1}##{1}#"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
  };
  for (Case c : cases) {
    ReplaceAll(c.text, c.part, c.value);
    EXPECT_EQ(c.text, c.replaced) << c.part << " by " << c.value;
  }
}

}  // namespace
}  // namespace qz
