// Whether the store has news: a day without a visit, or a free draw that is due.
#pragma once

#include <map>
#include <vector>

#include "client/app/GameControl.h"
#include "rules/Calendar.h"
#include "rules/enums/ItemEnums.h"

namespace client {

class StoreDataManager final : public GameControl {
 public:
  // The positions of the store's red points.
  static constexpr int kUnvisited = 1;
  static constexpr int kFreeDraw = 2;
  // The wait for a draw of which nothing is known.
  static constexpr qz::TimeStamp kUnknownWait = 99'999'999;

  StoreDataManager() : GameControl(qz::GameControlType::Login) {}
  static StoreDataManager& GetInstance();

  std::vector<int> CheckRP() const;
  void UpdateOpenStoreDate();

  void SetLastFreeDraw(qz::LotteryType type, qz::TimeStamp time) { lastDraws_[type] = time; }
  // Seconds until the next free draw.
  qz::TimeStamp GetLotteryWait(qz::LotteryType type) const;

  void ClearValue(qz::GameControlType /*level*/) override { lastDraws_.clear(); }

 private:
  std::map<qz::LotteryType, qz::TimeStamp> lastDraws_;
};

}  // namespace client
