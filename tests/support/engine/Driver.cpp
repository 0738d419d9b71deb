/*
 * Finds nodes in the running scene, sends touches and keys to the director's input, and steps the
 * director by fixed frames so that their effects show. Lookups start from the shown nodes, topmost
 * first, which is why the first match wins. Every action asks GetDirector anew, so that with
 * several games the right one is current. A failed action is reported to the test without
 * throwing, and the test goes on.
 */
#include "support/engine/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/scene/NodeAccess.h"
#include "support/Folders.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, what its globals point to looks leaked.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace test {

using namespace engine;

namespace {

// What a label or a rich text shows.
struct ShownText {
  std::string text;
  // In the node's own space; IsClipped carries it into the world.
  Rect rect;
  bool overflowing;
};

template <class T>
std::optional<ShownText> ReadAs(const Node& node) {
  const auto* typed = dynamic_cast<const T*>(&node);
  if (!typed) return std::nullopt;
  return ShownText{typed->GetText(), typed->GetTextRect(), typed->IsOverflowing()};
}

std::optional<ShownText> ReadText(const Node& node) {
  const auto label = ReadAs<Label>(node);
  return label ? label : ReadAs<RichText>(node);
}

// The last name must be the node's own, while each earlier one may belong to any ancestor further
// up, with gaps allowed. "Panel_1/Button_buy" thus matches a button several levels below Panel_1.
// Trying every ancestor matters when a name repeats: if the nearest bearer fails on the rest of
// the path, one higher up may still fit.
bool MatchesPath(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (node.GetName() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const Node* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    if (MatchesPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

// Goes from the innermost view outwards, and measures the node again at each one, since the views
// within may have moved it. A view that already has the node's centre within reach is left as it
// is.
void ScrollIntoView(Node& node) {
  for (Node* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    auto* view = dynamic_cast<ScrollView*>(ancestor);
    if (!view || view->HitTest(node.GetWorldBox().Center())) continue;
    auto* pages = dynamic_cast<PageView*>(view);
    for (int page = 0; pages && page < pages->GetItemCount(); ++page) {
      // The page that holds the node has to be turned to first; Reveal then works within it.
      if (node.IsWithin(*pages->GetItem(page))) pages->TurnToPage(page);
    }
    view->Reveal(node);
  }
}

// The nodes that a touch on this one is meant for: itself if it listens, else its kin.
std::vector<NodeRef<Node>> ListTargets(Node& node) {
  // A node that listens must get the touch itself. A caption has no listener, so the button around
  // it counts, as does a control inside a plain panel.
  if (NodeAccess::GetTouchListener(node)) return {node};
  std::vector<NodeRef<Node>> targets;
  for (Node* inner : NodeAccess::ListTopFirst(node)) targets.emplace_back(inner);
  for (Node* outer = node.GetParent(); outer; outer = outer->GetParent()) {
    targets.emplace_back(outer);
  }
  return targets;
}

// Walks up from the text and compares its box with every clipping ancestor, then with the screen.
// Scroll axes met on the way are forgiven from there on, because scrolling can bring the rest of
// the text into view.
bool IsClipped(const Node& node, const ShownText& shown, const Rect& screen) {
  constexpr double kSlack = 1;
  constexpr double kBlankShareOfHeight = 0.1;  // a line has that much air above and below
  if (shown.overflowing) return true;

  Rect box = node.GetWorldTransform().Bounds(shown.rect);
  bool mayScrollX = false;
  bool mayScrollY = false;
  const auto sticksOut = [&](const Rect& clip) {
    const Size kept = box.Intersection(clip).size;
    // A text 30 high may lose 1 + 3 = 4 of its height, so it counts as cut once less than 26 is
    // left. Across, only 1 may go.
    const double slackY = kSlack + box.size.height * kBlankShareOfHeight;
    return (!mayScrollX && kept.width < box.size.width - kSlack) ||
           (!mayScrollY && kept.height < box.size.height - slackY);
  };
  for (const Node* ancestor = node.GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    // Noted before the clip test below, so that a view's own edge is already forgiven along its
    // axis.
    if (const auto* view = dynamic_cast<const ScrollView*>(ancestor)) {
      (view->GetAxis() == Axis::Vertical ? mayScrollY : mayScrollX) = true;
    }
    // A long entry slides sideways in its edit box, so the part directly inside the box may cut it
    // in width.
    mayScrollX |= dynamic_cast<const EditBox*>(ancestor->GetParent()) != nullptr;
    if (ancestor->IsClipping() && sticksOut(ancestor->GetWorldBox())) return true;
  }
  return sticksOut(screen);
}

void Dump(const Node& node, int depth, std::string& out) {
  // Leaves out the whole branch, visible children included.
  if (!node.IsVisible()) return;
  const Rect box = node.GetWorldBox();
  out += fmt::format("{:{}}{} ({:.0f}, {:.0f}, {:.0f} x {:.0f})", "", 2 * depth, node.GetName(),
                     box.Left(), box.Bottom(), box.size.width, box.size.height);
  if (const auto shown = ReadText(node)) out += fmt::format(" \"{}\"", shown->text);
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
    out += " " + sprite->GetPictureName();
  out += '\n';
  for (const Node* child : node.GetChildren()) Dump(*child, depth + 1, out);
}

}  // namespace

DirectorConfig OffscreenConfig() {
  DirectorConfig config{.resourceFolder = ResourceFolder(), .offscreen = true};
  config.windowSize = config.designSize;
  return config;
}

Director& Driver::GetDirector() const {
  if (director_) director_->MakeCurrent();
  return Director::Get();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) GetDirector().Step(kFrameSeconds);
}

void Driver::Advance(double seconds) {
  // Time comes from the frame count instead of a running sum, so rounding errors do not pile up.
  // One second takes 60 steps.
  for (int frames = 0; !HasReached(frames * kFrameSeconds, seconds); ++frames) Step();
}

bool Driver::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the limit, so one that comes true on the last frame still
  // counts, and a limit of zero tests once without a step.
  for (int frames = 0; !condition(); ++frames) {
    if (HasReached(frames * kFrameSeconds, seconds)) return false;
    Step();
  }
  return true;
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double realSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    // Gives the other side real time to work. The game moves on by a sixtieth of a second for each
    // such millisecond, so virtual time can run up to some 16 times as fast as the clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step();
  }
  return true;
}

