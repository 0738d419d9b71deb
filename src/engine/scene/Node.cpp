// A node's place in the tree, its life, and what runs on it.
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Problems.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeAccess.h"

namespace engine {

// Dropping an owner does not free the node at once. It exits while its actions and timers are
// still there for onExit, is then retired for good, and the director deletes it later, so a
// callback may drop the very node it runs on.
void NodeDeleter::operator()(Node* node) const {
  node->Exit();
  node->Retire();
  Director::DestroyLater(node->director_, node);
}

Node::Node() : director_(Director::TryGet()) {}

Node::Node(Size size) : Node() { size_ = size; }

Node::~Node() {
  // The children's time has come with the parent's, so they skip the deleter's wait.
  for (auto& child : std::exchange(children_, {})) {
    // Cleared so that a child's destructor cannot reach the parent that is being destroyed.
    child->parent_ = nullptr;
    std::default_delete<Node>()(child.release());
  }
}

void Node::Adopt(Owned<Node> child) {
  Node& added = *child;
  Link(std::move(child));
  // Entered only once linked, so that onEnter can already use the parent and the size.
  if (running_) added.Enter();
}

void Node::Link(Owned<Node> child) {
  // Adding a node to itself or to one of its descendants would close a loop of owners.
  assert(!IsWithin(*child));
  Node& added = *child;
  added.parent_ = this;
  added.arrival_ = ++arrivals_;
  // Comparing with the last child is enough: after z orders 0 and 5, another 5 belongs at the end
  // by arrival, while a 3 calls for a sort.
  if (!children_.empty() && added.zOrder_ < children_.back()->zOrder_) childrenSorted_ = false;
  children_.push_back(std::move(child));
  added.ApplyPlacement(size_);
  onChildrenChanged();
}

Owned<Node> Node::Unlink() {
  Node* parent = std::exchange(parent_, nullptr);
  if (!parent) return nullptr;
  const auto entry = std::ranges::find(parent->children_, this, &Owned<Node>::get);
  // Moved out before the entry is erased, or erasing it would run the deleter on this node.
  Owned<Node> self = std::move(*entry);
  parent->children_.erase(entry);
  parent->onChildrenChanged();
  return self;
}

Owned<Node> Node::Detach() {
  if (!parent_) return nullptr;
  Exit();
  // onExit may have removed the node itself; Unlink then finds no parent and returns null.
  return Unlink();
}

// The returned owner is dropped at once, which runs NodeDeleter.
void Node::RemoveFromParent() { Detach(); }

void Node::RemoveAllChildren() {
  for (Node* child : GetChildren()) {
    // The list is a copy, and an onExit may have moved or removed later children, so each is
    // checked before it goes. Parts stay.
    if (child->parent_ == this && !child->isPart_) child->RemoveFromParent();
  }
}

void Node::Reparent(Node& parent) {
  if (retired_) return;
  // Under a running parent the node is only unlinked: if it was running it stays so, Enter in
  // Adopt does nothing, and its actions and held tokens go on. Under an idle parent it must exit
  // first.
  if (Owned<Node> self = parent.running_ ? Unlink() : Detach()) parent.Adopt(std::move(self));
}

void Node::Enter() {
  if (running_ || retired_) return;
  // Set before onEnter, so that children added there enter through Adopt at once; the loop's Enter
  // then passes over them. The loop checks it again because a child's onEnter may take this node
  // out.
  running_ = true;
  onEnter();
  for (Node* child : GetChildren()) {
    if (running_ && child->parent_ == this) child->Enter();
  }
}

void Node::Exit() {
  // Cleared first, so that an Exit called again from within does nothing. Children exit before
  // their parent, the reverse of Enter.
  if (!std::exchange(running_, false)) return;
  for (Node* child : GetChildren()) {
    if (child->parent_ == this) child->Exit();
  }
  onExit();
  ReleaseHeld();
}

void Node::Retire() {
  // Set first, since stopping things may run code that calls back: from here on HoldErased keeps
  // nothing, GetLife makes no new life and Enter refuses.
  retired_ = true;
  life_.reset();
  StopAllActions();
  CancelAllTimers();
  ReleaseHeld();
  for (Node* child : GetChildren()) child->Retire();
}

std::weak_ptr<const void> Node::GetLife() const {
  // Made when first asked for. Retire drops the only lasting owner, so the weak pointers expire
  // although the node's memory may still wait to be freed.
  if (!life_ && !retired_) life_ = std::make_shared<char>();
  return life_;
}

void Node::SortChildren() const {
  if (std::exchange(childrenSorted_, true)) return;
  std::ranges::sort(children_, {}, [](const Owned<Node>& child) {
    // Arrival breaks ties, so equal z orders keep the order of adding even though this sort is not
    // stable.
    return std::pair(child->zOrder_, child->arrival_);
  });
}

std::vector<Node*> Node::GetChildren() const {
  SortChildren();
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node* Node::GetChildByName(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found != children_.end() ? found->get() : nullptr;
}

Node* Node::GetChildByTag(int tag) const {
  const auto found = std::ranges::find(children_, tag, &Node::tag_);
  return found != children_.end() ? found->get() : nullptr;
}

bool Node::IsWithin(const Node& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

Node* Node::FindDescendant(std::string_view path, bool (*accepts)(const Node&)) const {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Breadth first, so that the nearest wins.
  std::vector<const Node*> parents{this};
  // Goes by index because the list grows inside the loop.
  for (std::size_t i = 0; i < parents.size(); ++i) {
    parents[i]->SortChildren();
    for (const auto& child : parents[i]->children_) {
      parents.push_back(child.get());
      if (child->name_ != name) continue;
      if (slash == std::string_view::npos) {
        if (accepts(*child)) return child.get();
      } else if (Node* found = child->FindDescendant(path.substr(slash + 1), accepts)) {
        return found;
      }
    }
  }
  return nullptr;
}

Node& Node::KeepStandIn(std::string_view path, Owned<Node> standIn) const {
  ReportProblem(ProblemKind::MissingControl,
                fmt::format("\"{}\" under \"{}\"{}", path, name_,
                            TryFind(path) ? " is of another type" : ""));
  auto& standIns = GetAttachments().standIns;
  // Code that looks every frame must not pile them up.
  const Node& wanted = *standIn;
  for (auto [entry, end] = standIns.equal_range(std::string(path)); entry != end; ++entry) {
    if (Node& kept = *entry->second; typeid(kept) == typeid(wanted)) return kept;
  }
  standIn->SetName(std::string(path));
  return *standIns.emplace(path, std::move(standIn))->second;
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::SetTag(int tag) {
  tag_ = tag;
  return *this;
}

Node& Node::SetZOrder(int zOrder) {
  // Only marks the order as stale, so many changes in a row cost one sort.
  if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->childrenSorted_ = false;
  return *this;
}

Node& Node::Run(const Action& action, int tag) {
  GetActivity().actions.Start(*this, action, tag);
  return *this;
}

void Node::StopAction(int tag) {
  if (activity_) activity_->actions.Stop(tag);
}

void Node::StopAllActions() {
  if (activity_) activity_->actions.Stop();
}

bool Node::HasAction(int tag) const { return activity_ && activity_->actions.IsRunning(tag); }
bool Node::HasActions() const { return activity_ && activity_->actions.IsRunning(); }

void Node::After(double seconds, std::function<void()> callback, std::string_view key) {
  KeepTimer(GetActivity().timers.After(seconds, std::move(callback)), key);
}

void Node::Every(double seconds, std::function<void()> callback, std::string_view key) {
  KeepTimer(GetActivity().timers.Every(seconds, std::move(callback)), key);
}

void Node::EveryFrame(std::function<void(double)> callback, std::string_view key) {
  KeepTimer(GetActivity().timers.EveryFrame(std::move(callback)), key);
}

void Node::KeepTimer(Token timer, std::string_view key) {
  if (key.empty()) {
    timer.Release();
  } else {
    // A new timer takes the place of the one under the same key. A timer without a key can be
    // ended here only by CancelAllTimers.
    GetActivity().namedTimers[std::string(key)] = std::move(timer);
  }
}

void Node::CancelTimer(std::string_view key) {
  if (activity_) activity_->namedTimers.erase(std::string(key));
}

void Node::CancelAllTimers() {
  if (activity_) activity_->timers.CancelAll();
}

void Node::HoldErased(std::shared_ptr<void> token) {
  if (!retired_) GetAttachments().held.push_back(std::move(token));
}

void Node::ReleaseHeld() {
  // Moved out first: letting go of a token may run code that holds another.
  if (attachments_) std::exchange(attachments_->held, {}).clear();
}

void Node::SetTouchListener(TouchListener listener) {
  GetAttachments().touchListener = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::RemoveTouchListener() {
  if (attachments_) attachments_->touchListener.reset();
}

Node::Activity& Node::GetActivity() {
  if (!activity_) activity_ = std::make_unique<Activity>();
  return *activity_;
}

// Made on first use, so a node that needs none of this pays for one pointer. Code that only clears
// checks the pointer instead of calling this.
Node::Attachments& Node::GetAttachments() const {
  if (!attachments_) attachments_ = std::make_unique<Attachments>();
  return *attachments_;
}

}  // namespace engine
