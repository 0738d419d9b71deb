/*
 * Builds a rig from statements, applied one at a time in order, and hands it over through Finish.
 * Apply sends a statement to the handler named by its first word, or, while a clip is open, reads
 * it as tracks for that clip. Statements amend what earlier ones made, so a rig can be declared
 * and then varied. Bones and portraits go straight into the rig, but clips stay drafts until
 * Finish, because they may be dropped or take after one another.
 */
#include "bake/rig/RigBuilder.h"

#include <algorithm>
#include <functional>

#include "bake/core/BakeError.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr int kMostCopies = 200;
constexpr double kLongestClip = 60;

const std::map<std::string, Channel> kChannels = {
    {"x", Channel::X},           {"y", Channel::Y},       {"rot", Channel::Rotation},
    {"scale", Channel::Scale},   {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY},
    {"alpha", Channel::Opacity}, {"z", Channel::Z},       {"tint", Channel::Tint},
    {"part", Channel::Part},
};

Point ParsePoint(const std::string& text) {
  const auto numbers = ParseNumbers(text, 2);
  return {numbers[0], numbers[1]};
}

void SetPosition(Bone& bone, const std::string& text) {
  const auto halves = Cut(text, ',');
  if (!halves) RejectWord(text, "a point like 4,-20");
  bone.x = Range::Parse(halves->first);
  bone.y = Range::Parse(halves->second);
}

// A text without a comma serves both axes.
void SetScale(Bone& bone, const std::string& text) {
  const auto halves = Cut(text, ',').value_or(std::pair{text, text});
  bone.scaleX = Range::Parse(halves.first);
  bone.scaleY = Range::Parse(halves.second);
}

// Clears first, so that a later statement replaces the colours and does not add to them.
void SetTints(Bone& bone, const std::string& text) {
  bone.tints.clear();
  for (const auto& color : Split(text, "|")) bone.tints.push_back(Color::Parse(color));
}

void SetCopies(Bone& bone, const std::string& text) {
  const double copies = ParseNumber(text);
  if (copies < 0 || copies > kMostCopies) RejectWord(text, "a sensible number of copies");
  // Fractions are cut off, so 2.7 gives two copies. Zero is allowed and leaves out the bone with
  // everything below it.
  bone.copies = static_cast<int>(copies);
}

using Text = const std::string&;
// Options that need nothing but the bone. Variables, "part" and "in" need the builder and are
// handled in SetBoneOption. For "add" and "upright", any text other than "no" means yes.
const std::map<std::string, void (*)(Bone&, Text)> kBoneOptions = {
    {"at", SetPosition},
    {"scale", SetScale},
    {"tint", SetTints},
    {"copies", SetCopies},
    {"rot", [](Bone& bone, Text text) { bone.rotation = Range::Parse(text); }},
    {"alpha", [](Bone& bone, Text text) { bone.opacity = Range::Parse(text); }},
    {"z", [](Bone& bone, Text text) { bone.z = ParseNumber(text); }},
    {"add", [](Bone& bone, Text text) { bone.additive = text != "no"; }},
    {"upright", [](Bone& bone, Text text) { bone.upright = text != "no"; }},
    {"offset", [](Bone& bone, Text text) { bone.offset = ParsePoint(text); }},
    {"step", [](Bone& bone, Text text) { bone.step = ParsePoint(text); }},
    {"turn", [](Bone& bone, Text text) { bone.turn = ParseNumber(text); }},
    {"stagger", [](Bone& bone, Text text) { bone.stagger = ParseNumber(text); }},
    {"angle", [](Bone& bone, Text text) { bone.angle = Range::Parse(text); }},
    {"radius", [](Bone& bone, Text text) { bone.radius = Range::Parse(text); }},
    {"delay", [](Bone& bone, Text text) { bone.delay = Range::Parse(text); }},
};

// Calls `valueOf` once per key, in the keys' order; the part tracks in ParseTrack number their
// stacks by relying on this.
template <typename ValueOf>
Curve CurveOf(const std::vector<Key>& keys, ValueOf valueOf) {
  std::vector<Range> values;
  values.reserve(keys.size());
  for (const Key& key : keys) values.push_back(valueOf(key.value));
  return {keys, std::move(values)};
}

