/*
 * Fills the form from the saved account, and on the button or on submitting the password saves the
 * entries and sends them. A successful grant goes to onAccount_, which the registration dialog is
 * given as well, so both ways end in the same callback.
 */
#include "client/screens/login/LoginDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/app/PlatformUtils.h"
#include "client/screens/login/RegisterDlg.h"
#include "client/ui/Toolkit.h"
#include "rules/Names.h"

namespace client {

LoginDlg::LoginDlg(servlets::AccountCallback onAccount, std::function<void()> onNativeLogin)
    : onAccount_(std::move(onAccount)) {
  qz::SetAutoScale(AddChild(LoadLayout("LoginDlg")));

  const LocalDataUtil::Account form = g_LD->GetAccount();
  auto& name = Find<EditBox>("Edit_name").SetText(form.userName);
  name.OnEdit(qz::SayWhenFull(name));
  Find<EditBox>("Edit_password").SetText(form.password).OnEdit([this](EditEvent event) {
    if (event == EditEvent::Submitted) LogIn();
  });

  qz::BtnAddTouch(
      Find<Button>("Button_login"), [this] { LogIn(); }, qz::ButtonEffectType::Short);
  qz::BtnAddTouch(
      Find<Button>("Button_regist"), [this] { qz::popView(Make<RegisterDlg>(onAccount_)); },
      qz::ButtonEffectType::Short);
  Find("Panel_other").SetVisible(pu->isWXAppInstalled());
  qz::BtnAddTouch(Find<Button>("Button_wx"), std::move(onNativeLogin));
}

// The name goes as the server keeps it; one it cannot tidy goes as typed, and is not found.
void LoginDlg::LogIn() {
  const std::string typed = Find<EditBox>("Edit_name").GetText();
  const LocalDataUtil::Account form{qz::TidyName(typed).value_or(typed),
                                    Find<EditBox>("Edit_password").GetText()};
  // Nothing is saved or sent while either field is empty.
  if (form.userName.empty() || form.password.empty()) return qz::alert(qz::w("a00046"));

  // Saved before the answer is known, so the form comes back with these entries even if the login
  // fails.
  g_LD->SetAccount(form);
  request_ =
      servlets::LogIn(form.userName, form.password, [this](const servlets::AccountGrant& grant) {
        // A grant without an id is a failed login. The callback is not called then, and the form
        // stays for another try.
        if (grant.id.empty()) return qz::alert(qz::w("a00048"), /*isError=*/true);
        onAccount_(grant);
      });
}

}  // namespace client
