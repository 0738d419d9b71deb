// A game server, as the account service lists it.
#pragma once

#include <string>

namespace client {

struct ServerInfo {
  bool IsUnderMaintenance() const { return open != 0; }

  int id = 0;
  std::string name;
  std::string ip;  // a name or an address
  int port = 0;
  int open = 0;
  std::string content;  // its notice, URL form encoded
};

}  // namespace client
