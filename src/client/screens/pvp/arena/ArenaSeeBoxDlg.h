// Shows what the chest of one arena tier holds.
#pragma once

#include "client/ui/BaseDlg.h"

namespace qz {
struct ArenaInfo;
}  // namespace qz

namespace client {

class ArenaSeeBoxDlg final : public BaseDlg {
 public:
  explicit ArenaSeeBoxDlg(const qz::ArenaInfo& tier) : tier_(tier) {}

 private:
  void onCreate() override;
  void PlayEnterAni() override;

  const qz::ArenaInfo& tier_;
};

}  // namespace client
