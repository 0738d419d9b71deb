/*
 * Turns lists of notes into sound with FluidSynth. Perform gives each player the channel of its
 * position in the list, flattens the notes of all players into one sorted list of events, and then
 * alternates between rendering up to an event's frame and sending that event. The length of the
 * wave rendered so far is the only clock, so events have to come in order of time.
 */
#include "bake/sound/Orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Perform seats one player to a channel, so this is also the greatest number of players.
constexpr int kChannels = 64;
constexpr int kDrumBank = 128;
constexpr double kRingSeconds = 3;
// About as loud as a tone at its default gain.
constexpr double kMasterGain = 2.5;

enum Controller { kVolume = 7, kPan = 10, kReverbSend = 91 };
constexpr int kFullController = 127;
// A gain of 0 dB gives this value, which leaves about 8 dB more before Control clamps at 127.
constexpr int kUsualVolume = 80;

// A velocity of 0 ends the note. Events sort by time, and ends before beginnings.
struct Event {
  // The order of the members is the sort order. With velocity second, a key that ends and starts
  // again at the same frame is released first; the other way round, the new note would be cut off
  // at once.
  std::size_t frame;
  int velocity, channel, key;
  // The linter takes the defaulted comparison's own 0 for a null pointer.
  auto operator<=>(const Event&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::vector<Event> EventsOf(const std::vector<Player>& players, double beatsPerMinute) {
  const auto frameOf = [&](double beat) {
    // At 120 beats a minute, beat 3 falls at 1.5 seconds, which is frame 66150.
    return ToFrames(beat * kSecondsPerMinute / beatsPerMinute);
  };
  std::vector<Event> events;
  for (int channel = 0; const Player& player : players) {
    for (const Note& note : player.notes) {
      const double start = note.start + player.delay;
      const int key = note.key + player.transpose;
      events.push_back({frameOf(start), note.velocity, channel, key});
      events.push_back({frameOf(start + note.length * player.hold), 0, channel, key});
    }
    ++channel;
  }
  std::ranges::sort(events);
  return events;
}

class Synth {
 public:
  Synth() {
    // The library sets up its shared tables without a lock.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings_.get(), "synth.gain", kMasterGain);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.65);
    fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // Samples are read when Seat selects a program, not for the whole font here.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), kSoundFont, /*reset_presets=*/0);
    if (font_ == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
  }

  void Seat(int channel, const Player& player) {
    if (fluid_synth_program_select(synth_.get(), channel, font_, player.drums ? kDrumBank : 0,
                                   player.program) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("there is no instrument {}", player.program));
    }
    // Amplitude goes with the square of the volume controller.
    Control(channel, kVolume, kUsualVolume * std::sqrt(FromDecibels(player.gain)));
    // -1 gives 0, the middle gives 63.5 and so 64, and 1 gives 127.
    Control(channel, kPan, kFullController * (player.pan + 1) / 2);
    Control(channel, kReverbSend, kFullController * player.reverb);
  }

  void Send(const Event& event) {
    fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
  }

  // `frame` counts from the start of the wave. Several events at one frame render nothing between
  // them.
  void PlayUntil(std::size_t frame, Wave& wave) {
    const std::size_t start = wave.frames.size();
    if (frame <= start) return;
    wave.frames.resize(frame);
    float* const samples = &wave.frames[start].left;
    // Left and right go through one pointer with a stride of 2, which relies on SoundFrame being
    // two adjacent floats.
    fluid_synth_write_float(synth_.get(), static_cast<int>(frame - start), samples, 0, 2, samples,
                            1, 2);
  }

 private:
  void Control(int channel, Controller controller, double value) {
    fluid_synth_cc(synth_.get(), channel, controller,
                   std::clamp(static_cast<int>(std::lround(value)), 0, kFullController));
  }

  // Declared before synth_ and so destroyed after it, because the synthesizer uses its settings
  // until it is deleted.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr,
                                                                           delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

}  // namespace

Wave Perform(const std::vector<Player>& players, double beatsPerMinute) {
  if (players.empty()) return {};
  Synth synth;
  for (int channel = 0; const Player& player : players) synth.Seat(channel++, player);
  Wave wave;
  for (const Event& event : EventsOf(players, beatsPerMinute)) {
    synth.PlayUntil(event.frame, wave);
    synth.Send(event);
  }
  synth.PlayUntil(wave.frames.size() + ToFrames(kRingSeconds), wave);
  return wave;
}

}  // namespace bake
