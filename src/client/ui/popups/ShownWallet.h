// What the purses' counters show: what the player holds, except what a chest's reveal is still to
// show. From the request that earns a reveal until the reveal has shown each item, or has closed,
// the counters keep the figures they showed when the first such hold began and add to them only
// what the reveals show, whether the server's new counts come before a reveal opens or after.
// Spending shows at once: a held counter never stands above what is held.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "client/app/Prelude.h"
#include "client/net/NetManager.h"
#include "protocol/RequestID.h"
#include "rules/Items.h"

namespace client {

class ShownWallet {
  struct Counts {
    int holds = 0;
    std::map<int, int> before;  // the purses, as the first hold found them
    std::map<int, int> shown;   // what the reveals have shown since
  };

 public:
  // Holds the counters while it lives; one that outlives its wallet does nothing.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept = default;
    Hold& operator=(Hold&& other) noexcept;
    ~Hold() { Release(); }

    // The reveal has shown this item: the counters take it in.
    void Show(const qz::ItemAmount& item) const;
    void Release();

   private:
    friend class ShownWallet;
    explicit Hold(std::weak_ptr<Counts> counts) : counts_(std::move(counts)) {}

    std::weak_ptr<Counts> counts_;
  };

  ShownWallet();

  Hold Begin();
  // Begins a hold that lasts until the reply to the request just sent under that id has been
  // handled, or the link is lost; whoever opens a reveal from the reply holds on from there. A
  // request that the link dropped holds nothing. Replies answer the requests of their id in the
  // order they were sent.
  template <qz::RequestID Id>
  void HoldUntilReply() {
    if (!g_Net->IsConnected()) return;
    Awaiting& awaiting = awaiting_[Id];
    if (awaiting.holds.empty()) {
      awaiting.reply = g_Net->Register<Id>([this] { LetGoAfterReply(Id); });
    }
    awaiting.holds.push_back(Begin());
  }
  // What a counter of that item shows now.
  int GetItemNum(int itemId) const;

 private:
  struct Awaiting {
    std::deque<Hold> holds;  // the oldest request's first
    Token reply;
  };

  void LetGoAfterReply(qz::RequestID id);
  // The replies awaited will never come.
  void ForgetReplies() { awaiting_.clear(); }

  std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
  std::map<qz::RequestID, Awaiting> awaiting_;
  std::vector<Hold> replied_;  // until the reply's other handlers have run
  Token letGo_;
  Token lostLink_;
};

// What the counters of the running game show of that item.
int ShownItemNum(int itemId);

}  // namespace client
