// What the item panel needs of a backpack, which the game does not have: its rules and its server.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/app/Prelude.h"
#include "rules/Items.h"

namespace client {

class Backpack {
 public:
  enum class Call {
    UseItem_req,
    HeChengItem_req,
    FenJieItem_req,
    OpenBox_req,
    HeChengSkill1,
    LearnSkill,
    HeChengSkill2,
  };
  struct Request {
    Call call;
    int itemId = 0;
    int type = 0;
  };
  struct Answer {
    bool success = false;
    std::vector<qz::ItemAmount> itemProto;
    int skillId = 0;  // of the skill learned, which the backpack has already stored
  };
  struct ComposeRule {
    int target = 0;
    int price = 0;
  };
  struct BreakRule {
    int target = 0;
    int min = 0;
    int max = 0;
  };

  virtual ~Backpack() = default;

  // The answer is dropped with the token.
  virtual Token Send(const Request& request, std::function<void(const Answer&)> onAnswer) = 0;
  virtual std::optional<ComposeRule> GetComposeRule(int itemId) const = 0;
  virtual std::optional<BreakRule> GetBreakRule(int itemId) const = 0;
  // 0 for an item that is no skill book.
  virtual int GetTaughtSkill(int itemId) const = 0;
  // Asks again for what the used item has changed, the heroes or the camp. Gives the text key of
  // the toast, if there is one.
  virtual std::optional<std::string> OnItemUsed(int itemId) = 0;
  virtual void OnChanged() = 0;
};

}  // namespace client
