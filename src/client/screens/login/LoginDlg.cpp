#include "client/screens/login/LoginDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/app/PlatformUtils.h"
#include "client/screens/login/RegisterDlg.h"
#include "client/ui/Toolkit.h"

namespace client {

LoginDlg::LoginDlg(servlets::AccountCallback onAccount, std::function<void()> onNativeLogin)
    : onAccount_(std::move(onAccount)) {
  qz::SetAutoScale(AddChild(LoadLayout("LoginDlg")));

  const LocalDataUtil::Account form = g_LD->GetAccount();
  Find<EditBox>("Edit_name").SetText(form.userName);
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

void LoginDlg::LogIn() {
  const LocalDataUtil::Account form{Find<EditBox>("Edit_name").GetText(),
                                    Find<EditBox>("Edit_password").GetText()};
  if (form.userName.empty() || form.password.empty()) return qz::alert(qz::w("a00046"), /*isError=*/true);

  g_LD->SetAccount(form);
  request_ =
      servlets::LogIn(form.userName, form.password, [this](const servlets::AccountGrant& grant) {
        if (grant.id.empty()) return qz::alert(qz::w("a00048"), /*isError=*/true);
        onAccount_(grant);
      });
}

}  // namespace client
