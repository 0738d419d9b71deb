/*
 * Turns a percentage into a picture in two ways: the grid shows or hides whole cells, while the
 * other two bars slide a fill leftwards behind a clip. Each bar keeps the percentage it was given,
 * so reading it back doesn't depend on what is drawn.
 */
#include "client/dormant/widgets/ProgressBars.h"

#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr double kCellWidth = 16;
constexpr double kGridRim = 3;
constexpr double kGridHeight = 20;
constexpr double kGlideSeconds = 0.8;
constexpr Vec2 kBackPlace{3, 0};

// How far left a fill lies of its full position.
double Shortfall(const Node& fill, double percent) { return fill.GetWidth() * (1 - percent / 100); }

}  // namespace

GridProgressBar::GridProgressBar(int cells)
    : Sprite("UI/scale9/bantoumingdikuang3.png", {cells * kCellWidth + 2 * kGridRim, kGridHeight}) {
  for (int cell = 0; cell < cells; ++cell) {
    // Centres of cells: 3 + 8 = 11 for the first, 27 for the second.
    auto& socket = AddAt<Sprite>({kGridRim + (cell + 0.5) * kCellWidth, kGridHeight / 2},
                                 "UI/common/grid1.png");
    fills_.push_back(&qz::AddRelaPos(socket, Make<Sprite>("UI/common/grid2.png")));
  }
}

void GridProgressBar::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 100.0);
  // Rounds down, so a cell lights only once its whole share is reached: of 10 cells, 59 percent
  // lights 5.
  const auto lit = static_cast<std::size_t>(percent_ * fills_.size() / 100);
  for (std::size_t cell = 0; cell < fills_.size(); ++cell) fills_[cell]->SetVisible(cell < lit);
}

RoundProgressBar::RoundProgressBar(const std::string& image) : fill_(Add<Sprite>(image)) {
  // The stencil stays put while the fill of the same shape moves under it.
  GetStencil().Add<Sprite>(image);
}

void RoundProgressBar::SetPercent(double percent) {
  percent_ = percent;
  // A fill 200 wide at 25 percent sits at -150.
  fill_.SetX(-Shortfall(fill_, percent));
}

SkeletonProgressBar::SkeletonProgressBar(const std::string& animation, Size size,
                                         const std::string& backImage)
    : Node(size), fill_(AddAt<Node>({-size.width, 0}, size)) {
  SetClipping(true);
  auto& liquid = qz::CreateUIEffect(fill_, qz::UIEffect(animation), {.loop = true});
  // Stretches the liquid to the bar; empty bounds would divide by zero.
  if (const Size own = liquid.GetBounds().size; !own.IsEmpty()) {
    liquid.SetScale(size.width / own.width, size.height / own.height);
  }
  if (backImage.empty()) return;
  // As a child of the fill, the back picture glides along with it, behind the liquid.
  auto& back = fill_.AddAt<Sprite>(kBackPlace, backImage);
  back.SetAnchor(anchor::kBottomLeft).SetZOrder(-1);
  back.SetScale(size.width / std::max(1.0, back.GetWidth()));
}

void SkeletonProgressBar::SetPercent(double percent) {
  percent_ = percent;
  // An earlier glide would otherwise compete with the new one for the position.
  fill_.StopAllActions();
  fill_.Run(MoveTo(kGlideSeconds, {-Shortfall(fill_, percent), 0}));
}

}  // namespace client
