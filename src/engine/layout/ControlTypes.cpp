/*
 * Maps the type names of layouts to functions that make a control and read the properties of its
 * type. Each Configure overload first runs that of a base class, then reads what its own class
 * adds, so a list also understands the properties of a scroll view, a panel and an image. An
 * absent property either gets a default here or leaves the control's own setting alone. The layout
 * builder complains of properties left unread, so a new property has to be read here to be
 * accepted.
 */
#include "engine/layout/ControlTypes.h"

#include <map>

#include "engine/layout/Properties.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/PageView.h"
#include "engine/widget/ProgressBar.h"

namespace engine {
namespace {

// Changes what the text properties name, and keeps the rest of the style.
TextStyle Restyle(Properties& p, TextStyle style) {
  // An absent property falls back to the same field of the style passed in, so the caller picks
  // the defaults by what it passes.
  style.font = p.GetString("font").value_or(style.font);
  style.size = p.GetNumber("fontSize").value_or(style.size);
  style.color = p.GetColor("textColor").value_or(style.color);
  style.outline = p.GetNumber("outline").value_or(style.outline);
  style.outlineColor = p.GetColor("outlineColor").value_or(style.outlineColor);
  style.shadow = p.GetNumber("shadow").value_or(style.shadow);
  style.shadowColor = p.GetColor("shadowColor").value_or(style.shadowColor);
  // GetChoice gets only the names, so their order has to match that of the enum's values.
  style.align = p.GetChoice<HAlign>("align", {"left", "center", "right"}).value_or(style.align);
  style.valign = p.GetChoice<VAlign>("valign", {"top", "center", "bottom"}).value_or(style.valign);
  style.lineSpacing = p.GetNumber("lineSpacing").value_or(style.lineSpacing);
  return style;
}

// A plain node has no properties of its own, but MakeControl needs an overload to call for it.
void Configure(Widget& /*widget*/, Properties& /*p*/) {}

void Configure(Sprite& sprite, Properties& p) {
  if (const auto image = p.GetString("image")) sprite.SetPicture(*image);
  if (const auto insets = p.GetInsets("insets")) sprite.SetInsets(*insets);
  // Only a true flag touches the blend; false or absent leaves the sprite's own. The flags below
  // are set either way.
  if (p.GetFlag("additive").value_or(false)) sprite.SetBlend(Blend::Additive);
  sprite.SetKeepAspect(p.GetFlag("fit").value_or(false));
  sprite.SetFlipped(p.GetFlag("flipX").value_or(false), p.GetFlag("flipY").value_or(false));
}

void Configure(Panel& panel, Properties& p) {
  // The cast selects the Sprite overload; without it this function would call itself without end.
  Configure(static_cast<Sprite&>(panel), p);
  if (const auto fill = p.GetColor("fill")) panel.SetFill(*fill);
}

void Configure(Label& label, Properties& p) {
  label.SetStyle(ReadTextStyle(p));
  label.SetShrinkToFit(p.GetFlag("shrink").value_or(false));
  label.SetMaxWidth(p.GetNumber("maxWidth").value_or(0));
  label.SetText(p.GetWording("text", "key").value_or(""));
}

void Configure(RichText& text, Properties& p) {
  text.SetStyle(ReadTextStyle(p));
  if (const auto wording = p.GetWording("text", "key")) text.AddText(*wording);
}

void Configure(Button& button, Properties& p) {
  Configure(static_cast<Sprite&>(button), p);
  button.SetPressedPicture(p.GetString("pressed").value_or(""));
  button.SetDisabledPicture(p.GetString("disabled").value_or(""));
  button.SetDimmed(p.GetFlag("dimmed").value_or(false));
  // Starts from the title style the button already has, so a layout that names only fontSize keeps
  // the rest. The title's colour is "textColor", because "color" tints the button itself.
  button.SetTitleStyle(Restyle(p, button.GetTitleStyle()),
                       p.GetPoint("textOffset").value_or(Vec2()));
  if (const auto wording = p.GetWording("text", "key")) button.SetTitle(*wording);
}

void Configure(CheckBox& box, Properties& p) {
  Configure(static_cast<Button&>(box), p);
  box.SetMark(p.GetString("mark").value_or(""));
  box.SetChecked(p.GetFlag("checked").value_or(false));
}

void Configure(ProgressBar& bar, Properties& p) {
  Configure(static_cast<Sprite&>(bar), p);
  if (const auto percent = p.GetNumber("percent")) bar.SetPercent(*percent);
  // Six names for six directions, again in the order of the enum; without the property the bar
  // keeps its own direction.
  if (const auto direction = p.GetChoice<FillDirection>(
          "direction", {"right", "left", "up", "down", "clockwise", "counter-clockwise"})) {
    bar.SetDirection(*direction);
  }
}

void Configure(EditBox& box, Properties& p) {
  Configure(static_cast<Sprite&>(box), p);
  // Starts from a default TextStyle rather than ReadTextStyle, which would take "color", here the
  // tint of the box, for the colour of the text.
  box.SetTextStyle(Restyle(p, {}));
  box.SetPlaceholder(p.GetWording("placeholder", "placeholderKey").value_or(""));
  if (const auto color = p.GetColor("placeholderColor")) box.SetPlaceholderColor(*color);
  box.SetMaxLength(p.GetInteger("maxLength").value_or(0));
  box.SetPassword(p.GetFlag("password").value_or(false));
}

void Configure(ScrollView& view, Properties& p) {
  Configure(static_cast<Panel&>(view), p);
  if (const auto axis = p.GetChoice<Axis>("axis", {"vertical", "horizontal"})) view.SetAxis(*axis);
  if (const auto bounce = p.GetFlag("bounce")) view.SetBounce(*bounce);
  if (const auto size = p.GetPoint("contentSize")) view.SetContentSize({size->x, size->y});
}

void Configure(ListView& list, Properties& p) {
  // Runs the whole chain of ScrollView, Panel and Sprite before the list's own properties.
  Configure(static_cast<ScrollView&>(list), p);
  if (const auto spacing = p.GetNumber("spacing")) list.SetSpacing(*spacing);
  if (const auto padding = p.GetInsets("padding")) list.SetPadding(*padding);
  if (const auto alignment = p.GetNumber("itemAlign")) list.SetItemAlignment(*alignment);
  if (const auto lanes = p.GetInteger("lanes")) list.SetLanes(*lanes);
}

// The overload is chosen at compile time from T. PageView has none of its own, so it gets that of
// its nearest base class. The common signature lets all the instances share one table.
template <class T>
Owned<Widget> MakeControl(Properties& properties) {
  Owned<T> control = Make<T>();
  Configure(*control, properties);
  return control;
}

}  // namespace

ControlFactory FindControlType(std::string_view type) {
  // Built on the first call. The keys are views of string literals, which last as long as the
  // program.
  static const std::map<std::string_view, ControlFactory> kTypes{
      {"node", MakeControl<Widget>},       {"image", MakeControl<Sprite>},
      {"panel", MakeControl<Panel>},       {"text", MakeControl<Label>},
      {"richtext", MakeControl<RichText>}, {"button", MakeControl<Button>},
      {"checkbox", MakeControl<CheckBox>}, {"bar", MakeControl<ProgressBar>},
      {"edit", MakeControl<EditBox>},      {"scroll", MakeControl<ScrollView>},
      {"list", MakeControl<ListView>},     {"pages", MakeControl<PageView>}};
  const auto found = kTypes.find(type);
  return found != kTypes.end() ? found->second : nullptr;
}

// For these types "color" goes into the text style, and the layout builder does not tint the
// control with it as well.
bool IsTextType(std::string_view type) { return type == "text" || type == "richtext"; }

TextStyle ReadTextStyle(Properties& properties) {
  // Text is centred vertically unless "valign" says otherwise.
  TextStyle style = Restyle(properties, {.valign = VAlign::Center});
  // Read after "textColor", so "color" wins where both are present. LayoutLibrary drops an
  // inherited "color" when a later "textColor" replaces it on a text.
  style.color = properties.GetColor("color").value_or(style.color);
  return style;
}

}  // namespace engine
