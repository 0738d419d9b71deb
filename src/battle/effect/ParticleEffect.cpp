#include "battle/effect/ParticleEffect.h"

namespace battle {
namespace {

// The speed, in pixels per second, at which the particles of a beam are taken to fly.
constexpr double kBeamParticleSpeed = 1000;

}  // namespace

void ParticleEffect::onEnter() {
  EffectBase::onEnter();
  look_.emitter = EffectEmitter{};
}

void ParticleEffect::SetRemove() {
  EffectBase::SetRemove();
  look_.emitter.reset();
}

void ParticleEffect::setVisible(bool visible) {
  if (look_.emitter) look_.emitter->visible = visible;
}

void ParticleEffect::setRotation(double degrees) {
  if (look_.emitter) look_.emitter->startSpin = degrees;
}

void ParticleEffect::setScale(qz::Point scale) {
  if (look_.emitter) look_.emitter->scale = scale;
}

void ParticleEffect::Stretch(double azimuth, double length, double) {
  if (!look_.emitter) return;
  look_.emitter->startSpin = azimuth;
  look_.emitter->angle = -azimuth;
  look_.emitter->life = length / kBeamParticleSpeed;
}

}  // namespace battle
