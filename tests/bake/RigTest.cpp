/*
 * Writes short rig scripts, poses a clip at a given time and checks where the pieces land and in
 * what order they are drawn. Most tests go through PiecesOf, which reads the rigs without a bake;
 * the curve test parses its keys directly, and the last test bakes the samples to check the names
 * in the index and the animation table.
 */
#include <gmock/gmock.h>

#include "bake/Workshop.h"
#include "bake/core/Text.h"
#include "bake/rig/Pose.h"
#include "bake/rig/RigSources.h"

namespace bake {
namespace {

using ::testing::HasSubstr;

// Compares only the position, not rotation or scale. The tolerance absorbs the rounding of turned
// bones.
MATCHER_P2(LiesAt, x, y, "") {
  return std::hypot(arg.placement.tx - x, arg.placement.ty - y) < 1e-6;
}

class RigTest : public ::testing::Test {
 protected:
  // The pieces of the script's last rig.
  std::vector<Piece> PiecesOf(const std::string& script, const std::string& clip, double time) {
    // The two parts that the scripts can draw. Each call writes both sources anew, so one test may
    // pose several scripts.
    shop.WriteSvg("rigs/a.svg", "<circle id='dot' r='2'/><rect id='box' width='2' height='2'/>");
    shop.Write("rigs/a.rig", script);
    // Must follow the writes, as it is made from the content folder. Library and rig are members,
    // so tests can look at the rig after the call.
    library.emplace(shop.content());
    rig = ReadRigs(shop.content(), *library).back();
    // The result of find is used unchecked, so the clip has to exist in the last rig of the
    // script.
    return PoseAt(rig, *std::ranges::find(rig.clips, clip, &Clip::name), time).pieces;
  }

  test::Workshop shop;
  std::optional<ArtLibrary> library;
  Rig rig;
};

TEST(Curve, KeysAreSpreadEasedAndHeld) {
  struct Case {
    const char* keys;
    double time, value;
  };
  // Keys without a time are spread evenly between their neighbours: "0 linear 10 30" has them at
  // 0, 0.5 and 1, so 0.75 is halfway from 10 to 30. After 0.2:10 the next falls at 0.6. Before the
  // first key and after the last the value is held.
  const Case cases[] = {
      {"7", 0.5, 7},
      {"0 linear 10 30", 0.75, 20},
      {"0 linear 0.2:10 20 30", 0.6, 20},
      {"0.5:4 linear 0.6:8", 0.1, 4},
      {"0.5:4 linear 0.6:8", 0.9, 8},
      {"0 step 0.5:10", 0.49, 0},
      {"0 10 10 0", 0.5, 10},  // the spline does not overshoot
      {"0 bounce 10", 0.999999, 10},
      {"10~20", 0, 15},
  };
  for (const auto& [text, time, value] : cases) {
    const auto keys = ParseKeys(Split(text));
    std::vector<Range> values;
    for (const Key& key : keys) values.push_back(Range::Parse(key.value));
    // The 0.5 picks the middle of a range, so 10~20 gives 15.
    EXPECT_NEAR(Curve(keys, values).At(time, 0.5, false), value, 1e-3) << text;
  }
}

TEST_F(RigTest, BonesCarryTheirChildrenAndDrawByDepth) {
  const auto pieces = PiecesOf(R"(skeleton a
    scale 2
    bone arm at=10,0 part=box alpha=0.5
    bone hand in=arm at=5,0 part=dot z=-1
    clip swing 1
      arm rot 0 90 ; y 0 -3)",
                               "swing", 1);
  // At the end the arm is at 10,-3 and turned by 90, which swings the hand's 5,0 to 0,5 and puts
  // it at 10,2. Scale 2 makes these 20,-6 and 20,4. The hand comes first for its lower z, and
  // takes the arm's alpha.
  EXPECT_THAT(pieces, ::testing::ElementsAre(LiesAt(20, 4), LiesAt(20, -6)));
  EXPECT_EQ(pieces.front().opacity, 0.5);
}

TEST_F(RigTest, ADescendantsChangesReachWhatItsAncestorsWrote) {
  const auto pieces = PiecesOf(R"(plan base
    set reach=1
    color main=#fff
    bone tip part=dot tint=var(--main)
    clip attack 1
      tip x 0 $reach ; y 0 2
    clip again = attack 0.5
skeleton a : base
    set reach=8
    color main=#f00
    clip attack
      tip y 0 5
    drop attack)",
                               "again", 1);
  // The clip posed is a copy the plan made of attack, yet it must show the descendant's reach of
  // 8, its colour and its new y track ending at 5.
  ASSERT_THAT(pieces, ::testing::ElementsAre(LiesAt(8, 5)));
  EXPECT_EQ(pieces.front().tint.ToHex(), "#ff0000");
  // Dropping attack must not take along the clip derived from it.
  ASSERT_EQ(rig.clips.size(), 1u);
  EXPECT_EQ(rig.clips.front().length, 0.5);
}

TEST_F(RigTest, StaggeredCopiesWrapInALoopAndOtherwiseFinishInTime) {
  const std::string script = R"(skeleton a
    bone ray part=dot copies=2 stagger=0.5
    clip once 1
      ray x 0 linear 8
    clip round = once loop)";
  using ::testing::ElementsAre;
  // The second copy is turned half round, so its x is negated. To finish in time each copy runs in
  // half the clip: at 0.25 the first is halfway, at 4, and the second has yet to start.
  EXPECT_THAT(PiecesOf(script, "once", 0.25), ElementsAre(LiesAt(4, 0), LiesAt(0, 0)));
  EXPECT_THAT(PiecesOf(script, "once", 1), ElementsAre(LiesAt(8, 0), LiesAt(-8, 0)));
  // In a loop each copy takes the full length, half a turn apart: 0.25 gives 2, and 0.75 gives 6,
  // negated.
  EXPECT_THAT(PiecesOf(script, "round", 0.25), ElementsAre(LiesAt(2, 0), LiesAt(-6, 0)));
}

TEST_F(RigTest, APartTrackSwapsAndHidesParts) {
  const std::string script = "skeleton a\n bone b\n clip c 1\n  b part dot+box none box";
  // The three entries hold for a third of the clip each, so 0.6 still falls in none and 0.7
  // already in box.
  EXPECT_EQ(PiecesOf(script, "c", 0.3).size(), 2u);
  EXPECT_EQ(PiecesOf(script, "c", 0.6).size(), 0u);
  EXPECT_EQ(PiecesOf(script, "c", 0.7).size(), 1u);
}

TEST_F(RigTest, FramesAndClipsAreListedUnderTheNamesTheGameUses) {
  shop.AddSample("art");
  shop.AddSample("rigs");
  const std::string index = ReadFile(shop.Baked() / "pictures.index");
  for (const char* name : {"prince-attack_0.png", "prince-attack_12.png", "puff0001.png",
                           "puff0008.png", "UI/head/prince.png", "Animation/prince"}) {
    // The tab ties the name to the start of a field, so a longer path ending in it does not count.
    EXPECT_THAT(index, HasSubstr(std::string("\t") + name));
  }
  EXPECT_THAT(index, Not(HasSubstr("prince-attack_13")));
  const std::string table = ReadFile(shop.output() / "Config/animation.csv");
  // Thirteen frames, numbered 0 to 12, over 0.39 seconds make 0.03 each.
  EXPECT_THAT(table, HasSubstr("\nprince,attack,0.39,13\n"));
  EXPECT_THAT(table, HasSubstr("\nSpine/sample/burst,animation,0.6,0\n"));
}

}  // namespace
}  // namespace bake
