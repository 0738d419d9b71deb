#include "client/guide/GuideArea.h"

#include "client/guide/BattleControls.h"
#include "client/ui/toolkit/Scaling.h"

namespace qz {
namespace {

using namespace client;

constexpr engine::Size kDefaultSize{100, 100};

engine::Rect Around(Vec2 centre, engine::Size designSize) {
  const engine::Size size = designSize * GetAutoScale();
  return {centre - size.Center(), size};
}

}  // namespace

Node* GetGuideTarget(const GuideTarget& target, Node& root) {
  Node* named = root.TryFind(target.nodeName);
  return named ? FollowPath(*named, target.childId) : nullptr;
}

std::optional<engine::Rect> GetGuideArea(const GuideTarget& target, Node& root) {
  if (target.nodeName.empty()) {
    const MapView* map = guide::GetBattleMap();
    if (!map) return std::nullopt;
    return Around(map->GetWorldPosFromMapPos(target.pos), target.size.value_or(kDefaultSize));
  }

  const Node* node = GetGuideTarget(target, root);
  if (!node) return std::nullopt;
  return Around(node->GetParent()->ToWorld(node->GetPosition() + target.offset),
                target.size.value_or(node->GetBoundingBox().size));
}

}  // namespace qz
