#include "client/guide/GuideArea.h"

#include "client/guide/BattleControls.h"
#include "client/ui/toolkit/Scaling.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widget/Sprite.h"

namespace qz {
namespace {

using namespace client;

constexpr engine::Size kDefaultSize{100, 100};

engine::Rect Around(Vec2 centre, engine::Size designSize) {
  const engine::Size size = designSize * GetAutoScale();
  return {centre - size.Center(), size};
}

// A plate that a word is printed on, such as a price's pill beside the wood's icon, is at most this
// many times as large as the word.
constexpr double kPlateShare = 4;

double AreaOf(const engine::Rect& box) { return box.size.width * box.size.height; }

// A word on a plate of its own is read with its plate.
engine::Rect AsRead(const Node& word) {
  const engine::Rect box = word.GetWorldBox();
  const auto* plate = dynamic_cast<const engine::Sprite*>(word.GetParent());
  if (!plate) return box;
  const engine::Rect around = plate->GetWorldBox();
  const bool isOwn = around.Contains(box.Center()) && AreaOf(around) <= kPlateShare * AreaOf(box);
  return isOwn ? around : box;
}

// Those within `part`, when given.
void CollectWords(const Node& node, const std::optional<engine::Rect>& part,
                  std::vector<engine::Rect>& words, bool withPlates = false) {
  for (const Node* child : node.GetChildren()) {
    if (!child->IsShown()) continue;
    const bool isWord =
        dynamic_cast<const engine::Label*>(child) || dynamic_cast<const engine::RichText*>(child);
    if (isWord && (!part || child->GetWorldBox().Intersects(*part))) {
      words.push_back(withPlates ? AsRead(*child) : child->GetWorldBox());
    }
    CollectWords(*child, part, words, withPlates);
  }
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
  // A whole control is the box that takes its touches, however its parents scale it, as on the
  // map; a part of it lies about its position.
  if (!target.size) return node->GetWorldBox();
  return Around(node->GetParent()->ToWorld(node->GetPosition() + target.offset), *target.size);
}

std::vector<engine::Rect> GetGuideWords(const GuideTarget& target, Node& root) {
  std::vector<engine::Rect> words;
  if (target.nodeName.empty()) return words;
  const Node* node = GetGuideTarget(target, root);
  if (!node || !node->IsShown()) return words;
  // A step that sizes its target points at a part of the control, such as one item of a page.
  const std::optional<engine::Rect> part = target.size ? GetGuideArea(target, root) : std::nullopt;
  CollectWords(*node, part, words);
  return words;
}

std::vector<engine::Rect> GetWordsOn(const engine::Node& root) {
  std::vector<engine::Rect> words;
  CollectWords(root, std::nullopt, words, true);
  return words;
}

}  // namespace qz
