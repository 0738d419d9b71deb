// Decides when a quiet link is pinged, and when it counts as lost.
#pragma once

namespace client {

class Heartbeat {
 public:
  enum class Verdict { Nothing, Ping, Lost };

  explicit Heartbeat(double gap) : gap_(gap) {}

  void Start();
  void Stop() { running_ = false; }
  void SetGap(double seconds) { gap_ = seconds; }
  void OnReply() { silentChecks_ = 0; }

  // Checks once per gap. `silence` is the time since the last bytes arrived.
  Verdict Update(double seconds, double silence);

 private:
  double gap_;
  double sinceCheck_ = 0;
  int silentChecks_ = 0;
  bool running_ = false;
};

}  // namespace client