// Words up to each ";".
std::vector<Words> Clauses(Words words) {
  std::vector<Words> clauses;
  while (!words.empty()) {
    // The words "x 0 1 ; y 2" give a clause of three words and one of two. Empty clauses are left
    // out, so callers may take a clause's first word. The minimum covers a last clause that has no
    // ";" after it.
    const std::size_t length = std::ranges::find(words, ";") - words.begin();
    if (length > 0) clauses.push_back(words.first(length));
    words = words.subspan(std::min(length + 1, words.size()));
  }
  return clauses;
}

}  // namespace

RigBuilder::RigBuilder(const ArtLibrary& library, Rig::Kind kind, std::string name,
                       std::string place)
    : library_(library),
      palette_(&library.palette()),
      rig_{.kind = kind, .name = std::move(name), .place = std::move(place)} {
  // The root has to be bone 0: new bones have parent 0 unless told otherwise, and posing starts
  // there.
  rig_.bones.push_back({.name = "root"});
}

// These names are also reserved words: one of them at the start of a statement closes an open
// clip, and ReadBone refuses them as bone names.
const std::map<std::string, RigBuilder::Handler>& RigBuilder::Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {"bone", &RigBuilder::ReadBone},         {"wear", &RigBuilder::ReadWear},
      {"color", &RigBuilder::ReadColors},      {"scale", &RigBuilder::ReadScale},
      {"density", &RigBuilder::ReadDensity},   {"clip", &RigBuilder::ReadClip},
      {"drop", &RigBuilder::ReadDrop},         {"only", &RigBuilder::ReadOnly},
      {"portrait", &RigBuilder::ReadPortrait}, {"atlas", &RigBuilder::ReadAtlas},
  };
  return handlers;
}

void RigBuilder::Apply(const Statement& statement) {
  // Handlers take the file and place from here. The pointer is meant for the length of this call.
  statement_ = &statement;
  const Words words = statement.words;
  Blaming(statement.Place() + ": " + rig_.name, [&] {
    // After a "clip" statement, a line that starts with a bone's name belongs to that clip. Any
    // statement in the table closes the clip first; ReadClip then opens its own.
    if (openClip_ && !Handlers().contains(words.front())) return ReadTracks(words);
    openClip_.reset();
    (this->*LookUp(Handlers(), words.front()))(words.subspan(1));
  });
}

void RigBuilder::ReadBone(Words words) {
  for (const auto& name : Split(WordAt(words, 0, "the bone's name"), ",")) {
    if (Handlers().contains(name)) RejectWord(name, "free to be a bone's name");
    // A known name is amended and keeps the options not mentioned. A new bone goes to the end, so
    // the indices held by parents, tracks and portraits stay right.
    const std::size_t index = FindBone(name).value_or(rig_.bones.size());
    if (index == rig_.bones.size()) rig_.bones.push_back({.name = name});
    for (const auto& word : words.subspan(1)) SetBoneOption(index, Option(word));
  }
}

void RigBuilder::SetBoneOption(std::size_t index, const Option& option) {
  Bone& bone = rig_.bones[index];
  if (IsVariable(option.name)) {
    bone.variables.emplace_back(option.name, option.value);
  } else if (option.name == "part") {
    bone.parts = ParseStacks(option.value);
  } else if (option.name == "in") {
    bone.parent = BonesNamed(option.value).front();
    // Climbs from the new parent towards the root. If hand is in arm, putting arm in hand climbs
    // from hand to arm and is refused; such a circle would be cut off from the root and not be
    // posed.
    for (std::size_t above = bone.parent; above != 0; above = rig_.bones[above].parent) {
      if (above == index) RejectWord(option.value, "outside this bone");
    }
  } else {
    // Variables are replaced now, so a "color" statement further on does not change this value.
    // Parts differ: they get the rig's full list of variables when they are drawn.
    LookUp(kBoneOptions, option.name)(bone, palette_.Substitute(option.value));
  }
}

