// Placing and testing nodes, and putting them on the running scene.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/widget/Sprite.h"
#include "rules/enums/InterfaceEnums.h"

namespace qz {

engine::Owned<engine::Sprite> newScale9Sprite(std::string_view file, engine::Size size,
                                              std::optional<engine::Insets> insets = {});
engine::Owned<engine::Sprite> newGraySprite(std::string_view file);

inline bool IsVisible(const engine::Node& node) { return node.IsShown(); }
// Whether the world point lies in the node's own box.
bool isTouchInNode(const engine::Node& node, engine::Vec2 world);

// Adds the child at these fractions of the parent's present size.
template <class T>
T& AddRelaPos(engine::Node& parent, engine::Owned<T> child, int zOrder = 0,
              engine::Vec2 ratio = engine::anchor::kCenter) {
  child->SetPosition(parent.GetSize().At(ratio));
  return parent.AddChild(std::move(child), zOrder);
}

// Gives the node another anchor while its box stays where it is.
void ChangeAnchor(engine::Node& node, engine::Vec2 anchor);
// The position that ChangeAnchor moves the node to.
engine::Vec2 calcOffsetByAnchor(const engine::Node& node, engine::Vec2 anchor);

void AddToRunningScene(engine::Owned<engine::Node> view, int zOrder);
// Puts a view on the running scene, anchored at its centre.
template <class T>
T& popView(engine::Owned<T> view, int zOrder = ZORDER::Min) {
  T& shown = *view;
  ChangeAnchor(shown, engine::anchor::kCenter);
  AddToRunningScene(std::move(view), zOrder);
  return shown;
}

// Hides a claim button and stamps "claimed" in its place. Gives the stamp.
engine::Sprite& AfterReceive(engine::Node& node, std::function<void()> onStamped = {});

// Makes the node react to taps without keeping them from what lies below, such as a list. A touch
// that travels `slack` pixels up and down, or more, is a scroll and no tap.
void OnPassingTap(engine::Node& node, std::function<void()> handler,
                  std::optional<double> slack = {});

// The two arrows beside a row of pages, which count from 1.
struct PageArrows {
  engine::Node& left;
  engine::Node& right;
  int page = 1;
  int pages = 1;
};
// An arrow pulses while there is a page on its side, and is grey otherwise.
void UpdatePageArrow(const PageArrows& arrows);

}  // namespace qz
