#include "engine/storage/CredentialStore.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kEntry = "entry";

class DesktopCredentialStore final : public CredentialStore {
 public:
  DesktopCredentialStore(std::string application, std::string profile)
      : application_(std::move(application)),
        profile_(std::move(profile)),
        schema_{application_.c_str(),
                SECRET_SCHEMA_NONE,
                {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING},
                 {kEntry, SECRET_SCHEMA_ATTRIBUTE_STRING}}} {}

  std::optional<std::string> Get(const std::string& entry) override {
    if (auto known = thisRun_.Get(entry); known || !available_) return known;
    GError* error = nullptr;
    gchar* const found = secret_password_lookup_sync(
        &schema_, nullptr, &error, kProfile, profile_.c_str(), kEntry, entry.c_str(), nullptr);
    if (!Succeeded(error) || !found) return std::nullopt;
    thisRun_.Set(entry, found);
    secret_password_free(found);
    return thisRun_.Get(entry);
  }

  bool Set(const std::string& entry, const std::string& secret) override {
    thisRun_.Set(entry, secret);
    if (!available_) return false;
    const std::string label = fmt::format("{} ({})", application_, profile_);
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(
        &schema_, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
        kProfile, profile_.c_str(), kEntry, entry.c_str(), nullptr);
    return Succeeded(error) && stored;
  }

  void Remove(const std::string& entry) override {
    thisRun_.Remove(entry);
    if (!available_) return;
    GError* error = nullptr;
    secret_password_clear_sync(&schema_, nullptr, &error, kProfile, profile_.c_str(), kEntry,
                               entry.c_str(), nullptr);
    Succeeded(error);
  }

 private:
  // A service that has failed is left alone: each further call could stall the game.
  bool Succeeded(GError* error) {
    if (!error) return true;
    LogInfo("passwords will not be remembered: {}", error->message);
    g_error_free(error);
    available_ = false;
    return false;
  }

  std::string application_;
  std::string profile_;
  SecretSchema schema_;
  MemoryCredentialStore thisRun_;
  bool available_ = true;
};

}  // namespace

std::optional<std::string> MemoryCredentialStore::Get(const std::string& entry) {
  const auto secret = secrets_.find(entry);
  if (secret == secrets_.end()) return std::nullopt;
  return secret->second;
}

bool MemoryCredentialStore::Set(const std::string& entry, const std::string& secret) {
  secrets_[entry] = secret;
  return false;
}

void MemoryCredentialStore::Remove(const std::string& entry) { secrets_.erase(entry); }

std::unique_ptr<CredentialStore> OpenDesktopCredentialStore(std::string application,
                                                            std::string profile) {
  return std::make_unique<DesktopCredentialStore>(std::move(application), std::move(profile));
}

}  // namespace engine
