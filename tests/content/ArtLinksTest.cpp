// No table, layout or source file names a picture, clip, effect, sound or glyph that is not baked.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "battle/effect/EffectConfigManager.h"
#include "battle/map/MapSkin.h"
#include "content/Shipped.h"
#include "engine/core/Utf8.h"
#include "support/Folders.h"

namespace test {
namespace {

Names Pictures() { return BakedFields("pictures.index", "picture"); }

// A skeleton has a row for each of its clips; the set keeps its name once.
Names Skeletons() {
  Names skeletons;
  for (const qz::CsvRow& row : ShippedRows("animation")) skeletons.insert(row.Text("file"));
  return skeletons;
}

// Names are relative to the resource folder, the form in which code and layouts write them.
Names BakedFiles() {
  Names files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ResourceFolder())) {
    files.insert(entry.path().lexically_relative(ResourceFolder()));
  }
  return files;
}

// Completes the names that `pick` finds.
Pick Between(const std::string& prefix, const Pick& pick, const std::string& suffix = "") {
  // Captures by value, because the returned function outlives the arguments it was made from. When
  // `pick` finds nothing, the result stays empty and no bare prefix is looked up.
  return [=](const std::string& text) {
    std::vector<std::string> names = pick(text);
    for (std::string& name : names) name = prefix + name + suffix;
    return names;
  };
}

const battle::EffectConfigManager& Effects() {
  // Loaded at the first call and shared by the tests after it.
  static const auto effects = battle::EffectConfigManager::Load(battle::InFolder(ResourceFolder()));
  return effects;
}

// Gathers the clips that a figure needs: standing and dying for all, running for those that move,
// and whatever its skills play.
std::set<std::string> ClipsPlayedBy(const qz::ActorInfo& actor) {
  const qz::GameTables& tables = ShippedTables();
  std::set<std::string> clips = {"stand", "dead"};
  // Both ends belong to the range. These actors and the King are not asked for a running clip.
  constexpr int kFirstTower = 5504, kLastTower = 5514;
  const bool isTower = actor.id >= kFirstTower && actor.id <= kLastTower;
  if (actor.id != qz::kKingId && !isTower) clips.insert("run");
  // The menus show this flourish, and a hero casts every skill with it.
  if (tables.actors.GetHeroInfo(actor.id) || tables.strong.GetSoldierStrongInfo(actor.id)) {
    clips.insert("skill_01");
  }
  for (const int skill : actor.skill) {
    for (const std::string& clip : ClipsOf(tables.skills.GetInfos().at(skill))) clips.insert(clip);
  }
  return clips;
}

TEST(ArtLinksTest, TablesNameBakedPictures) {
  ExpectKnown({{"king", "head"},
               {"hero", "head"},
               {"role_detail", "head"},
               {"monster", "head"},
               {"race", "image"},
               {"race", "image_name"},
               {"skill", "icon"},
               {"item", "icon"},
               {"store", "image"},
               {"task", "image"},
               {"achievement", "image"},
               {"rank", "image"},
               {"rank", "big_image"},
               {"portrait", "file"},
               {"arena", "name"},
               {"mission_pve", "mini_map"},
               {"map_skin", "mini_map"}},
              Whole(".png"), Pictures());
  const Names pictures = Pictures();
  // The faces are checked apart from the columns above, because their table gives the file name
  // without its extension.
  for (const auto& face : ShippedTables().common.GetFightChatInfo(qz::ChatType::Face)) {
    EXPECT_TRUE(pictures.contains(face.file + ".png")) << face.file;
  }
}

TEST(ArtLinksTest, CodeAndLayoutsNameBakedPictures) {
  ExpectKnownInFiles({"src/battle", "src/client", "content/layouts"},
                     Matches(R"re("((?:UI|Map|Effect)/[\w/]+\.png)")re"), Pictures());
  // Finds names written without an extension: "UI/kit/tab" followed by a comma is looked up as
  // "UI/kit/tab.png". The character after the closing quote matters, since a name that is joined
  // to something else with a plus is only part of a path and must not be looked up.
  ExpectKnownInFiles({"src/client"}, Between("", Matches(R"re("(UI/[\w/]*\w)"[,;)}])re"), ".png"),
                     Pictures());
}

