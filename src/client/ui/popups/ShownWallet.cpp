#include "client/ui/popups/ShownWallet.h"

#include <algorithm>

#include "client/app/Events.h"
#include "client/player/UserDataManager.h"
#include "client/ui/popups/InformationManager.h"
#include "engine/scene/Director.h"
#include "rules/Lookup.h"

namespace client {
namespace {

// The items that have counters.
constexpr int kPurses[] = {qz::ItemID::WarGold, qz::ItemID::Gold, qz::ItemID::Diamond};

bool IsPurse(int itemId) { return std::ranges::find(kPurses, itemId) != std::end(kPurses); }

void Announce() { qz::dispatchEvent(qz::SHOWN_WALLET_UPDATE{}); }

}  // namespace

ShownWallet::Hold& ShownWallet::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    Release();
    counts_ = std::move(other.counts_);
  }
  return *this;
}

void ShownWallet::Hold::Show(const qz::ItemAmount& item) const {
  const std::shared_ptr<Counts> counts = counts_.lock();
  if (!counts || !IsPurse(item.itemId)) return;
  counts->shown[item.itemId] += item.num;
  Announce();
}

void ShownWallet::Hold::Release() {
  const std::shared_ptr<Counts> counts = std::exchange(counts_, {}).lock();
  if (!counts || --counts->holds > 0) return;
  counts->before.clear();
  counts->shown.clear();
  Announce();
}

// A reply that the link will never bring must not hold the counters for good.
ShownWallet::ShownWallet()
    : lostLink_(EventDispatcher::GetInstance().AddEventListener<qz::LOST_CONNECT>(
          [this] { ForgetReplies(); })) {}

ShownWallet::Hold ShownWallet::Begin() {
  if (counts_->holds++ == 0) {
    for (const int purse : kPurses) counts_->before[purse] = g_User->GetItemNum(purse);
  }
  return Hold(counts_);
}

// The handler that opens the reveal may come after this one, so the hold goes once the reply has
// been handled whole, in the next frame.
void ShownWallet::LetGoAfterReply(qz::RequestID id) {
  const auto awaiting = awaiting_.find(id);
  if (awaiting == awaiting_.end()) return;
  replied_.push_back(std::move(awaiting->second.holds.front()));
  awaiting->second.holds.pop_front();
  if (awaiting->second.holds.empty()) awaiting_.erase(awaiting);
  letGo_ = engine::Director::Get().After(0, [this] { replied_.clear(); });
}

int ShownWallet::GetItemNum(int itemId) const {
  const int held = g_User->GetItemNum(itemId);
  const int* before = counts_->holds > 0 ? qz::FindIn(counts_->before, itemId) : nullptr;
  if (!before) return held;
  const int* shown = qz::FindIn(counts_->shown, itemId);
  return std::min(held, *before + (shown ? *shown : 0));
}

int ShownItemNum(int itemId) {
  return InformationManager::GetInstance().GetWallet().GetItemNum(itemId);
}

}  // namespace client
