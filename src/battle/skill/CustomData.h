// A skill row's `custom_data`, cut into fields that are counted from 1.
#pragma once

#include <string_view>
#include <vector>

#include "rules/Lookup.h"
#include "rules/Text.h"

namespace battle {

class CustomData {
 public:
  // The text must outlive this object.
  explicit CustomData(std::string_view text, char separator = '#')
      : fields_(qz::Split(text, separator)) {}

  // `absent` stands in for a field that is missing or is not a number.
  double Number(int position, double absent = 0) const {
    return qz::ToNumber(Field(position)).value_or(absent);
  }
  int Integer(int position, int absent = 0) const {
    return qz::ToInteger(Field(position)).value_or(absent);
  }
  // A field of ids joined by "#".
  std::vector<int> Ids(int position) const { return qz::SplitIntegers(Field(position)); }

 private:
  std::string_view Field(int position) const {
    const std::string_view* field = qz::AtPosition(fields_, position);
    return field ? *field : std::string_view();
  }

  std::vector<std::string_view> fields_;
};

}  // namespace battle
