#include "client/ui/BaseDlg.h"

#include "client/guide/GuideManager.h"
#include "client/ui/CommonTopBar.h"
#include "client/ui/MaskLayer.h"
#include "client/ui/Toolkit.h"

namespace client {
namespace {

constexpr int kMaskZ = -10;
constexpr int kLayoutZ = 1;
constexpr int kTopBarZ = 10;
constexpr int kForegroundZ = 10000;

constexpr double kDidEnterSeconds = 0.5;
constexpr double kPopSeconds = 0.3;
constexpr double kPopDip = 0.9;
constexpr double kExitSeconds = 0.2;
constexpr double kRemoveSeconds = 0.1;
constexpr double kTitleDepth = 40;
// Between a title and the toasts above it, and between its panel and the screen's bottom.
constexpr double kTitleClearance = 8;
// How much smaller than its layout a dialog may be made to keep its title clear of the toasts:
// smaller, its words crowd the guide's hand.
constexpr double kSmallestShrink = 0.9;
constexpr const char* kTitleNames[] = {"Image_ribbon", "Image_title", "Text_title"};

MaskLayer::Look LookOf(BaseDlg::Backdrop backdrop) {
  return backdrop == BaseDlg::Backdrop::Picture ? MaskLayer::Look::Backdrop : MaskLayer::Look::Dim;
}

}  // namespace

BaseDlg::BaseDlg(std::optional<qz::UIModule> id, Backdrop backdrop)
    : uiId(id),
      maskLayer(AddChild(Make<MaskLayer>(LookOf(backdrop)), kMaskZ)),
      backdrop_(backdrop) {}

void BaseDlg::onEnter() {
  // Only now are the dialogs that it opens over known.
  if (uiRoot) TakePlace();
  AddCustomEvent<qz::CLOSE_MODULE>([this](const qz::CLOSE_MODULE& event) {
    // A player without a name must choose one.
    if (!closed_ && event.id == uiId && event.id != qz::UIModule::Name) OnReturnPressed();
  });
  PlayEnterAni();
}

void BaseDlg::close() {
  if (std::exchange(closed_, true)) return;
  g_MC->CloseModule(uiId);
  PassTouchesOn();
  After(kRemoveSeconds, [this] { RemoveFromParent(); });
}

// A dialog on its way out is only a picture: what the player taps next goes to the screen that
// shows through it. The touch that sent it away has been claimed already and stays its own.
void BaseDlg::PassTouchesOn() {
  After(0, [this] {
    const std::function<void(Node&)> pass = [&pass](Node& node) {
      node.RemoveTouchListener();
      for (Node* child : node.GetChildren()) pass(*child);
    };
    pass(*this);
  });
}

void BaseDlg::PlayEnterAni() {
  if (backdrop_ == Backdrop::Picture) {
    maskLayer.PlayEnterAni();
    FadeInLayout();
    After(kDidEnterSeconds, [this] { DidEnter(); });
  } else if (bg) {
    PopPanel();
  } else {
    DidEnter();
  }
}

void BaseDlg::FadeInLayout() {
  // It stays faint while the backdrop zooms in.
  if (uiRoot) uiRoot->SetOpacity(0).Run(Sequence(FadeTo(0.2, kOpaque / 10), FadeIn(0.4)));
}

void BaseDlg::PopPanel() {
  const double scale = bg->GetScale();
  const Action dip = Sequence(ScaleTo(kPopSeconds, scale * kPopDip), ScaleTo(kPopSeconds, scale));
  bg->Run(Sequence(Ease(dip, ease::ElasticOut), Call([this] { DidEnter(); })));
}

void BaseDlg::PlayExitAni() {
  if (topBar) topBar->PlayExitAni();
  maskLayer.PlayExitAni();
  if (uiRoot) uiRoot->SetVisible(false);
  PassTouchesOn();
  After(kExitSeconds, [this] { close(); });
}

Widget& BaseDlg::LoadUI(std::string_view layout, qz::UIPosHorizontal horizontal,
                        qz::UIPosVertical vertical, TopBar withBar) {
  return HoldUI(LoadLayout(layout), horizontal, vertical, withBar);
}

Widget& BaseDlg::HoldUI(Owned<Widget> root, qz::UIPosHorizontal horizontal,
                        qz::UIPosVertical vertical, TopBar withBar) {
  uiRoot = &AddChild(std::move(root), kLayoutZ);
  if (withBar == TopBar::Yes) {
    AddCommonBar();
    PlayTopBarAni();
  }
  setAutoScale(*uiRoot, horizontal, vertical);
  // Runs after the auto scale has laid it again.
  qz::KeepPlaced(*uiRoot, [this] {
    laid_ = {uiRoot->GetPosition(), uiRoot->GetScaleX(), uiRoot->GetScaleY()};
    TakePlace();
  });
  PrepareEnterAni();
  return *uiRoot;
}

// Toasts stand where they stand on every screen, and a dialog does not move under a player who is
// using it: its place is decided as it opens, and again only when the window changes its shape,
// each time from its place at the scale of the screen. A title there that lies where toasts pass
// in their life, or on the title of a dialog it opens over, would hide the notices its own buttons
// raise or be hidden: the dialog stands just below what it meets, clear of both where it can, else
// of the other titles, else of the toasts. Below each it is moved down when its panel fits there,
// else made smaller, down to a floor, to fit between that and the screen's bottom. One too tall
// for any, over no other dialog, stands with its title just above the toasts' way where the title
// fits below the screen's top and the top bar, and else keeps its place: it never rises over what
// the screen shows along its top.
void BaseDlg::TakePlace() {
  uiRoot->SetScale(laid_.scaleX, laid_.scaleY).SetPosition(laid_.position);
  const Node* title = FindTitle();
  if (!title) return;
  const qz::ToastBand band = qz::GetToastBand();
  const std::vector<Rect> toasts{Rect::Between({0, band.bottom}, {SceneSize().width, band.top})};
  std::vector<Rect> titles = FindTitlesBeneath();
  // The top bar of a screen beneath, with the counters a dialog may ask to be paid from, stands in
  // its way as the titles beneath do.
  if (const double strip = FindBarBeneath() * qz::GetAutoScale(); strip > 0) {
    titles.push_back(Rect::Between({0, SceneSize().height - strip}, SceneSize().At({1, 1})));
  }
  std::vector<Rect> both = titles;
  both.insert(both.end(), toasts.begin(), toasts.end());
  // Most wanted first.
  const std::vector<Rect>* const ways[] = {&both, &titles, &toasts};
  for (const std::vector<Rect>* clearOf : ways) {
    const std::optional<double> ceiling = FindCeiling(title->GetWorldBox(), *clearOf);
    if (!ceiling && clearOf == &both) break;
    if (ceiling && (StandBelow(*title, *ceiling) || ShrinkBelow(*title, *ceiling))) return;
  }
  const Rect box = title->GetWorldBox();
  if (titles.empty() && band.Meets(box.Bottom(), box.Top())) StandAbove(*title, band.top);
}

// A title that is not drawn, as on a page that waits its turn, lies in nobody's way.
const Node* BaseDlg::FindTitle() const {
  if (!uiRoot) return nullptr;
  const auto isDrawn = [this](const Node* part) {
    for (; part && part != uiRoot; part = part->GetParent()) {
      if (!part->IsVisible()) return false;
    }
    return part == uiRoot;
  };
  for (const char* name : kTitleNames) {
    const Node* title = uiRoot->TryFind(name);
    if (title && title->GetParent() && isDrawn(title)) return title;
  }
  return nullptr;
}

// The titles of the dialogs showing beneath this one.
std::vector<Rect> BaseDlg::FindTitlesBeneath() const {
  std::vector<Rect> titles;
  const Node* scene = GetParent();
  for (const Node* child : scene ? scene->GetChildren() : std::vector<Node*>{}) {
    if (child == this) break;  // the rest are drawn over it
    const auto* dialog = dynamic_cast<const BaseDlg*>(child);
    if (!dialog || !dialog->IsShown() || dialog->IsClosed()) continue;
    const Node* other = dialog->FindTitle();
    if (other && other->IsShown()) titles.push_back(other->GetWorldBox());
  }
  return titles;
}

// The deepest top bar that a dialog beneath shows along the screen's top, in design units; none
// when no dialog beneath has one.
double BaseDlg::FindBarBeneath() const {
  double strip = 0;
  const Node* scene = GetParent();
  for (const Node* child : scene ? scene->GetChildren() : std::vector<Node*>{}) {
    if (child == this) break;  // the rest are drawn over it
    const auto* dialog = dynamic_cast<const BaseDlg*>(child);
    if (!dialog || !dialog->IsShown() || dialog->IsClosed() || !dialog->topBar) continue;
    strip = std::max(strip, dialog->topBar->GetStripHeight());
  }
  return strip;
}

// The height that the title must stand below to meet none of the boxes that stand as high as it or
// higher, where it meets them: one it clears may lead it onto another. None when it meets none.
std::optional<double> BaseDlg::FindCeiling(Rect title, const std::vector<Rect>& boxes) {
  const double clearance = kTitleClearance * qz::GetAutoScale();
  std::optional<double> ceiling;
  for (size_t step = 0; step <= boxes.size(); ++step) {
    std::optional<double> lowest;
    for (const Rect& box : boxes) {
      if (box.Top() >= title.Top() && box.Intersects(title)) {
        lowest = std::min(lowest.value_or(box.Bottom()), box.Bottom());
      }
    }
    if (!lowest) break;
    ceiling = lowest;
    title.origin.y = *lowest - clearance - title.size.height;
  }
  return ceiling;
}

// False, and nothing moves, when the panel would not fit on the screen there, or when the title
// heads no panel whose bottom is known.
bool BaseDlg::StandBelow(const Node& title, double ceiling) {
  const double clearance = kTitleClearance * qz::GetAutoScale();
  // A title on the layout itself heads the whole design box.
  const Rect panel = title.GetParent()->GetWorldBox();
  if (panel.size.IsEmpty()) return false;
  const double down = title.GetWorldBox().Top() - ceiling + clearance;
  if (down > panel.Bottom() - clearance) return false;
  uiRoot->SetY(uiRoot->GetPosition().y - down);
  return true;
}

// False, and nothing moves, when the title would rise past the screen's top or into the top bar.
bool BaseDlg::StandAbove(const Node& title, double floor) {
  const double scale = qz::GetAutoScale();
  const double up = floor + kTitleClearance * scale - title.GetWorldBox().Bottom();
  const double roof = SceneSize().height - (topBar ? topBar->GetStripHeight() * scale : 0);
  if (title.GetWorldBox().Top() + up > roof) return false;
  uiRoot->SetY(uiRoot->GetPosition().y + up);
  return true;
}

// False, and nothing changes, when even the smallest size would not fit.
bool BaseDlg::ShrinkBelow(const Node& title, double ceiling) {
  const double clearance = kTitleClearance * qz::GetAutoScale();
  const Rect panel = title.GetParent()->GetWorldBox();
  if (panel.size.IsEmpty()) return false;
  const double room = ceiling - 2 * clearance;
  const double shrink = room / (title.GetWorldBox().Top() - panel.Bottom());
  if (shrink < kSmallestShrink) return false;
  // Shrunk about the middle of its panel's foot, which then stands just above the screen's bottom.
  const Vec2 foot{panel.Center().x, panel.Bottom()};
  const Vec2 placed = uiRoot->GetParent()->ToWorld(uiRoot->GetPosition());
  const Vec2 moved = foot + (placed - foot) * shrink + Vec2{0, clearance - panel.Bottom()};
  uiRoot->SetScale(uiRoot->GetScaleX() * shrink, uiRoot->GetScaleY() * shrink);
  uiRoot->SetPosition(uiRoot->GetParent()->ToLocal(moved));
  return true;
}

void BaseDlg::AddCommonBar() {
  topBar = &AddChild(Make<CommonTopBar>(), kTopBarZ);
  setCloseBtn(topBar->GetBackButton());
  AddCustomEvent<qz::ITEM_UPDATE>([this] { OnItemUpdate(); });
  AddCustomEvent<qz::RECEIVED_CHAT>(
      [this](const qz::RECEIVED_CHAT& event) { SendReceivedChatRequest(event.unread); });
}

void BaseDlg::setAutoScale(Node& node, qz::UIPosHorizontal horizontal, qz::UIPosVertical vertical) {
  qz::SetAutoScale(node, horizontal, vertical, qz::kDesignSize,
                   topBar ? topBar->GetStripHeight() : 0);
}

void BaseDlg::OnItemUpdate() {
  if (topBar) topBar->CountToWallet();
}

void BaseDlg::SendReceivedChatRequest(bool unread) {
  if (topBar) topBar->MarkChat(unread);
}

void BaseDlg::CheckGuide() {
  if (uiId) g_Guide->GuideUI(*uiId, *this);
}

void BaseDlg::CheckGuideNode() {
  Node* target = uiRoot && !guidePath_.empty() ? FollowPath(*uiRoot, guidePath_) : nullptr;
  if (!target) return;
  auto finger = Make<SkeletonUnit>(qz::UIEffect("UI_shouzhi_01"));
  finger->PlayAni("animation_02", true);
  qz::ShowRP(*target, true, anchor::kCenter, std::move(finger));
}

void BaseDlg::setCloseBtn(Widget& button) {
  qz::BtnAddTouch(button, [this] { PlayExitAni(); });
  button.SetPressedZoom(true);
}

void BaseDlg::SetTitle(std::string_view picture) {
  if (Node* holder = TryFind("Image_title")) {
    qz::AddRelaPos(*holder, Make<Sprite>(picture));
  } else if (Node* panel = uiRoot ? uiRoot->TryFind("Image_bg") : nullptr) {
    panel->AddAt<Sprite>({panel->GetWidth() / 2, panel->GetHeight() - kTitleDepth}, picture);
  }
}

void BaseDlg::SetBg(std::string_view picture) { maskLayer.SetBg(picture); }

void BaseDlg::CloseOnTouchOutside(Node& panel) {
  SetTouchListener({.began = [this, &panel](const Touch& touch) {
    if (!qz::isTouchInNode(panel, touch.position)) close();
    return true;
  }});
}

void BaseDlg::CreateForgroundMask() {
  RemoveForgroundMask();
  foregroundMask_ = AddChild(Make<MaskLayer>(MaskLayer::Look::Clear), kForegroundZ);
}

}  // namespace client
