/*
 * Remembers secrets in the desktop's key ring, with a copy in memory for the current run. Each
 * operation goes to the memory copy first and then, while the service counts as available, to
 * libsecret. The library is loaded at run time on first need, so the game also starts where it is
 * not installed. A failed load or call clears the available flag for good, and from then on only
 * the memory copy answers.
 */
#include "engine/storage/CredentialStore.h"

#include <libsecret/secret.h>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kEntry = "entry";

// The desktop's key ring is asked only once a secret is first looked up, stored or cleared.
struct SecretService {
  static const SecretService* Load() {
    // Both statics are made on the first call and shared by all stores. The library stays loaded
    // for as long as the function pointers may be used.
    static const SharedLibrary library("libsecret-1.so.0");
    static const SecretService service(library);
    return service.found ? &service : nullptr;
  }

  // The chain stops at the first symbol that is not found, so the pointers may be used only when
  // found is true; Load hands out nothing otherwise.
  explicit SecretService(const SharedLibrary& library)
      : found(library.Find("secret_password_lookup_sync", lookup) &&
              library.Find("secret_password_store_sync", store) &&
              library.Find("secret_password_clear_sync", clear) &&
              library.Find("secret_password_free", free) &&
              library.Find("g_error_free", freeError)) {}

  decltype(&::secret_password_lookup_sync) lookup;
  decltype(&::secret_password_store_sync) store;
  decltype(&::secret_password_clear_sync) clear;
  decltype(&::secret_password_free) free;
  decltype(&::g_error_free) freeError;
  const bool found;
};

class DesktopCredentialStore final : public CredentialStore {
 public:
  // The schema points into application_, so application_ must be declared before schema_ and must
  // not change afterwards. Copying or moving the store would leave the schema pointing at the old
  // string.
  DesktopCredentialStore(std::string application, std::string profile)
      : application_(std::move(application)),
        profile_(std::move(profile)),
        schema_{application_.c_str(),
                SECRET_SCHEMA_NONE,
                {{kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING},
                 {kEntry, SECRET_SCHEMA_ATTRIBUTE_STRING}}} {}

  std::optional<std::string> Get(const std::string& entry) override {
    // A secret already seen in this run never goes back to the key ring, which also keeps it
    // readable after the service has failed.
    if (auto known = thisRun_.Get(entry); known || !IsAvailable()) return known;
    GError* error = nullptr;
    gchar* const found = service_->lookup(&schema_, nullptr, &error, kProfile, profile_.c_str(),
                                          kEntry, entry.c_str(), nullptr);
    // A null result without an error means that the key ring has no such entry; the service stays
    // in use.
    if (!Succeeded(error) || !found) return std::nullopt;
    thisRun_.Set(entry, found);
    service_->free(found);
    return thisRun_.Get(entry);
  }

  bool Set(const std::string& entry, const std::string& secret) override {
    // Kept in memory before the key ring is tried, so that Get finds the secret in this run even
    // when storing fails.
    thisRun_.Set(entry, secret);
    if (!IsAvailable()) return false;
    const std::string label = fmt::format("{} ({})", application_, profile_);
    GError* error = nullptr;
    const bool stored =
        service_->store(&schema_, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                        &error, kProfile, profile_.c_str(), kEntry, entry.c_str(), nullptr);
    return Succeeded(error) && stored;
  }

  void Remove(const std::string& entry) override {
    thisRun_.Remove(entry);
    if (!IsAvailable()) return;
    GError* error = nullptr;
    service_->clear(&schema_, nullptr, &error, kProfile, profile_.c_str(), kEntry, entry.c_str(),
                    nullptr);
    // Called for its effects: it logs and frees an error and switches the service off.
    Succeeded(error);
  }

 private:
  bool IsAvailable() {
    // Loading is tried at most once: success sets service_, failure clears available_.
    if (available_ && !service_) {
      service_ = SecretService::Load();
      if (!service_) LogInfo("passwords will not be remembered: there is no key ring");
      available_ = service_ != nullptr;
    }
    return available_;
  }

  // A service that has failed is left alone: each further call could stall the game.
  bool Succeeded(GError* error) {
    if (!error) return true;
    // The message belongs to the error, so it is logged before the error is freed.
    LogInfo("passwords will not be remembered: {}", error->message);
    service_->freeError(error);
    available_ = false;
    return false;
  }

  std::string application_;
  std::string profile_;
  SecretSchema schema_;
  MemoryCredentialStore thisRun_;
  const SecretService* service_ = nullptr;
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
  // Nothing here outlives the object, so the answer is false even though the secret was kept.
  return false;
}

void MemoryCredentialStore::Remove(const std::string& entry) { secrets_.erase(entry); }

std::unique_ptr<CredentialStore> OpenDesktopCredentialStore(std::string application,
                                                            std::string profile) {
  return std::make_unique<DesktopCredentialStore>(std::move(application), std::move(profile));
}

}  // namespace engine
