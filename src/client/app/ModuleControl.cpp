/*
 * Puts up the dialogs and scenes that the screen table builds, and tracks which dialogs are
 * showing. Show lists a dialog's id and counts it in the history; the closing screen reports back
 * through CloseModule, which takes the id off and announces when none is left.
 */
#include "client/app/ModuleControl.h"

#include "client/app/Events.h"
#include "client/app/PlatformUtils.h"
#include "client/player/UserDataManager.h"
#include "client/ui/BaseDlg.h"
#include "client/ui/GameSceneBase.h"
#include "client/ui/toolkit/Nodes.h"
#include "engine/scene/Director.h"

namespace client {
namespace {

// Null when the node is of another class.
template <class T>
Owned<T> Downcast(Owned<Node> node) {
  // Ownership is released only when the cast succeeds; a node of another class stays with `node`,
  // which disposes of it.
  return Owned<T>(dynamic_cast<T*>(node.get()) ? static_cast<T*>(node.release()) : nullptr);
}

}  // namespace

ModuleControl::ModuleControl(ScreenTable screens)
    : GameControl(qz::GameControlType::SwichScene), screens_(std::move(screens)) {}

void ModuleControl::ClearValue(qz::GameControlType level) {
  // Levels above Login keep the history, so IsFirstEnter still knows the screens opened before
  // such a reset.
  if (level <= qz::GameControlType::Login) history_.clear();
  showing_.clear();
  enableUI_ = true;
  showAlert_ = true;
}

void ModuleControl::CloseModule(std::optional<qz::UIModule> id) {
  if (id) std::erase(showing_, *id);
  // This also fires when a dialog without an id closes while no listed screen is showing.
  if (showing_.empty()) qz::dispatchEvent(qz::ON_All_DLG_CLOSE{});
}

void ModuleControl::CloseTopModule() {
  if (showing_.empty()) {
    pu->ShowExitDlg();
  } else {
    // The topmost screen is only asked to close. Its id stays listed until CloseModule is called
    // for it.
    qz::dispatchEvent(qz::CLOSE_MODULE{showing_.back()});
  }
}

bool ModuleControl::IsModuleShowing(qz::UIModule id) const {
  return std::ranges::find(showing_, id) != showing_.end();
}

void ModuleControl::UpdateOpTime() { lastOpTime_ = g_User->GetServerTime(); }

bool ModuleControl::GetOpTimePermission(double interval) const {
  return interval < g_User->GetServerTime() - lastOpTime_;
}

BaseDlg* ModuleControl::Show(qz::UIModule id, Owned<Node> view, NodePath guidePath) {
  Owned<BaseDlg> dialog = Downcast<BaseDlg>(std::move(view));
  // A dialog can have closed while it was being built; it is then neither listed nor counted in
  // the history.
  if (!dialog || dialog->IsClosed()) return nullptr;
  dialog->SetGuidePath(std::move(guidePath));

  // Listed before it enters, so that a screen which closes at once does not stay in the list.
  AddShowingModule(id);
  UpdateHistory(id);
  const int zOrder = id == qz::UIModule::FightOver ? qz::ZORDER::Pause : qz::ZORDER::Min;
  return &qz::popView(std::move(dialog), zOrder);
}

Node* ModuleControl::ShowUnlisted(Owned<Node> view) {
  return view ? &qz::popView(std::move(view)) : nullptr;
}

GameSceneBase* ModuleControl::Replace(Owned<Node> scene) {
  Owned<GameSceneBase> next = Downcast<GameSceneBase>(std::move(scene));
  return next ? &Director::Get().ReplaceScene(std::move(next)) : nullptr;
}

void ModuleControl::SwitchCurrencyTab(const screen::StoreDiamonds& request) {
  qz::dispatchEvent(qz::OPEN_DIAMOND_STORE{request.tab});
}

}  // namespace client
