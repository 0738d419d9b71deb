// A player's record while it is being changed, with the operations that features share.
#pragma once

#include <string_view>
#include <vector>

#include "rules/Items.h"
#include "rules/enums/ErrorCode.h"
#include "rules/enums/SocialEnums.h"
#include "server/pb/PlayerRecord.pb.h"
#include "server/player/Deed.h"

namespace server {

class Calendar;
struct Content;
class Dice;

// A short-lived handle from Game::Edit. The game is told of the changes when the work is saved.
class Player {
 public:
  using Items = std::vector<qz::ItemAmount>;

  Player(PlayerRecord& record, const Content& content, const Calendar& calendar, Dice& dice)
      : record(record), content_(content), calendar_(calendar), dice_(dice) {}

  // Gives a new player what everyone starts with.
  void Outfit();
  // Starts the day and the month afresh if they have changed.
  void CatchUp();

  // Takes all of a price, or nothing and says what is lacking.
  [[nodiscard]] qz::ErrorCode Pay(const Items& price);
  // Chests among the items are opened on the spot. Returns what the player ends up with.
  Items Grant(const Items& items);

  // These leave alone what is already owned.
  void AddHero(int heroId);
  int AddSkill(int skillId);  // returns its record id
  void AddUnit(int unitId);
  void AddSkin(int itemId);

  void TrainUnit(int unitId, int exp);
  // Into the first empty slot; a chest that finds none is lost.
  void StoreChest(int chestId);
  void AddMail(std::string_view title, std::string_view text, const Items& attachment);
  void WinTutorial(int battleId);

  void Count(Deed deed, int times = 1);
  // For deeds that record a best.
  void Reach(Deed deed, int value);

  war::UserProto& User() { return *record.mutable_user(); }
  war::BattleStatsProto& Stats(qz::BattleKind kind);

  PlayerRecord& record;

 private:
  int NewRecordId();
  void AddItem(qz::ItemAmount item);
  void LogSpending(int diamonds);

  const Content& content_;
  const Calendar& calendar_;
  Dice& dice_;
};

}  // namespace server
