// The root of what the director shows, and the layers that fill it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// As large as the screen. Making one adapts the scene size to the window's present shape.
class Scene : public Node {
 public:
  Scene();
};

// A plain node as large as the scene.
class Layer : public Node {
 public:
  Layer();
};

}  // namespace engine
