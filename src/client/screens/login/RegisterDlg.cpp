/*
 * Checks the registration form on the client and asks the server for an account only when no fault
 * is found. The register button and submitting the repeated password both lead to Register(). The
 * form stays open after a fault or a refusal, and closes once the grant has been passed on.
 */
#include "client/screens/login/RegisterDlg.h"

#include "client/app/LocalDataUtil.h"
#include "client/ui/Toolkit.h"
#include "rules/Names.h"

namespace client {
namespace {

// In bytes.
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 12;

// The text key of the first thing that is wrong with the form; null when nothing is. The name is
// as the server would keep it, or nothing.
const char* FindFault(const std::optional<std::string>& name, const std::string& password,
                      const std::string& repeated) {
  // Presence comes first because the next test dereferences the name. Blank fields are reported
  // ahead of the length rule, which an empty password would break too.
  if (!name) return "name_unseen";
  if (name->empty() || password.empty() || repeated.empty()) return "a00046";
  const std::size_t length = password.size();
  // Both limits are allowed: 6 and 12 bytes pass, 5 and 13 give a00043.
  if (length < kShortestPassword || length > kLongestPassword) return "a00043";
  return password == repeated ? nullptr : "a00088";
}

}  // namespace

void RegisterDlg::onCreate() {
  bg = &LoadUI("RegisterDlg").Find("Image_bg");
  qz::BtnAddTouch(Find<Button>("Button_close"), [this] { close(); });
  qz::BtnAddTouch(
      Find<Button>("Button_register"), [this] { Register(); }, qz::ButtonEffectType::Long);
  auto& name = Find<EditBox>("Edit_name");
  name.OnEdit(qz::SayWhenFull(name));
  Find<EditBox>("Edit_repeat").OnEdit([this](EditEvent event) {
    if (event == EditEvent::Submitted) Register();
  });
}

void RegisterDlg::Register() {
  const std::optional<std::string> name = qz::TidyName(Find<EditBox>("Edit_name").GetText());
  const std::string password = Find<EditBox>("Edit_password").GetText();
  if (const char* fault = FindFault(name, password, Find<EditBox>("Edit_repeat").GetText())) {
    return qz::alert(qz::w(fault));
  }
  // A null fault implies that the name is present, so it can be dereferenced here.
  const LocalDataUtil::Account form{*name, password};

  g_LD->SetAccount(form);
  request_ =
      servlets::AddUser(form.userName, form.password, [this](const servlets::AccountGrant& grant) {
        // An empty id means no account was granted; the dialog stays up for another try.
        if (grant.id.empty()) return qz::alert(qz::w("a00048"), /*isError=*/true);
        onAccount_(grant);
        close();
      });
}

}  // namespace client
