// A tutorial step that shows a panel of pictures until the player dismisses it.
#pragma once

#include "client/guide/GuideStep.h"
#include "client/ui/BaseDlg.h"

namespace client {

class GuideTipsDlg final : public BaseDlg {
 public:
  explicit GuideTipsDlg(const GuideStep& step);

  // Ends the step, once.
  void close() override;

 private:
  void onCreate() override;
  void onEnter() override;

  // Each gives the tip's frame.
  Node& BuildPic(Node& panel);
  Node& BuildTitleAndPic(Node& panel);
  Node& BuildLayout(Node& panel);

  void AddLines(Node& frame) const;
  void WireButton(Node& frame);
  void AddTitle();

  step::Tips tips_;
  double delay_;
};

}  // namespace client
