// The usual way to take the `state` of a reply.
#pragma once

#include "client/app/Prompts.h"
#include "rules/enums/ErrorCode.h"

namespace client {

// True for success; shows the error text of any other state.
inline bool CheckSuccess(int state) {
  if (!qz::IsSuccess(state)) Prompts::GetInstance().AlertErrorMsg(state);
  return qz::IsSuccess(state);
}

}  // namespace client
