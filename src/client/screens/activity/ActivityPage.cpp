/*
 * Loads the layout as a child and takes its size.
 */
#include "client/screens/activity/ActivityPage.h"

#include "engine/Engine.h"

namespace client {

ActivityPage::ActivityPage(std::string_view layout) {
  SetSize(AddChild(LoadLayout(layout)).GetSize());
}

}  // namespace client
