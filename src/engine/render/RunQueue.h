// The triangles that wait to be drawn, in runs that share a texture and take one draw call each.
//
// A piece joins the latest run of its texture if it overlaps nothing that was queued behind that
// run. The picture is then the same as in strict order, and a crowd of few kinds takes few calls.
#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

class RunQueue {
 public:
  struct Run {
    Texture* texture = nullptr;
    bool grey = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> covered;  // boxes around its pieces; neighbours share one
  };

  // The run to which a piece within `box` is to be added.
  Run& Place(Texture* texture, bool grey, const Rect& box);
  // In the order in which to draw them.
  std::span<const Run> GetRuns() const { return {runs_.data(), count_}; }
  void Clear() { count_ = 0; }

 private:
  Run* FindOpenRun(const Texture* texture, bool grey, const Rect& box);
  Run& StartRun(Texture* texture, bool grey);

  std::vector<Run> runs_;  // those from count_ on are idle, and keep their memory
  std::size_t count_ = 0;
};

}  // namespace engine
