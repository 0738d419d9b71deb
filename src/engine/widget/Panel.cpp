/*
 * Paints a box in two layers: Draw fills the whole area first, then Sprite draws the background
 * picture over it.
 */
#include "engine/widget/Panel.h"

namespace engine {

Panel::Panel(Size size, Color fill) : fill_(fill) {
  SetAnchor(anchor::kBottomLeft);
  if (size != Size()) SetSize(size);
}

Panel& Panel::SetFill(Color fill) {
  fill_ = fill;
  return *this;
}

void Panel::Draw(Renderer& renderer, const Paint& paint) {
  renderer.FillRect({{}, GetSize()}, paint.Tinted(fill_));
  Sprite::Draw(renderer, paint);
}

}  // namespace engine
