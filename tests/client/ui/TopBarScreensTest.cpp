#include <gtest/gtest.h>

#include "client/ui/BaseDlg.h"
#include "client/ui/CommonTopBar.h"
#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"
#include "engine/widget/ScrollView.h"
#include "support/client/OnlineGame.h"

namespace client {
namespace {

using engine::Rect;

// What the screen shows of its own: the dialog's children but its dimming and its top bar.
std::vector<Node*> ContentOf(const CommonTopBar& bar) {
  std::vector<Node*> content;
  for (Node* child : bar.GetParent()->GetChildren()) {
    if (child != &bar && !dynamic_cast<MaskLayer*>(child)) content.push_back(child);
  }
  return content;
}

// The pictures and scroll views of the layout that are not inside a scroll view, whose content may
// lie out of view, and that do not span the screen as a backdrop does.
void ListFrames(Node& node, double sceneWidth, std::vector<Node*>& frames) {
  if (!node.IsShown()) return;
  const bool backdrop = node.GetWorldBox().size.width >= sceneWidth - 1;
  if (!backdrop && (dynamic_cast<Sprite*>(&node) || dynamic_cast<ScrollView*>(&node))) {
    frames.push_back(&node);
  }
  if (dynamic_cast<ScrollView*>(&node)) return;
  for (Node* child : node.GetChildren()) ListFrames(*child, sceneWidth, frames);
}

// "FriendLayer/Panel_left/?" for a control without a name.
std::string PathOf(const Node& node) {
  std::string path(node.GetName().empty() ? "?" : node.GetName());
  for (const Node* up = node.GetParent(); up && !dynamic_cast<const BaseDlg*>(up);
       up = up->GetParent()) {
    path = fmt::format("{}/{}", up->GetName().empty() ? "?" : up->GetName(), path);
  }
  return path;
}

class TopBarScreens : public testing::TestWithParam<test::ScreenShape> {};

// At every shape, and after the window has taken another, each screen under the top bar shows its
// frames whole, between the foot of the bar and the foot of the screen.
TEST_P(TopBarScreens, LieWholeBelowTheBar) {
  test::World world;
  test::OnlineGame ann(world, "Ann", test::TestSettings(GetParam()));
  ann.Join();
  const auto check = [&](const std::string& name, const auto& request) {
    g_MC->OpenModule(request);
    ann.Advance(1.5);
    const auto* bar = ann.FindByType<CommonTopBar>();
    ASSERT_TRUE(bar) << name;
    const std::vector<Node*> content = ContentOf(*bar);
    const auto lookAt = [&](const std::string& shape) {
      const engine::Size scene = SceneSize();
      const double barFoot = bar->Find("Image_bg").GetWorldBox().Bottom();
      std::vector<Node*> frames;
      for (Node* part : content) ListFrames(*part, scene.width, frames);
      EXPECT_FALSE(frames.empty()) << name;
      for (const Node* frame : frames) {
        const Rect box = frame->GetWorldBox();
        EXPECT_TRUE(box.Left() >= -1 && box.Right() <= scene.width + 1 && box.Bottom() >= -1 &&
                    box.Top() <= barFoot + 1)
            << name << " at " << shape << ": \"" << PathOf(*frame) << "\" at (" << box.Left()
            << ", " << box.Bottom() << ") to (" << box.Right() << ", " << box.Top()
            << ") on a screen of " << scene.width << " x " << scene.height << " whose bar ends at "
            << barFoot;
      }
    };
    lookAt(GetParam().name);
    ann.Look(fmt::format("topbar-{}-{}", name, GetParam().name), 0);
    // Another shape, and back.
    const auto& other = test::kScreenShapes[std::string_view(GetParam().name) == "4x3" ? 2 : 0];
    ann.GetDirector().SetFrameSize(other.pixels);
    ann.Step();
    lookAt(fmt::format("{} after a resize", other.name));
    ann.GetDirector().SetFrameSize(GetParam().pixels);
    ann.Step();
    lookAt(fmt::format("{} again", GetParam().name));
    g_MC->CloseTopModule();
    ann.Advance(0.5);
  };
  check("missions", screen::Mission{});
  check("training", screen::Dungeon{});
  check("tasks", screen::Task{});
  check("store", screen::Store{});
  check("diamonds", screen::StoreDiamonds{});
  check("collection", screen::Strengthen{});
  check("heroes", screen::Hero{});
  check("units", screen::Unit{});
  check("skills", screen::SkillLib{});
  check("maps", screen::MapSkinLayer{});
  check("profile", screen::RoleDetails{});
  check("friends", screen::Friend{});
  check("mail", screen::Mail{});
  check("ranking", screen::Rank{});
  check("replays", screen::Video{});
  check("arena", screen::Arena{});
}

INSTANTIATE_TEST_SUITE_P(AtEveryShape, TopBarScreens, testing::ValuesIn(test::kScreenShapes),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace client
