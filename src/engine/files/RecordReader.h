// Reads the baker's text formats: one record a line, its kind first, fields separated by tabs.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class RecordReader {
 public:
  // The text must outlive the reader.
  RecordReader(std::string_view fileName, std::string_view text);

  // Moves to the next record. False at the end.
  bool Next();
  std::string_view GetKind() const { return kind_; }

  // These take the record's next field, and reject the record when it is absent or malformed.
  std::string_view Text();
  double Number();

  // Reports the record as broken, with its file and line.
  void Reject();
  bool IsSound() const { return sound_; }

 private:
  std::string fileName_;
  std::string_view rest_;
  std::string_view fields_;
  std::string_view kind_;
  int line_ = 0;
  bool sound_ = true;
};

}  // namespace engine
