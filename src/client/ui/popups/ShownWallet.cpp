#include "client/ui/popups/ShownWallet.h"

#include <algorithm>

#include "client/app/Events.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/popups/InformationManager.h"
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
    : lostLink_(EventDispatcher::GetInstance().AddEventListener<qz::LOST_CONNECT>([this] {
        for (const std::weak_ptr<Hold>& waiting : std::exchange(awaiting_, {})) {
          if (const std::shared_ptr<Hold> hold = waiting.lock()) hold->Release();
        }
      })) {}

ShownWallet::Hold ShownWallet::Begin() {
  if (counts_->holds++ == 0) {
    for (const int purse : kPurses) counts_->before[purse] = g_User->GetItemNum(purse);
  }
  return Hold(counts_);
}

void ShownWallet::HoldUntilReply(qz::RequestID id) {
  auto hold = std::make_shared<Hold>(Begin());
  std::erase_if(awaiting_, [](const std::weak_ptr<Hold>& waiting) { return waiting.expired(); });
  awaiting_.push_back(hold);
  g_Net->KeepUntilReply(id, std::move(hold));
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
