// Short messages that float up over everything and fade.
#pragma once

#include <string>

#include "rules/enums/ErrorCode.h"

namespace qz {

void alert(const std::string& text, bool isError = false);
// The toasts that show fade at once, for what needs its place on the screen.
void dismissAlerts();

// The text of a server's result code, in red. A failed verification logs the player out instead.
void alertErrorMsg(int code);
inline void alertErrorMsg(ErrorCode code) { alertErrorMsg(ToInt(code)); }

void UserStateAbnormalDlg();

}  // namespace qz
