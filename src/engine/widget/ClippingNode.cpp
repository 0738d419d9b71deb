/*
 * Lets the stencil's shapes act as a mask for the children. The stencil is an invisible part of
 * the node, so DrawContent draws its shapes itself, passing the renderer one callback for them and
 * one for the children.
 */
#include "engine/widget/ClippingNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/NodeAccess.h"

namespace engine {

ClippingNode::ClippingNode(bool inverted) : stencil_(&AddPart(Make<Node>())), inverted_(inverted) {
  stencil_->SetVisible(false);
}

void ClippingNode::DrawContent(Renderer& renderer, const Paint& own, const Paint& inherited) {
  const auto drawStencil = [&] {
    const Paint paint{own.transform * stencil_->GetTransform()};
    for (Node* shape : stencil_->GetChildren()) NodeAccess::DrawTree(*shape, renderer, paint);
  };
  renderer.Mask(drawStencil, inverted_, [&] { Node::DrawContent(renderer, own, inherited); });
}

}  // namespace engine
