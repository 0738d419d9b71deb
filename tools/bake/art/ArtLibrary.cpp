/*
 * Loads the SVG files of the art and rig folders and answers which element a name means. The
 * constructor reads the shared styles and palette, then loads each file: Index collects its ids
 * and styles, and files of pictures also enter their symbols in pictures_. Find looks a name up
 * there first, and otherwise picks the nearest element with that id. Elements are kept with
 * pointers to the entries of files_, so these must not move while the library is in use.
 */
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>

#include <set>

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

bool IsWithin(const fs::path& file, const fs::path& folder) {
  // The slash keeps a folder such as _shared2 from counting as part of _shared.
  return file.native().starts_with(folder.native() + '/');
}

// An element surrounds itself; a null node is surrounded by nothing.
bool Surrounds(pugi::xml_node outer, pugi::xml_node node) {
  while (node && node != outer) node = node.parent();
  return !node.empty();
}

void Index(ArtFile& file, pugi::xml_node parent) {
  for (const pugi::xml_node node : parent.children()) {
    if (const auto id = node.attribute("id")) file.ids.emplace(id.value(), node);
    if (node.name() == std::string_view("style")) {
      for (const pugi::xml_node text : node.children()) file.style.Add(text.value());
    }
    Index(file, node);
  }
}

// Where an id is looked for, nearest first.
enum class Reach { SameFile, RigsOfFolder, OtherRigs, Shared, PicturesOfFolder, None };

// How many generations lie between `user` and the nearest element that also holds `node`.
int Remoteness(pugi::xml_node node, pugi::xml_node user) {
  int generations = 0;
  // For siblings this is 1. A node of another file is never surrounded, so the climb runs out at
  // the top and gives the same number for each node there.
  for (; user && !Surrounds(user, node); user = user.parent()) ++generations;
  return generations;
}

}  // namespace

std::string ArtElement::Place() const {
  // Offsets count into the text as it was read, so file->text must stay unchanged.
  return fmt::format("{}:{}", file->path.string(), LineAt(file->text, node.offset_debug()));
}

ArtLibrary::Kind ArtLibrary::KindOf(pugi::xml_node node) {
  static const std::set<std::string_view> paints = {
      "linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"};
  return paints.contains(node.name()) ? Kind::Paint : Kind::Shape;
}

ArtLibrary::ArtLibrary(const fs::path& content)
    : artFolder_(content / "art"), rigFolder_(content / "rigs") {
  const fs::path shared = artFolder_ / "_shared";
  for (const auto& path : ListFiles(shared, ".css")) sharedStyle_.Add(ReadFile(path));
  Blaming(shared.string(), [&] { palette_.Define(sharedStyle_.palette); });

  for (const auto& path : ListFiles(artFolder_, ".svg")) {
    Load(path, IsWithin(path, shared) ? ArtFile::Role::Shared : ArtFile::Role::Pictures);
  }
  for (const auto& path : ListFiles(rigFolder_, ".svg")) Load(path, ArtFile::Role::RigParts);
}

void ArtLibrary::Load(const fs::path& path, ArtFile::Role role) {
  ArtFile& file = files_.emplace_back();
  file.path = path;
  file.folder = path.parent_path();
  file.role = role;
  file.text = ReadFile(path);
  const auto parsed = file.document.load_buffer(file.text.data(), file.text.size());
  if (!parsed) throw BakeError(path, LineAt(file.text, parsed.offset), parsed.description());
  Index(file, file.document);
  if (role == ArtFile::Role::Pictures) AddPictures(file);
}

void ArtLibrary::AddPictures(const ArtFile& file) {
  const fs::path folder = file.folder.lexically_relative(artFolder_);
  for (const auto& [id, node] : file.ids) {
    // A leading underscore keeps a symbol from becoming a picture, though Find can still reach it
    // by id.
    if (node.name() != std::string_view("symbol") || id.starts_with('_')) continue;
    const std::string fileName = node.attribute("data-name").as_string((id + ".png").c_str());
    // In art/units, the id wolf gives units/wolf.png, and a data-name of ../ui/wolf.png gives
    // ui/wolf.png.
    const std::string name = (folder / fileName).lexically_normal().string();
    const ArtElement element{&file, node};
    const auto [known, isNew] = pictures_.emplace(name, element);
    if (isNew) continue;
    throw BakeError(
        fmt::format("{}: {} is also drawn at {}", element.Place(), name, known->second.Place()));
  }
}

std::optional<ArtElement> ArtLibrary::Find(Kind kind, const std::string& name, const fs::path& from,
                                           pugi::xml_node user) const {
  if (const auto picture = pictures_.find(name); picture != pictures_.end()) return picture->second;

  const fs::path ownFile = fs::path(from).replace_extension(".svg");
  const auto reachOf = [&](const ArtFile& file) {
    if (file.path == ownFile) return Reach::SameFile;
    if (file.role == ArtFile::Role::Shared) return Reach::Shared;
    const bool sameFolder = file.folder == from.parent_path();
    if (file.role == ArtFile::Role::Pictures)
      return sameFolder ? Reach::PicturesOfFolder : Reach::None;
    if (sameFolder) return Reach::RigsOfFolder;
    return IsWithin(from, rigFolder_) ? Reach::OtherRigs : Reach::None;
  };

  std::optional<ArtElement> nearest;
  // Elements out of reach compare equal to this or greater, so they are never chosen.
  std::pair nearestDistance{Reach::None, 0};
  for (const ArtFile& file : files_) {
    for (auto [entry, end] = file.ids.equal_range(name); entry != end; ++entry) {
      if (KindOf(entry->second) != kind) continue;
      const std::pair distance{reachOf(file), Remoteness(entry->second, user)};
      // Pairs compare reach first, then generations, and a tie keeps the element met first. An
      // element around the user is passed over, since using it would make it contain itself.
      if (distance >= nearestDistance || Surrounds(entry->second, user)) continue;
      nearest = ArtElement{&file, entry->second};
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace bake
