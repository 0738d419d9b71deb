/*
 * Turns the JSON text of a particle file into emitters. Parse accepts one object or an array of
 * them; for each, ReadEmitter finds every key in a table of readers, and the Read overload for the
 * field's type converts the value. Keys left out keep the defaults of ParticleEmitter. Errors
 * travel as exceptions up to Parse, which reports them and returns nothing.
 */
#include "engine/animation/ParticleEffect.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Problems.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr double kLongestWarmup = 30;

template <class T>
void Read(const json& value, T& field) {
  value.get_to(field);
}
void Read(const json& value, std::optional<double>& field) { field = value.get<double>(); }
void Read(const json& value, Vec2& field) {
  field = {value.at(0).get<double>(), value.at(1).get<double>()};
}
// On a plain number, front and back both return the number itself, so 5 gives a spread of 5 to 5,
// while [1, 3] gives 1 to 3.
void Read(const json& value, Spread& field) {
  field = {value.front().get<double>(), value.back().get<double>()};
}
void Read(const json& value, Color& field) {
  const auto color = Color::Parse(value.get<std::string>());
  if (!color) throw std::invalid_argument(value.dump() + " is not a colour");
  field = *color;
}
template <class T>
void Read(const json& value, std::vector<T>& field) {
  // Removes the default entry, which would otherwise stay in front of the values from the file.
  field.clear();
  for (const json& item : value) Read(item, field.emplace_back());
}

template <auto Field>
void ReadField(const json& value, ParticleEmitter& emitter) {
  // Holds for null, [] and {}. It must come before Read, as front and back are undefined on an
  // empty array.
  if (value.empty()) throw std::invalid_argument("a value is empty");
  Read(value, emitter.*Field);
}

ParticleEmitter ReadEmitter(const json& object) {
  using E = ParticleEmitter;
  static const std::map<std::string, void (*)(const json&, E&)> readers = {
      {"picture", ReadField<&E::picture>},   {"additive", ReadField<&E::additive>},
      {"rate", ReadField<&E::rate>},         {"burst", ReadField<&E::burst>},
      {"duration", ReadField<&E::duration>}, {"warmup", ReadField<&E::warmup>},
      {"offset", ReadField<&E::offset>},     {"area", ReadField<&E::area>},
      {"radius", ReadField<&E::radius>},     {"life", ReadField<&E::life>},
      {"angle", ReadField<&E::angle>},       {"speed", ReadField<&E::speed>},
      {"gravity", ReadField<&E::gravity>},   {"drag", ReadField<&E::drag>},
      {"swirl", ReadField<&E::swirl>},       {"size", ReadField<&E::size>},
      {"growth", ReadField<&E::growth>},     {"colors", ReadField<&E::colors>},
      {"rotation", ReadField<&E::rotation>}, {"spin", ReadField<&E::spin>},
      {"align", ReadField<&E::align>},
  };
  ParticleEmitter emitter;
  for (const auto& entry : object.items()) {
    const auto reader = readers.find(entry.key());
    // An unknown key fails the file, so a misspelt one is reported rather than ignored.
    if (reader == readers.end()) throw std::invalid_argument("unknown key " + entry.key());
    reader->second(entry.value(), emitter);
  }
  if (emitter.warmup > kLongestWarmup) throw std::invalid_argument("the warm-up is too long");
  return emitter;
}

}  // namespace

std::optional<ParticleEffect> ParticleEffect::Parse(std::string_view text, std::string_view name) {
  try {
    const json root =
        json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    ParticleEffect effect;
    // A single object is wrapped into a list of one. One bad emitter discards the whole effect, as
    // the exception leaves the loop.
    for (const json& object : root.is_array() ? root : json::array({root})) {
      effect.emitters.push_back(ReadEmitter(object));
    }
    return effect;
  } catch (const std::exception& error) {
    ReportProblem(ProblemKind::BrokenFile, fmt::format("{}: {}", name, error.what()));
    return std::nullopt;
  }
}

}  // namespace engine
