// Short messages that float up over everything and fade.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "rules/enums/ErrorCode.h"

namespace qz {

void alert(const std::string& text, bool isError = false);

// Heights in scene coordinates, from the lower to the upper.
struct ToastBand {
  double bottom = 0;
  double top = 0;

  bool Meets(double low, double high) const { return low < top && bottom < high; }
};
// The heights that a toast of one line passes through in its life, and that an achievement's
// banner covers: a dialog keeps its title out of them.
ToastBand GetToastBand();
// In world space, each toast that shows across the heights it passes through in its life: what
// stays clear of these leaves it readable until it has faded.
std::vector<engine::Rect> GetToastWays();

// The toasts that show fade at once, for what needs its place on the screen.
void dismissAlerts();

// The text of a server's result code, in red. A failed verification logs the player out instead.
void alertErrorMsg(int code);
inline void alertErrorMsg(ErrorCode code) { alertErrorMsg(ToInt(code)); }

void UserStateAbnormalDlg();

}  // namespace qz
