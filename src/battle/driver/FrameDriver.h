// Turns display time into game frames of fixed length, five to a turn. The kinds differ in where
// their turns come from and in how they keep up with the display.
#pragma once

namespace battle {

class GameDataManager;

class FrameDriver {
 public:
  explicit FrameDriver(GameDataManager& battle) : battle_(battle) {}
  virtual ~FrameDriver() = default;

  // Once per display frame, unless the scene is paused. Does nothing once the battle is over.
  void Update(double dt);
  // Runs one game frame; false when it is the first of a turn that may not start yet.
  bool GameFrameTurn();

  // How far display time has gone into the next game frame, 0 to 1: for easing positions.
  double GetFrameFraction() const;

 protected:
  virtual void Advance(double dt) = 0;
  // Whether the next turn may start; if so, it has been counted.
  virtual bool NextTurn() = 0;

  GameDataManager& battle_;
  double iAccumilatedTime_ = 0;  // display time not yet turned into frames

 private:
  int iGameFrame_ = 0;  // within the turn
};

}  // namespace battle
