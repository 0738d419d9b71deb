// One step of the tutorial: what is shown, where it points, and what follows its end.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/app/NodePath.h"
#include "client/app/Prelude.h"
#include "rules/Point.h"
#include "rules/enums/InterfaceEnums.h"

namespace client {

// A control of a screen or, without a name, a point of the battle map.
struct GuideTarget {
  std::string nodeName;
  NodePath childId;          // leads on from the named control
  Vec2 offset;               // in the space of the control's parent
  qz::Point pos;             // in map pixels
  std::optional<Size> size;  // in place of the control's own
};

// The kinds of step. Texts are keys of the text table.
namespace step {

// Shows nothing.
struct Choose {};

// The guide talks, with a spotlight on the target if the step names a screen.
// The speaker stands where it covers least of what the speech is about, on its `style` side when
// both are as good.
struct Speak {
  enum class Side { Left, Right };
  enum class Frame { Green, Red };

  std::string content;  // "#" switches the highlight on and off
  Side style = Side::Left;
  std::string icon = "UI/touxiang/dialog/5.png";
  std::string name;  // of the speaker, when it is not the guide
  Frame color = Frame::Green;
  bool noMask = false;  // no dimming around the spotlight
  // What it speaks of without lighting it up: the speaker stands clear of these too.
  std::vector<GuideTarget> about;
};

// Points at the target, and lets the player touch nothing else.
struct UI {
  enum class Style { Arrow = 1, Empty = 2, Bubble = 3, Slide = 4 };
  struct Bubble {
    GuideTarget target;
    std::string text;
  };

  Style style = Style::Arrow;
  bool needCallback = true;  // ends when the screen reports its control used, and not on a touch
  GuideTarget to;            // where a sliding finger ends
  std::vector<Bubble> bubbles;
};

// A panel of pictures.
struct Tips {
  enum class Style { Pic = 1, TitleAndPic = 2, Layout = 3 };
  struct Skeleton {
    std::string file;
    std::string ani;
    Vec2 pos;
    double scale = 1;
  };

  Style style = Style::Pic;
  std::string title;  // shown as it is when it is no key
  std::vector<std::string> image;
  // TitleAndPic: one text of headings and lines, joined by "#". Layout: one for each "Text_<n>".
  std::vector<std::string> content;
  std::string layout;
  std::vector<Skeleton> skeletons;
  int id = 0;  // names the step in the log
};

// A hint at the target that blocks nothing.
struct Weak {};

}  // namespace step

struct GuideStep {
  std::variant<step::Choose, step::Speak, step::UI, step::Tips, step::Weak> type;
  std::string name;  // by which the rules of a battle answer the step; empty for most

  // The screen that holds the target: the step waits until that screen offers itself.
  std::optional<qz::UIModule> uiId;
  GuideTarget target;

  int sound = 0;
  std::optional<bool> enableUI;  // sets the input switch, which then stays so
  std::optional<double> delay;   // seconds between its end and the next step
  bool save = false;             // its end marks the group as finished on this device
  bool pause = false;            // the next step waits for GUIDE_CONTINUE
};

}  // namespace client
