/*
 * Simulates and draws the particles of an effect, with one layer for each of its emitters. On each
 * frame Advance finds where the node is in the space its particles rest in, and AdvanceLayer moves
 * a layer's particles, adds those due through Spawn and drops those past their life. Draw only
 * reads the state this leaves. lastOrigin_ ties one frame to the next, since births are spread
 * between it and the present origin.
 */
#include "engine/animation/ParticleSystem.h"

#include <numbers>
#include <numeric>

#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;  // of one emitter
constexpr double kWarmupStep = 1.0 / 30;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Compose takes clockwise degrees, hence the minus sign.
Vec2 Turned(Vec2 vector, double anticlockwiseDegrees) {
  return Affine::Compose({}, -anticlockwiseDegrees, {1, 1}).Apply(vector);
}

// The value part of the way through evenly spaced stops.
template <class T, class Blender>
T Sample(const std::vector<T>& stops, double progress, Blender blend) {
  // With three stops and a progress of 0.75, place is 1.5, so stops 1 and 2 are blended half and
  // half. At a progress of 1 the second index would pass the end, so it is held to the last stop.
  // There must be at least one stop.
  const double place = progress * static_cast<double>(stops.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return blend(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

}  // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleEffect> effect, unsigned seed)
    : effect_(std::move(effect)), random_(seed) {
  // The layers point into the effect's own emitters, which effect_ keeps alive. A burst is entered
  // as particles already owed, so the first step emits it whole, up to the limit.
  for (const ParticleEmitter& emitter : effect_->emitters) {
    layers_.push_back({.emitter = &emitter,
                       .picture = GetDirector().GetPictures().Get(emitter.picture),
                       .owed = static_cast<double>(emitter.burst)});
  }
}

void ParticleSystem::onCreate() {
  EveryFrame([this](double seconds) { Advance(seconds); });
}

// An emitter with a rate and no duration keeps this false until StopSystem is called.
bool ParticleSystem::IsFinished() const {
  return std::ranges::none_of(
      layers_, [&](const Layer& layer) { return IsEmitting(layer) || !layer.particles.empty(); });
}

std::size_t ParticleSystem::GetParticleCount() const {
  std::size_t count = 0;
  for (const Layer& layer : layers_) count += layer.particles.size();
  return count;
}

bool ParticleSystem::IsEmitting(const Layer& layer) const {
  const ParticleEmitter& emitter = *layer.emitter;
  // A burst needs no rate: owed of 1 or more keeps the layer emitting until AdvanceLayer has taken
  // the whole particles out of it.
  const bool flowing = emitter.rate > 0 && (!emitter.duration || layer.elapsed < *emitter.duration);
  return !stopped_ && (flowing || layer.owed >= 1);
}

Affine ParticleSystem::ToRestingSpace() const {
  if (positionType_ == PositionType::Grouped) return {};
  return positionType_ == PositionType::Relative ? GetTransform() : GetWorldTransform();
}

void ParticleSystem::Advance(double seconds) {
  const Vec2 origin = ToRestingSpace().Apply({});
  // AdvanceLayer reads lastOrigin_, so it must be set before the warmup. The warmup runs in short
  // fixed steps and counts towards the emitter's duration.
  if (!lastOrigin_) {
    lastOrigin_ = origin;
    for (Layer& layer : layers_) {
      while (layer.elapsed < layer.emitter->warmup) AdvanceLayer(layer, kWarmupStep, origin);
    }
  }
  // Every layer needs the old lastOrigin_, so it is moved on only after the loop.
  for (Layer& layer : layers_) AdvanceLayer(layer, seconds, origin);
  lastOrigin_ = origin;
  if (autoRemove_ && IsFinished()) RemoveFromParent();
}

void ParticleSystem::AdvanceLayer(Layer& layer, double seconds, Vec2 origin) {
  const ParticleEmitter& emitter = *layer.emitter;
  // An exponential makes drag independent of the frame rate: two steps of half the length keep the
  // same share of speed as one whole step.
  const double speedKept = std::exp(-emitter.drag * seconds);
  for (Particle& particle : layer.particles) {
    particle.age += seconds;
    if (particle.swirl != 0)
      particle.velocity = Turned(particle.velocity, particle.swirl * seconds);
    particle.velocity = (particle.velocity + emitter.gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }

  if (IsEmitting(layer)) {
    // The fraction is carried over. At 50 a second and 60 frames a second, 0.83 is owed after one
    // frame and none is born; after the next it is 1.67, so one is born and 0.67 stays. Births
    // beyond kMostParticles are dropped, not put off.
    layer.owed += emitter.rate * seconds;
    const double due = std::floor(layer.owed);
    layer.owed -= due;
    // Spread along the way the node came, so that a fast trail has no gaps.
    for (int born = 1; born <= due && layer.particles.size() < kMostParticles; ++born) {
      layer.particles.push_back(Spawn(emitter, Lerp(*lastOrigin_, origin, born / due)));
    }
  }
  // Draw relies on this: any particle left has an age below its life, so its progress stays under
  // 1 and a life of zero is never divided by.
  std::erase_if(layer.particles, [](const Particle& each) { return each.age >= each.life; });
  layer.elapsed += seconds;
}

ParticleSystem::Particle ParticleSystem::Spawn(const ParticleEmitter& emitter, Vec2 origin) {
  const double middleAngle = std::midpoint(emitter.angle.low, emitter.angle.high);
  // The set angle takes the place of the middle of the spread. With a spread of 80 to 100 and an
  // angle of 30, a pick of 95 gives 35. When none is set, the middle cancels out.
  const double angle = Pick(emitter.angle) + angle_.value_or(middleAngle) - middleAngle;
  const Vec2 direction = Turned({1, 0}, angle);
  const Vec2 within{emitter.area.x * Pick({-0.5, 0.5}), emitter.area.y * Pick({-0.5, 0.5})};
  return {.origin = origin,
          .position = emitter.offset + within + direction * Pick(emitter.radius),
          .velocity = direction * Pick(emitter.speed),
          .life = life_.value_or(Pick(emitter.life)),
          .size = Pick(emitter.size),
          .rotation = startSpin_.value_or(0) + Pick(emitter.rotation),
          .spin = Pick(emitter.spin),
          .swirl = Pick(emitter.swirl)};
}

// Each call moves the generator on, so the order of the picks in Spawn decides what a given seed
// produces.
double ParticleSystem::Pick(Spread spread) {
  return Lerp(spread.low, spread.high, std::uniform_real_distribution<>()(random_));
}

void ParticleSystem::Draw(Renderer& renderer, const Paint& paint) {
  // Origins are stored in the resting space and brought back to the node's space here, which keeps
  // them in place while the node moves.
  const Affine fromRestingSpace = ToRestingSpace().Inverse();
  const double unturn = rotateEnabled_ ? 0 : GetRotation();
  for (const Layer& layer : layers_) {
    if (!layer.picture) continue;
    const ParticleEmitter& emitter = *layer.emitter;
    const Affine centred = Affine::Translation(-layer.picture->size.Center());
    for (const Particle& particle : layer.particles) {
      const double progress = particle.age / particle.life;
      // A particle's size is its width: size 20 with growth 1.5 on a picture 80 wide gives a scale
      // of 0.375.
      const double scale = particle.size * Sample(emitter.growth, progress, Lerp<double>) /
                           layer.picture->size.width;
      // The heading is anticlockwise and Compose takes clockwise degrees, so it is subtracted
      // below.
      const double heading =
          emitter.align ? std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree
                        : 0;
      const Vec2 offset = unturn == 0 ? particle.position : Turned(particle.position, unturn);
      const Affine placement =
          Affine::Compose(fromRestingSpace.Apply(particle.origin) + offset,
                          particle.rotation - heading - unturn, {scale, scale});
      Paint own = paint.With(placement * centred, Sample(emitter.colors, progress, Mix));
      if (emitter.additive) own.blend = Blend::Additive;
      renderer.DrawPicture(*layer.picture, own);
    }
  }
}

}  // namespace engine
