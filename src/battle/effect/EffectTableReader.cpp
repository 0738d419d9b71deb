/*
 * Turns the JSON text of an effect table into EffectInfo rows. ReadEffectTable parses the text and
 * passes each element to ReadRow, which wraps it in a Fields object and copies it key by key into
 * the row. ReadList does the same for the nested members and attrs, with a Fields of its own for
 * each entry. Asking for a key also marks it as known, so RefuseUnknown has to run after the last
 * read. A flaw inside a nested entry costs the whole row, but not the rows around it.
 */
#include "battle/effect/EffectTableReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "battle/effect/attribute/AttributeKinds.h"

namespace battle {
namespace {

using nlohmann::json;
// The names of an enumeration's members, in the order of their codes from 0.
using Names = std::initializer_list<std::string_view>;

// The fields of one JSON object, which remembers which were asked for. A flaw throws, and is
// caught row by row.
class Fields {
 public:
  // Keeps a reference to the JSON object, which must therefore outlive this reader.
  explicit Fields(const json& object) : object_(object) {
    if (!object.is_object()) throw std::invalid_argument("expected an object");
  }

  bool Has(const char* key) const { return object_.contains(key); }

  // Read passes over an absent field in silence, so a mandatory key has to be named here to be
  // missed.
  void Require(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
      if (!Has(key)) throw std::invalid_argument(fmt::format("lacks \"{}\"", key));
    }
  }

  // An absent field leaves the value as it is.
  template <typename Value>
  void Read(const char* key, Value& value) {
    if (const json* field = Take(key)) Convert(*field, value);
  }

  // A code, or its name.
  template <typename Enum>
  void Read(const char* key, Enum& value, Names names) {
    // The position in the list is the code: with {"Time", "Speed"}, "Speed" is found at index 1
    // and becomes the enumerator with value 1. A list must therefore follow the order of its
    // enumeration without gaps.
    ReadCode(key, value, [&](std::string_view name) -> std::optional<Enum> {
      const auto found = std::ranges::find(names, name);
      if (found == names.end()) return std::nullopt;
      return static_cast<Enum>(found - names.begin());
    });
  }

  template <typename Enum, typename Find>
  void ReadCode(const char* key, Enum& value, Find find) {
    const json* field = Take(key);
    if (!field) return;
    // A string goes through find, which may fail; a number is cast as it stands, so the error
    // below concerns names.
    const std::optional<Enum> code =
        field->is_string() ? find(field->get<std::string>()) : static_cast<Enum>(field->get<int>());
    if (!code) throw std::invalid_argument(fmt::format("unknown {} {}", key, field->dump()));
    value = *code;
  }

  template <typename Entry>
  void ReadList(const char* key, std::vector<Entry>& list, Entry (*read)(Fields&)) {
    const json* field = Take(key);
    if (!field) return;
    // get_ref throws when the field is not an array. Looping over the json value itself would also
    // accept an object or a lone value.
    for (const json& entry : field->get_ref<const json::array_t&>()) {
      Fields fields(entry);
      list.push_back(read(fields));
      // Comes after read, because it is read that marks the entry's keys as known.
      fields.RefuseUnknown();
    }
  }

  // Marks keys as known without reading them, so that a row may carry them without effect.
  void Ignore(std::initializer_list<const char*> keys) { known_.insert(keys.begin(), keys.end()); }

  void RefuseUnknown() const {
    for (const auto& [key, value] : object_.items()) {
      if (!known_.contains(key)) throw std::invalid_argument("unknown field \"" + key + '"');
    }
  }

 private:
  // The set keeps views of the keys, not copies, so a key must live as long as this object; the
  // callers pass string literals. Has is tested first because the const operator[] of json
  // requires the key to exist.
  const json* Take(const char* key) {
    known_.insert(key);
    return Has(key) ? &object_[key] : nullptr;
  }

