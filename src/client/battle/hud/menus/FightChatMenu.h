// The menu that sends a chat item as a battle command: a face or, to a teammate, a phrase or a
// line.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"
#include "rules/BattleCommand.h"

namespace client {

class FightChatMenu final : public Layer {
 public:
  enum class Kind { FacesOnly = 1, Team = 2 };

  // It hangs from the point of the screen where the chat button is.
  FightChatMenu(Kind kind, Vec2 buttonPos);

 private:
  void onEnter() override;

  void AddFaces();
  void AddPhrases();
  void OnSendBtnClicked();
  // Does nothing for a typed line that is empty.
  void Send(const qz::command::Chat& chat);
  void Disapear();

  Node& bg_;
  Node& chatDlg_;
  bool bActionOver_ = false;
  bool closing_ = false;
};

}  // namespace client
