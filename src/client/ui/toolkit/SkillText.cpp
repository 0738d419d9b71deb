/*
 * Turns numbered placeholders into one common mark, splits the text there, and follows each piece
 * with the value at its position, if there is one.
 */
#include "client/ui/toolkit/SkillText.h"

#include <fmt/format.h>

#include "client/ui/toolkit/Style.h"
#include "rules/Lookup.h"
#include "rules/Text.h"

namespace qz {

void AddHeroSkillText(engine::RichText& paragraph, std::string text,
                      const std::vector<std::string>& values,
                      const std::vector<std::string>& next) {
  // The doubled braces print literal ones, so number 1 looks for "{1}".
  for (std::size_t number = 1; number <= values.size(); ++number) {
    ReplaceAll(text, fmt::format("{{{}}}", number), "#");
  }
  // With values 5 and 3, "Deals {2} for {1}" reads "Deals 5 for 3".
  for (int position = 0; const std::string_view piece : Split(text, '#')) {
    paragraph.AddText(piece, LIGHT_BLUE);
    const std::string* value = AtPosition(values, ++position);
    if (!value) continue;
    paragraph.AddText(*value, YELLOW);
    if (const std::string* raised = AtPosition(next, position)) {
      paragraph.AddPicture("UI/common/xiangyou_jiantou.png").AddText(*raised, YELLOW);
    }
  }
}

}  // namespace qz
