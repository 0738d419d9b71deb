/*
 * Builds the defenders' board from a map skin and measures it once it stands in the scene.
 * MakeBillboard hangs the posts and one portrait with a name for each player of the wanted world;
 * GetBoardFace later walks the same children to find the area they cover. The two are tied by the
 * posts' node name, which is how the measuring leaves the posts out.
 */
#include "client/battle/view/Billboard.h"

#include "battle/core/Players.h"
#include "battle/map/MapSkin.h"
#include "client/ui/Toolkit.h"
#include "rules/Players.h"

namespace client {
namespace {

constexpr int kPostsZ = -1;
constexpr const char* kPostsName = "Posts";
constexpr double kPortraitScale = 0.35;
constexpr double kNameIndent = 45;
constexpr double kNameSize = 16;

// The first player of a world is set from the left and the partner from the right, a row lower.
void AddPlayer(Node& board, const qz::Rect& area, const battle::Players& players, int playerId) {
  const bool isPartner = playerId > qz::RIGHT_SIDE_PLAYER_ID;
  const bool hasTwoRows = players.size() > qz::RIGHT_SIDE_PLAYER_ID;
  // A lone row sits at half the area's height. With two, an area 80 high puts the first player at
  // 60 and the partner at 20.
  const double height = !hasTwoRows ? 0.5 : isPartner ? 0.25 : 0.75;
  const Vec2 side = isPartner ? anchor::kRight : anchor::kLeft;
  // The skin's rectangle is in the board's own space, so the offsets x and y must be added.
  const Vec2 edge{area.x + area.width * side.x, area.y + area.height * height};

  const battle::BattlePlayerInfo& player = players[playerId];
  board.AddChild(qz::CreatePortrait(player.head, player.star))
      .SetScale(kPortraitScale)
      .SetAnchor(side)
      .SetPosition(edge);
  board.AddChild(qz::CreateLabel(player.name, qz::WHITE, kNameSize, qz::OL_BROWN, 2))
      .SetMaxWidth(area.width - kNameIndent)
      .SetAnchor(side)
      .SetPosition(edge + Vec2{isPartner ? -kNameIndent : kNameIndent, 0});
}

// The box grown to hold every picture and word shown in this node and under it.
engine::Rect WithDrawnParts(engine::Rect box, const Node& node) {
  // A hidden node ends the walk here, so its children do not count even if they are visible
  // themselves.
  if (!node.IsVisible()) return box;
  if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node)) {
    box = box.Union(node.GetWorldBox());
  }
  for (const Node* child : node.GetChildren()) box = WithDrawnParts(box, *child);
  return box;
}

}  // namespace

Owned<Sprite> MakeBillboard(const battle::MapSkin& skin, const battle::Players& players,
                            qz::WorldType world) {
  Owned<Sprite> board = Make<Sprite>(skin.billboardFile);
  board->SetAnchor(anchor::kBottom);
  board->AddChild(Make<Sprite>(battle::PostsPicture(skin)), kPostsZ)
      .SetName(kPostsName)
      .SetAnchor(anchor::kBottomLeft)
      .SetPosition(0, 0);
  for (int playerId = 1; playerId <= players.size(); ++playerId) {
    // Ids start at 1 and run over both worlds, so the id itself, not a count of those shown,
    // decides side and row.
    if (qz::GetWorldByPlayerId(playerId) != world) continue;
    AddPlayer(*board, skin.billboardRect, players, playerId);
  }
  return board;
}

engine::Rect GetBoardFace(const Sprite& board) {
  engine::Rect face = qz::GetDrawnBox(board);
  for (const Node* part : board.GetChildren()) {
    // Skipping the posts also skips whatever hangs under them.
    if (part->GetName() != kPostsName) face = WithDrawnParts(face, *part);
  }
  return face;
}

}  // namespace client
