// The editor's panel: the choice of map and monster, and the monsters placed so far.
#pragma once

#include <vector>

#include "client/app/Prelude.h"
#include "engine/scene/Scene.h"
#include "rules/Point.h"

namespace client {

class EditorScene;

class EditorUILayer final : public Layer {
 public:
  explicit EditorUILayer(EditorScene& scene);

  // Places the selected monster under the screen point.
  void DoFocus(Vec2 screenPoint);
  // Stores the map's name and the monsters' places, and saves a picture of the map.
  void Save() const;

 private:
  void ListMonsters();
  void WireButtons();
  void ListenForTouches();
  void ChangeMap(int number);
  void PlaceMany();
  void RemoveAll();
  bool Grab(qz::Point mapPoint);
  void MoveTo(Node& monster, qz::Point mapPoint) const;
  void Drag(qz::Point mapPoint);
  void Drop();
  void ShowCount();
  qz::Point ToMap(Vec2 screenPoint) const;

  EditorScene& scene_;
  int selectedId_ = 0;
  int mapNumber_ = 0;
  std::vector<Node*> placed_;  // each tagged with its monster's id
  Node* dragged_ = nullptr;
  Vec2 grip_;  // from the dragged monster's feet to the touch
};

}  // namespace client
