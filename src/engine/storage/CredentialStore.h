// Where secrets are remembered: never in a plain file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual std::optional<std::string> Get(const std::string& entry) = 0;
  // False when the secret will not outlive the store.
  virtual bool Set(const std::string& entry, const std::string& secret) = 0;
  virtual void Remove(const std::string& entry) = 0;
};

// Keeps secrets for as long as it lives.
class MemoryCredentialStore final : public CredentialStore {
 public:
  std::optional<std::string> Get(const std::string& entry) override;
  bool Set(const std::string& entry, const std::string& secret) override;
  void Remove(const std::string& entry) override;

 private:
  std::map<std::string, std::string> secrets_;
};

// The desktop's Secret Service, with entries of its own for each application and profile. Where
// there is none, secrets last for this run only.
std::unique_ptr<CredentialStore> OpenDesktopCredentialStore(std::string application,
                                                            std::string profile);

}  // namespace engine
