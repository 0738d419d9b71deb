/*
 * Shows the month's rewards as a grid of cards and signs the player in, for today or for a missed
 * day, with the same request. Entering registers the reply handlers and then asks for the reward
 * list, whose arrival fills rewards_ and draws the page. The state of the buttons and the handling
 * of taps rest on the same two checks, so what is enabled and what is sent follow one rule.
 */
#include "client/screens/activity/signin/MonthSignInActivity.h"

#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/activity/Sentence.h"
#include "client/screens/activity/signin/SignInCell.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "protocol/pb/UserProto.pb.h"

namespace client {
namespace {

using qz::ErrorCode;
using qz::RequestID;

constexpr const char* kSignButton = "Button_sign_1";
constexpr const char* kResignButton = "Button_resign_3";
constexpr int kCellsPerRow = 5;
constexpr Size kRowSize{580, 105 + 5};
constexpr double kFirstCell = 10;
constexpr double kCellPitch = 115;

int GetCount() { return g_User->GetSignInDay(SignIn::Month); }

ErrorCode CheckCanSignIn() {
  return g_User->CanSignIn(SignIn::Month) ? ErrorCode::SUCCESS : ErrorCode::RECEIVED_ALREADY;
}

// A missed day can be made up only after today's sign-in and with a chance left. The count is then
// compared with the day of the month: on the 10th with 7 sign-ins, 10 <= 7 is false and the
// request may go; with 10 there is no gap to fill.
ErrorCode CheckCanResign() {
  if (g_User->CanSignIn(SignIn::Month)) return ErrorCode::NOT_SIGNIN;
  if (g_User->GetResignDay() <= 0) return ErrorCode::CHANCE_NOT_ENOUGH;
  const int dayOfMonth = qz::TimeToServerDate(g_User->GetServerTime()).day;
  return dayOfMonth <= GetCount() ? ErrorCode::RECEIVED_ALREADY : ErrorCode::SUCCESS;
}

// One request serves for today and for a missed day. False when the check has refused it.
bool SendSignIn(ErrorCode check) {
  if (!CheckSuccess(qz::ToInt(check))) return false;
  g_Net->Send<RequestID::MonthSignIn>();
  return true;
}

}  // namespace

MonthSignInActivity::MonthSignInActivity() : ActivityPage("MonthSignIn") {
  auto& sign = Find<Button>(kSignButton);
  const auto signToday = [&sign] {
    // Disabled only once a request has gone, so that a second tap can't send another before the
    // reply.
    if (SendSignIn(CheckCanSignIn())) sign.SetEnabled(false);
  };
  qz::BtnAddTouch(sign, signToday, qz::ButtonEffectType::Short);
  qz::BtnAddTouch(
      Find<Button>(kResignButton), [] { SendSignIn(CheckCanResign()); },
      qz::ButtonEffectType::Short);
}

void MonthSignInActivity::onEnter() {
  Hold(g_Net->Register<RequestID::GetMonthSignList>([this](const war::GetSignMonthResponse& reply) {
    // The list is asked for again on each rejoin, so without this the cards would double.
    rewards_.clear();
    // A malformed entry leaves its card blank, so that the others keep their places.
    for (const std::string& text : reply.item()) rewards_.push_back(qz::ParseFirstItem(text));
    Refresh();
  }));
  Hold(g_Net->Register<RequestID::MonthSignIn>([this](const war::SignMonthResponse& reply) {
    if (qz::IsSuccess(reply.state())) {
      OnSignedIn();
    } else {
      qz::alert(qz::w("a00150"), /*isError=*/true);
    }
  }));
  // The rejoin tells what became of a sign-in whose answer went down with the link.
  AddCustomEvent<qz::JOIN_GAME>([this] {
    Find<Button>(kSignButton).SetEnabled(true);
    g_Net->Send<RequestID::GetMonthSignList>();
  });
  g_Net->Send<RequestID::GetMonthSignList>();
}

void MonthSignInActivity::OnSignedIn() {
  g_User->UpdateSignInDay(SignIn::Month);
  g_User->UpdateSignInTime(SignIn::Month);
  Refresh();
  if (const qz::ItemAmount* reward = qz::AtPosition(rewards_, GetCount())) {
    InformationManager::GetInstance().ShowInfoDlg(ItemReward{{*reward}});
  }
}

void MonthSignInActivity::Refresh() {
  const auto showNumber = [this](const char* line, const std::string& text, int number) {
    // Refresh runs repeatedly and AddSentence only appends, so the old line is cleared first.
    AddSentence(Find<RichText>(line).Clear(), text, std::to_string(number), qz::GREEN,
                qz::LIGHT_BLUE);
  };
  showNumber("Text_1", qz::w("a00193"), GetCount());
  showNumber("Text_2", qz::w("a00203"), g_User->GetResignDay());
  ShowButtons();
  ShowGrid();
}

void MonthSignInActivity::ShowButtons() {
  const bool canSignIn = CheckCanSignIn() == ErrorCode::SUCCESS;
  auto& sign = Find<Button>(kSignButton);
  sign.SetTitle(qz::w(canSignIn ? "a00147" : "a00149"));
  qz::EnableButton(sign, canSignIn);
  qz::EnableButton(Find<Button>(kResignButton), CheckCanResign() == ErrorCode::SUCCESS);
}

void MonthSignInActivity::ShowGrid() {
  auto& grid = Find<ListView>("List_days");
  grid.RemoveAllItems();
  Node* row = nullptr;
  for (int number = 1; const qz::ItemAmount& reward : rewards_) {
    // Card 7 gets place 6 % 5 = 1 in the second row, at x = 10 + 115 * 1 = 125; place 0 starts a
    // new row.
    const int place = (number - 1) % kCellsPerRow;
    if (place == 0) row = &grid.PushItem(Make<Widget>(kRowSize));
    auto& cell = static_cast<Sprite&>(row->AddChild(LoadLayout("MonthSignInItem")));
    cell.SetPosition({kFirstCell + kCellPitch * place, 0});
    cell.Find<Label>("Text_day").SetNumber(number);
    ShowSignInCell(cell, reward, number++ <= GetCount());
  }
  // After 7 sign-ins, row index 7 / 5 = 1 holds the next card. A full month of 30 gives 6, past
  // the last of its 6 rows, so the index is held at 5.
  const int nextRow = std::min(GetCount() / kCellsPerRow, grid.GetItemCount() - 1);
  if (const Node* next = grid.GetItem(nextRow)) grid.Reveal(*next);
}

}  // namespace client
