/*
 * Turns one element into markup that stands alone: a style, the definitions it needs, and a use
 * that shows it. Run starts with Refer, which has Define copy the target; Copy then goes through
 * attributes and children, and references met there lead back to Refer or Define. Palettes are
 * handed down the same way, so a copy sees the variables of whatever refers to it.
 */
#include "bake/art/Flatten.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

using Kind = ArtLibrary::Kind;

constexpr int kDeepestReference = 40;
constexpr std::string_view kUrl = "url(#";

// Copies an element and all it refers to into one document. An element is copied once for each
// palette it is used with, under a new id.
class Flattener {
 public:
  explicit Flattener(const ArtLibrary& library) : library_(library) {}

  std::string Run(const ArtElement& element, const Declarations& variables) {
    const Palette& filePalette = Scope(library_.palette(), element.file->style.palette);
    const Palette& palette = Scope(filePalette, variables);
    pugi::xml_node use = output_.append_child("use");
    Refer(use, element, palette);

    // Gathered after Refer, since it is Define that fills files_. The shared rules come first, so
    // a file's own rules win where selectors weigh the same.
    std::string css = library_.sharedStyle().plainRules;
    for (const ArtFile* file : files_) css += file->style.plainRules;
    output_.prepend_child("style").text() = palette.Substitute(css).c_str();
    std::ostringstream markup;
    output_.print(markup, "", pugi::format_raw);
    return markup.str();
  }

 private:
  // Without variables the outer palette itself is given back, so that Define, which tells palettes
  // apart by address, can reuse its copies.
  const Palette& Scope(const Palette& outer, const Declarations& declarations) {
    const auto setsVariable = [](const auto& declaration) { return IsVariable(declaration.first); };
    if (std::ranges::none_of(declarations, setsVariable)) return outer;
    Palette& inner = palettes_.emplace_back(&outer);
    inner.Define(declarations);
    return inner;
  }

  ArtElement Resolve(Kind kind, const std::string& name, const ArtElement& user) const {
    if (auto found = library_.Find(kind, name, user.file->path, user.node)) return *found;
    throw std::invalid_argument(fmt::format(
        "no {} is called '{}'", kind == Kind::Shape ? "shape" : "gradient, filter or clip", name));
  }

  // The id of the element's copy.
  std::string Define(const ArtElement& element, const Palette& palette) {
    // The id is entered before the copying, so an element that leads back to itself under the same
    // palette finds its id and stops. A circle that sets variables makes a new palette each round,
    // and runs on until depth_ passes 40.
    const auto [copy, isNew] =
        copies_.try_emplace({element.node, &palette}, fmt::format("e{}", copies_.size()));
    if (!isNew) return copy->second;
    if (++depth_ > kDeepestReference) throw std::invalid_argument("references run in a circle");
    if (std::ranges::count(files_, element.file) == 0) files_.push_back(element.file);
    Copy(element, definitions_, palette).append_attribute("id") = copy->second.c_str();
    --depth_;
    return copy->second;
  }

  // Reads the width and height of user, so these must be copied already. For a symbol of 40 by 20,
  // a width of 80 gives scale 2 and a height of 40; a height of 10 alone gives a width of 20. With
  // neither, the symbol keeps its own size instead of SVG's default of 100%.
  void Refer(pugi::xml_node user, const ArtElement& target, const Palette& palette) {
    user.append_attribute("href") = ("#" + Define(target, palette)).c_str();
    const auto box = ViewBoxOf(target);
    if (!box) return;
    // A missing side follows the symbol's proportions.
    const double scale = user.attribute("width")
                             ? user.attribute("width").as_double() / box->width
                             : user.attribute("height").as_double(box->height) / box->height;
    if (!user.attribute("width")) user.append_attribute("width") = box->width * scale;
    if (!user.attribute("height")) user.append_attribute("height") = box->height * scale;
  }

  std::string Rewrite(std::string_view value, const ArtElement& element, const Palette& palette) {
    // Variables go first, since a value may itself bring in a url(#...). The search resumes one
    // character past each match, so a new url(#e3) is not looked up again.
    std::string text = palette.Substitute(value);
    for (auto url = text.find(kUrl); url != std::string::npos; url = text.find(kUrl, url + 1)) {
      const std::size_t start = url + kUrl.size();
      const std::size_t length = text.find(')', start) - start;
      text.replace(start, length,
                   Define(Resolve(Kind::Paint, text.substr(start, length), element), palette));
    }
    return text;
  }

