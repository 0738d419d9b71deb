// The base of every screen and of most pop-ups: a layer as large as the scene over a mask, with its
// layout, perhaps the common top bar, the enter and exit animations, the back key and the
// tutorial's hook. ItemDetailDlg is a short example.
#pragma once

#include <optional>
#include <string_view>

#include "client/app/EventDispatcher.h"
#include "client/app/NodePath.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Widget.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class CommonTopBar;
class MaskLayer;

class BaseDlg : public Listening<Layer> {
 public:
  // What lies behind: the dimmed screen below, or the common background picture.
  enum class Backdrop { Dim, Picture };
  enum class TopBar { No, Yes };

  // A dialog that the router does not open has no id.
  explicit BaseDlg(std::optional<qz::UIModule> id = {}, Backdrop backdrop = Backdrop::Dim);

  // Reports to the router at once and leaves the screen a moment later; once only.
  virtual void close();
  bool IsClosed() const { return closed_; }
  // The exit animation, then close: what the back button does.
  virtual void PlayExitAni();

  void SetGuidePath(NodePath path) { guidePath_ = std::move(path); }

  const std::optional<qz::UIModule> uiId;

 protected:
  // Overrides call the base first.
  void onEnter() override;
  // The back key.
  virtual void OnReturnPressed() { close(); }
  virtual void PrepareEnterAni() {}
  virtual void PlayEnterAni();
  // The enter animation has ended.
  virtual void DidEnter() {}
  virtual void PlayTopBarAni() {}
  // With the top bar: the player's items have changed. Overrides call the base first.
  virtual void OnItemUpdate();
  // With the top bar: a chat message has arrived, or the messages were read.
  virtual void SendReceivedChatRequest(bool unread);
  // Offers the dialog to the tutorial's current step.
  virtual void CheckGuide();
  // Wires a button to the exit animation.
  virtual void setCloseBtn(Widget& button);
  // Centres the picture in "Image_title", or else puts it at the top of "Image_bg".
  virtual void SetTitle(std::string_view picture);

  // Loads the layout as `uiRoot` and pins its 1136 x 640 box to the screen. The top bar takes 70
  // design pixels off the height in which that box is placed. A title ("Image_title", or a ribbon)
  // that lies where toasts pass, or on the title of a dialog beneath, moves the box down clear of
  // them, or makes it a little smaller to fit below them, or else, over no other dialog, up to
  // stand above the toasts, as it opens and on a change of the window's shape; it never moves
  // while it shows (TakePlace). Call it from onCreate.
  Widget& LoadUI(std::string_view layout,
                 qz::UIPosHorizontal horizontal = qz::UIPosHorizontal::Center,
                 qz::UIPosVertical vertical = qz::UIPosVertical::Center,
                 TopBar topBar = TopBar::No);
  // Holds a layout built in code, of the design box's size, as LoadUI holds a loaded one. A title
  // of words is named "Text_title".
  Widget& HoldUI(Owned<Widget> root, qz::UIPosHorizontal horizontal = qz::UIPosHorizontal::Center,
                 qz::UIPosVertical vertical = qz::UIPosVertical::Center,
                 TopBar topBar = TopBar::No);
  void AddCommonBar();
  void setAutoScale(Node& node, qz::UIPosHorizontal horizontal, qz::UIPosVertical vertical);
  void SetBg(std::string_view picture);

  // Closes the dialog on a touch that begins outside the panel.
  void CloseOnTouchOutside(Node& panel);
  // Blocks all input, unseen, while an animation must not be interrupted.
  void CreateForgroundMask();
  void RemoveForgroundMask() { foregroundMask_.Remove(); }
  // Points a finger at the node that the guide path leads to.
  void CheckGuideNode();

  MaskLayer& maskLayer;
  Widget* uiRoot = nullptr;
  Node* bg = nullptr;  // the panel that pops on entering, if the subclass names one
  CommonTopBar* topBar = nullptr;

 private:
  // Where the auto scale lays the layout for the screen's shape.
  struct Laid {
    Vec2 position;
    double scaleX = 1;
    double scaleY = 1;
  };
  // The one rule of a dialog's place, from where it is laid.
  void TakePlace();
  const Node* FindTitle() const;
  std::vector<Rect> FindTitlesBeneath() const;
  double FindBarBeneath() const;
  static std::optional<double> FindCeiling(Rect title, const std::vector<Rect>& boxes);
  bool StandBelow(const Node& title, double ceiling);
  bool ShrinkBelow(const Node& title, double ceiling);
  bool StandAbove(const Node& title, double floor);
  void FadeInLayout();
  void PopPanel();
  void PassTouchesOn();

  Backdrop backdrop_;
  NodePath guidePath_;
  Laid laid_;
  NodeRef<> foregroundMask_;
  bool closed_ = false;
};

}  // namespace client
