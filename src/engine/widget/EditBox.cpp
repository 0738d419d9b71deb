/*
 * Keeps the text as UTF-32 and redraws it from scratch through Refresh whenever the text, caret,
 * style or size changes. caret_ is an index into text_, and composition_ holds the input method's
 * unfinished text, which is shown at the caret but is not yet part of text_. Typed text goes
 * through Type and Insert, which applies the limit, while keys go through Press, which moves the
 * caret or erases. Insert and EraseSelection stay silent, so SetText reaches no handler; the
 * methods that serve the player announce the events.
 */
#include "engine/widget/EditBox.h"

#include "engine/action/Actions.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Director.h"
#include "engine/text/Clusters.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "engine/widget/Panel.h"

namespace engine {
namespace {

constexpr double kMargin = 8;
constexpr double kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr char32_t kPasswordDot = U'•';
constexpr Color kPlaceholderColor{166, 166, 166};
constexpr Color kSelectionColor{90, 150, 255, 140};

bool IsControl(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

// field_ has to be declared before the four nodes in the class, because members are initialised in
// that order and these are added to it.
EditBox::EditBox(Size size, std::string_view background)
    : Sprite(background),
      field_(&AddPart(Make<Node>())),
      selectionMark_(&field_->Add<Panel>(Size(), kSelectionColor)),
      label_(&field_->Add<Label>()),
      placeholder_(&field_->Add<Label>()),
      caretMark_(&field_->Add<Panel>(Size(), kWhite)) {
  field_->SetClipping(true);
  selectionMark_->SetAnchor(anchor::kLeft);
  label_->SetAnchor(anchor::kLeft);
  placeholder_->SetAnchor(anchor::kLeft).SetColor(kPlaceholderColor);
  caretMark_->SetAnchor(anchor::kLeft);
  SetTouchEnabled(true);
  if (size != Size()) SetSize(size);
  Refresh();
}

std::string EditBox::GetText() const { return EncodeUtf8(text_); }

EditBox& EditBox::SetText(std::string_view text) {
  text_.clear();
  caret_ = 0;
  selected_ = false;
  Insert(text);
  return *this;
}

EditBox& EditBox::SetPlaceholder(std::string text) {
  placeholder_->SetText(std::move(text));
  return *this;
}

EditBox& EditBox::SetPlaceholderColor(Color color) {
  placeholder_->SetColor(color).SetOpacity(color.a);
  return *this;
}

EditBox& EditBox::SetMaxLength(int characters) {
  maxLength_ = std::max(0, characters);
  // Inserting the text anew cuts it to the new limit. It also moves the caret to the end and
  // clears the marking, without calling the handler.
  return SetText(GetText());
}

EditBox& EditBox::SetPassword(bool password) {
  password_ = password;
  Refresh();
  return *this;
}

EditBox& EditBox::SetTextStyle(const TextStyle& style) {
  label_->SetStyle(style);
  placeholder_->SetFont(style.font).SetFontSize(style.size);
  caretMark_->SetFill(style.color);
  Refresh();
  return *this;
}

EditBox& EditBox::SetFontSize(double size) {
  TextStyle style = label_->GetStyle();
  style.size = size;
  return SetTextStyle(style);
}

EditBox& EditBox::SetTextColor(Color color) {
  TextStyle style = label_->GetStyle();
  style.color = color;
  return SetTextStyle(style);
}

EditBox& EditBox::OnEdit(std::function<void(EditEvent)> handler) {
  editHandler_ = std::move(handler);
  return *this;
}

void EditBox::Focus() { GetDirector().GetInput().SetFocus(this); }
bool EditBox::HasFocus() const { return GetDirector().GetInput().GetFocus() == this; }

void EditBox::onResize() { Refresh(); }

void EditBox::onPress(PressPhase phase, const Touch& touch) {
  if (phase != PressPhase::Ended) return;
  composition_.clear();
  selected_ = false;
  // The tap that gives it the keyboard goes on at the end; later ones place the caret.
  caret_ = text_.size();
  if (editing_) {
    const std::u32string shown = GetShownText();
    const double x = label_->ToLocal(touch.position).x;
    // The middle of the cluster that ends at the caret.
    const auto middleOf = [&](std::size_t end) {
      return (WidthOf(shown.substr(0, PreviousClusterStart(text_, end))) +
              WidthOf(shown.substr(0, end))) /
             2;
    };
    while (caret_ > 0 && x < middleOf(caret_)) caret_ = PreviousClusterStart(text_, caret_);
  }
  Refresh();
  Focus();
}

void EditBox::SetEditing(bool editing) {
  editing_ = editing;
  composition_.clear();
  selected_ = false;
  Refresh();
  Announce(editing ? EditEvent::Began : EditEvent::Ended);
}

void EditBox::Type(std::string_view text) {
  // The replacement is remembered separately, since the size is taken after the marked text is
  // gone. With a limit of 5 and "abcd" present, typing "xy" adds the x, then announces Changed and
  // after it Full.
  const bool replaced = !text.empty() && EraseSelection();
  const std::size_t before = text_.size();
  const bool whole = Insert(text);
  if (replaced || text_.size() != before) Announce(EditEvent::Changed);
  if (!whole) Announce(EditEvent::Full);
}

// The composition neither counts towards the limit nor appears in GetText. An empty one leaves
// marked text alone.
void EditBox::Compose(std::string_view text) {
  if (!text.empty() && EraseSelection()) Announce(EditEvent::Changed);
  composition_ = DecodeUtf8(text);
  Refresh();
}

void EditBox::Press(Key key) {
  if (!composition_.empty()) return;  // the keys are the input method's
  switch (key) {
    case Key::Back:
    case Key::Enter:
      // Giving up the focus comes first, so that Ended precedes Submitted.
      GetDirector().GetInput().SetFocus(nullptr);
      if (key == Key::Enter) Announce(EditEvent::Submitted);
      return;
    case Key::Backspace:
      if (EraseSelection()) return Announce(EditEvent::Changed);
      if (caret_ > 0) Erase(PreviousClusterStart(text_, caret_), caret_);
      return;
    case Key::Delete:
      if (EraseSelection()) return Announce(EditEvent::Changed);
      if (caret_ < text_.size()) Erase(caret_, NextClusterStart(text_, caret_));
      return;
    // With the text marked, an arrow goes to that end of it.
    case Key::Left:
      if (selected_) {
        caret_ = 0;
      } else {
        caret_ = PreviousClusterStart(text_, caret_);
      }
      break;
    case Key::Right:
      // Marked text already has the caret at its end, as SelectAll puts it there and whatever
      // moves it afterwards also clears the marking.
      if (!selected_) caret_ = NextClusterStart(text_, caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = text_.size();
      break;
    case Key::SelectAll:
      selected_ = !text_.empty();
      caret_ = text_.size();
      return Refresh();
    case Key::Tab:
      break;
  }
  selected_ = false;
  Refresh();
}

bool EditBox::Insert(std::string_view text) {
  composition_.clear();
  std::u32string typed = DecodeUtf8(text);
  // Control characters, line breaks among them, go before the limit is applied, so dropping them
  // does not count as text that failed to fit.
  std::erase_if(typed, IsControl);
  // A cluster that does not fit is dropped whole, with all that follows it.
  std::size_t fits = 0;
  for (std::size_t end = 0; fits < typed.size(); fits = end) {
    end = NextClusterStart(typed, fits);
    // The limit counts code points. With 4 of 5 used, a cluster of two code points fails as 4 + 2
    // > 5, and a single letter after it is dropped too, although it would fit.
    if (maxLength_ > 0 && text_.size() + end > maxLength_) break;
  }
  text_.insert(caret_, typed, 0, fits);
  caret_ += fits;
  Refresh();
  return fits == typed.size();
}

// Takes the range from begin up to but not including end. The caret ends at begin, which suits
// both Backspace, where it stood at end, and Delete, where it stood at begin already.
void EditBox::Erase(std::size_t begin, std::size_t end) {
  text_.erase(begin, end - begin);
  caret_ = begin;
  Refresh();
  Announce(EditEvent::Changed);
}

// Leaves the announcement to the caller, so that Type can report a replacement as one change.
bool EditBox::EraseSelection() {
  if (!selected_) return false;
  selected_ = false;
  text_.clear();
  caret_ = 0;
  Refresh();
  return true;
}

void EditBox::Refresh() {
  const Size field{std::max(0.0, GetWidth() - 2 * kMargin), GetHeight()};
  field_->SetSize(field).SetPosition(kMargin, 0);

  const std::u32string shown = GetShownText();
  // The caret is drawn behind the composition, although caret_ itself stays in front of it until
  // the text is inserted.
  const double caretX = WidthOf(shown.substr(0, caret_ + composition_.size()));
  // A long text slides left so that the caret stays in sight.
  const double slide = editing_ ? std::max(0.0, caretX + kCaretWidth - field.width) : 0;
  const double middle = field.height / 2;
  // The label gets its text before the selection and the caret take their height from it.
  label_->SetText(EncodeUtf8(shown)).SetPosition(-slide, middle);
  placeholder_->SetMaxWidth(field.width).SetPosition(0, middle).SetVisible(shown.empty());

  selectionMark_->SetSize({WidthOf(shown), label_->GetHeight()}).SetPosition(-slide, middle);
  selectionMark_->SetVisible(editing_ && selected_);
  caretMark_->SetSize({kCaretWidth, label_->GetHeight()}).SetPosition(caretX - slide, middle);
  caretMark_->SetVisible(editing_).StopAllActions();
  if (editing_) {
    // Starting the blinking anew on each refresh keeps the caret visible for the first half second
    // after a key or a tap.
    caretMark_->Run(Forever(Sequence(Delay(kBlinkSeconds), Hide(), Delay(kBlinkSeconds), Show())));
  }
}

void EditBox::Announce(EditEvent event) {
  // Calling a copy keeps the function alive if the handler replaces itself through OnEdit.
  if (const auto handler = editHandler_; handler && IsRunning()) handler(event);
}

std::u32string EditBox::GetShownText() const {
  std::u32string shown = text_;
  shown.insert(caret_, composition_);
  // One dot per code point keeps the length, so caret offsets still hold.
  if (password_) shown.assign(shown.size(), kPasswordDot);
  return shown;
}

double EditBox::WidthOf(std::u32string_view characters) const {
  const TextStyle style = label_->GetStyle();
  Font& font = GetDirector().GetFonts().Get(style.font);
  // Counts the outline once for the whole string, so even an empty one is as wide as the outline.
  double width = style.outline;
  for (const char32_t character : characters) width += font.GetAdvance(character, style.size);
  return width;
}

}  // namespace engine
