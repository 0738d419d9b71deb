/*
 * Builds a message box in code rather than from a layout: the constructor makes the background,
 * then the texts and the buttons, both placed by its measured size. A tapped button runs its
 * action and removes the box. A box made to pause stops the running scene and the sound as it
 * enters and undoes both in onExit, so the pause ends with the box and not with a button.
 */
#include "client/ui/popups/MessageBoxDlg.h"

#include "client/ui/GameSceneBase.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kTopMargin = 20;
constexpr double kSideMargin = 40;
constexpr double kContentGap = 50;
constexpr double kButtonsTop = 110;
constexpr std::size_t kMaxButtons = 2;

}  // namespace

MessageBoxDlg::MessageBoxDlg(MessageBoxOptions options) : pause_(options.pause) {
  // Laid in the design box like a loaded layout, so that over another dialog it takes its place
  // by the same rule.
  auto root = Make<Widget>(qz::kDesignSize);
  bg = &qz::AddRelaPos(*root, qz::newScale9Sprite("UI/scale9/yijitankuang2.png", options.size));
  AddTexts(options);
  AddButtons(std::move(options.buttons));
  HoldUI(std::move(root));
  if (options.noModal) CloseOnTouchOutside(*bg);
}

MessageBoxDlg& MessageBoxDlg::Show(MessageBoxOptions options) {
  return qz::popView(Make<MessageBoxDlg>(std::move(options)), qz::ZORDER::Disconnect);
}

MessageBoxDlg& MessageBoxDlg::Tell(std::string text, std::function<void()> onConfirm, bool pause) {
  return Show({.size = kUsualSize,
               .content = std::move(text),
               .buttons = {{qz::w("a00004"), std::move(onConfirm)}},
               .pause = pause});
}

void MessageBoxDlg::BelongTo(Node& owner) {
  // The box may be answered before the owner leaves, hence a NodeRef rather than a bare pointer.
  owner.Hold(Token([box = NodeRef<>(*this)] { box.Remove(); }));
}

void MessageBoxDlg::AddTexts(MessageBoxOptions& options) {
  const double centre = bg->GetWidth() / 2;
  double top = bg->GetHeight() - kTopMargin;
  if (!options.title.empty()) {
    auto& title = bg->AddChild(qz::CreateLabel(options.title, qz::LIGHT_BLUE));
    title.SetName("Text_title").SetAnchor(anchor::kTop).SetPosition(centre, top);
    top -= title.GetHeight();
  }

  Owned<Node> content = std::move(options.contentNode);
  // A text is wrapped inside the side margins: in a box 454 wide it gets 454 - 2 * 40 = 374.
  if (!content) {
    content = qz::CreateLabel2({.str = options.content,
                                .align = HAlign::Center,
                                .dimen = {bg->GetWidth() - 2 * kSideMargin, 0}});
  }
  bg->AddChild(std::move(content)).SetAnchor(anchor::kTop).SetPosition(centre, top - kContentGap);
}

// Buttons past the second are dropped, and an empty list leaves the box without one.
void MessageBoxDlg::AddButtons(std::vector<MessageBoxButton> buttons) {
  const std::size_t count = std::min(buttons.size(), kMaxButtons);
  for (std::size_t index = 0; index < count; ++index) {
    const bool first = index == 0;
    auto& button =
        bg->AddChild(qz::CreateBtn(first ? qz::BtnType::GreenShort : qz::BtnType::BlueShort));
    button.SetName(first ? "Button_first" : "Button_second").SetAnchor(anchor::kTop);
    // Each button is centred in an equal share of the width: at 454 wide, two stand at 113.5 and
    // 340.5, a single one at 227.
    button.SetPosition(bg->GetWidth() * (index + 0.5) / count, kButtonsTop);
    if (!buttons[index].text.empty()) qz::BtnSetTitle(button, buttons[index].text);

    // Not BtnAddTouch: a box must be answerable while the tutorial has switched input off.
    button.OnTap([this, action = std::move(buttons[index].callFunc)] {
      if (action) action();
      RemoveFromParent();
      // Comes after the removal, as a pausing box holds all sound until its onExit.
      G_SoundUtil->PlaySound(sound::kButton);
    });
  }
}

void MessageBoxDlg::onEnter() {
  BaseDlg::onEnter();
  if (!pause_) return;
  // Remembered so that onExit resumes the scene paused here, even if another is running by then.
  pausedScene_ = GameSceneBase::GetRunning();
  if (pausedScene_) pausedScene_->SetPause(true);
  G_SoundUtil->Pause();
}

void MessageBoxDlg::onExit() {
  if (!pause_) return;
  if (pausedScene_) pausedScene_->SetPause(false);
  G_SoundUtil->Resume();
}

}  // namespace client
