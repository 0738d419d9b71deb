// Shows its children only where its stencil draws or, inverted, only where it does not. For a
// plain rectangle, Node::SetClipping is cheaper.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  explicit ClippingNode(bool inverted = false);

  // The stencil's shapes are the children of this node, which lies at the origin and is not shown
  // itself: `clip.GetStencil().AddAt<Sprite>(spot, "UI/common/circle.png")`.
  Node& GetStencil() const { return *stencil_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }

 protected:
  void DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) override;

 private:
  Node* stencil_;
  bool inverted_;
};

}  // namespace engine
