// Lists the arena's chests by the wins that earn them; a tap on one shows what it holds.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class ArenaPrizeExplainDlg final : public BaseDlg {
 private:
  void onCreate() override;
};

}  // namespace client
