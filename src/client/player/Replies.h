// The usual way to take the `state` of a reply, and the items it grants.
#pragma once

#include <vector>

#include "client/app/Prompts.h"
#include "rules/Items.h"
#include "rules/enums/ErrorCode.h"

namespace client {

// True for success; shows the error text of any other state.
inline bool CheckSuccess(int state) {
  if (!qz::IsSuccess(state)) Prompts::GetInstance().AlertErrorMsg(state);
  return qz::IsSuccess(state);
}

template <class Reply>
std::vector<qz::ItemAmount> GrantedItems(const Reply& reply) {
  std::vector<qz::ItemAmount> items;
  for (const auto& item : reply.itemproto()) items.push_back({item.item_id(), item.num()});
  return items;
}

}  // namespace client
