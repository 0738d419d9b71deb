// The table of screens. Each folder adds its own rows, in its Screens.cpp.

#include "client/app/ScreenTable.h"

namespace client {

void AddCommonScreens(ScreenTable& table);
void AddLoginScreens(ScreenTable& table);

ScreenTable AllScreens() {
  ScreenTable table;
  AddCommonScreens(table);
  AddLoginScreens(table);
  return table;
}

}  // namespace client
