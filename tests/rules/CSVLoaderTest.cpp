/*
 * Checks how table text becomes rows: line one names the columns, line two gives their types, and
 * each further line is a row read by column name.
 */
#include "rules/tables/CSVLoader.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

TEST(CSVLoader, ReadsCellsByTheirColumnsType) {
  const auto rows = CSVLoader::Parse("id,hp,name,skill\nint,int,char,int\n7,,abc,12\n8,x\n");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].FindInt("id"), 7);
  EXPECT_EQ(rows[0].FindNumber("hp"), std::nullopt);
  EXPECT_EQ(rows[0].Text("name"), "abc");
  EXPECT_THAT(rows[0].Ints("skill"), testing::ElementsAre(12));
  // The x sits in an int column, so it reads as empty, just like the name cell that this short row
  // lacks.
  EXPECT_EQ(rows[1].Text("hp"), "");
  EXPECT_EQ(rows[1].Text("name"), "");
  EXPECT_EQ(rows[1].Int("unknown", 5), 5);
}

TEST(CSVLoader, NeitherTrimsNorUnquotes) {
  // Quotes do not protect the comma, so the row splits into three cells. Of the two columns named
  // b, the later one answers.
  const auto rows = CSVLoader::Parse("a,b,b\nchar,char,char\n \"x,y\",z\r\n");
  EXPECT_EQ(rows.at(0).Text("a"), " \"x");
  EXPECT_EQ(rows.at(0).Text("b"), "z\r");
}

TEST(CSVLoader, DropsOnlyOneFinalEmptyLine) {
  const std::pair<const char*, size_t> cases[] = {{"", 0},
                                                  {"id\nint\n", 0},
                                                  {"id\nint\n1", 1},
                                                  {"id\nint\n1\n", 1},
                                                  {"id\nint\n1\n\n", 2},
                                                  {"id\nint\n1\n\n2\n", 3}};
  for (const auto& [text, rowCount] : cases) {
    EXPECT_EQ(CSVLoader::Parse(text).size(), rowCount) << text;
  }
  EXPECT_TRUE(CSVLoader::loadCSV("no/such/table.csv").empty());
}

}  // namespace
}  // namespace qz
