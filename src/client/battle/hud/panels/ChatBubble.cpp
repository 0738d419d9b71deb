/*
 * Turns a chat event into a bubble on the sender's portrait. LookUp settles what to show, and
 * without a result no node is made. Otherwise the empty bubble grows towards its side, Fill puts
 * in the face or the words once it is open, and after five seconds it goes.
 */
#include "client/battle/hud/panels/ChatBubble.h"

#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kGrowSeconds = 0.3;
constexpr double kStaySeconds = 5;

// Teammates sit side by side, so their bubbles open away from each other: 1 right, -1 left.
int SideOf(int playerId) { return playerId == 1 || playerId == qz::kMaxPlayers ? 1 : -1; }

std::optional<qz::FightChatInfo> LookUp(const qz::command::Chat& chat) {
  if (chat.type != qz::ChatType::Face && chat.type != qz::ChatType::Phrase) return std::nullopt;
  // A phrase with the id 0 carries its own words instead of naming a table row. They travel in
  // `file`, the field from which Fill takes a phrase's text.
  if (chat.type == qz::ChatType::Phrase && chat.id == 0) {
    return qz::FightChatInfo{.type = chat.type, .file = chat.text};
  }
  const qz::FightChatInfo* row = qz::Tables().common.GetFightChatInfo(chat.type, chat.id);
  return row ? std::optional(*row) : std::nullopt;
}

void Fill(Node& bubble, const qz::FightChatInfo& item) {
  if (item.type == qz::ChatType::Face) {
    bubble.Find<Sprite>("Image_face").SetPicture(qz::Png(item.file));
    G_SoundUtil->PlaySound(item.sound);
  } else {
    bubble.Find<Label>("Text_line").SetText(item.file);
  }
}

}  // namespace

void ShowChatBubble(Node& portraitNode, const qz::SHOW_CHAT& chat) {
  const std::optional<qz::FightChatInfo> item = LookUp(chat);
  if (!item) return;

  const int side = SideOf(chat.playerId);
  Node& bubble = portraitNode.AddChild(LoadLayout("ChatBubble"));
  // For side -1 the bubble ends at scale -1, which mirrors everything in it; a second -1 on the
  // content cancels that.
  bubble.Find("Node_content").SetScaleX(side);  // so that it reads the right way round
  bubble.SetScale(0).Run(Sequence(Ease(ScaleTo(kGrowSeconds, side, 1), ease::BackOut),
                                  Call([&bubble, item] { Fill(bubble, *item); }),
                                  Delay(kStaySeconds), RemoveSelf()));
}

}  // namespace client