// The posts under each board are named after it rather than in the code.
TEST(ArtLinksTest, EachBoardStandsOnBakedPosts) {
  const Names pictures = Pictures();
  for (const int skin : {50001, 50002, 50003, 50004}) {
    const battle::MapSkin* found = battle::FindMapSkin(skin);
    // Must stop the test here, as the next line follows the pointer.
    ASSERT_TRUE(found) << skin;
    EXPECT_TRUE(pictures.contains(battle::PostsPicture(*found))) << battle::PostsPicture(*found);
  }
}

TEST(ArtLinksTest, CodeAndLayoutsNameBakedSkeletonsParticlesAndFonts) {
  const auto places = {"src/battle", "src/client", "content/layouts"};
  ExpectKnownInFiles(places, Matches(R"re("(Spine/[\w/]*\w)")re"), Skeletons());
  // Here the code gives only the skeleton's own name, so the folder is put in front: "UI_open_01"
  // becomes "Spine/UI_effect/UI_open_01".
  ExpectKnownInFiles(places, Between("Spine/UI_effect/", Matches(R"re("((?:UI|EFT)_\w+_\d+)")re")),
                     Skeletons());
  ExpectKnownInFiles(places, Matches(R"re("((?:Effect|Fonts)/[\w/]+\.(?:plist|fnt))")re"),
                     BakedFiles());
}

TEST(ArtLinksTest, FiguresHaveTheClipsTheyPlay) {
  // Pairs of figure and clip, because a clip of the right name baked for another figure does not
  // help.
  std::set<std::pair<std::string, std::string>> baked;
  for (const qz::CsvRow& row : ShippedRows("animation"))
    baked.emplace(row.Text("file"), row.Text("animation"));
  for (const qz::ActorInfo* actor : ShippedActors()) {
    for (const std::string& clip : ClipsPlayedBy(*actor)) {
      EXPECT_TRUE(baked.contains({actor->image, clip})) << actor->image << " lacks " << clip;
    }
  }
}

TEST(ArtLinksTest, SkillsAndBuffsNameEffects) {
  // Problems met while loading the effects are kept by the manager, so they have to be turned into
  // failures here.
  for (const std::string& problem : Effects().GetProblems()) ADD_FAILURE() << problem;
  Names effects;
  // The ids become text because the names found in the tables are compared as text.
  for (const auto& [id, row] : Effects().GetInfos()) effects.insert(std::to_string(id));
  ExpectKnown({{"skill", "atk_effect"},
               {"skill", "track_effect"},
               {"skill", "hurt_effect"},
               {"buff", "effect_id"}},
              Numbers(), effects);
}

TEST(ArtLinksTest, EffectsHaveTheirArt) {
  const Names skeletons = Skeletons();
  const Names pictures = Pictures();
  // Each type of effect completes its file name in its own way, so a new type needs a case here;
  // without one it would fall through to true.
  const auto isBaked = [&](const battle::EffectInfo& effect) {
    switch (effect.type) {
      case qz::EffectType::Skeleton:
        return skeletons.contains(effect.file);
      case qz::EffectType::Particle:
        return exists(ResourceFolder() / (effect.file + ".plist"));
      case qz::EffectType::Image:
        return pictures.contains(effect.file + ".png");
      case qz::EffectType::Frames:
        // Looks for the first frame alone: "fire" needs "fire0001.png", and a gap later in the row
        // would not show.
        return pictures.contains(effect.file + "0001.png");
      case qz::EffectType::Group:
        // A group is not asked for art of its own; its file name is not looked up.
        break;
    }
    return true;
  };
  for (const auto& [id, effect] : Effects().GetInfos()) {
    EXPECT_TRUE(isBaked(effect)) << "effect " << id << " lacks " << effect.file;
  }
}

