// What a hovering soldier has over others: it bobs on two jets above its shadow, and drops when it
// dies. The node holds the figure and the shadow, with the ground at its origin.
#pragma once

#include "client/app/Prelude.h"
#include "engine/scene/Node.h"

namespace client {

class Hovering final : public Node {
 public:
  explicit Hovering(Owned<Node> figure);

  void Drop();

 private:
  Node& figure_;
  Node& jets_;
  Node& shadow_;
};

}  // namespace client
