// The container of AI and replay files: a 16-bit length, a first message of that length, and a
// second message that fills the rest.
//   AI file:      war::BattleArenaProto, war::AILoginResponse
//   replay file:  war::MatchSuccessResponse, war::ReconnectedResponse
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace protocol {

struct ActionFileError {
  enum class Section { First, Second };

  Section section;  // a missing or cut-off file counts as the first
  std::string reason;
};

// Nothing when the first message is too long for its length field.
std::optional<std::string> PackActionFile(const google::protobuf::MessageLite& first,
                                          const google::protobuf::MessageLite& second);

// Fills both messages, or returns what is wrong.
[[nodiscard]] std::optional<ActionFileError> UnpackActionFile(
    std::string_view bytes, google::protobuf::MessageLite& first,
    google::protobuf::MessageLite& second);

[[nodiscard]] std::optional<ActionFileError> ReadActionFile(const std::filesystem::path& file,
                                                            google::protobuf::MessageLite& first,
                                                            google::protobuf::MessageLite& second);

// Makes the folder if need be. The file appears whole or not at all.
[[nodiscard]] bool WriteActionFile(const std::filesystem::path& file,
                                   const google::protobuf::MessageLite& first,
                                   const google::protobuf::MessageLite& second);

}  // namespace protocol
