#include "client/ui/toolkit/Fields.h"

#include <memory>
#include <optional>
#include <string>

#include "client/app/Services.h"
#include "client/ui/toolkit/Toast.h"
#include "engine/core/Utf8.h"

namespace qz {

using engine::EditEvent;

std::function<void(EditEvent)> SayWhenFull(engine::EditBox& field,
                                           std::function<void(EditEvent)> next) {
  // The full text last told of: code that empties the field (a sent line) announces nothing, so
  // a shorter text is noticed here rather than by its own event.
  auto toldOf = std::make_shared<std::optional<std::string>>();
  return [&field, toldOf, next = std::move(next)](EditEvent event) {
    const int limit = field.GetMaxLength();
    if (event == EditEvent::Full && *toldOf != field.GetText()) {
      *toldOf = field.GetText();
      alert(w("edit_full", limit));
    } else if (event == EditEvent::Changed &&
               std::ssize(engine::DecodeUtf8(field.GetText())) < limit) {
      toldOf->reset();
    }
    if (next) next(event);
  };
}

}  // namespace qz