void RigBuilder::ReadWear(Words words) {
  for (const auto& word : words) {
    if (word.ends_with('*')) {
      WearMatching(word.substr(0, word.size() - 1));
      continue;
    }
    const Option option(word);
    for (const std::size_t bone : BonesNamed(option.name)) {
      // Replaces the bone's whole list of parts; "none" leaves it one empty stack, which draws
      // nothing.
      rig_.bones[bone].parts = ParseStacks(option.value);
    }
  }
}

// With the prefix "old-", the bone "arm" gets the shape "old-arm" if there is one and otherwise
// keeps its parts. If no bone finds a shape, the prefix is rejected.
void RigBuilder::WearMatching(const std::string& prefix) {
  bool woreAny = false;
  for (Bone& bone : rig_.bones) {
    if (!library_.Find(ArtLibrary::Kind::Shape, prefix + bone.name, statement_->file)) continue;
    bone.parts = ParseStacks(prefix + bone.name);
    woreAny = true;
  }
  if (!woreAny) RejectWord(prefix, "the start of any part that is named after a bone");
}

void RigBuilder::ReadColors(Words words) {
  for (const auto& word : words) {
    const Option option(word);
    if (option.value.empty()) RejectWord(word, "like main=#e5483f");
    // "main=..." defines "--main"; a name that is a variable already is kept. The value goes into
    // the rig for drawing parts and into the palette for the options and keys of later statements.
    rig_.variables.emplace_back(IsVariable(option.name) ? option.name : "--" + option.name,
                                option.value);
    palette_.Define({rig_.variables.back()});
  }
}

void RigBuilder::ReadScale(Words words) {
  // Children inherit the root's placement, so this scales the whole figure.
  SetScale(rig_.bones.front(), WordAt(words, 0, "the scale"));
}

void RigBuilder::ReadAtlas(Words words) { rig_.atlas = WordAt(words, 0, "the atlas"); }

void RigBuilder::ReadDensity(Words words) {
  rig_.density = ParseNumber(WordAt(words, 0, "the density"));
  if (rig_.density <= 0) RejectWord(words[0], "above 0");
}

void RigBuilder::ReadClip(Words words) {
  const std::string& name = WordAt(words, 0, "the clip's name");
  openClip_ = FindClip(name).value_or(clips_.size());
  // A new draft starts out as dropped, so that the test below sets it up like one that is started
  // afresh.
  if (openClip_ == clips_.size()) clips_.push_back({.dropped = true});
  ClipDraft& draft = clips_[*openClip_];
  const bool isAlias = words.size() > 1 && words[1] == "=";
  // An alias or a dropped clip starts empty but keeps its slot, and with it its place in the
  // order. Naming a live clip again adds to it, keeping its tracks and length.
  if (isAlias || draft.dropped) draft = {.own = {.name = name}, .place = statement_->Place()};
  if (isAlias) draft.base = WordAt(words, 2, "the clip to take after");

  for (const auto& word : words.subspan(isAlias ? 3 : 1)) {
    if (word == "loop") {
      draft.own.loop = true;
      continue;
    }
    // A length may be given in frames: "12f" in a model, at 0.03 seconds a frame, is 0.36 seconds,
    // from which FrameCount gets 12 again.
    draft.own.length = word.ends_with('f')
                           ? ParseNumber(word.substr(0, word.size() - 1)) * rig_.FrameSeconds()
                           : ParseNumber(word);
    if (draft.own.length <= 0 || draft.own.length > kLongestClip) RejectWord(word, "a length");
  }
}

void RigBuilder::ReadDrop(Words words) {
  for (const auto& name : words) {
    const auto clip = FindClip(name);
    if (!clip) RejectWord(name, "a clip");
    // The draft is marked and not erased, so other clips can still take after it and indices into
    // the list hold.
    clips_[*clip].dropped = true;
  }
}

void RigBuilder::ReadOnly(Words words) {
  for (const auto& name : words) {
    if (!FindClip(name)) RejectWord(name, "a clip");
  }
  // Names that are listed come back even if they were dropped before; all others go. The names are
  // checked first, so a wrong one changes nothing.
  for (ClipDraft& draft : clips_) draft.dropped = std::ranges::count(words, draft.own.name) == 0;
}

