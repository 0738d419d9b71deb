/*
 * Sets up two switches that act on the shared SoundUtil, and an action button whose caption and
 * handler come from InitBtn. A derived dialog can override InitBtn and keep the rest.
 */
#include "client/screens/menu/SettingDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/net/NetManager.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

void ShowSwitch(Button& button, bool on) {
  button.SetPictures(on ? "UI/button/on_button.png" : "UI/button/off_button.png");
}

void WireSwitch(Button& button, bool (SoundUtil::*isOn)() const, void (SoundUtil::*turn)(bool)) {
  SoundUtil& sound = SoundUtil::GetInstance();
  ShowSwitch(button, (sound.*isOn)());
  // The state is read again at each tap, so the switch turns what SoundUtil holds then, not what
  // the picture showed when it was wired.
  qz::BtnAddTouch(button, [&button, &sound, isOn, turn] {
    const bool on = !(sound.*isOn)();
    ShowSwitch(button, on);
    (sound.*turn)(on);
  });
}

void LogOut() {
  g_LD->ClearWXUId();
  g_Net->Close();
  GameControl::Logout();
}

}  // namespace

void SettingDlg::onCreate() {
  bg = &LoadUI("SettingDlg").Find("Image_bg");
  WireSwitch(Find<Button>("Button_sound"), &SoundUtil::IsSoundOn, &SoundUtil::SwitchSound);
  WireSwitch(Find<Button>("Button_music"), &SoundUtil::IsMusicOn, &SoundUtil::SwitchMusic);
  InitBtn(Find<Button>("Button_action"));
  CloseOnTouchOutside(*bg);
}

void SettingDlg::InitBtn(Button& button) {
  button.SetTitle(qz::w("a00223"));
  qz::BtnAddTouch(button, LogOut);
}

}  // namespace client