  // Later declarations win: shared class rules, then the file's, then the element's own style.
  // Within a sheet the order of the rules counts, not that of the names in the class attribute.
  Declarations StyleOf(const ArtElement& element) const {
    Declarations style;
    const auto classes = Split(element.node.attribute("class").value());
    for (const StyleSheet* sheet : {&library_.sharedStyle(), &element.file->style}) {
      for (const auto& rule : sheet->classRules) {
        if (std::ranges::count(classes, rule.className) == 0) continue;
        style.insert(style.end(), rule.declarations.begin(), rule.declarations.end());
      }
    }
    const Declarations own = ParseDeclarations(element.node.attribute("style").value());
    style.insert(style.end(), own.begin(), own.end());
    return style;
  }

  // Gives the palette that holds inside the element.
  const Palette& CopyAttributes(const ArtElement& element, pugi::xml_node copy,
                                const Palette& outer) {
    const Declarations declarations = StyleOf(element);
    // All variables of the element are set before any value is rewritten, so fill:var(--a);--a:red
    // works in either order.
    const Palette& palette = Scope(outer, declarations);
    std::string style;
    for (const auto& [name, value] : declarations) {
      if (!IsVariable(name)) style += fmt::format("{}:{};", name, Rewrite(value, element, palette));
    }
    if (!style.empty()) copy.append_attribute("style") = style.c_str();

    std::string target;
    // The class is kept, as the plain rules still match by it. The id is dropped, because one
    // element may be copied several times.
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "href" || name == "xlink:href") {
        target = palette.Substitute(attribute.value());
      } else if (name != "id" && name != "style" && !name.starts_with("data-")) {
        copy.append_attribute(attribute.name()) =
            Rewrite(attribute.value(), element, palette).c_str();
      }
    }
    if (target.starts_with('#')) target.erase(0, 1);
    // Done after the loop, as href may stand before width and height. The inner palette goes
    // along, so variables set on a use reach what it shows.
    if (!target.empty())
      Refer(copy, Resolve(ArtLibrary::KindOf(element.node), target, element), palette);
    return palette;
  }

  pugi::xml_node Copy(const ArtElement& element, pugi::xml_node parent, const Palette& outer) {
    pugi::xml_node copy = parent.append_child(element.node.name());
    const Palette* palette = nullptr;
    try {
      palette = &CopyAttributes(element, copy, outer);
    } catch (const std::invalid_argument& error) {
      throw BakeError(element.Place() + ": " + error.what());
    }
    for (const pugi::xml_node child : element.node.children()) {
      if (child.type() != pugi::node_element) {
        copy.append_copy(child);
      } else if (!IsOnlyReferredTo(child)) {
        Copy({element.file, child}, copy, *palette);
      }
    }
    return copy;
  }

  // Such children are not copied in place; Define copies what is in them once something refers to
  // it.
  static bool IsOnlyReferredTo(pugi::xml_node node) {
    const std::string_view name = node.name();
    return name == "defs" || name == "symbol" || name == "style";
  }

  const ArtLibrary& library_;
  pugi::xml_document output_;
  pugi::xml_node definitions_ = output_.append_child("defs");
  // A deque, because inner palettes and the keys of copies_ hold addresses of its elements, which
  // must not move.
  std::deque<Palette> palettes_;
  std::map<std::pair<pugi::xml_node, const Palette*>, std::string> copies_;
  std::vector<const ArtFile*> files_;
  int depth_ = 0;
};

}  // namespace

Drawing Flatten(const ArtLibrary& library, const ArtElement& element,
                const Declarations& variables) {
  Drawing drawing{.place = element.Place()};
  Blaming(drawing.place, [&] {
    drawing.markup = Flattener(library).Run(element, variables);
    // The use that Run makes has no position, so the symbol's corner lands on the origin: a
    // viewBox of 10 10 64 32 gives the area 0 0 64 32.
    if (const auto box = ViewBoxOf(element)) drawing.area = Box{0, 0, box->width, box->height};
  });
  return drawing;
}

std::optional<Box> ViewBoxOf(const ArtElement& element) {
  const auto viewBox = element.node.attribute("viewBox");
  if (element.node.name() != std::string_view("symbol") || !viewBox) return std::nullopt;
  return Box::Parse(viewBox.value());
}

}  // namespace bake
