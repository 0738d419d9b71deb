/*
 * Builds the chapter list, the mission cards and the difficulty tabs, fills the cards from the
 * mission tables, and opens a detail from a tapped card. difficulty_ and chapter_ pick what the
 * cards show, so they are set before a refill. The entrance runs from PlayEnterAni through ShowMap
 * to Activate, which connects the taps once the cards have grown. After that cardsAnimating_ holds
 * back card taps during a turn, and detailOpening_ holds back cards and tabs from the choice of a
 * card until MISSION_CLOSE arrives.
 */
#include "client/screens/missions/MissionLayer.h"

#include "client/player/UserDataManager.h"
#include "client/screens/missions/MissionCard.h"
#include "client/screens/missions/MissionDetailLayer.h"
#include "client/ui/Toolkit.h"
#include "client/ui/widgets/TabButton.h"
#include "rules/GameTables.h"

namespace client {
namespace {

constexpr int kUnrollSound = 66;
constexpr double kCardStagger = 0.05;
constexpr double kTurnPause = 0.2;
constexpr double kDifficultyPause = 0.8;
constexpr double kDetailDelay = 0.3;
constexpr double kFlightStartScale = 0.67;

Action Grow() { return Ease(ScaleTo(0.5, MissionCard::kRestScale), ease::BackOut); }
Action Shrink(double seconds) { return Ease(ScaleTo(seconds, 0), ease::BackIn); }

}  // namespace

MissionLayer::MissionLayer() : BaseDlg(qz::UIModule::Mission, Backdrop::Picture) {}
// Defined here because detail_ owns a MissionDetailLayer, which the header merely declares;
// destroying it needs the whole type.
MissionLayer::~MissionLayer() = default;

void MissionLayer::onCreate() {
  LoadUI("MissionLayer", qz::UIPosHorizontal::Center, qz::UIPosVertical::Center, TopBar::Yes);
  SetBg("UI/common/uibg2.png");
  emblem_ = &Find("Node_center").Add<SkeletonUnit>(qz::UIEffect("UI_chuzheng_01"));

  // Comes first: the chapter list, the initial chapter and the selected tab read difficulty_.
  // Without a recent chapter it stays at 1.
  if (const auto recent = g_MC->GetRecentOpenChapter()) difficulty_ = recent->difficulty;
  BuildChapterList();
  SelectChapter(GetInitialChapter());
  for (int index = 0; index < qz::kMissionsPerChapter; ++index) {
    cards_[index] = &Find(fmt::format("Node_card{}", index + 1)).Add<MissionCard>(index + 1);
  }
  FillCards();
  BuildTabs();
}

void MissionLayer::PlayEnterAni() {
  BaseDlg::PlayEnterAni();
  G_SoundUtil->PlaySound(kUnrollSound);
  Find("Panel_list").Run(Sequence(ScaleTo(0.3, 1), Call([this] { ShowMap(); })));
}

void MissionLayer::ShowMap() {
  Find("Panel_bg").SetVisible(true);
  Find("List_chapters").SetVisible(true);
  PlayEmblem();
  // With four cards the last one starts after 0.2 s and grows for 0.5 s, so taps are taken about
  // 1.2 s after this call.
  After(0.5, [this] { GrowCards([this] { Activate(); }); });
}

void MissionLayer::Activate() {
  AddCustomEvent<qz::MISSION_CLOSE>([this] { OnDetailClosed(); });
  // Rows count from 0 and chapters from 1, so this relies on chapter keys that run from 1 without
  // gaps. The closing MoreChapters row gives one number past the last chapter, which
  // OnChapterTapped answers with an alert.
  Find<ListView>("List_chapters").OnItemTap([this](int index) { OnChapterTapped(index + 1); });
  tabs_->setEnable(true);
  for (MissionCard* card : cards_) {
    card->OnChosen([this] { return !cardsAnimating_ && !detailOpening_; },
                   [this, card] { OpenDetail(*card); });
  }
}

const qz::MissionInfoManager::Chapters& MissionLayer::GetChapters() const {
  return qz::Tables().missions.GetChapterInfo(difficulty_);
}

int MissionLayer::GetInitialChapter() const {
  if (const auto recent = g_MC->GetRecentOpenChapter()) return recent->chapter;
  int last = 1;
  for (const auto& [chapter, missions] : GetChapters()) {
    const auto unlock =
        qz::Tables().missions.IsChapterUnlock(UserDataManager::GetInstance(), chapter, difficulty_);
    if (unlock.IsUnlocked()) last = chapter;
  }
  return last;
}

void MissionLayer::BuildChapterList() {
  auto& list = Find<ListView>("List_chapters");
  for (const auto& [chapter, missions] : GetChapters()) {
    Node& item = list.PushItem(CloneLayout(Find("Chapter")));
    item.SetName(fmt::format("Chapter_{}", chapter));
    item.Find<Label>("Text_number").SetNumber(chapter);
    item.Find<Label>("Text_title").SetText(qz::w("a00231", chapter));
  }
  list.PushItem(CloneLayout(Find("MoreChapters")));
}

void MissionLayer::BuildTabs() {
  const auto choose = [this](int difficulty) {
    if (detailOpening_) return false;
    if (difficulty != difficulty_) SwitchDifficulty(difficulty);
    return true;
  };
  std::vector<TabButtonItem> tabs;
  for (int mode = 1; mode <= qz::kMissionModes; ++mode) {
    tabs.push_back({.tab = &Find<Sprite>(fmt::format("Tab{}", mode)),
                    .callfunc = choose,
                    .normalImageFile = fmt::format("UI/button/nandu{}_icon2.png", mode),
                    .highImageFile = fmt::format("UI/button/nandu{}_icon1.png", mode)});
  }
  tabs_ = &Add<TabButton>(std::move(tabs), TabButtonOptions{.autoSelectIndex = difficulty_});
  tabs_->setEnable(false);
}

void MissionLayer::SelectChapter(int chapter) {
  // On the first call chapter_ is 0 and no row has that name, hence TryFind. The old row is reset
  // before the new one is marked, so selecting the same chapter twice leaves it marked.
  if (auto* item = TryFind<Sprite>(fmt::format("Chapter_{}", chapter_))) {
    item->SetPicture("UI/mission/zhangjie2_button.png");
  }
  if (auto* item = TryFind<Sprite>(fmt::format("Chapter_{}", chapter))) {
    item->SetPicture("UI/mission/zhangjie1_button.png");
  }
  chapter_ = chapter;
  g_MC->SetRecentOpenChapter({difficulty_, chapter});
}

void MissionLayer::OnChapterTapped(int chapter) {
  if (chapter == chapter_) return;
  if (!GetChapters().contains(chapter)) return qz::alertErrorMsg(qz::ErrorCode::TO_BE_CONTINUED);
  SelectChapter(chapter);
  TurnCards(0);
}

void MissionLayer::SwitchDifficulty(int difficulty) {
  qz::ShowRP(Find(fmt::format("Tab{}", difficulty)), false);
  difficulty_ = difficulty;
  TurnCards(kDifficultyPause);
  emblem_->Run(Sequence(Delay(0.5), ScaleTo(0.2, 0), Call([this] { PlayEmblem(); })));
  G_SoundUtil->PlaySound(MissionDetailLayer::kSlideSound);
}

void MissionLayer::PlayEmblem() {
  emblem_->PlayAni(fmt::format("animation_0{}", difficulty_), false).SetScale(1);
}

void MissionLayer::FillCard(int index) {
  const std::vector<int>* ids = qz::FindIn(GetChapters(), chapter_);
  // The index counts from 0, AtPosition from 1. A chapter absent at this difficulty, or one with
  // too few missions, gives the card null instead of a mission.
  const int* id = ids ? qz::AtPosition(*ids, index + 1) : nullptr;
  cards_[index]->Fill(id ? qz::Tables().missions.GetMissionInfo(*id) : nullptr);
}

void MissionLayer::FillCards() {
  for (int index = 0; index < qz::kMissionsPerChapter; ++index) FillCard(index);
}

void MissionLayer::TurnCards(double extraPause) {
  cardsAnimating_ = true;
  for (int index = 0; index < qz::kMissionsPerChapter; ++index) {
    // A turn still under way is dropped, so a second tap starts afresh. With no extra pause the
    // first card is gone at 0.35 s, is refilled, and grows back from 0.55 s to 1.05 s; a
    // difficulty change adds 0.8 s to the wait.
    cards_[index]->StopAllActions();
    cards_[index]->Run(Sequence(Delay((index + 1) * kCardStagger), Shrink(0.3),
                                Call([this] { FillCards(); }), Delay(kTurnPause + extraPause),
                                Grow(), Call([this] { cardsAnimating_ = false; })));
  }
}

void MissionLayer::GrowCards(const std::function<void()>& then) {
  for (int number = 1; MissionCard * card : cards_) {
    // The last card starts last, so `then` hangs on it and runs once. Without it Delay(0) fills
    // the slot in the sequence.
    const bool calls = then && card == cards_.back();
    card->Run(Sequence(Delay(number++ * kCardStagger), Grow(), calls ? Call(then) : Delay(0)));
  }
}

void MissionLayer::OpenDetail(MissionCard& chosen) {
  detailOpening_ = true;
  for (int index = 0; MissionCard * card : cards_) {
    card->StopAllActions();
    if (card != &chosen) card->Run(Sequence(Delay(index * kCardStagger), Shrink(0.2)));
    ++index;
  }
  // Built now but put up by FlyToDetail after the delay. It keeps a reference to the mission, so
  // the card must have one and the record must outlive the layer.
  detail_ = Make<MissionDetailLayer>(*chosen.GetMission());
  After(kDetailDelay, [this, &chosen] { FlyToDetail(chosen); });
  Find("Panel_list").SetVisible(false);
  emblem_->Run(ScaleTo(kDetailDelay, 0));
  qz::dispatchEvent(qz::GUIDE_FINISHED{qz::UIModule::Mission});
}

void MissionLayer::FlyToDetail(MissionCard& card) {
  // The screen may have closed during the delay.
  if (IsClosed()) return;
  const double scale = qz::GetAutoScale();
  Node& picture = qz::popView(Make<Sprite>(card.GetPictureName()), qz::ZORDER::Info);
  picture.SetPosition(card.GetWorldPosition()).SetScale(kFlightStartScale * scale);
  // The target is read from detail_, so this comes before detail_ is moved away below.
  picture.Run(Sequence(Parallel(ScaleTo(0.5, scale), MoveTo(0.5, detail_->GetImageMapPos())),
                       Delay(0.35), RemoveSelf()));
  flyingPicture_ = Token([flying = NodeRef<>(picture)] { flying.Remove(); });

  card.SetScale(0);
  qz::popView(std::move(detail_));
  g_MC->AddShowingModule(qz::UIModule::MissionDetail);
}

// Undoes OpenDetail: a picture still in flight is removed, and the cards shrunk to 0 grow back.
void MissionLayer::OnDetailClosed() {
  flyingPicture_.Cancel();
  GrowCards();
  Find("Panel_list").SetVisible(true);
  emblem_->SetScale(1);
  detailOpening_ = false;
}

}  // namespace client
