#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
  GetDirector().AdaptSceneSize();
  SetSize(SceneSize());
}

// A layer keeps covering the scene from the same lower left corner, whatever its anchor.
Layer::Layer() : Node(SceneSize()) {
  Hold(GetDirector().OnSceneResize([this] {
    const Size now = SceneSize();
    const Vec2 grown{now.width - GetWidth(), now.height - GetHeight()};
    SetPosition(GetPosition() + Vec2{grown.x * GetAnchor().x, grown.y * GetAnchor().y});
    SetSize(now);
  }));
}

}  // namespace engine