  template <typename Value>
  static void Convert(const json& field, Value& value) {
    field.get_to(value);
  }
  template <typename Value>
  static void Convert(const json& field, std::optional<Value>& value) {
    // The optional is filled first and then converted by the overload for its inner type. It stays
    // empty for an absent field, which lets later code tell "not given" from 0.
    Convert(field, value.emplace());
  }
  // [x, y], or one number for both.
  static void Convert(const json& field, qz::Point& point) {
    if (field.is_number()) {
      point.x = point.y = field.get<double>();
    } else {
      // at() throws on a value that is not an array and on an array that is too short, so either
      // one rejects the row.
      point = {field.at(0).get<double>(), field.at(1).get<double>()};
    }
  }
  static void Convert(const json& field, qz::Size& size) {
    size = {field.at(0).get<double>(), field.at(1).get<double>()};
  }
  static void Convert(const json& field, Color& color) {
    const auto channel = [&](int index) { return field.at(index).get<std::uint8_t>(); };
    color = {channel(0), channel(1), channel(2)};
  }

  const json& object_;
  std::set<std::string_view> known_;
};

// One pair of keys feeds two fields, since some kinds of step take it as a position and others as
// a scale. An x of 2 alone gives scale (2, 2) and no pos; x 2 with y 3 gives (2, 3) for both; y
// alone sets neither.
void ReadPoint(Fields& fields, AttributeInfo& record) {
  std::optional<double> x;
  std::optional<double> y;
  fields.Read("x", x);
  fields.Read("y", y);
  if (x && y) record.pos = qz::Point{*x, *y};
  if (x) record.scale = {*x, y.value_or(*x)};
}

void ReadTravel(Fields& fields, AttributeInfo& record) {
  fields.Read("moveType", record.moveType, {"Absolute", "Relative"});
  fields.Read("fixedType", record.fixedType, {"Time", "Speed"});
  fields.Read("speed", record.speed);
  fields.Read("value", record.value);
  fields.Read("gravity", record.gravity);
  fields.Read("radius", record.radius);
  fields.Read("randX", record.randX);
  fields.Read("randY", record.randY);
  fields.Read("rotate", record.rotate);
  fields.Read("refind", record.refind);
  // These keys may stand in a row but are not stored; without this line RefuseUnknown would reject
  // such rows.
  fields.Ignore({"random", "acc", "adjustDir"});
}

void ReadStrike(Fields& fields, AttributeInfo& record) {
  fields.Read("damage", record.damage);
  fields.Read("fixedDamage", record.fixedDamage);
  fields.Read("width", record.width);
  fields.Read("height", record.height);
  fields.Read("groupType", record.groupType, {"All", "Self", "Enemy"});
  fields.Read("overType", record.overType, {"Count", "Time", "Forever"});
  fields.Read("newID", record.newID);
  fields.Read("count", record.count);
  fields.Read("inherit", record.inherit);
  fields.Read("zorder", record.zorder);
}

void ReadPresentation(Fields& fields, AttributeInfo& record) {
  fields.Read("animation", record.animation);
  fields.Read("loop", record.loop);
  fields.Read("frames", record.frames);
  fields.Read("frameTime", record.frameTime);
  fields.Read("time", record.time);
  fields.Read("fromOpacity", record.fromOpacity);
  fields.Read("toOpacity", record.toOpacity);
  fields.Read("scaleType", record.scaleType, {"Relative", "Absolute"});
  fields.Read("visible", record.visible);
  fields.Read("file", record.file);
  // Holds the kind of step that a RemoveAttri step looks for, so it takes the same names as
  // `type`.
  fields.ReadCode("attributeType", record.attributeType, FindAttributeType);
  fields.Read("sound", record.sound);
}

void ReadPlacement(Fields& fields, AttributeInfo& record) {
  fields.Read("placeType", record.placeType, {"Relative", "Absolute", "Actor"});
  fields.Read("range", record.range);
  fields.Read("offsetX", record.offsetX);
  fields.Read("offsetY", record.offsetY);
  fields.Read("bTarget", record.bTarget);
  fields.Read("baseBone", record.baseBone);
  fields.Read("targetBone", record.targetBone);
  fields.Read("offset", record.offset);
  fields.Read("revolveType", record.revolveType, {"Relative", "Absolute", "Forever"});
  // The list differs from the one for revolveType: "Forever" is code 3 here and code 2 there.
  fields.Read("rotateType", record.rotateType, {"Relative", "Absolute", "Random", "Forever"});
  fields.Read("angle", record.angle);
}

// All kinds of step share one record, so every group of fields is read whatever the type is. A
// known field that the kind has no use for is accepted.
AttributeInfo ReadAttribute(Fields& fields) {
  AttributeInfo record;
  fields.Require({"type", "timeNext"});
  fields.ReadCode("type", record.type, FindAttributeType);
  fields.Read("timeNext", record.timeNext);
  fields.Read("tag", record.tag);
  ReadPoint(fields, record);
  ReadTravel(fields, record);
  ReadStrike(fields, record);
  ReadPresentation(fields, record);
  ReadPlacement(fields, record);
  return record;
}

EffectMemberInfo ReadMember(Fields& fields) {
  EffectMemberInfo member;
  fields.Require({"id"});
  fields.Read("id", member.id);
  fields.Read("count", member.count);
  fields.Read("zorder", member.zorder);
  fields.Read("x", member.pos.x);
  fields.Read("y", member.pos.y);
  // Writes the same pos as x and y and is read after them, so it wins where an entry has both.
  fields.Read("posRange", member.pos);
  fields.Read("noPos", member.noPos);
  fields.Read("noRotate", member.noRotate);
  fields.Read("delayRemove", member.delayRemove);
  return member;
}

EffectInfo ReadRow(const json& object) {
  Fields fields(object);
  EffectInfo row;
  fields.Require({"id"});
  // A row without a type needs nothing but its id; one with a type must also say what to show and
  // whether it is removed when over.
  if (fields.Has("type")) fields.Require({"file", "overRemove"});
  fields.Read("id", row.id);
  fields.Read("name", row.name);
  fields.Read("file", row.file);
  fields.Read("type", row.type, {"Skeleton", "Particle", "Image", "Frames"});
  fields.Read("overRemove", row.overRemove);
  fields.Read("scale", row.scale);
  fields.Read("zType", row.zType, {"Top", "Bottom", "Y"});
  fields.Read("bone", row.bone);
  fields.Read("color", row.color);
  fields.Read("actorScale", row.actorScale);
  fields.Read("actorOpa", row.actorOpa);
  fields.Read("posType", row.posType, {"Grouped", "Relative"});
  fields.Read("anchor", row.anchor);
  fields.Read("size", row.size);
  fields.ReadList("members", row.members, ReadMember);
  fields.ReadList("attrs", row.attrs, ReadAttribute);
  fields.RefuseUnknown();
  return row;
}

}  // namespace

std::vector<EffectInfo> ReadEffectTable(const std::string& text,
                                        const std::function<void(const std::string&)>& report) {
  // With exceptions off, bad syntax or empty text yields a discarded value, which is not an array,
  // so the test below covers that case too.
  const json table = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!table.is_array()) {
    report("is missing, or is not a JSON list");
    return {};
  }
  std::vector<EffectInfo> rows;
  for (const json& object : table) {
    try {
      // ReadRow returns a finished row or throws, so no half-read row gets into the result.
      rows.push_back(ReadRow(object));
    } catch (const std::exception& flaw) {
      // contains is false for anything but an object, so an element such as 5 is reported as
      // "without id". dump prints an id of any type, where a typed read could throw again inside
      // the handler.
      const std::string id = object.contains("id") ? object["id"].dump() : "without id";
      report(fmt::format("effect {}: {}", id, flaw.what()));
    }
  }
  return rows;
}

}  // namespace battle
