// A box that groups controls, anchored at its lower left, with an optional fill or background
// picture. With a fill it is a colour layer: `Add<Panel>(SceneSize(), Color{0, 0, 0, 200})`.
#pragma once

#include "engine/widget/Sprite.h"

namespace engine {

class Panel : public Sprite {
 public:
  explicit Panel(Size size = {}, Color fill = kTransparent);

  // The fill's colour and alpha do not pass down to the children.
  Color GetFill() const { return fill_; }
  Panel& SetFill(Color fill);

 protected:
  void Draw(Renderer& renderer, const Paint& paint) override;

 private:
  Color fill_;
};

}  // namespace engine
