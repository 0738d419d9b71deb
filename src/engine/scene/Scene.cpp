#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
  GetDirector().AdaptSceneSize();
  SetSize(SceneSize());
}

Layer::Layer() : Node(SceneSize()) {}

}  // namespace engine
