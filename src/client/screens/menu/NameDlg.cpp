/*
 * Puts a name to the server and stays open until the reply accepts it, unless the player leaves or
 * lacks the diamonds. haveName_ splits the two uses: with a name already there, the dialog shows a
 * price and can be closed; without one, it starts the guide's name group. Confirm sends the tidied
 * text, and the handler registered in onEnter hands the accepted name to OnAccepted, which stores
 * it and closes.
 */
#include "client/screens/menu/NameDlg.h"

#include "client/app/PlatformUtils.h"
#include "client/guide/GuideManager.h"
#include "client/net/NetManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/UserProto.pb.h"
#include "rules/GameTables.h"
#include "rules/Names.h"
#include "rules/Text.h"

namespace client {
namespace {

constexpr qz::ItemAmount kRenamePrice{qz::ItemID::Diamond, qz::kRenameDiamonds};

std::string DrawName() {
  const auto draw = [](int count) { return qz::MenuRandom(1, count); };
  return qz::Tables().commanders.GetRandomName(draw, qz::Rules().NAME_MAX_LEN);
}

// What to tell the player about a name, as the server keeps it, that will not do.
std::optional<std::string> FindFault(const std::optional<std::string>& name) {
  const int limit = qz::Rules().NAME_MAX_LEN;
  // This test comes first because the later ones read through the optional; no name and an empty
  // name get different messages.
  if (!name) return qz::w("name_unseen");
  if (name->empty()) return qz::w("a00055");
  // The limit itself still passes: with a limit of 8, eight characters do and nine do not.
  if (qz::CountCharacters(*name) > limit) return qz::w("a00259", limit);
  if (qz::Tables().words.CheckSensitive(*name)) return qz::w("a00056");
  return std::nullopt;
}

}  // namespace

NameDlg::NameDlg() : BaseDlg(qz::UIModule::Name), haveName_(g_User->HasNickname()) {}

void NameDlg::onCreate() {
  LoadUI("NameDlg");
  if (haveName_) {
    ShowPrice();
    CloseOnTouchOutside(Find("Image_bg"));
    auto& closeButton = Find<Button>("Button_close");
    closeButton.SetVisible(true);
    qz::BtnAddTouch(closeButton, [this] { close(); });
  }
  qz::BtnAddTouch(Find<Button>("Button_dice"),
                  [this] { Find<EditBox>("Edit_name").SetText(DrawName()); });
  qz::BtnAddTouch(
      Find<Button>("Button_1"), [this] { Confirm(); }, qz::ButtonEffectType::Short);
}

void NameDlg::onEnter() {
  BaseDlg::onEnter();
  Hold(g_Net->Register<qz::RequestID::ChangeName>(
      [this](const war::ChangeNameResponse& reply, const war::ChangeNameRequest* sent) {
        if (!qz::IsSuccess(reply.state())) return qz::alert(qz::w("a00057"));
        // The name is taken from the request that was sent; without one, nothing is stored and the
        // dialog stays open.
        if (sent) OnAccepted(sent->name());
      }));
  if (!haveName_) GuideManager::H_StartGuideGroup(guide::kNameGroup);
  qz::SeedMenuRandom();
}

void NameDlg::close() {
  // A second close would otherwise dispatch CHECK_FIRST_ENTER again.
  if (IsClosed()) return;
  BaseDlg::close();
  qz::dispatchEvent(qz::CHECK_FIRST_ENTER{});
}

void NameDlg::ShowPrice() {
  Find("Text_welcome").SetVisible(false);
  Find<RichText>("Text_price")
      .AddText("是否花费")
      .AddText("钻石", qz::BLUE)
      .AddText(fmt::format("x{}", kRenamePrice.num), qz::YELLOW)
      .AddText("重新取名？");
}

void NameDlg::Confirm() {
  const std::optional<std::string> name = qz::TidyName(Find<EditBox>("Edit_name").GetText());
  if (const auto fault = FindFault(name)) return qz::alert(*fault);
  // Only a renaming is paid for, so a first name skips this check.
  if (haveName_ && !g_User->CanAfford(kRenamePrice)) {
    qz::alertErrorMsg(qz::ErrorCode::DIAMOND_NOT_ENOUGH);
    return close();
  }
  war::ChangeNameRequest request;
  request.set_name(*name);
  g_Net->Send<qz::RequestID::ChangeName>(request);
}

void NameDlg::OnAccepted(const std::string& name) {
  g_User->UpdateNickname(name);
  pu->SubmitData();
  close();
}

}  // namespace client
