/*
 * Ties the health, login and clear screens to the scenes that show them, by adding each pair to
 * the table.
 */
#include "client/app/ScreenTable.h"
#include "client/screens/login/ClearScene.h"
#include "client/screens/login/HealthyScene.h"
#include "client/screens/login/LoginScene.h"

namespace client {

void AddLoginScreens(ScreenTable& table) {
  table.Add<screen::Healthy, HealthyScene>();
  table.Add<screen::Login, LoginScene>();
  table.Add<screen::Clear, ClearScene>();
}

}  // namespace client
