// Lets the player pick a game server, with a shortcut to the one chosen last time.
#pragma once

#include <functional>
#include <vector>

#include "client/net/ServerInfo.h"
#include "client/ui/BaseDlg.h"

namespace client {

class ServerDlg final : public BaseDlg {
 public:
  ServerDlg(std::vector<ServerInfo> servers, std::function<void(const ServerInfo&)> updateServer)
      : vServers_(std::move(servers)), updateServer_(std::move(updateServer)) {}

 private:
  void onCreate() override;
  void ShowLastServer();
  void ListServers();
  void Offer(Widget& button, const ServerInfo& server);

  std::vector<ServerInfo> vServers_;
  std::function<void(const ServerInfo&)> updateServer_;
};

}  // namespace client
