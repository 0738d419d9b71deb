// A ring of buttons around an actor. The first tap on a button selects it, and a further one
// confirms it; a tap anywhere else closes the ring. No touch reaches what lies under it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/app/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widget/Button.h"
#include "rules/Point.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

class RingMenu : public Listening<Layer> {
 public:
  // Puts the ring around the actor of this tag, whose feet stand at this point of the screen, as
  // far as it shows whole, and keeps it on him as he walks, the map moves under him or the window
  // takes another shape.
  void PlaceNear(Vec2 feet, int actorTag);
  // On the screen, the lowest a ring's centre stands, leaving room below for the actor's details.
  static double GetLowestCentre();
  // On the screen, the lowest an actor's feet stand for his ring to open around him.
  static double GetLowestFeet();
  // On the screen, all that the ring of an actor whose feet stand at this point reaches, with its
  // buttons whichever way they turn.
  static Rect GetOpenBox(Vec2 feet);
  // Spins away and clears the focus. From now on it only swallows touches.
  void Disapear();

  const qz::UIModule uiId;

 protected:
  struct Entry {
    int tag = 0;
    std::string image;  // without ".png"
    std::optional<int> cost;
    int id = 0;  // of the unit or hero that it offers
  };

  enum class Currency { Coin, Wood };

  // The tutorial can point into a guided ring, which also takes taps while input is switched off.
  struct Kind {
    qz::UIModule uiId;
    const char* ringName;
    Currency currency;
    bool guided;
  };

  static constexpr int kSellTag = 3;
  static Entry SellEntry() { return {.tag = kSellTag, .image = "UI/icon/camp/maichu"}; }

  explicit RingMenu(const Kind& kind);

  void onCreate() override;
  void onEnter() override;

  // The first sits at the bottom, and the others follow clockwise.
  virtual std::vector<Entry> GetConfig() const = 0;
  virtual void OnSelected(const Entry& entry) = 0;
  virtual void OnConfirmed(const Entry& entry) = 0;
  // Sends the event on which the interface closes this kind of ring.
  virtual void RequestClose() = 0;

  // Shows a tip beside the ring, on the roomier side, in place of any other.
  Node& SetTip(Owned<Node> tip);

  NodeRef<> pTip;

 private:
  void Place(Vec2 feet);
  void FollowFeet();
  void AddButton(const Entry& entry);
  void LayButtons(double turn);
  // How far the buttons reach above the ring's centre, unscaled.
  double GetButtonsTop() const;
  void BtnClicked(Button& button, const Entry& entry);
  void StartGuide();

  const Kind kind_;
  Node& bg_;
  std::vector<Button*> buttons_;
  Vec2 feet_;
  std::optional<qz::Point> feetOnMap_;  // outside a battle the ring stays where it was put
  int actorTag_ = 0;
  Button* iSeleBtn_ = nullptr;
  bool bIsAniOver_ = false;
  bool closing_ = false;
};

}  // namespace client
