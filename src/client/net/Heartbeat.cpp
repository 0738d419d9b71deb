/*
 * Adds up frame time until a gap has passed, then judges the silence.
 */
#include "client/net/Heartbeat.h"

namespace client {
namespace {

constexpr int kPingsBeforeGivingUp = 2;

}  // namespace

void Heartbeat::Start() {
  if (running_) return;
  running_ = true;
  silentChecks_ = 0;
}

Heartbeat::Verdict Heartbeat::Update(double seconds, double silence) {
  if (!running_) return Verdict::Nothing;
  sinceCheck_ += seconds;
  if (sinceCheck_ < gap_) return Verdict::Nothing;
  sinceCheck_ = 0;
  if (silence < gap_) {
    silentChecks_ = 0;
    return Verdict::Nothing;
  }
  // The first two silent checks in a row give Ping and the third gives Lost.
  return ++silentChecks_ <= kPingsBeforeGivingUp ? Verdict::Ping : Verdict::Lost;
}

}  // namespace client