TEST(ArtLinksTest, SoundsAreBaked) {
  const Names sounds = ShippedIds("sound");
  ExpectKnown({{"king", "normal_sound"},
               {"hero", "normal_sound"},
               {"role_detail", "normal_sound"},
               {"monster", "normal_sound"},
               {"fight_chat", "sound"}},
              Numbers(), sounds);
  ExpectKnownInFiles({"content/effects"}, Matches(R"("sound": *(\d+))"), sounds);
  // Code names a sound by a constant such as kOpenSound, or in a step of the tutorial.
  ExpectKnownInFiles({"src/battle", "src/client"}, Matches(R"(Sound(?: = |\()([1-9]\d*))"), sounds);
  // The numbers found in these two files are all looked up as sound ids, so a number with another
  // meaning would fail the test unless a sound happened to have it.
  ExpectKnownInFiles({"src/client/app/SoundConfig.h", "src/client/app/SoundConfig.cpp"}, Numbers(),
                     sounds);
  // Works in two stages: from ".sounds = {12, 13}" the pattern takes what is between the braces,
  // and Numbers then splits it into "12" and "13". A list must stand on one line to be found, as
  // the pick sees one line at a time.
  const Pick lists = Matches(R"(\.sounds = \{(.*)\})");
  const auto listed = [&lists](const std::string& line) {
    const std::vector<std::string> found = lists(line);
    // Most lines hold no list, and front() on an empty vector is undefined, so the empty result is
    // returned as it is.
    return found.empty() ? found : Numbers()(found.front());
  };
  ExpectKnownInFiles({"src/client"}, listed, sounds);
  for (const qz::CsvRow& row : ShippedRows("sound")) {
    // The table may give a file another extension; what must exist is the .ogg of the same name.
    EXPECT_TRUE(exists((ResourceFolder() / row.Text("file")).replace_extension(".ogg")))
        << row.Text("file");
  }
}

TEST(ArtLinksTest, RankFontsSpellTheirRanks) {
  for (const auto& [id, rank] : ShippedTables().commanders.GetRankInfo()) {
    // The glyphs are listed by code point in decimal, so a letter "A" is looked up as "65".
    const Names glyphs = BakedFields("Fonts/rank/" + rank.font + ".fnt", "glyph");
    for (const char32_t letter : engine::DecodeUtf8(rank.name)) {
      EXPECT_TRUE(glyphs.contains(std::to_string(letter))) << rank.name;
    }
  }
}

TEST(ArtLinksTest, TheFontHasEveryCharacterOfTheTexts) {
  // Whether a font provides a glyph does not depend on the size it is opened at.
  constexpr int kAnySize = 16;
  const std::string file = *BakedFields("Fonts/default.face", "face", 1).begin();
  // One font file may hold several faces, so the index is read along with the file name; another
  // face could have other glyphs.
  const long face = std::stol(*BakedFields("Fonts/default.face", "face", 2).begin());
  ASSERT_EQ(TTF_Init(), 0);
  // The deleter closes the font on each way out, including a failed assertion.
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
      TTF_OpenFontIndex(file.c_str(), kAnySize, face), TTF_CloseFont);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  const auto missingGlyphs = [&](const std::string& line) {
    std::vector<std::string> missing;
    for (const char32_t letter : engine::DecodeUtf8(line)) {
      // Characters below 0x80 pass without a lookup, since tabs and other control characters are
      // not drawn as glyphs.
      const bool isShown = letter < 0x80 || TTF_GlyphIsProvided32(font.get(), letter);
      if (!isShown) missing.push_back("the glyph of code point " + std::to_string(letter));
    }
    return missing;
  };
  // The pick has already sorted out what the font provides, so the set of known names is empty and
  // whatever it returns is a failure. A missing 王 would be reported as "the glyph of code point
  // 29579".
  ExpectKnownInFiles(
      {"content/tables", "content/texts", "content/layouts", "src/client", "src/server"},
      missingGlyphs, {});
}

}  // namespace
}  // namespace test
