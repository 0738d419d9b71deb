// Reads layout files and the style sheet, each once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/layout/LayoutSource.h"

namespace engine {

class Package;

class LayoutLibrary {
 public:
  using Source = std::shared_ptr<const LayoutSource>;
  using Translator = std::function<std::string(std::string_view key)>;

  explicit LayoutLibrary(const Package& package);
  ~LayoutLibrary();

  // These are never null: what is missing or broken is reported and comes back empty.
  Source GetLayout(std::string_view name);
  Source GetStyle(std::string_view name, std::string_view askingFile = "code");

  void SetTranslator(Translator translator) { translator_ = std::move(translator); }
  // The key itself while there is no translator.
  std::string Translate(std::string_view key) const;

 private:
  using Cache = std::map<std::string, Source, std::less<>>;

  static Source Remember(Cache& cache, std::string_view name, const std::string& file,
                         const std::function<LayoutSource()>& read);
  nlohmann::json ReadObject(const std::string& file) const;
  LayoutSource Resolve(const nlohmann::json& control, const std::string& file);
  void Inherit(LayoutSource& source, const nlohmann::json& control);

  const Package& package_;
  Translator translator_;
  std::unique_ptr<nlohmann::json> styleSheet_;
  Cache layouts_;
  Cache styles_;
};

}  // namespace engine
