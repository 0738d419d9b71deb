// A short name for one of the app's services: `g_MC->CloseTopModule()`. It holds nothing itself.
#pragma once

namespace client {

template <class Service>
struct Global {
  Service* operator->() const { return &Service::GetInstance(); }
};

}  // namespace client
