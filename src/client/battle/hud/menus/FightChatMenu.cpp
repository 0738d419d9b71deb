/*
 * Slides a chat panel in beside the chat button and turns a tapped face, a tapped phrase or a
 * typed line into a chat command. All three ways meet in Send, which checks the wait between
 * items, issues the command and closes the panel. The wait is counted in lock-step turns from
 * seat.lastChatTurn, which lives outside the menu, so closing and reopening the panel does not
 * shorten it.
 */
#include "client/battle/hud/menus/FightChatMenu.h"

#include "client/battle/hud/command/OwnSeat.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kFaces = 4;
constexpr int kQuietTurns = 20;  // after each chat item
constexpr double kFacesOnlyHeight = 140;
constexpr Vec2 kSlideIn{-300, 0};
constexpr Vec2 kSlideOut{400, 0};
constexpr double kSlideSeconds = 0.5;

// The comparison is strict: after an item at turn 100, turn 120 is still refused and turn 121 is
// the first allowed.
bool MayChatNow() {
  return qz::gdMng->turns.GetLockStepTurnID() - qz::gdMng->seat.lastChatTurn > kQuietTurns;
}

}  // namespace

// Subtracting kSlideIn puts the panel 300 to the right of the button's point, and the slide in
// onEnter then brings it back to that point.
FightChatMenu::FightChatMenu(Kind kind, Vec2 buttonPos)
    : bg_(AddAt<Node>(buttonPos - kSlideIn)), chatDlg_(bg_.AddChild(LoadLayout("FightChatMenu"))) {
  bg_.SetScale(qz::GetAutoScale());
  AddFaces();
  if (kind == Kind::Team) {
    AddPhrases();
    qz::BtnAddTouch(Find<Button>("Button_send"), [this] { OnSendBtnClicked(); });
  } else {
    Find("Node_team").SetVisible(false);
    chatDlg_.SetSize({chatDlg_.GetWidth(), kFacesOnlyHeight});
  }
  SetTouchListener({.ended = [this](const Touch&) {
    if (bActionOver_) Disapear();
  }});
}

void FightChatMenu::onEnter() {
  bg_.Run(Sequence(Ease(MoveBy(kSlideSeconds, kSlideIn), ease::ElasticOut),
                   Call([this] { bActionOver_ = true; })));
}

void FightChatMenu::AddFaces() {
  for (int number = 1; number <= kFaces; ++number) {
    Button& button = Find<Button>(fmt::format("Button_face{}", number));
    const auto* face = qz::Tables().common.GetFightChatInfo(qz::ChatType::Face, number);
    button.SetVisible(face != nullptr);
    if (face) button.SetPicture(qz::Png(face->file));
    qz::BtnAddTouch(button, [this, number] { Send({.type = qz::ChatType::Face, .id = number}); });
  }
}

void FightChatMenu::AddPhrases() {
  ListView& list = Find<ListView>("ListView");
  const Node& model = Find("Item");
  for (const auto& phrase : qz::Tables().common.GetFightChatInfo(qz::ChatType::Phrase)) {
    list.PushItem(CloneLayout(model)).Find<Label>("Text_phrase").SetText(phrase.file);
  }
  // Rows count from 0 and ids from 1, so the table must give the phrases in id order without gaps
  // for a tap to send the phrase it shows.
  list.OnItemTap([this](int index) { Send({.type = qz::ChatType::Phrase, .id = index + 1}); });
}

void FightChatMenu::OnSendBtnClicked() {
  const std::string line = Find<EditBox>("Edit_line").GetText();
  Send({.type = qz::ChatType::Phrase, .text = qz::Tables().words.ReplaceSensitive(line)});
}

void FightChatMenu::Send(const qz::command::Chat& chat) {
  if (closing_) return;
  if (!MayChatNow()) return qz::alert(qz::w("hud_chat_too_often"));
  if (chat.id == 0 && chat.text.empty()) return;
  // The wait starts anew only if the command was issued, but the panel closes either way.
  if (own::Issue(chat)) qz::gdMng->seat.lastChatTurn = qz::gdMng->turns.GetLockStepTurnID();
  Disapear();
}

void FightChatMenu::Disapear() {
  // Only the first call starts the slide out, and Send refuses further items while it runs.
  if (std::exchange(closing_, true)) return;
  Run(Sequence(
      Parallel(Ease(MoveBy(kSlideSeconds, kSlideOut), ease::ElasticOut), FadeOut(kSlideSeconds)),
      RemoveSelf()));
}

}  // namespace client
