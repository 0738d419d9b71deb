/*
 * Draws the box that the waiting screens share and runs its clock. onCreate fills in the mode and
 * the own player, and onEnter starts the clock and listens for the game going to the background. A
 * derived screen can then put a friend in the opponent's place or turn the box into an invitation.
 */
#include "client/screens/pvp/match/WaitingBox.h"

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "rules/Calendar.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr double kSearchLapSeconds = 1.6;
constexpr double kFullTurn = 360;

// An id that is not in the friend list stands in for the name.
std::string NameOf(const std::string& fid) {
  const FriendData* entry = g_User->GetFriendForId(fid);
  return entry ? entry->uname : fid;
}

void ShowPlayer(Node& panel, const std::string& name, int portraitId) {
  panel.Find<Label>("Text_name").SetText(name);
  panel.Find<Sprite>("Image_head").SetPicture(qz::GetPortrait(portraitId));
}

}  // namespace

void WaitingBox::onCreate() {
  LoadUI("BattleReadyLayer");
  Find<Label>("Text_mode").SetText(std::string(qz::GetRoomTypeStr(mode_)));
  ShowPlayer(Find("Panel_me"), g_User->GetNickname(), g_User->GetPortrait());
  // The two turns cancel out, so that the glass circles upright.
  Find("Node_search").Run(Forever(RotateBy(kSearchLapSeconds, kFullTurn)));
  Find("Image_search").Run(Forever(RotateBy(kSearchLapSeconds, -kFullTurn)));
}

void WaitingBox::onEnter() {
  BaseDlg::onEnter();
  // A closed box may still hold the listener, and must not act on it.
  Hold(GetDirector().OnBackground([this] {
    if (!IsClosed()) OnBackground();
  }));
  StartClock();
}

void WaitingBox::StartClock() {
  // The time lives inside the callback, so each call of StartClock counts from zero.
  EveryFrame([&clock = Find<Label>("Text_clock"), time = 0.0](double seconds) mutable {
    time += seconds;
    clock.SetText(qz::GetStrForTime(time));
  });
}

void WaitingBox::ShowFriend(const std::string& fid) {
  const FriendData* entry = g_User->GetFriendForId(fid);
  Find("Node_search").SetVisible(false);
  ShowPlayer(Find("Panel_other"), NameOf(fid), entry ? entry->image_id : 0);
}

void WaitingBox::ShowInvitation(const std::string& sentence, const std::string& fid) {
  constexpr std::string_view kGap = "%s";
  ShowFriend(fid);
  // "Play with %s now" has its gap at 10: the first ten characters come before the name, and the
  // text from 12 on comes after it. Without "%s" the whole sentence comes first, then the name,
  // and nothing more.
  const std::size_t gap = sentence.find(kGap);
  auto& line = Find<RichText>("Text_invitation");
  line.AddText(sentence.substr(0, gap), qz::LIGHT_BLUE).AddText(NameOf(fid), qz::GREEN);
  if (gap != std::string::npos) line.AddText(sentence.substr(gap + kGap.size()), qz::LIGHT_BLUE);
  Find<Label>("Text_loading").SetText(qz::w("a00135"));

  for (const char* name : {"Text_1", "Button_connect"}) Find(name).SetVisible(false);
  for (const char* name : {"Text_invitation", "Button_cancel", "Button_confirm"}) {
    Find(name).SetVisible(true);
  }
}

}  // namespace client
