/*
 * Shows one backpack item and carries out its use. RefreshUI fills the panel and adds a button for
 * the item's first use type; a press either acts at once or first opens an ItemSubPanel, whose
 * confirmation leads to the same Act. Act turns the use into a request, sends it through the
 * Backpack and hands a successful answer to OnAnswer, which updates or closes the panel, for some
 * uses after an effect. RefreshUI has to run before the other methods, as they read item_.
 */
#include "client/dormant/backpack/ItemDetailUI.h"

#include "client/guide/GuideManager.h"
#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "client/ui/popups/InformationManager.h"
#include "rules/GameTables.h"

namespace client {
namespace {

using Use = qz::ItemUseType;
using Call = Backpack::Call;

constexpr int kSkillBookBag = 2;
constexpr int kMysteryChest = 30000;
constexpr int kSourceKinds = 6;
// The three items that can be composed, and the first of their wire types.
constexpr int kFirstComposable = 20107;
constexpr int kLastComposable = 20109;
constexpr int kFirstComposeType = 3;
constexpr double kButtonScale = 0.8;
constexpr Vec2 kSubPanelPlace{195, 124};
// The sources follow the caption on its line.
constexpr std::string_view kPastCaption = "               ";

// True for the uses that go through the sub-panel; the others are sent on the first press.
bool AsksFirst(Use use) {
  return use == Use::Break || use == Use::Compose || use == Use::ComposeBook ||
         use == Use::ComposeBook2;
}

std::string TitleOf(Use use, int itemId) {
  if (use == Use::Break) return qz::w("pack_break");
  if (use == Use::Learn) return qz::w("pack_learn");
  if (use == Use::Open && itemId == kMysteryChest) return qz::w("pack_open");
  return qz::w(AsksFirst(use) ? "pack_compose" : "pack_use");
}

std::string SourcesOf(const qz::ItemInfo& item) {
  std::vector<std::string> names;
  for (const qz::ItemSource& source : item.source) {
    // An unknown type gives an empty name. With type 7 as the single source the joined text is
    // empty, so the fallback below is shown.
    const bool known = source.type >= 1 && source.type <= kSourceKinds;
    names.push_back(known ? qz::w(fmt::format("pack_source{}", source.type)) : "");
  }
  const std::string text = fmt::format("{}", fmt::join(names, ","));
  return text.empty() ? "无" : text;
}

std::vector<qz::ItemAmount> Gains(std::vector<qz::ItemAmount> items) {
  std::erase_if(items, [](const qz::ItemAmount& item) { return item.num <= 0; });
  return items;
}

}  // namespace

ItemDetailUI::ItemDetailUI(Backpack& owner) : owner_(owner) {
  SetSize(AddChild(LoadLayout("dormant/ItemDetailDlg")).GetSize());
}

void ItemDetailUI::RefreshUI(const qz::ItemInfo& item, int num) {
  // Just the pointer is kept, so the item must stay alive for as long as the panel shows it.
  item_ = &item;
  num_ = num;
  // An open question still holds the id and count of the item shown before.
  CloseSubPanel();
  Find<Sprite>("Image_icon").SetPicture(qz::Png(item.icon));
  Find<Label>("Text_name").SetText(item.name);
  Find<Label>("Text_source").SetText(std::string(kPastCaption) + SourcesOf(item));
  ShowDescription();

  actionButton_.Remove();
  // An item without a use type gets no button, and of several types the first one counts.
  if (!item.use_type.empty()) AddActionButton(static_cast<Use>(item.use_type.front()));
  g_Guide->GuideUI(qz::UIModule::ItemDetail, *this);
}

void ItemDetailUI::ShowDescription() {
  // A skill book is described by the skill it teaches. If no such skill is found, the item's own
  // text is shown instead.
  const qz::SkillInfo* skill = item_->bag_type == kSkillBookBag
                                   ? qz::Tables().skills.GetInfo(owner_.GetTaughtSkill(item_->id))
                                   : nullptr;
  Find<Label>("Text_desc").SetText(item_->desc).SetVisible(!skill);
  Find("Node_skill").SetVisible(skill != nullptr);
  if (!skill) return;
  Find<Sprite>("Image_skill").SetPicture(qz::Png(skill->icon));
  Find<Label>("Text_skill").SetText(qz::GetSkillDescLabel(skill->id, 1)->GetText());
}

void ItemDetailUI::AddActionButton(Use use) {
  const auto type = AsksFirst(use) ? qz::BtnType::BlueShort : qz::BtnType::GreenShort;
  auto& button = Find("Node_action").AddChild(qz::CreateBtn(type));
  // Learning is blocked for a skill the player already has; the other uses leave the button
  // enabled.
  button.SetEnabled(use != Use::Learn || !KnowsTaughtSkill());
  button.SetName(fmt::format("Button_{}", qz::ToInt(use))).SetScale(kButtonScale);
  qz::BtnSetTitle(button, TitleOf(use, item_->id));
  qz::BtnAddTouch(button, [this, use] { AsksFirst(use) ? OpenSubPanel(use) : Act(use); });
  actionButton_ = button;
}

void ItemDetailUI::OpenSubPanel(Use use) {
  Find("Image_content").SetVisible(false);
  // The offer takes a copy of the count, so the sub-panel judges the price by what was owned when
  // it opened.
  ItemSubPanel::Offer offer{
      use, {item_->id, num_}, [this, use] { Act(use); }, [this] { CloseSubPanel(); }};
  subUI_ = Find("DlgBg").AddAt<ItemSubPanel>(kSubPanelPlace, std::move(offer), owner_);
  subUI_->SetAnchor(anchor::kCenter);
}

void ItemDetailUI::CloseSubPanel() {
  // RefreshUI also comes here when no question is open.
  subUI_.Remove();
  Find("Image_content").SetVisible(true);
}

bool ItemDetailUI::KnowsTaughtSkill() const {
  return g_User->FindSkill(owner_.GetTaughtSkill(item_->id)) != nullptr;
}

// Maps a use to the call and wire type the backpack expects, or to nothing if the item can't be
// used that way; Act then sends nothing.
std::optional<Backpack::Request> ItemDetailUI::RequestFor(Use use) const {
  const int id = item_->id;
  switch (use) {
    case Use::Use:
      return {{Call::UseItem_req, id}};
    case Use::Open:
      return {{Call::OpenBox_req, id}};
    case Use::Break:
      return {{Call::FenJieItem_req, id}};
    case Use::Learn:
      return {{Call::LearnSkill, id}};
    case Use::ComposeBook:
      // Reading subUI_ relies on the question being open, which holds because AsksFirst sends this
      // use through it.
      return {{Call::HeChengSkill1, id, subUI_->GetOption()}};
    case Use::ComposeBook2:
      return {{Call::HeChengSkill2, id}};
    case Use::Compose:
      if (id < kFirstComposable || id > kLastComposable) break;
      // The wire types follow the item ids: 20107 gives 3, 20108 gives 4 and 20109 gives 5.
      return {{Call::HeChengItem_req, id, id - kFirstComposable + kFirstComposeType}};
  }
  return std::nullopt;
}

void ItemDetailUI::Act(Use use) {
  // One request at a time: a second press before the answer would otherwise spend the item twice.
  if (isSending_) return;
  // Uses that ask nothing have no sub-panel and skip the price check.
  if (subUI_ && !subUI_->IsAffordable())
    return qz::alertErrorMsg(qz::ErrorCode::MATERIAL_NOT_ENOUGH);
  // Tested again here because the button's state dates from when the item was shown.
  if (use == Use::Learn && KnowsTaughtSkill()) return qz::alert(qz::w("pack_learned"), true);

  const auto request = RequestFor(use);
  if (!request) return;
  isSending_ = true;
  // The token must be kept in a member, since dropping it drops the answer. The flag is cleared
  // before success is looked at, so that a failed request can be tried again.
  request_ = owner_.Send(*request, [this, call = request->call](const Backpack::Answer& answer) {
    isSending_ = false;
    if (answer.success) OnAnswer(call, answer);
  });
}

void ItemDetailUI::OnAnswer(Call call, const Backpack::Answer& answer) {
  InformationManager& rewards = InformationManager::GetInstance();
  switch (call) {
    case Call::UseItem_req:
      if (const auto key = owner_.OnItemUsed(item_->id)) qz::alert(qz::w(*key));
      return Close();
    case Call::OpenBox_req:
      // With nothing in the answer the panel stays open and no reward is shown.
      if (answer.itemProto.empty()) return;
      if (item_->id == kMysteryChest) rewards.ShowOpenBox(Gains(answer.itemProto));
      return Close();
    case Call::LearnSkill:
      Close();
      qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::ItemDetail});
      return rewards.ShowInfoDlg(SkillReward{answer.skillId});
    case Call::FenJieItem_req:
      return PlayOnFrame(subUI_ ? &subUI_->GetSourceFrame() : nullptr, "UI_fenjie_01", {});
    default:
      // The three ways of composing end here. Amounts of zero or less are removed first, so they
      // can't become the reward shown.
      return PlayOnFrame(subUI_ ? &subUI_->GetTargetFrame() : nullptr, "UI_wupinhecheng_01",
                         Gains(answer.itemProto));
  }
}

// The effect belongs to the panel, so that closing the question meanwhile does not lose the reward.
void ItemDetailUI::PlayOnFrame(Node* frame, const char* effect,
                               std::vector<qz::ItemAmount> gained) {
  // Runs when the effect calls back: the panel closes first, then the first gain, if there is one,
  // is presented.
  qz::UIEffectOptions options{.cb = [this, gained = std::move(gained)] {
    Close();
    if (!gained.empty())
      InformationManager::GetInstance().ShowInfoDlg(ItemReward{{gained.front()}});
  }};
  // The frame sits inside the sub-panel while the effect is a child of this node, so the position
  // goes through world coordinates.
  if (frame) options.pos = ToLocal(frame->GetWorldPosition());
  qz::CreateUIEffect(*this, qz::UIEffect(effect), std::move(options));
}

void ItemDetailUI::Close() {
  SetVisible(false);
  owner_.OnChanged();
}

}  // namespace client
