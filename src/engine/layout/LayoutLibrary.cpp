/*
 * Turns the JSON of layouts and styles into LayoutSource trees in which every include and style is
 * already merged, so that the builder sees only final properties. GetLayout and GetStyle both go
 * through Remember, which reads each name once. Resolve lets a control inherit first and then lays
 * its own properties on top; Inherit calls back into the two getters, so files and styles may
 * build on each other. Problems are reported and replaced by something empty, and loading goes on.
 */
#include "engine/layout/LayoutLibrary.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "engine/core/Problems.h"
#include "engine/files/Package.h"
#include "engine/layout/ControlTypes.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kStyleFile = "Layout/styles.json";
// What OverlayText lets through. It has to name the same properties as Restyle in
// ControlTypes.cpp, or a text style would lose some on its way to a button.
constexpr std::array kTextProperties{"font",         "fontSize",   "textColor",   "outline",
                                     "outlineColor", "shadow",     "shadowColor", "align",
                                     "valign",       "lineSpacing"};

void ReportBroken(std::string_view file, std::string_view what) {
  ReportProblem(ProblemKind::BrokenFile, fmt::format("{}: {}", file, what));
}

// Null and objects become an empty value; arrays are converted element by element, to any depth.
LayoutValue ToValue(const Json& json) {
  if (json.is_boolean()) return {json.get<bool>()};
  if (json.is_number()) return {json.get<double>()};
  if (json.is_string()) return {json.get<std::string>()};
  if (!json.is_array()) return {};
  std::vector<LayoutValue> values;
  for (const Json& element : json) values.push_back(ToValue(element));
  return {std::move(values)};
}

// The value of a property that holds a name or a list of names.
std::vector<std::string> NamesIn(const Json& control, const char* property, std::string_view file) {
  std::vector<std::string> names;
  if (!control.contains(property)) return names;
  // Looping over a JSON string yields the string itself once, so "style": "a" and "style": ["a"]
  // give the same list.
  for (const Json& name : control[property]) {
    if (name.is_string()) {
      names.push_back(name.get<std::string>());
    } else {
      ReportBroken(file, fmt::format("\"{}\" must be a name", property));
    }
  }
  return names;
}

// Resolve and Inherit use these up; they must not reach the control as properties.
bool IsStructural(std::string_view property) {
  return property == "children" || property == "include" || property == "style" ||
         property == "textStyle";
}

void Set(LayoutSource& source, const std::string& property, LayoutValue value) {
  // For a text these are two names of one thing, so the later one wins.
  if (property == "textColor" && IsTextType(source.TextOf("type")))
    source.properties.erase("color");
  // A literal text replaces an inherited "key", so a control can override a translated wording of
  // its style.
  if (property == "text") source.properties.erase("key");
  source.properties[property] = std::move(value);
}

// Properties of the top replace those below, but children add up: with two includes, those of the
// first come first.
void Overlay(LayoutSource& source, const LayoutSource& top) {
  for (const auto& [property, value] : top.properties) Set(source, property, value);
  source.children.insert(source.children.end(), top.children.begin(), top.children.end());
}

// Takes only the look of the text. The style's "color" turns into "textColor", as it would
// otherwise tint the button, and its type and size are left out.
void OverlayText(LayoutSource& source, const LayoutSource& style) {
  for (const auto& [property, value] : style.properties) {
    if (property == "color") {
      Set(source, "textColor", value);
    } else if (std::ranges::find(kTextProperties, property) != kTextProperties.end()) {
      Set(source, property, value);
    }
  }
}

}  // namespace

// Keeps only a reference, so the package must outlive the library.
LayoutLibrary::LayoutLibrary(const Package& package) : package_(package) {}
// Defined here because the header only declares the JSON type, and the unique_ptr needs it
// complete to delete it.
LayoutLibrary::~LayoutLibrary() = default;

LayoutLibrary::Source LayoutLibrary::GetLayout(std::string_view name) {
  const std::string file = fmt::format("Layout/{}.json", name);
  return Remember(layouts_, name, file, [&] {
    LayoutSource root = Resolve(ReadObject(file), file);
    // Only fills in a missing name. A control that includes this layout inherits the name too,
    // unless it sets another.
    root.properties.try_emplace("name", LayoutValue{std::string(name)});
    return root;
  });
}

