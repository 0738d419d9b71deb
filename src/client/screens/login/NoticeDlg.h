// Shows the notice that came with the server list.
#pragma once

#include "client/ui/BaseDlg.h"

namespace client {

class NoticeDlg final : public BaseDlg {
 public:
  explicit NoticeDlg(std::string urlEncodedText) : encodedText_(std::move(urlEncodedText)) {}

 private:
  void onCreate() override;

  std::string encodedText_;
};

}  // namespace client
