#include "client/screens/login/RegisterDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

// In bytes.
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 12;

// The text key of the first thing that is wrong with the form; null when nothing is.
const char* FindFault(const LocalDataUtil::Account& form, const std::string& repeated) {
  if (form.userName.empty() || form.password.empty() || repeated.empty()) return "a00046";
  const std::size_t length = form.password.size();
  if (length < kShortestPassword || length > kLongestPassword) return "a00043";
  return form.password == repeated ? nullptr : "a00088";
}

}  // namespace

void RegisterDlg::onCreate() {
  bg = &LoadUI("RegisterDlg").Find("Image_bg");
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  qz::BtnAddTouch(
      Find<Button>("Button_register"), [this] { Register(); }, qz::ButtonEffectType::Long);
  Find<EditBox>("Edit_repeat").OnEdit([this](EditEvent event) {
    if (event == EditEvent::Submitted) Register();
  });
}

void RegisterDlg::Register() {
  const LocalDataUtil::Account form{Find<EditBox>("Edit_name").GetText(),
                                    Find<EditBox>("Edit_password").GetText()};
  if (const char* fault = FindFault(form, Find<EditBox>("Edit_repeat").GetText())) {
    return qz::alert(qz::w(fault), /*isError=*/true);
  }

  g_LD->SetAccount(form);
  request_ =
      servlets::AddUser(form.userName, form.password, [this](const servlets::AccountGrant& grant) {
        if (grant.id.empty()) return qz::alert(qz::w("a00048"), /*isError=*/true);
        onAccount_(grant);
        close();
      });
}

}  // namespace client
