#include "client/ui/toolkit/Fields.h"

#include <memory>

#include "client/app/Services.h"
#include "client/ui/toolkit/Toast.h"
#include "engine/core/Utf8.h"

namespace qz {

using engine::EditEvent;

std::function<void(EditEvent)> SayWhenFull(engine::EditBox& field,
                                           std::function<void(EditEvent)> next) {
  auto said = std::make_shared<bool>(false);
  return [&field, said, next = std::move(next)](EditEvent event) {
    const int limit = field.GetMaxLength();
    if (event == EditEvent::Full && !*said) {
      *said = true;
      alert(w("edit_full", limit));
    } else if (event == EditEvent::Changed &&
               std::ssize(engine::DecodeUtf8(field.GetText())) < limit) {
      *said = false;
    }
    if (next) next(event);
  };
}

}  // namespace qz
