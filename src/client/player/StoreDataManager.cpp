/*
 * Works out which red points the store shows, from the visit date in the local data and the free
 * draws held in memory. Both are measured against g_User's server time.
 */
#include "client/player/StoreDataManager.h"

#include <algorithm>
#include <cstdlib>

#include "client/app/App.h"
#include "client/app/LocalDataUtil.h"
#include "client/app/Services.h"
#include "client/player/UserDataManager.h"

namespace client {
namespace {

constexpr const char* kLastVisitKey = "openStore";

}  // namespace

StoreDataManager& StoreDataManager::GetInstance() { return *App::Get().store; }

std::vector<int> StoreDataManager::CheckRP() const {
  std::vector<int> positions;
  const qz::TimeStamp lastVisit = std::strtoll(g_LD->GetStr(kLastVisitKey).c_str(), nullptr, 10);
  // An absent or unreadable date parses as 0, which counts as never visited.
  if (lastVisit == 0 || g_User->IsNewDaySince(lastVisit)) positions.push_back(kUnvisited);
  if (GetLotteryWait(qz::LotteryType::DiamondOne) == 0 ||
      GetLotteryWait(qz::LotteryType::GoldOne) == 0) {
    positions.push_back(kFreeDraw);
  }
  return positions;
}

void StoreDataManager::UpdateOpenStoreDate() {
  g_LD->SetStr(kLastVisitKey, std::to_string(g_User->GetServerTime()));
}

qz::TimeStamp StoreDataManager::GetLotteryWait(qz::LotteryType type) const {
  const qz::TimeStamp* lastDraw = qz::FindIn(lastDraws_, type);
  // This wait is not 0, so a draw that is still unknown raises no red point in CheckRP.
  if (!lastDraw) return kUnknownWait;
  const qz::TimeStamp gap = type == qz::LotteryType::DiamondOne ? qz::Rules().DiamondLotteryTimeGap
                                                                : qz::Rules().GoldLotteryTimeGap;
  const qz::TimeStamp waited = g_User->GetServerTime() - *lastDraw;
  // Keeps the wait between 0 and the gap. With a gap of 100, 30 seconds waited leave 70 and 130
  // leave 0; a last draw 20 seconds ahead of the clock gives 100, not 120.
  return std::max<qz::TimeStamp>(0, std::min(gap, gap - waited));
}

}  // namespace client
