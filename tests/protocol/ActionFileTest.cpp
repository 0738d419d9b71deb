/*
 * Round-trips two protobuf messages through one file and feeds the unpacker damaged bytes. A
 * two-byte big-endian length precedes the first message; the second takes the rest.
 */
#include "protocol/ActionFile.h"

#include <gtest/gtest.h>

#include "protocol/pb/BattleProto.pb.h"
#include "support/Folders.h"

namespace protocol {
namespace {

using Section = ActionFileError::Section;
using namespace std::string_literals;

TEST(ActionFile, KeepsBothMessagesEvenWhenTheSecondIsHuge) {
  const test::TempFolder folder;
  const auto file = folder.path() / "new" / "1.replay";
  war::MatchSuccessResponse match;
  match.set_room_id(7);
  war::ReconnectedResponse turns;
  // At least 80000 bytes, more than a two-byte length can state, so this message fits only in
  // second place.
  for (int turn = 1; turn <= 20000; ++turn) turns.add_battleresponse()->set_id(turn);
  ASSERT_TRUE(WriteActionFile(file, match, turns));
  EXPECT_FALSE(PackActionFile(turns, match));

  match.Clear();
  turns.Clear();
  EXPECT_FALSE(ReadActionFile(file, match, turns));
  EXPECT_EQ(match.room_id(), 7);
  EXPECT_EQ(turns.battleresponse_size(), 20000);
  EXPECT_TRUE(ReadActionFile(folder.path() / "missing", match, turns));
}

TEST(ActionFile, SaysWhichSectionIsDamaged) {
  // No length, half of one, 65535 promised but two bytes there, an unfinished varint, then a whole
  // first message before an unfinished varint.
  const std::pair<std::string, Section> cases[] = {
      {"", Section::First},
      {"\x00"s, Section::First},
      {"\xFF\xFF\x08\x01"s, Section::First},
      {"\x00\x01\xFF"s, Section::First},
      {"\x00\x02\x08\x01\xFF"s, Section::Second},
  };
  for (const auto& [bytes, section] : cases) {
    war::MatchSuccessResponse match;
    war::ReconnectedResponse turns;
    EXPECT_EQ(UnpackActionFile(bytes, match, turns).value().section, section);
  }
}

}  // namespace
}  // namespace protocol
