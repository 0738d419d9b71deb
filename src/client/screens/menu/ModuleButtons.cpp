#include "client/screens/menu/ModuleButtons.h"

#include "client/net/NetManager.h"
#include "client/player/ActivityDataManager.h"
#include "client/player/CheckUtils.h"
#include "client/player/UserDataManager.h"
#include "client/ui/CommonTopBar.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

// The portrait's point stands further in than the other buttons' points.
constexpr Vec2 kHeadRedPointPlace{0.85, 0.85};

bool IsShowing(qz::UIModule id) { return g_MC->IsModuleShowing(id); }

template <class Request>
void OpenOnTap(Widget& button, Request request) {
  qz::BtnAddTouch(button, [request] { g_MC->OpenModule(request); });
}

}  // namespace

// The points stand from the first frame, so that the menu never shows less than it knows.
ModuleButtons::ModuleButtons(Node& layout) : layout_(layout) {
  ShowRedPoints();
  AddCustomEvent<qz::UPDATE_FRIEND>([this](const qz::UPDATE_FRIEND& event) {
    if (active_) Mark("Button_friend", event.RP);
  });
}

void ModuleButtons::Activate() {
  active_ = true;
  WireButtons();
  ShowRedPoints();
  // The tasks' point needs the day's list, which a new login has not fetched yet.
  if (!g_User->DidInitTask()) g_Net->Send<qz::RequestID::GetTaskList>(TaskListCall{});
  AddCustomEvent<qz::MAIL_UPDATE>([this] { MarkMail(); });
  AddCustomEvent<qz::TASK_UPDATE>([this] { MarkTasks(); });
  // A claim changes what waits without a new list: the point is weighed again once back.
  AddCustomEvent<qz::ON_All_DLG_CLOSE>([this] { MarkTasks(); });
  AddCustomEvent<qz::RECEIVED_CHAT>([this](const auto& event) { MarkChat(event.unread); });
}

template <class Request>
void ModuleButtons::Route(std::string_view button) {
  qz::BtnAddTouch(layout_.Find<Button>(button), [] {
    qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::MainMenu});
    g_MC->OpenModule(Request{});
  });
}

void ModuleButtons::WireButtons() {
  Route<screen::Mission>("Button_mission");
  Route<screen::Mail>("Button_mail");
  Route<screen::Activity>("Button_act");
  Route<screen::Friend>("Button_friend");
  Route<screen::Task>("Button_task");
  Route<screen::Setting>("Button_setting");
  Route<screen::Strengthen>("Button_1");
  Route<screen::Unit>("Button_2");
  Route<screen::Rank>("Button_3");
  Route<screen::Video>("Button_4");
  Route<screen::Store>("Button_5");
  Route<screen::Dungeon>("Button_6");
  Route<screen::ChatDlg>("Button_chat");

  OpenOnTap(layout_.Find<Button>("Button_head"), screen::RoleDetails{});
  OpenOnTap(layout_.Find<Button>("Button_gold"), screen::StoreDiamonds{qz::BuyType::Gold});
  OpenOnTap(layout_.Find<Button>("Button_strength"), screen::StoreDiamonds{qz::BuyType::WarGold});
}

void ModuleButtons::ShowRedPoints() {
  MarkMail();
  if (!IsShowing(qz::UIModule::Activity) && !ActivityDataManager::GetInstance().CheckRP().empty()) {
    Mark("Button_act", true);
  }
  Mark("Button_task", qz::CheckUpTaskHighlight());
  Mark("Button_friend", g_User->HasFriendNews());
  Mark("Button_1", qz::CheckUpHeroAndSkillHighlight());
  Mark("Button_2", qz::CheckUpUnitHighlight());
  qz::ShowRP(layout_.Find("Button_head"), qz::CheckUpMainMenuHeadHighlight(), kHeadRedPointPlace);
  if (g_User->IsNewChat()) MarkChat(true);
}

void ModuleButtons::Mark(std::string_view button, bool show) {
  qz::ShowRP(layout_.Find(button), show);
}

// Only a tap takes it away again.
void ModuleButtons::MarkMail() {
  if (!IsShowing(qz::UIModule::Mail) && g_User->HasNewMail()) Mark("Button_mail", true);
}

void ModuleButtons::MarkTasks() {
  if (IsShowing(qz::UIModule::Task)) return;
  const auto rewardWaits = [](const auto& entry) {
    return entry.second.receive == qz::TaskState::Receiveing;
  };
  Mark("Button_task", std::ranges::any_of(g_User->GetTaskData(), rewardWaits));
}

void ModuleButtons::MarkChat(bool unread) { MarkChatButton(layout_.Find("Button_chat"), unread); }

}  // namespace client