Node* Driver::TryFindNode(std::string_view path) const {
  for (Node* node : GetShownNodes()) {
    if (MatchesPath(*node, path)) return node;
  }
  return nullptr;
}

std::vector<Node*> Driver::GetShownNodes() const {
  Scene* scene = GetDirector().GetRunningScene();
  return scene ? NodeAccess::ListTopFirst(*scene) : std::vector<Node*>();
}

Scene& Driver::GetScene() const {
  Scene* scene = GetDirector().GetRunningScene();
  if (!scene) throw std::logic_error("no scene is running");
  return *scene;
}

void Driver::Tap(std::string_view path) {
  if (Node* node = TryFindNode(path)) return Tap(*node);
  ADD_FAILURE() << "cannot tap \"" << path << "\": no such control is shown";
}

void Driver::Tap(Node& node) {
  Input& input = GetDirector().GetInput();
  ScrollIntoView(node);
  const Vec2 center = node.GetWorldBox().Center();
  // Listed before the touch, which may destroy the node or its kin; the references then turn null
  // and count as reached.
  const auto targets = ListTargets(node);
  const bool onScreen =
      node.IsShown() && GetDirector().GetViewport().GetVisibleRect().Contains(center);
  // Goes straight to the input, as the driver's own TouchDown would run a frame before the check
  // below.
  input.TouchDown(center);
  // A target that the touch has removed was reached too.
  const auto reached = [&](const auto& target) { return !target || input.IsTouching(*target); };
  if (!onScreen || std::ranges::none_of(targets, reached)) {
    ADD_FAILURE() << fmt::format(
        "cannot tap \"{}\" at ({:.0f}, {:.0f}): it is off the screen, hidden, covered, disabled or "
        "not touchable",
        node.GetName(), center.x, center.y);
    // Withdraws the touch from whatever took it. The release still follows, so a failed tap also
    // ends with its frame.
    input.CancelTouch();
  }
  TouchUp(center);
}

