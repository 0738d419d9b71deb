/*
 * Turns the resolved sources of LayoutLibrary into trees of widgets. For each source, MakeControl
 * picks the type and reads the properties, Build sizes the control within its parent and then
 * builds the children against that size, and Attach puts each child where its parent wants it.
 * Every control remembers its source, which is what CloneLayout builds from. All of it needs the
 * Director, which owns the library and gives the design size.
 */
#include "engine/layout/Layout.h"

#include <fmt/format.h>

#include "engine/core/Problems.h"
#include "engine/layout/ControlTypes.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Properties.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeAccess.h"
#include "engine/widget/ListView.h"

namespace engine {
namespace {

using Source = LayoutLibrary::Source;

LayoutLibrary& Library() { return Director::Get().GetLayouts(); }

// The names of the properties that place a control along one axis.
struct AxisNames {
  std::string_view position, lowEdge, highEdge;
};

// An edge fixes the matching side of the control: 1 places its high side at the position, 0 its
// low side. In a parent 500 wide, a "right" of offset 20 becomes ratio 1, offset -20, so the right
// side lies at 480. With a "left" of offset 10 too, the extent is ratio 1, offset -30, which is
// 470 wide, from 10 to 480.
void ReadAxis(Properties& properties, const AxisNames& names, AxisPlacement& axis) {
  if (const auto position = properties.GetLength(names.position)) axis.position = position;
  const auto low = properties.GetLength(names.lowEdge);
  const auto high = properties.GetLength(names.highEdge);
  if (high) axis = {Length{1 - high->ratio, -high->offset}, 1, axis.extent};
  // Comes after the high edge, so with both given the control hangs from the low one and the
  // extent below reaches to the other.
  if (low) axis = {low, 0, axis.extent};
  if (low && high) axis.extent = Length{1 - low->ratio - high->ratio, -low->offset - high->offset};
}

Placement ReadPlacement(Properties& properties, Vec2 anchor, bool isText) {
  // Without a position the anchor serves as a share of the parent: an anchor of 0.5 sits at the
  // parent's middle, one of 1 at its high edge.
  Placement placement{{Length{anchor.x}}, {Length{anchor.y}}};
  auto& [x, y] = placement;
  if (isText) x.extent = y.extent = Length();  // follows the text
  // The pairs come first, so a single "x" overrides half of "pos", and edges override both.
  if (const auto pos = properties.GetLengthPair("pos")) std::tie(x.position, y.position) = *pos;
  if (const auto size = properties.GetLengthPair("size")) std::tie(x.extent, y.extent) = *size;
  ReadAxis(properties, {"x", "left", "right"}, x);
  // The low edge is "bottom": y grows upwards.
  ReadAxis(properties, {"y", "bottom", "top"}, y);
  return placement;
}

void ConfigureCommon(Widget& control, Properties& p, bool isText) {
  if (const auto name = p.GetString("name")) control.SetName(*name);
  if (const auto tag = p.GetInteger("tag")) control.SetTag(*tag);
  if (const auto z = p.GetInteger("z")) control.SetZOrder(*z);
  if (const auto anchor = p.GetAnchor("anchor")) control.SetAnchor(*anchor);
  if (const auto scale = p.GetPoint("scale")) control.SetScale(scale->x, scale->y);
  if (const auto rotation = p.GetNumber("rotation")) control.SetRotation(*rotation);
  if (const auto visible = p.GetFlag("visible")) control.SetVisible(*visible);
  // The alpha becomes the opacity, which an explicit "opacity" below then replaces.
  if (const auto color = p.GetColor("color"); color && !isText) {
    control.SetColor(*color).SetOpacity(color->a);
  }
  if (const auto opacity = p.GetInteger("opacity")) control.SetOpacity(*opacity);
  if (const auto grey = p.GetFlag("grey")) control.SetGrey(*grey);
  if (const auto clip = p.GetFlag("clip")) control.SetClipping(*clip);
  if (const auto touch = p.GetFlag("touch")) control.SetTouchEnabled(*touch);
  if (const auto enabled = p.GetFlag("enabled")) control.SetEnabled(*enabled);
  if (const auto zoom = p.GetFlag("zoom")) control.SetPressedZoom(*zoom);
  // Has to follow SetAnchor, since the default position is taken from the anchor.
  control.SetPlacement(ReadPlacement(p, control.GetAnchor(), isText));
}

Owned<Widget> MakeControl(const LayoutSource& source) {
  Properties properties(source, Library());
  const bool hasImage = source.properties.contains("image");
  const std::string type = properties.GetString("type").value_or(hasImage ? "image" : "node");
  const ControlFactory factory = FindControlType(type);
  if (!factory) properties.Complain(fmt::format("there is no type \"{}\"", type));

  // An unknown type still gives a plain widget with its common properties and children. Its unread
  // properties are not reported, since no factory was there to read them.
  Owned<Widget> control = factory ? factory(properties) : Make<Widget>();
  ConfigureCommon(*control, properties, IsTextType(type));
  if (factory) properties.ComplainOfUnread();
  return control;
}

void Attach(Widget& parent, Owned<Widget> child) {
  auto* view = dynamic_cast<ScrollView*>(&parent);
  auto* list = dynamic_cast<ListView*>(&parent);
  // A ListView is a ScrollView too, so both casts succeed for it and the list has to be told apart
  // first.
  if (list && child->IsVisible()) {
    list->PushItem(std::move(child));
  } else if (view && !list) {
    view->GetContent().AddChild(std::move(child));
  } else {
    // A hidden child of a list is a template: it takes no room and outlasts the items.
    parent.AddChild(std::move(child));
  }
}

// Gives the control its size before its children measure themselves against it.
Owned<Widget> Build(const Source& source, Size parentSize, Size sizeIfNone = {}) {
  Owned<Widget> control = MakeControl(*source);
  // CloneLayout finds the source here; a node made in code has none.
  NodeAccess::LayoutSourceOf(*control) = source;
  NodeAccess::PlaceWithin(*control, parentSize);
  // Only a control that its placement left at 0 by 0 takes the fallback size.
  if (control->GetSize() == Size() && sizeIfNone != Size()) control->SetSize(sizeIfNone);
  for (const Source& child : source->children) Attach(*control, Build(child, control->GetSize()));
  return control;
}

// Until it has a parent, a control that was given no position lies at the origin.
Owned<Widget> BuildLoose(const Source& source, Size sizeIfNone = {}) {
  Owned<Widget> control = Build(source, Director::Get().GetDesignSize(), sizeIfNone);
  // Within an empty size the ratios come to nothing: a default position of ratio 0.5 becomes 0,
  // while a fixed offset stays. The size found by Build is kept.
  NodeAccess::PlacePositionWithin(*control, {});
  return control;
}

}  // namespace

Owned<Widget> LoadLayout(std::string_view name) {
  return BuildLoose(Library().GetLayout(name), Director::Get().GetDesignSize());
}

Owned<Widget> CloneLayout(const Node& original) {
  const Source source = NodeAccess::LayoutSourceOf(original);
  if (!source) {
    ReportProblem(ProblemKind::MissingControl,
                  fmt::format("\"{}\" is not from a layout, and has no copy", original.GetName()));
    return Make<Widget>();
  }
  // The copy is not attached to anything, but is measured and positioned as if it stood beside the
  // original.
  const Node* parent = original.GetParent();
  Owned<Widget> copy = Build(source, parent ? parent->GetSize() : original.GetSize());
  copy->SetVisible(true);
  return copy;
}

void SetLayoutTranslator(std::function<std::string(std::string_view)> translator) {
  Library().SetTranslator(std::move(translator));
}

TextStyle StyleOf(std::string_view style) {
  const Source source = Library().GetStyle(style);
  Properties properties(*source, Library());
  // Reads only the text properties and does not complain of the others, so a button's style can
  // serve for a label.
  return ReadTextStyle(properties);
}

Owned<Widget> MakeStyledWidget(std::string_view style) {
  // No fallback size is given, so a style without a size leaves the control with the one it has.
  return BuildLoose(Library().GetStyle(style));
}

}  // namespace engine
