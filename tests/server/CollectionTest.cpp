/*
 * Sends orders to a test server and checks what a player may collect: heroes, stars, skills,
 * units, names, portraits and map skins. Costs come mostly from the game tables, Grant hands over
 * the goods, ExpectRefused and ExpectDone send an order and check its answer, and Record, Owned or
 * a pushed message shows what changed. The steps within a test build on one another, so their
 * order matters: goods left by a refused order pay for a later one, and a refusal often turns into
 * success after a single grant or order.
 */
#include "support/server/MenuGame.h"

namespace test {
namespace {

using Collection = MenuGame;

TEST_F(Collection, AHeroCostsItsPriceOnceAndBringsItsHalo) {
  const qz::ItemCost price = tables.actors.GetHeroInfo(120)->unlock;
  // One item short of the price. The refusal must take nothing: with 3 more the player holds
  // price.num + 2, so the unlock leaves 2 items and no gold.
  Grant({{Gold, price.gold}, {price.itemId, price.num - 1}});
  ExpectRefused<HeroUnlock>("hid: 120", ErrorCode::MATERIAL_NOT_ENOUGH);
  ExpectRefused<HeroUnlock>("hid: 7", ErrorCode::FAIL);

  Grant({{price.itemId, 3}});
  ExpectDone<HeroUnlock>("hid: 120");
  EXPECT_EQ(ann.Await<GetItemList>().ShortDebugString(),
            fmt::format("itemProto {{ item_id: {} num: 0 }} itemProto {{ item_id: {} num: 2 }}",
                        Gold, price.itemId));
  const war::SkillProto halo = ann.Await<GetSkills>().skillproto().at(0);
  EXPECT_EQ(halo.skill_id(), 2001);
  EXPECT_EQ(ann.Await<GetHeroList>().heroprotos().at(0).halo_skill(), halo.id());

  // The full price is at hand again, so the refusal can only come from owning the hero.
  Grant(price.Amounts());
  ExpectRefused<HeroUnlock>("hid: 120", ErrorCode::RECEIVED_ALREADY);
}

TEST_F(Collection, StarsAreAnsweredBeforeTheyArePushedAndEndAtFiveWhenDebrisBecomesWarGold) {
  const std::string hero = fmt::format("id: {}", Record().heroes(0).id());
  const int debris = tables.actors.GetHeroInfo(110)->unlock.itemId;
  const std::string exchange = fmt::format("item_id: {} item_num: ", debris);
  ExpectRefused<HeroEvo>(hero, ErrorCode::GOLD_NOT_ENOUGH);
  Grant({{Gold, 1'000'000}, {debris, 10'000}});
  // The debris is there, but it can't be exchanged until the hero has all its stars.
  ExpectRefused<ExchangeDebris>(exchange + "1", ErrorCode::FAIL);

  // Sent without ExpectDone so that the order of the messages stays visible: the answer comes
  // first, the new hero list after it.
  ann.Send<HeroEvo>(hero);
  const std::vector<qz::RequestID> ids = ann.TakeIds();
  EXPECT_EQ(ids.at(0), HeroEvo);
  EXPECT_THAT(ids, Contains(GetHeroList));
  // The order above gave the second star, so the loop starts at the third and runs three times for
  // a top of five.
  for (int star = 3; star <= qz::kMaxStar; ++star) ExpectDone<HeroEvo>(hero);
  ExpectRefused<HeroEvo>(hero, ErrorCode::LEVEL_MAX);

  ExpectRefused<ExchangeDebris>(exchange + "-5", ErrorCode::FAIL);
  ExpectRefused<ExchangeDebris>(exchange + "2000000000", ErrorCode::MATERIAL_NOT_ENOUGH);
  ExpectDone<ExchangeDebris>(exchange + "37");
  EXPECT_EQ(Owned(WarGold), 37);
}

TEST_F(Collection, ASkillIsUnlockedRaisedAndWornByOneHeroInItsOwnSlot) {
  const qz::HeroSkillInfo& info = *tables.skills.GetHeroSkillInfo(2010);
  Grant(info.unlock_cost.Amounts());
  Grant(info.star_cost.front().Amounts());
  ExpectRefused<SkillUnlock>("skill_id: 2001", ErrorCode::FAIL);  // a halo
  ExpectDone<SkillUnlock>("skill_id: 2010");
  const int skill = Record().skills(1).id();
  ExpectDone<SkillEvo>(fmt::format("id: {}", skill));
  EXPECT_EQ(Record().skills(1).star(), 2);
  EXPECT_EQ(Owned(Gold), 0);

  server.GrantHero(account, 120);
  const auto equip = [&](int hero, int skillId, qz::HeroSkillType slot) {
    return fmt::format("hero_id: {} skill_id: {} index: {}", Record().heroes(hero).id(), skillId,
                       qz::ToInt(slot));
  };
  // Each skill fits only the slot of its own type, and the halo slot can't be emptied with skill
  // 0.
  ExpectRefused<HeroEquipSkill>(equip(0, skill, qz::HeroSkillType::Passive), ErrorCode::FAIL);
  ExpectRefused<HeroEquipSkill>(equip(0, 0, qz::HeroSkillType::Halo), ErrorCode::FAIL);
  ExpectDone<HeroEquipSkill>(equip(0, skill, info.type));
  // The first hero still wears the skill. It has to be taken off with skill 0 before the second
  // can have it.
  ExpectRefused<HeroEquipSkill>(equip(1, skill, info.type), ErrorCode::FAIL);
  ExpectDone<HeroEquipSkill>(equip(0, 0, info.type));
  ExpectDone<HeroEquipSkill>(equip(1, skill, info.type));
  EXPECT_EQ(Record().heroes(0).active_skill(), 0);
  EXPECT_EQ(Record().heroes(1).active_skill(), skill);
}

TEST_F(Collection, AUnitNeedsItsForerunnerAndOneOfItsPrices) {
  const qz::ItemAmount price =
      tables.strong.GetSoldierStrongInfo(1100)->GetUnlockPrice(qz::UnlockPayType::Diamond).value();
  Grant({price});
  ExpectRefused<UnitUnlock>("role_id: 1400 type: 2", ErrorCode::PRE_UNIT_LOCKED);
  // Only diamonds were granted, so paying by type 0 lacks gold, and 9 is no way to pay. Neither
  // may touch the diamonds that type 2 then spends.
  ExpectRefused<UnitUnlock>("role_id: 1100 type: 0", ErrorCode::GOLD_NOT_ENOUGH);
  ExpectRefused<UnitUnlock>("role_id: 1100 type: 9", ErrorCode::FAIL);
  ExpectDone<UnitUnlock>("role_id: 1100 type: 2");
  EXPECT_EQ(Owned(Diamond), 0);
  // The diamonds are gone by now, yet the answer is about ownership, which therefore comes before
  // the price.
  ExpectRefused<UnitUnlock>("role_id: 1100 type: 2", ErrorCode::RECEIVED_ALREADY);
}

// The first name also brings a purse to start with, so that a new player need not find the
// training ground's rewards before buying anything.
// Names are kept as they look: two that look alike are one, and one that cannot be seen is none.
TEST_F(Collection, ANameIsTrimmedAndOneThatCannotBeSeenWhollyIsRefused) {
  const Account account = server.CreateAccount("newcomer");
  Bot newcomer(server, account);
  // Spaces at the ends are trimmed before the comparison, so " ann" fails because that name is
  // taken, and two wide spaces leave nothing.
  for (const std::string_view name : {"\u200B", "\uFEFF", "\u202Eevil", "an\u200Bn", "\u3000\u3000",
                                      "x\u0301\u0302\u0303\u0304", " ann", "ann\u3000", "\u3164"}) {
    EXPECT_EQ(newcomer.Order<ChangeName>(fmt::format("name: '{}'", name)), ErrorCode::FAIL) << name;
  }
  EXPECT_EQ(newcomer.Order<ChangeName>("name: '\u3000无将军 '"), ErrorCode::SUCCESS);
  EXPECT_EQ(server.Record(account).user().name(), "无将军");
  const Account other = server.CreateAccount("other");
  EXPECT_EQ(Bot(server, other).Order<ChangeName>("name: ' 无将军'"), ErrorCode::FAIL);
}

TEST_F(Collection, TheFirstNameIsFreeLaterOnesCostDiamondsAndNoneIsSharedOrTooLong) {
  const Account account = server.CreateAccount("newcomer");
  Bot newcomer(server, account);
  // Empty, taken, one character too long, and with a line break once the order's text is parsed.
  for (const char* name : {"", "ann", "一二三四五六七八", "a\\nb"}) {
    EXPECT_EQ(newcomer.Order<ChangeName>(fmt::format("name: '{}'", name)), ErrorCode::FAIL) << name;
  }
  EXPECT_EQ(server.ItemCount(account, Gold), 0);
  EXPECT_EQ(newcomer.Order<ChangeName>("name: '一二三四五六七'"), ErrorCode::SUCCESS);
  EXPECT_EQ(server.ItemCount(account, Gold), 1000);
  EXPECT_EQ(server.ItemCount(account, WarGold), 100);
  EXPECT_EQ(server.ItemCount(account, Diamond), 50);
  // Exactly one fee on top of the purse's 50, so 50 must remain. A second purse would make it 100.
  server.Grant(account, {{Diamond, qz::kRenameDiamonds}});
  EXPECT_EQ(newcomer.Order<ChangeName>("name: '一二三四五六'"), ErrorCode::SUCCESS);
  EXPECT_EQ(server.ItemCount(account, Gold), 1000) << "one purse only";
  EXPECT_EQ(server.ItemCount(account, Diamond), 50);

  // Grant serves the fixture's player, not the newcomer. She already has a name, so she pays: 187
  // is one short, 188 leaves 0.
  Grant({{Diamond, 187}});
  ExpectRefused<ChangeName>("name: 'anne'", ErrorCode::DIAMOND_NOT_ENOUGH);
  Grant({{Diamond, 1}});
  ExpectDone<ChangeName>("name: 'anne'");
  EXPECT_EQ(Owned(Diamond), 0);
}

TEST_F(Collection, PortraitsAndSkinsMustBeEarnedAndGoIntoBattle) {
  const qz::PortraitInfo& portrait = tables.commanders.GetAllPortraitInfo().rbegin()->second;
  const std::string choice = fmt::format("image_id: {}", portrait.id);
  ExpectRefused<ChangeImageId>(choice, ErrorCode::FAIL);
  server.SetStars(account, portrait.unlock.count);
  ExpectDone<ChangeImageId>(choice);

  const std::string purchase =
      fmt::format("store_id: 9 id: {}", tables.store.GetCommodityOfItem(50003)->id);
  Grant({{Diamond, 5000}});
  ExpectRefused<UseMapSkin>("map_id: 50003", ErrorCode::FAIL);
  ExpectDone<BuyStore>(purchase);
  ExpectRefused<BuyStore>(purchase, ErrorCode::RECEIVED_ALREADY);
  ExpectDone<UseMapSkin>("map_id: 50003");

  // The battle comes after both choices, since the match has to carry the chosen map and portrait.
  WinRankedBattle();
  EXPECT_EQ(ann.Match().arenaprotos(0).map_id(), 50003);
  EXPECT_EQ(ann.Match().arenaprotos(0).image_id(), portrait.id);
}

}  // namespace
}  // namespace test
