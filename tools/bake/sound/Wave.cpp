/*
 * Measures, mixes, transforms and encodes stereo samples held in memory. Echo and reverb both
 * build a separate wave of echoes and add it with Mix, which lengthens the wave to hold the tail.
 * That tail is later folded into a loop or trimmed. Samples are not clipped on the way, so a mix
 * may exceed full scale until it is amplified down.
 */
#include "bake/sound/Wave.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kSilenceDecibels = -56;  // below the peak
constexpr double kFadeSeconds = 0.01;
constexpr double kOggQuality = 0.5;
constexpr std::size_t kOggBlock = 4096;

// Echoes at unrelated spacings add up to a small hall.
constexpr double kHallDelays[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0233, 0.0533};
// The time in which the echoes of each spacing fall by kSilenceDecibels.
constexpr double kHallSeconds = 1.1;
constexpr double kHallDampening = 0.35;

float Magnitude(const SoundFrame& frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

// Only the echoes: each `feedback` times the one before, duller, and from the other side.
Wave Echoes(const Wave& dry, double seconds, double feedback, double dampening) {
  // At least one frame, because the loop reads the frame before and an echo may only feed on
  // frames already written.
  const std::size_t delay = std::max<std::size_t>(1, ToFrames(seconds));
  // How many echoes it takes to fall to silence. A feedback of 0.5 loses about 6 dB each time, so
  // 56 dB take 9.3 and thus 10 echoes. Feedback must be below 1.
  const double audible = std::ceil(kSilenceDecibels / ToDecibels(feedback));
  Wave wet{std::vector<SoundFrame>(dry.frames.size() + delay * static_cast<std::size_t>(audible))};
  for (std::size_t at = delay; at < wet.frames.size(); ++at) {
    const SoundFrame source =
        at - delay < dry.frames.size() ? dry.frames[at - delay] : SoundFrame{};
    const SoundFrame& echo = wet.frames[at - delay];
    const auto soften = [&](float fresh, float previous) {
      return static_cast<float>(std::lerp(fresh * feedback, double{previous}, dampening));
    };
    // The sides are crossed for the echo, but smoothed with the previous frame of the same side. A
    // dampening of 0 leaves just the scaled echo.
    wet.frames[at] = {soften(source.right + echo.right, wet.frames[at - 1].left),
                      soften(source.left + echo.left, wet.frames[at - 1].right)};
  }
  return wet;
}

// The encoder only ever appends, so a string will do for its file.
SF_VIRTUAL_IO StringFile() {
  const auto size = [](void* file) -> sf_count_t {
    return static_cast<std::string*>(file)->size();
  };
  // The position is the end of the string at all times, so one function answers for both length
  // and position.
  return {.get_filelen = size,
          .seek = [](sf_count_t offset, int, void*) { return offset; },
          .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
          .write =
              [](const void* bytes, sf_count_t count, void* file) {
                static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
                return count;
              },
          .tell = size};
}

}  // namespace

double Wave::Peak() const {
  float peak = 0;
  for (const SoundFrame& frame : frames) peak = std::max(peak, Magnitude(frame));
  return peak;
}

double Wave::Loudness(double seconds) const {
  const auto power = [&](std::size_t at) {
    return (std::pow(frames[at].left, 2) + std::pow(frames[at].right, 2)) / 2;
  };
  const std::size_t window = ToFrames(seconds);
  double sum = 0, loudest = 0;
  for (std::size_t at = 0; at < frames.size(); ++at) {
    // The window slides: each frame enters the sum once and leaves it once, so the time taken does
    // not grow with the window.
    sum += power(at) - (at >= window ? power(at - window) : 0);
    loudest = std::max(loudest, sum);
  }
  // Divides by the whole window even if the wave is shorter. A steady sound of 0.05 seconds in a
  // window of 0.1 thus measures 3 dB quieter.
  return std::sqrt(loudest / window);
}

void Wave::Mix(const Wave& other, std::size_t start, double gain) {
  frames.resize(std::max(frames.size(), start + other.frames.size()));
  for (const SoundFrame& frame : other.frames) {
    frames[start].left += static_cast<float>(frame.left * gain);
    frames[start++].right += static_cast<float>(frame.right * gain);
  }
}

void Wave::Amplify(double gain) {
  Wave louder;
  louder.Mix(*this, 0, gain);
  *this = std::move(louder);
}

void Wave::Resample(double ratio) {
  std::vector<SoundFrame> result;
  // Each frame is interpolated between two neighbours, so the loop stops while a next one exists.
  // A ratio of 1.5 reads places 0, 1.5 and 3; the second is the mean of frames 1 and 2.
  for (double place = 0; place + 1 < frames.size(); place += ratio) {
    const auto at = static_cast<std::size_t>(place);
    const auto share = static_cast<float>(place - at);
    result.push_back({std::lerp(frames[at].left, frames[at + 1].left, share),
                      std::lerp(frames[at].right, frames[at + 1].right, share)});
  }
  frames = std::move(result);
}

void Wave::AddEcho(double seconds, double feedback) { Mix(Echoes(*this, seconds, feedback, 0)); }

void Wave::AddReverb(double share) {
  // A copy, since each Mix changes this wave and the next spacing would otherwise echo the echoes
  // of the last.
  const Wave dry = *this;
  for (const double delay : kHallDelays) {
    // Longer spacings get less feedback, so that all die away together: 0.0297 seconds lose 1.5 dB
    // per echo, a feedback of about 0.84.
    const double feedback = FromDecibels(kSilenceDecibels * delay / kHallSeconds);
    Mix(Echoes(dry, delay, feedback, kHallDampening), 0, share / std::size(kHallDelays));
  }
}

// With a length of 100, frame 250 is added to frame 50. A shorter wave is padded with silence. The
// length must not be zero.
void Wave::FoldIntoLoop(std::size_t length) {
  for (std::size_t at = length; at < frames.size(); ++at) {
    frames[at % length].left += frames[at].left;
    frames[at % length].right += frames[at].right;
  }
  frames.resize(length);
}

void Wave::TrimTail() {
  const double silence = Peak() * FromDecibels(kSilenceDecibels);
  while (!frames.empty() && Magnitude(frames.back()) <= silence) frames.pop_back();
  const std::size_t fade = std::min(frames.size(), ToFrames(kFadeSeconds));
  for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    SoundFrame& frame = frames[frames.size() - 1 - fromEnd];
    // The last frame gets 0 and the gain rises inwards, so the sound ends without a click.
    const float gain = static_cast<float>(fromEnd) / fade;
    frame = {frame.left * gain, frame.right * gain};
  }
}

std::string Wave::ToOgg() const {
  std::string bytes;
  SF_VIRTUAL_IO io = StringFile();
  SF_INFO format{
      .samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* const file = sf_open_virtual(&io, SFM_WRITE, &format, &bytes);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double quality = kOggQuality;
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder puts all it is given at once on the stack.
  for (std::size_t at = 0; at < frames.size(); at += kOggBlock) {
    // The count is in frames, each a pair of floats, read on from the first left sample.
    sf_writef_float(file, &frames[at].left, std::min(kOggBlock, frames.size() - at));
  }
  // Closing writes out what the encoder still holds, so it has to come before `bytes` is returned.
  sf_close(file);
  return bytes;
}

}  // namespace bake
