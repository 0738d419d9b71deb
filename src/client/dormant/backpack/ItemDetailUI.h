// A backpack's item panel: one item with its description and sources, and a button for its use.
#pragma once

#include "client/dormant/backpack/ItemSubPanel.h"
#include "rules/tables/ItemInfoManager.h"

namespace client {

class ItemDetailUI final : public Node {
 public:
  explicit ItemDetailUI(Backpack& owner);

  void RefreshUI(const qz::ItemInfo& item, int num);

 private:
  void ShowDescription();
  void AddActionButton(qz::ItemUseType use);
  void OpenSubPanel(qz::ItemUseType use);
  void CloseSubPanel();
  bool KnowsTaughtSkill() const;
  std::optional<Backpack::Request> RequestFor(qz::ItemUseType use) const;
  void Act(qz::ItemUseType use);
  void OnAnswer(Backpack::Call call, const Backpack::Answer& answer);
  void PlayOnFrame(Node* frame, const char* effect, std::vector<qz::ItemAmount> gained);
  void Close();

  Backpack& owner_;
  const qz::ItemInfo* item_ = nullptr;
  int num_ = 0;
  bool isSending_ = false;
  Token request_;
  NodeRef<> actionButton_;
  NodeRef<ItemSubPanel> subUI_;
};

}  // namespace client