void RigBuilder::ReadTracks(Words words) {
  const std::vector<std::size_t> bones = BonesNamed(words.front());
  WordAt(words, 1, "the channel");
  // Each clause is one channel for all the bones named: two bones and two clauses make four
  // tracks. A track replaces the one that this clip already has for the same bone and channel.
  for (const Words clause : Clauses(words.subspan(1))) {
    const Channel channel = LookUp(kChannels, clause.front());
    const Track track = ParseTrack(channel, clause.subspan(1));
    for (const std::size_t bone : bones) clips_[*openClip_].own.tracks[bone][channel] = track;
  }
}

Track RigBuilder::ParseTrack(Channel channel, Words words) const {
  Track track;
  std::vector<std::string> keyWords;
  for (const auto& word : words) {
    const Option option(word);
    if (option.name == "repeat") {
      track.repeat = ParseNumber(option.value);
    } else if (option.name == "shift") {
      track.shift = ParseNumber(option.value);
    } else {
      keyWords.push_back(palette_.Substitute(word));
    }
  }
  // A last part without a time gets its share of the clip, like the others.
  if (channel == Channel::Part && !keyWords.empty() && !Cut(keyWords.back(), ':')) {
    // Parts "a b c" become "a b c c", which makes three spans, one for each part. With three keys,
    // c would be left with just the final instant.
    keyWords.push_back(keyWords.back());
  }
  std::vector<Key> keys = ParseKeys(keyWords);

  if (channel == Channel::Tint) {
    // One curve per component, in the order in which BoneCopy::Tint reads them: 0 red, 1 green, 2
    // blue.
    for (const auto component : {&Color::red, &Color::green, &Color::blue}) {
      track.curves.push_back(
          CurveOf(keys, [&](Text text) { return Color::Parse(text).*component; }));
    }
  } else if (channel == Channel::Part) {
    // An easing that stays at 0 holds each key's value until the next key. Parts are thus switched
    // and not blended, and the index stays whole.
    for (Key& key : keys) key.easing = [](double) { return 0.0; };
    // Each key adds its stack and takes that stack's index as its value: 0, 1, 2 and so on.
    track.curves.push_back(CurveOf(keys, [&](Text text) {
      track.parts.push_back(ParseStack(text));
      return static_cast<double>(track.parts.size() - 1);
    }));
  } else {
    track.curves.push_back(CurveOf(keys, Range::Parse));
  }
  return track;
}

void RigBuilder::ReadPortrait(Words words) {
  const std::string& name = WordAt(words, 0, "the picture's name");
  // A portrait named again is amended, so a later statement may change one option and leave out
  // the size. Its place becomes that of the latest statement.
  auto portrait = std::ranges::find(rig_.portraits, name, &Portrait::name);
  if (portrait == rig_.portraits.end()) portrait = rig_.portraits.insert(portrait, {.name = name});
  portrait->place = statement_->Place();
  for (const auto& word : words.subspan(1)) SetPortraitOption(*portrait, Option(word));
  if (portrait->box.empty()) throw std::invalid_argument("size=W,H is missing");
}

void RigBuilder::SetPortraitOption(Portrait& portrait, const Option& option) const {
  const std::string& text = option.value;
  // Bones are looked up now and must exist already. The clip is kept as a name, since it may be
  // defined further on; it is looked up when the portrait is planned.
  const std::map<std::string, std::function<void()>> setters = {
      {"size",
       [&] {
         portrait.box = {0, 0, ParsePoint(text).x, ParsePoint(text).y};
       }},
      {"crop", [&] { portrait.crop = Box::Parse(text); }},
      {"bone", [&] { portrait.bone = BonesNamed(text).front(); }},
      {"clip", [&] { portrait.clip = text; }},
      {"time", [&] { portrait.time = ParseNumber(text); }},
      {"flip", [&] { portrait.flip = text != "no"; }},
      {"round", [&] { portrait.cornerRadius = ParseNumber(text); }},
      {"hide", [&] { portrait.hidden = BonesNamed(text); }},
      {"behind", [&] { portrait.behind = ParseStack(text); }},
      {"front", [&] { portrait.front = ParseStack(text); }},
      {"atlas", [&] { portrait.atlas = text; }},
  };
  LookUp(setters, option.name)();
}

