// Carries out the statements of a rig and of its ancestors, in order.
#pragma once

#include "bake/rig/Rig.h"

namespace bake {

// Both steps throw BakeError.
class RigBuilder {
 public:
  RigBuilder(const ArtLibrary& library, Rig::Kind kind, std::string name, std::string place);

  void Apply(const Statement& statement);
  Rig Finish() &&;

 private:
  // A clip as declared. What it takes from its base is settled last, so that it follows whatever a
  // descendant does to that base.
  struct ClipDraft {
    Clip own;
    std::string base;
    std::string place;
    bool dropped = false;
  };
  using Handler = void (RigBuilder::*)(Words);
  static const std::map<std::string, Handler>& Handlers();

  void ReadBone(Words words);
  void ReadWear(Words words);
  void ReadColors(Words words);
  void ReadScale(Words words);
  void ReadDensity(Words words);
  void ReadAtlas(Words words);
  void ReadClip(Words words);
  void ReadDrop(Words words);
  void ReadOnly(Words words);
  void ReadPortrait(Words words);
  void ReadTracks(Words words);

  void SetBoneOption(std::size_t index, const Option& option);
  void SetPortraitOption(Portrait& portrait, const Option& option) const;
  void WearMatching(const std::string& prefix);
  Track ParseTrack(Channel channel, Words words) const;
  PartStack ParseStack(const std::string& text) const;
  std::vector<PartStack> ParseStacks(const std::string& text) const;
  std::optional<std::size_t> FindBone(const std::string& name) const;
  std::vector<std::size_t> BonesNamed(const std::string& names) const;
  std::optional<std::size_t> FindClip(const std::string& name) const;
  Clip Settle(const ClipDraft& draft, std::size_t depth = 0) const;

  const ArtLibrary& library_;
  Palette palette_;
  Rig rig_;
  std::vector<ClipDraft> clips_;
  std::optional<std::size_t> openClip_;
  const Statement* statement_ = nullptr;
};

}  // namespace bake
