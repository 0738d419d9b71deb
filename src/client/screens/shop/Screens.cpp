/*
 * Pairs each shop request type with the layer or dialog that is built for it, so that other
 * screens need to know the request and not the class.
 */
#include "client/app/ScreenTable.h"
#include "client/screens/shop/ExchangeDebrisDlg.h"
#include "client/screens/shop/StoreDiamondsLayer.h"
#include "client/screens/shop/TaskCompleteLayer.h"
#include "client/screens/shop/TaskLayer.h"

namespace client {

void AddShopScreens(ScreenTable& table) {
  table.Add<screen::Store, StoreLayer>();
  table.Add<screen::StoreDiamonds, StoreDiamondsLayer>();
  table.Add<screen::ExchangeItem, ExchangeDebrisDlg>();
  table.Add<screen::Task, TaskLayer>();
  table.Add<screen::TaskComplete, TaskCompleteLayer>();
}

}  // namespace client
