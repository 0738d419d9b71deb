/*
 * Packs two protobuf messages into one byte string and back, and moves that string to and from
 * disk. Only the first message has a length, so the second is whatever follows it. Reading and
 * writing files add just the file handling to UnpackActionFile and PackActionFile.
 */
#include "protocol/ActionFile.h"

#include <google/protobuf/message_lite.h>

#include <fstream>
#include <sstream>

#include "protocol/BigEndian.h"

namespace protocol {
namespace {

using google::protobuf::MessageLite;
using Section = ActionFileError::Section;

std::optional<ActionFileError> Parse(Section section, std::string_view bytes,
                                     MessageLite& message) {
  if (message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  return ActionFileError{section, "no valid " + message.GetTypeName()};
}

}  // namespace

std::optional<std::string> PackActionFile(const MessageLite& first, const MessageLite& second) {
  const std::size_t firstSize = first.ByteSizeLong();
  // A longer size would lose its high bits in the cast below, and the reader would split the file
  // at the wrong place.
  if (firstSize > kMaxShort) return std::nullopt;
  std::string bytes;
  AppendShort(bytes, static_cast<std::uint16_t>(firstSize));
  if (!first.AppendToString(&bytes) || !second.AppendToString(&bytes)) return std::nullopt;
  return bytes;
}

std::optional<ActionFileError> UnpackActionFile(std::string_view bytes, MessageLite& first,
                                                MessageLite& second) {
  // The first test guards both the subtraction, which would wrap around, and ReadShort, which
  // needs two bytes. With a length of 5, a file of 6 bytes is cut short (4 < 5), while one of 7
  // passes and leaves the second message no bytes.
  if (bytes.size() < kShortSize || bytes.size() - kShortSize < ReadShort(bytes)) {
    return ActionFileError{Section::First, "the file is cut short"};
  }
  const std::size_t firstSize = ReadShort(bytes);
  // An error here leaves the second message untouched.
  if (auto error = Parse(Section::First, bytes.substr(kShortSize, firstSize), first)) return error;
  return Parse(Section::Second, bytes.substr(kShortSize + firstSize), second);
}

std::optional<ActionFileError> ReadActionFile(const std::filesystem::path& file, MessageLite& first,
                                              MessageLite& second) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return ActionFileError{Section::First, "cannot open " + file.filename().string()};
  std::ostringstream bytes;
  // An empty file copies nothing and is then reported as cut short.
  bytes << stream.rdbuf();
  return UnpackActionFile(bytes.view(), first, second);
}

bool WriteActionFile(const std::filesystem::path& file, const MessageLite& first,
                     const MessageLite& second) {
  const std::optional<std::string> bytes = PackActionFile(first, second);
  if (!bytes) return false;

  std::error_code error;
  // A failure here is not tested by itself: without the folder the stream below does not open, and
  // the write fails.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::filesystem::path unfinished = file.string() + ".tmp";
  std::ofstream stream(unfinished, std::ios::binary);
  stream << *bytes;
  // Closing flushes the last bytes, so a write error shows in the stream before the rename.
  stream.close();
  // The target's name is taken only by a finished file; until then an older file there stays as it
  // was.
  if (stream) std::filesystem::rename(unfinished, file, error);
  if (stream && !error) return true;
  std::filesystem::remove(unfinished, error);
  return false;
}

}  // namespace protocol
