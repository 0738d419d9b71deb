// One line of text that the player edits, over an optional background picture. A tap gives it the
// keyboard; Enter, Escape or a touch elsewhere takes it away. Selecting all marks the whole text,
// which the next typing, Backspace or Delete replaces.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/text/TextStyle.h"
#include "engine/widget/Sprite.h"

namespace engine {

class Label;
class Panel;

enum class EditEvent {
  Began,
  Changed,    // by the player
  Ended,      // it lost the keyboard
  Submitted,  // by Enter; follows Ended
  Full,       // what was typed did not fit in the limit, and the rest of it was dropped
};

class EditBox : public Sprite {
 public:
  explicit EditBox(Size size = {}, std::string_view background = {});

  std::string GetText() const;
  EditBox& SetText(std::string_view text);
  // Shown faintly while the text is empty.
  EditBox& SetPlaceholder(std::string text);
  EditBox& SetPlaceholderColor(Color color);
  // In characters; 0 for no limit. Typing and erasing take an emoji with its marks whole.
  EditBox& SetMaxLength(int characters);
  int GetMaxLength() const { return static_cast<int>(maxLength_); }
  // Shows a dot for every character.
  EditBox& SetPassword(bool password);
  EditBox& SetTextStyle(const TextStyle& style);
  EditBox& SetFontSize(double size);
  EditBox& SetTextColor(Color color);
  EditBox& OnEdit(std::function<void(EditEvent)> handler);

  void Focus();
  bool HasFocus() const;

 protected:
  void onResize() override;
  void onPress(PressPhase phase, const Touch& touch) override;

 private:
  friend class Input;

  void SetEditing(bool editing);
  void Type(std::string_view text);
  void Compose(std::string_view text);
  void Press(Key key);
  // False when the limit dropped some of it.
  bool Insert(std::string_view text);
  void Erase(std::size_t begin, std::size_t end);
  // Drops the marked text; false when nothing was marked.
  bool EraseSelection();
  void Refresh();
  void Announce(EditEvent event);
  std::u32string GetShownText() const;
  double WidthOf(std::u32string_view characters) const;

  Node* field_;
  Panel* selectionMark_;
  Label* label_;
  Label* placeholder_;
  Panel* caretMark_;
  std::function<void(EditEvent)> editHandler_;
  std::u32string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;
  std::size_t maxLength_ = 0;
  bool password_ = false;
  bool editing_ = false;
  bool selected_ = false;
};

}  // namespace engine
