/*
 * Keeps the chest slots in step with the player's records. Server replies change the records and
 * then send BOX_UPDATE, which makes Fill() read them all again; a return to the foreground sends
 * the same event. A chest marked new flies from the battle button to its slot, and is marked seen
 * only on landing.
 */
#include "client/screens/menu/ChestShelf.h"

#include "client/net/NetManager.h"
#include "client/player/Replies.h"
#include "client/player/UserDataManager.h"
#include "client/screens/menu/BoxButton.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "engine/animation/ParticleManager.h"
#include "protocol/pb/BoxProto.pb.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr double kFlightStartScale = 0.1;
constexpr Vec2 kFlightRise{0, 40};
constexpr double kFlightArc = 400;

void AnnounceChange() { qz::dispatchEvent(qz::BOX_UPDATE{}); }

}  // namespace

ChestShelf::ChestShelf(Node& layout) : panel_(layout.Find("Panel_center")) {
  for (int position = 0; Slot & slot : slots_) {
    // Positions count from 1: the first slot gets position 1 and sits in "Node_boxbg_1".
    slot.position = ++position;
    slot.button = &panel_.Find(fmt::format("Node_boxbg_{}", position)).Add<BoxButton>();
    slot.button->SetName(fmt::format("box{}", position));
  }
  ShowSettled();
  Listen();
}

// The menu comes with its chests in place; only a chest just won waits to fly in.
void ChestShelf::ShowSettled() {
  for (Slot& slot : slots_) {
    const BoxData* box = g_User->GetBoxData(slot.position);
    // A new chest is passed as null, so its slot looks empty until Fill() sends the chest in.
    slot.button->SetData(box && !box->bNew ? box : nullptr);
  }
}

void ChestShelf::Listen() {
  AddCustomEvent<qz::BOX_UPDATE>([this] { Fill(); });
  // The countdowns stand still in the background, but the server's clock does not.
  Hold(GetDirector().OnForeground(AnnounceChange));

  Hold(g_Net->Register<qz::RequestID::OpenBox>(
      [](const war::OpenBoxResponse& reply, const war::OpenBoxRequest* sent) {
        // The slot is known only from the request that was sent, so a reply without one changes
        // nothing.
        if (!sent || !qz::IsSuccess(reply.state())) return;
        g_User->StartBox(sent->id());
        AnnounceChange();
      }));
  Hold(g_Net->Register<qz::RequestID::ReceiveBox>(
      [](const war::GetBoxItemResponse& reply, const war::GetBoxItemRequest* sent) {
        if (CheckSuccess(reply.state()) && sent) OnReceived(reply, sent->id());
      }));
}

void ChestShelf::Fill() {
  for (Slot& slot : slots_) {
    // An update during a flight must not start a second one for the same chest. Nothing is lost by
    // skipping the slot, as Land() reads its record again.
    if (slot.flyingChest) continue;
    const BoxData* box = g_User->GetBoxData(slot.position);
    // A new chest whose item is not in the tables has no flight, and goes straight to the button.
    if (box && box->bNew && qz::Tables().items.GetItemInfo(box->item_id)) {
      FlyIn(slot, box->item_id);
    } else {
      slot.button->SetData(box);
    }
  }
}

void ChestShelf::FlyIn(Slot& slot, int itemId) {
  // Both ends are converted to the panel's coordinates, because the flying chest is the panel's
  // child while the button lies deeper in the layout.
  const Vec2 start = panel_.ToLocal(panel_.Find("Button_battle").GetWorldPosition());
  const Vec2 end = panel_.ToLocal(slot.button->GetWorldPosition());
  // From (100, 50) to (300, 650) the crest is at (200, 450): halfway across, and 400 above the
  // start.
  const Vec2 crest{(start.x + end.x) / 2, start.y + kFlightArc};

  Node& chest = panel_.AddChild(qz::CreateItemIcon(itemId, /*noFrame=*/true));
  slot.flyingChest = chest;
  qz::AddRelaPos(chest, ParticleManager::CreateParticle("Effect/shouji.plist"), -1);
  chest.SetPosition(start).SetScale(kFlightStartScale);
  const Action appear = Parallel(Ease(MoveBy(0.8, kFlightRise), ease::BackOut),
                                 Ease(ScaleTo(0.5, 1), ease::BounceOut));
  // The slot can be captured by reference because it lives in the shelf's fixed array and does not
  // move.
  chest.Run(
      Sequence(appear, Delay(0.1), BezierTo(1, start, crest, end), Call([&slot] { Land(slot); })));
}

void ChestShelf::Land(const Slot& slot) {
  slot.flyingChest.Remove();
  // Without this, the next Fill() would find the chest still new and fly it in again.
  g_User->MarkBoxSeen(slot.position);
  slot.button->SetData(g_User->GetBoxData(slot.position));
  qz::CreateUIEffect(*slot.button, qz::UIEffect("EFT_shoujiguang_01"));
}

void ChestShelf::OnReceived(const war::GetBoxItemResponse& reply, int position) {
  // Once a slot has no record, a repeated answer neither empties it again nor opens another
  // reveal.
  if (!g_User->GetBoxData(position)) return;
  // Emptied before the announcement, since the listeners redraw from the records.
  g_User->EmptyBox(position);
  AnnounceChange();

  InformationManager::GetInstance().ShowOpenBox(GrantedItems(reply));
}

}  // namespace client
