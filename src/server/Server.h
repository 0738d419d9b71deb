// The whole server: the game, its socket port and its web service.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "server/Clock.h"
#include "server/Settings.h"

namespace server {

struct Content;
class Game;

// The base of all the web service's addresses, ending in "/".
std::string WebUrl(const std::string& address, int port);

// The web service has threads of its own. With `ioThreads`, so has the game port, and RunUntil
// runs the game on the calling thread; without, all else happens on the thread that polls.
class Server {
 public:
  // Both ports are listening when it returns. Throws Failure.
  Server(Settings settings, const Content& content, const Clock& clock);
  ~Server();

  int GamePort() const;
  int WebPort() const;

  // Does a round of whatever is due, without waiting. False when nothing was. Without `ioThreads`
  // only.
  bool Poll();
  void RunUntil(const std::atomic<bool>& stop);

  // Runs `work` as one transaction, from any thread. False when it could not be saved.
  bool Transact(const std::function<void(Game&)>& work);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace server