PartStack RigBuilder::ParseStack(const std::string& text) const {
  PartStack stack;
  for (const auto& name : Split(text, "+")) {
    // Lets a bone or a key show nothing: the stack stays empty, yet still counts as one.
    if (name == "none") continue;
    const auto element = library_.Find(ArtLibrary::Kind::Shape, name, statement_->file);
    if (!element) RejectWord(name, "a part");
    stack.push_back(*element);
  }
  return stack;
}

// "a+b|c" makes two stacks, so copies 0, 2 and 4 of a bone show a with b on top, and copies 1 and
// 3 show c.
std::vector<PartStack> RigBuilder::ParseStacks(const std::string& text) const {
  std::vector<PartStack> stacks;
  for (const auto& stack : Split(text, "|")) stacks.push_back(ParseStack(stack));
  return stacks;
}

std::optional<std::size_t> RigBuilder::FindBone(const std::string& name) const {
  const auto bone = std::ranges::find(rig_.bones, name, &Bone::name);
  if (bone == rig_.bones.end()) return std::nullopt;
  return bone - rig_.bones.begin();
}

std::vector<std::size_t> RigBuilder::BonesNamed(const std::string& names) const {
  std::vector<std::size_t> bones;
  for (const auto& name : Split(names, ",")) {
    const auto bone = FindBone(name);
    if (!bone) RejectWord(name, "a bone");
    bones.push_back(*bone);
  }
  // Callers take the first element unasked, so an empty list must not get out.
  if (bones.empty()) RejectWord(names, "a bone");
  return bones;
}

std::optional<std::size_t> RigBuilder::FindClip(const std::string& name) const {
  const auto draft =
      std::ranges::find(clips_, name, [](const auto& clip) { return clip.own.name; });
  if (draft == clips_.end()) return std::nullopt;
  return draft - clips_.begin();
}

// Settles the base first, through as many steps as it takes, and lays the draft's own settings
// over it. A base may itself be dropped.
Clip RigBuilder::Settle(const ClipDraft& draft, std::size_t depth) const {
  if (draft.base.empty()) return draft.own;
  const auto base = FindClip(draft.base);
  if (!base) RejectWord(draft.base, "a clip");
  // A chain without a circle cannot be longer than the list of clips, so a greater depth proves
  // that there is one.
  if (depth > clips_.size()) throw std::invalid_argument("clips take after each other in a circle");

  Clip clip = Settle(clips_[*base], depth + 1);
  clip.name = draft.own.name;
  // A clip can add looping to its base but not take it away.
  clip.loop |= draft.own.loop;
  // Zero means that the draft gave no length, so the base's stands.
  if (draft.own.length > 0) clip.length = draft.own.length;
  for (const auto& [bone, tracks] : draft.own.tracks) {
    // Replaces single channels: if the base moves an arm by x and y and the draft gives x, the
    // base's y remains.
    for (const auto& [channel, track] : tracks) clip.tracks[bone][channel] = track;
  }
  return clip;
}

// Moves the rig out, so the builder is used up afterwards.
Rig RigBuilder::Finish() && {
  for (const ClipDraft& draft : clips_) {
    // A clip whose name starts with "_" serves as a base for others and is not part of the rig.
    if (draft.dropped || draft.own.name.starts_with('_')) continue;
    Blaming(draft.place + ": " + rig_.name, [&] {
      rig_.clips.push_back(Settle(draft));
      // Can be checked only once the clip is settled, as the length may come from its base.
      if (rig_.clips.back().length <= 0) throw std::invalid_argument("the clip has no length");
    });
  }
  // RestingClip takes the first clip when it finds no better one, so a rig must have at least one.
  if (rig_.clips.empty()) throw BakeError(rig_.place + ": " + rig_.name + " has no clip");
  return std::move(rig_);
}

}  // namespace bake
