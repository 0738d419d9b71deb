// A running particle effect. ParticleManager makes them.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem final : public Node {
 public:
  // What becomes of the particles already emitted when the node moves.
  enum class PositionType {
    Grouped,   // they move with it
    Relative,  // they stay where they are in its parent
    Free,      // they stay where they are in the world
  };

  ParticleSystem(std::shared_ptr<const ParticleEffect> effect, unsigned seed);

  // Relative at first. Set it before any particle is emitted.
  void SetPositionType(PositionType type) { positionType_ = type; }
  // For the particles to come. The file's spreads of angle and rotation stay around these.
  void SetStartSpin(double clockwiseDegrees) { startSpin_ = clockwiseDegrees; }
  void SetAngle(double anticlockwiseDegrees) { angle_ = anticlockwiseDegrees; }
  void SetLife(double seconds) { life_ = seconds; }
  // With false, the particles' directions and turns ignore the node's own rotation.
  void SetRotateEnabled(bool enabled) { rotateEnabled_ = enabled; }

  // Emits no more; the live particles finish.
  void StopSystem() { stopped_ = true; }
  // Removes the node once it is finished.
  void SetAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  bool IsFinished() const;
  std::size_t GetParticleCount() const;

 private:
  struct Particle {
    Vec2 origin;  // where the node was at the particle's birth, in the space it stays in
    Vec2 position;
    Vec2 velocity;
    double age = 0, life = 0, size = 0, rotation = 0, spin = 0, swirl = 0;
  };
  struct Layer {
    const ParticleEmitter* emitter;
    PictureRef picture;
    std::vector<Particle> particles;
    double elapsed = 0;
    double owed = 0;  // particles due but not yet emitted
  };

  void onCreate() override;
  void Draw(Renderer& renderer, const Paint& paint) override;

  void Advance(double seconds);
  void AdvanceLayer(Layer& layer, double seconds, Vec2 origin);
  bool IsEmitting(const Layer& layer) const;
  Particle Spawn(const ParticleEmitter& emitter, Vec2 origin);
  double Pick(Spread spread);
  // From the node's own space to the one in which particles stay.
  Affine ToRestingSpace() const;

  std::shared_ptr<const ParticleEffect> effect_;
  std::vector<Layer> layers_;
  std::minstd_rand random_;
  PositionType positionType_ = PositionType::Relative;
  std::optional<Vec2> lastOrigin_;  // nothing before the first frame
  std::optional<double> startSpin_, angle_, life_;
  bool rotateEnabled_ = true;
  bool stopped_ = false;
  bool autoRemove_ = false;
};

}  // namespace engine
