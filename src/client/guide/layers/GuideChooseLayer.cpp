/*
 * Each of three buttons asks for confirmation before its mode is stored. The new and mid modes
 * then leave at once, while the old mode first reports a lesson to the server and leaves on the
 * answer. Both ways end in Leave, which hands control back to the guide.
 */
#include "client/guide/layers/GuideChooseLayer.h"

#include "battle/setup/GuideBattleSetup.h"
#include "client/net/NetManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/MessageBoxDlg.h"
#include "protocol/pb/TaskProto.pb.h"

namespace client {

void GuideChooseLayer::onCreate() {
  LoadUI("GuideChooseLayer");
  Offer("Button_new", GuideMode::NewPlayer, qz::w("gu1043"));
  Offer("Button_mid", GuideMode::MidPlayer, qz::w("gu1044"));
  Offer("Button_old", GuideMode::OldPlayer, qz::w("gu1045"));
}

void GuideChooseLayer::onEnter() {
  BaseDlg::onEnter();
  GuideManager::H_StartGuideGroup(guide::kChoiceGroup);
}

void GuideChooseLayer::Offer(std::string_view button, GuideMode mode, std::string question) {
  // The closure owns its question, since taps come after Offer has returned. The box's second
  // button has no action, so declining chooses nothing.
  const auto ask = [this, mode, question = std::move(question)] {
    MessageBoxDlg::Show(
        {.size = MessageBoxDlg::kUsualSize,
         .content = question,
         .buttons = {{qz::w("a00004"), [this, mode] { Choose(mode); }}, {qz::w("a00005")}}})
        .BelongTo(*this);
  };
  qz::BtnAddTouch(Find<Button>(button), ask, qz::ButtonEffectType::Short);
}

void GuideChooseLayer::Choose(GuideMode mode) {
  // Set before either way out, so the mode is in place when Leave calls CheckForceGuide.
  g_Guide->SetGuideMode(mode);
  if (mode == GuideMode::OldPlayer) {
    SkipTraining();
  } else {
    Leave();
  }
}

void GuideChooseLayer::SkipTraining() {
  // Registered before the request goes out, so the handler is waiting when the answer comes.
  answer_ = g_Net->Register<qz::RequestID::GuideUpdate>([this] {
    g_Net->Send<qz::RequestID::GetBoxList>();
    Leave();
  });
  war::GuideRequest request;
  request.set_type(battle::kFirstLessonGuideId);
  g_Net->Send<qz::RequestID::GuideUpdate>(request);
}

void GuideChooseLayer::Leave() {
  // A repeated call after removal stops here and does not run CheckForceGuide again.
  if (!IsRunning()) return;
  answer_.Cancel();
  RemoveFromParent();
  g_Guide->CheckForceGuide();
}

}  // namespace client
