#include "client/battle/hud/panels/WaveBanners.h"

#include <memory>

#include "client/battle/hud/command/OwnSeat.h"
#include "client/battle/hud/panels/ActorInfoTip.h"
#include "client/ui/Toolkit.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kDigitZ = 100;
constexpr double kDigitPlace = 0.48;  // of the panel's width
constexpr double kDigitScale = 3;
constexpr double kDigitEndScale = 2;
constexpr double kDigitSeconds = 0.7;
constexpr double kDigitGapSeconds = 0.3;

constexpr double kOpenSeconds = 0.3;
constexpr double kStaySeconds = 2;
constexpr double kShutSeconds = 0.5;
// Between a banner and the toasts above it.
constexpr double kToastClearance = 8;

// The height in the panel at which a banner stands: its place in the layout, or lower, just
// below where toasts pass, so that a notice raised while it shows, such as a refused command,
// leaves its words readable.
double BannerMiddle(const Node& panel, const Node& banner) {
  const double band = panel.ToLocal({0, qz::GetToastBand().bottom}).y;
  return std::min(banner.GetPosition().y, band - kToastClearance - banner.GetHeight() / 2);
}

// A banner at its height in the panel, yet to open.
Node& AddBanner(Node& panel) {
  Node& banner = panel.AddChild(LoadLayout(kWaveBannerName));
  banner.SetName(std::string(kWaveBannerName));
  banner.SetY(BannerMiddle(panel, banner)).SetVisible(false);
  return banner;
}

// What announces a wave makes way for the build tiles while a slot or the altar is armed and the
// player picks one, and comes back when it is put down. `isDue` says whether it would show else.
void MakeWayForBuildTiles(
    Node& node, std::function<bool()> isDue = [] { return true; }) {
  node.EveryFrame([&node, isDue = std::move(isDue)](double) {
    node.SetVisible(isDue() && !own::AreBuildTilesShown());
  });
}

// Gives the banner's group of that name, which shows once the bar has grown and goes before it
// shrinks.
Node& OpenBanner(Node& banner, std::string_view contentName, std::function<void()> onOpened = {}) {
  MakeWayForBuildTiles(banner);
  Node& content = banner.Find(contentName);
  const Action reveal = Call([&content, onOpened = std::move(onOpened)] {
    content.SetVisible(true);
    if (onOpened) onOpened();
  });
  banner.SetScaleY(0).Run(Sequence(ScaleTo(kOpenSeconds, 1), reveal, Delay(kStaySeconds),
                                   Call([&content] { content.SetVisible(false); }),
                                   ScaleTo(kShutSeconds, 1, 0), RemoveSelf()));
  return content;
}

void NameMonsters(Node& content, const qz::MonsterPlanEntry& wave) {
  const qz::ActorInfo* monster = qz::Tables().actors.GetMonsterInfo(wave.monster_id);
  if (!monster) return;
  ShowCareer(content, monster->career);
  content.Find<Label>("Text_monster")
      .SetText(fmt::format("{}({}:{})", monster->name, qz::w("a00092"), wave.monster_comat));
  content.Find<Label>("Text_count")
      .SetText(fmt::format("{}:{}", qz::w("a00093"), wave.monster_num));
}

}  // namespace

void ShowWaveStart(Node& panel, const qz::MonsterPlanEntry& wave, std::function<void()> onOpened) {
  Node& banner = AddBanner(panel);
  Label& digit = panel.AddChild(qz::CreateBMF({}, qz::kPowerFont), kDigitZ);
  digit.SetPosition(panel.GetWidth() * kDigitPlace, banner.GetPosition().y);
  digit.SetName("Text_countdown").SetVisible(false);
  // Each second's digit shows while it shrinks, and is gone in the gap before the next.
  const auto counting = std::make_shared<bool>(false);
  MakeWayForBuildTiles(digit, [counting] { return *counting; });
  const auto count = [counting](bool shows) {
    return Call([counting, shows] { *counting = shows; });
  };
  std::vector<Action> steps;
  for (int second = kCountdownSeconds; second > 0; --second) {
    steps.push_back(
        Sequence(Call([&digit, second] { digit.SetNumber(second).SetScale(kDigitScale); }),
                 count(true), ScaleTo(kDigitSeconds, kDigitEndScale), count(false)));
    if (second > 1) steps.push_back(Delay(kDigitGapSeconds));
  }
  steps.push_back(Call([&banner, wave, onOpened = std::move(onOpened)] {
    NameMonsters(OpenBanner(banner, "Node_start", onOpened), wave);
  }));
  steps.push_back(RemoveSelf());
  digit.Run(Sequence(std::move(steps)));
}

void ShowPrepareBanner(Node& panel) { OpenBanner(AddBanner(panel), "Node_prepare"); }

void ShowRewardBanner(Node& panel, int reward, int income) {
  Node& content = OpenBanner(AddBanner(panel), "Node_reward");
  content.Find<Label>("Text_reward").SetText(qz::w("a00094", reward));
  content.Find<Label>("Text_bonus").SetText(qz::w("a00095", income));
}

}  // namespace client