void Driver::TapText(std::string_view text) {
  for (Node* node : GetShownNodes()) {
    // The whole text has to match here, whereas Shows is content with a part of it.
    if (const auto shown = ReadText(*node); shown && shown->text == text) return Tap(*node);
  }
  ADD_FAILURE() << "cannot tap the text \"" << text << "\": it is not shown";
}

void Driver::TapAt(Vec2 position) {
  GetDirector().GetInput().TouchDown(position);
  TouchUp(position);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that a drag of no length in time does not divide by zero. The default
  // 0.25 s gives 15 moves, the last exactly on the end point, and 17 frames with the press and the
  // release.
  const double frames = std::max(1.0, std::round(seconds / kFrameSeconds));
  TouchDown(from);
  for (int frame = 1; frame <= frames; ++frame) TouchMove(Lerp(from, to, frame / frames));
  TouchUp(to);
}

void Driver::TouchDown(Vec2 position) {
  GetDirector().GetInput().TouchDown(position);
  Step();
}

void Driver::TouchMove(Vec2 position) {
  GetDirector().GetInput().TouchMove(position);
  Step();
}

void Driver::TouchUp(Vec2 position) {
  GetDirector().GetInput().TouchUp(position);
  Step();
}

void Driver::TurnWheel(Vec2 position, double notches) {
  GetDirector().GetInput().TurnWheel(position, notches);
  Step();
}

void Driver::Type(std::string_view text) {
  Input& input = GetDirector().GetInput();
  if (!input.GetFocus()) ADD_FAILURE() << "cannot type: no edit box has the keyboard";
  input.TypeText(text);
  Step();
}

void Driver::TypeInto(std::string_view path, std::string_view text) {
  Tap(path);
  Input& input = GetDirector().GetInput();
  // Clears from the end, one Backspace per code point and not per byte: "é" is two bytes but one
  // key press. No frame runs until Type, so the emptied box is not stepped in between. Without
  // focus nothing is cleared, and Type reports the failure.
  if (const EditBox* box = input.GetFocus()) {
    input.PressKey(Key::End);
    for (auto left = DecodeUtf8(box->GetText()).size(); left > 0; --left) {
      input.PressKey(Key::Backspace);
    }
  }
  Type(text);
}

void Driver::PressKey(Key key) {
  GetDirector().GetInput().PressKey(key);
  Step();
}

std::string Driver::GetText(std::string_view path) const {
  const Node& node = Find(path);
  if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->GetText();
  // A button's caption is its child called "title", which goes before any text of the node itself.
  const Node* title = node.GetChildByName("title");
  if (const auto shown = ReadText(title ? *title : node)) return shown->text;
  ADD_FAILURE() << "\"" << path << "\" has no text";
  return "";
}

std::vector<std::string> Driver::GetVisibleTexts() const {
  std::vector<std::string> texts;
  for (const Node* node : GetShownNodes()) {
    const auto shown = ReadText(*node);
    if (shown && !shown->text.empty()) texts.push_back(shown->text);
  }
  // The nodes come topmost first, and draw order is the reverse.
  std::ranges::reverse(texts);
  return texts;
}

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(GetVisibleTexts(), [text](const std::string& shown) {
    return shown.find(text) != std::string::npos;
  });
}

std::vector<std::string> Driver::GetClippedTexts() const {
  const Rect screen = GetDirector().GetViewport().GetVisibleRect();
  std::vector<std::string> texts;
  for (const Node* node : GetShownNodes()) {
    const auto shown = ReadText(*node);
    if (shown && !shown->text.empty() && IsClipped(*node, *shown, screen)) {
      texts.push_back(shown->text);
    }
  }
  return texts;
}

std::filesystem::path Driver::Screenshot(std::string_view name) {
  // The name may contain folders, which are made on the next line.
  std::filesystem::path file = ShotFolder() / fmt::format("{}.png", name);
  std::filesystem::create_directories(file.parent_path());
  if (!GetDirector().SaveScreenshot(file)) ADD_FAILURE() << "cannot save " << file;
  return file;
}

std::string Driver::DumpTree() const {
  std::string out;
  Dump(GetScene(), 0, out);
  return out;
}

}  // namespace test
