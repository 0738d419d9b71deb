// Every SVG file of the content, parsed, and the rules by which they find each other's elements.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/art/StyleSheet.h"
#include "bake/core/Files.h"

namespace bake {

struct ArtFile {
  enum class Role { Shared, Pictures, RigParts };

  fs::path path;
  fs::path folder;
  Role role;
  std::string text;
  pugi::xml_document document;
  StyleSheet style;
  std::multimap<std::string, pugi::xml_node> ids;
};

struct ArtElement {
  const ArtFile* file;
  pugi::xml_node node;

  std::string Place() const;  // "file:line", for messages
};

class ArtLibrary {
 public:
  // Shapes are drawn; paints (gradients, filters, clips and the like) are applied to them. Each
  // kind has its own ids.
  enum class Kind { Shape, Paint };
  static Kind KindOf(pugi::xml_node node);

  explicit ArtLibrary(const fs::path& content);

  const StyleSheet& sharedStyle() const { return sharedStyle_; }
  const Palette& palette() const { return palette_; }
  const std::map<std::string, ArtElement>& pictures() const { return pictures_; }

  // The element that `name`, an id or a picture's name, means in the source file `from`. An
  // element around `user` is passed over, so a picture may wrap the shared part of its own name.
  std::optional<ArtElement> Find(Kind kind, const std::string& name, const fs::path& from,
                                 pugi::xml_node user = {}) const;

 private:
  void Load(const fs::path& path, ArtFile::Role role);
  void AddPictures(const ArtFile& file);

  fs::path artFolder_;
  fs::path rigFolder_;
  std::deque<ArtFile> files_;
  StyleSheet sharedStyle_;
  Palette palette_;
  std::map<std::string, ArtElement> pictures_;
};

}  // namespace bake