LayoutLibrary::Source LayoutLibrary::GetStyle(std::string_view name, std::string_view askingFile) {
  // Read on first use. A package without a style sheet is not reported as broken; each style asked
  // for then counts as missing.
  if (!styleSheet_) {
    styleSheet_ = std::make_unique<Json>(package_.Exists(kStyleFile) ? ReadObject(kStyleFile)
                                                                     : Json::object());
  }
  return Remember(styles_, name, kStyleFile, [&] {
    const auto found = styleSheet_->find(name);
    if (found == styleSheet_->end()) {
      ReportProblem(ProblemKind::MissingStyle, fmt::format("\"{}\" in {}", name, askingFile));
    }
    LayoutSource style = found != styleSheet_->end() ? Resolve(*found, kStyleFile) : LayoutSource();
    // The part before the first dot can stand for the type: "button.gold" gives "button", and a
    // name without a dot is taken whole. It counts only if it is a known type and the style names
    // none itself, and it works even for a missing style.
    const std::string family(name.substr(0, name.find('.')));
    if (FindControlType(family)) style.properties.try_emplace("type", LayoutValue{family});
    // A style's properties are not to count as written on the control, even when MakeStyledWidget
    // builds from the style directly.
    style.ownProperties.clear();
    return style;
  });
}

std::string LayoutLibrary::Translate(std::string_view key) const {
  return translator_ ? translator_(key) : std::string(key);
}

// An entry is null while it is being read, which is how a cycle shows.
LayoutLibrary::Source LayoutLibrary::Remember(Cache& cache, std::string_view name,
                                              const std::string& file,
                                              const std::function<LayoutSource()>& read) {
  // Reading may add entries to this same map; std::map keeps the iterator valid meanwhile. If a
  // includes b and b includes a, the inner request for a finds its null entry, reports the cycle
  // and gets an empty source, and the outer read still completes.
  const auto [entry, isNew] = cache.try_emplace(std::string(name));
  if (isNew) entry->second = std::make_shared<const LayoutSource>(read());
  if (entry->second) return entry->second;
  ReportBroken(file, fmt::format("\"{}\" contains itself", name));
  return std::make_shared<const LayoutSource>();
}

Json LayoutLibrary::ReadObject(const std::string& file) const {
  const auto text = package_.Read(file);
  try {
    if (text) return Json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    ReportBroken(file, "there is no such file");
  } catch (const Json::exception& error) {
    ReportBroken(file, error.what());
  }
  // Both failures end in an empty object, which Resolve accepts without a second report.
  return Json::object();
}

LayoutSource LayoutLibrary::Resolve(const Json& control, const std::string& file) {
  LayoutSource source{file};
  if (!control.is_object()) {
    ReportBroken(file, "a control must be an object");
    return source;
  }
  // Comes before the control's own properties so that those win: a fontSize of 20 from a style
  // gives way to 24 on the control.
  Inherit(source, control);
  // The items come sorted by name, so where a control has both "key" and "text", "text" is set
  // last and removes the key.
  for (const auto& [property, value] : control.items()) {
    if (IsStructural(property)) continue;
    Set(source, property, ToValue(value));
    source.ownProperties.push_back(property);
  }
  if (const auto children = control.find("children"); children != control.end()) {
    for (const Json& child : *children) {
      // Added behind the children that came from includes and styles.
      source.children.push_back(std::make_shared<const LayoutSource>(Resolve(child, file)));
    }
  }
  return source;
}

// Later sources override earlier ones: includes, then styles in their order, then text styles.
void LayoutLibrary::Inherit(LayoutSource& source, const Json& control) {
  for (const auto& name : NamesIn(control, "include", source.file)) {
    Overlay(source, *GetLayout(name));
  }
  for (const auto& name : NamesIn(control, "style", source.file)) {
    // The first style that has a type decides it: ["button.gold", "text.title"] is a button.
    const std::string type = source.TextOf("type");
    const Source style = GetStyle(name, source.file);
    // A text style laid on another type, such as a button, changes only its text properties.
    if (!type.empty() && !IsTextType(type) && IsTextType(style->TextOf("type"))) {
      OverlayText(source, *style);
    } else {
      Overlay(source, *style);
    }
    // Overlay may have brought in the later style's type, so the one decided earlier is put back.
    if (!type.empty()) Set(source, "type", {type});
  }
  for (const auto& name : NamesIn(control, "textStyle", source.file)) {
    OverlayText(source, *GetStyle(name, source.file));
  }
}

}  // namespace engine
