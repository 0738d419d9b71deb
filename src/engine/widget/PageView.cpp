#include "engine/widget/PageView.h"

#include <utility>

namespace engine {
namespace {

constexpr double kTurnSeconds = 0.3;
// A swipe turns the page when it is this fast, or covers this share of the view.
constexpr double kFlickSpeed = 400;
constexpr double kTurnShare = 0.25;

}  // namespace

PageView::PageView(Size size, Axis axis) : ListView(size, axis) {}

void PageView::TurnToPage(int page) {
  const int previous = std::exchange(page_, ClampPage(page));
  ScrollToItem(page_, kTurnSeconds);
  if (const auto handler = turnHandler_; handler && page_ != previous) handler(page_);
}

void PageView::JumpToPage(int page) {
  page_ = ClampPage(page);
  ScrollToItem(page_);
}

PageView& PageView::OnPageTurn(std::function<void(int)> handler) {
  turnHandler_ = std::move(handler);
  return *this;
}

void PageView::onContentChanged() {
  ListView::onContentChanged();
  JumpToPage(page_);
}

void PageView::onRelease(double velocity) {
  const Node* page = GetItem(page_);
  if (!page) return ScrollView::onRelease(0);
  const double pulled = GetOffset() - OffsetOf(page->GetBoundingBox());
  const bool flicked = std::abs(velocity) > kFlickSpeed && velocity * pulled > 0;
  const bool turns = flicked || std::abs(pulled) > Along(GetSize()) * kTurnShare;
  TurnToPage(turns ? page_ + (pulled > 0 ? 1 : -1) : page_);
}

// One page at a time, however fast the wheel spins.
bool PageView::onWheel(double notches) {
  if (notches != 0 && !IsGliding()) TurnToPage(page_ + (notches < 0 ? 1 : -1));
  return true;
}

int PageView::ClampPage(int page) const { return std::max(0, std::min(page, GetItemCount() - 1)); }

}  // namespace engine
