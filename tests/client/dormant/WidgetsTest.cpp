/*
 * Puts widgets, the chat, the server list and the chest dialog on a test scene and checks what
 * they show after taps and the passing of time. The fixture gives a running scene with a
 * background; Put adds a widget there and hands back a reference, while the scene keeps the
 * widget. Two small services supply stock and channels, so the test decides which numbers and
 * messages arrive.
 */
#include <gmock/gmock.h>

#include "client/app/LocalDataUtil.h"
#include "client/dormant/chat/ChatManager.h"
#include "client/dormant/chat/ChatScrollView.h"
#include "client/dormant/dialogs/ServerDlg.h"
#include "client/dormant/widgets/CountDownLabel.h"
#include "client/dormant/widgets/DropdownList.h"
#include "client/dormant/widgets/FlyIcon.h"
#include "client/dormant/widgets/Ornaments.h"
#include "client/dormant/widgets/ProfitBar.h"
#include "client/dormant/widgets/ProgressBars.h"
#include "client/dormant/widgets/RichIcon.h"
#include "client/ui/Toolkit.h"
#include "support/client/Game.h"

namespace client {
namespace {

class DormantTest : public testing::Test, public test::Game {
 protected:
  DormantTest() {
    RunEmptyScene();
    qz::CoverScene(GetScene().Add<Sprite>("UI/common/uibg.png"));
  }

  template <class T, class... Args>
  T& Put(Vec2 place, Args&&... args) {
    return GetScene().AddAt<T>(place, std::forward<Args>(args)...);
  }
};

// Item 20001 has more than its capacity, 80.5 against 80, and other items have 20; capacity can be
// changed between updates.
struct Mine : ProfitSource {
  Stock GetStock(int itemId) const override { return {itemId == 20001 ? 80.5 : 20, capacity}; }
  void Collect(int itemId) override { collected.push_back(itemId); }

  double capacity = 80;
  std::vector<int> collected;
};

struct NoChannels : ChannelService {
  int GetReputation() const override { return 0; }
  void SendChatMsg_req(int, const std::string&) override {}
  void GetChatList_req(int) override {}
};

TEST_F(DormantTest, ACountdownLeavesOrStartsAgainAtZero) {
  int once = 0, rounds = 0;
  // The reference turns false when its node is gone, which shows that the label removed itself.
  const NodeRef<> leaving =
      Put<CountDownLabel>({}, CountDownParams{.num = 1.5, .cb = [&] { ++once; }});
  Put<CountDownLabel>(
      {568, 380},
      CountDownParams{.num = 1.5, .cb = [&] { ++rounds; }, .type = CountDownParams::Type::LOOP});
  Put<CountDownLabel>({568, 320}, CountDownParams{.num = 3729});
  // After 3.2 seconds the plain label has run out once, the loop at 1.5 and 3.0, and the long one
  // is at 3725.8, shown as 3725, which is 1 hour, 2 minutes and 5 seconds.
  Advance(3.2);
  EXPECT_FALSE(leaving);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rounds, 2);
  EXPECT_TRUE(Shows("02:05"));
  Look("dormant_countdown", 0);
}

TEST_F(DormantTest, ADropdownStaysOpenOnARefusal) {
  const std::string face = "UI/button/lanse1_chang_button.png";
  auto& list = Put<DropdownList>(
      {200, 520}, std::vector<DropdownEntry>{
                      {.str = "甲", .normalBg = face, .icon = qz::GOLD_ICON},
                      {.str = "乙", .normalBg = face, .callfunc = [](int) { return false; }},
                      {.str = "丙", .normalBg = face}});
  TapAt(list.GetPosition());
  Advance(0.2);
  // Indices count from 1. The second entry's callback returns false, so the choice stays at 1 and
  // the list stays open; the third has no callback and is taken at once, which closes it.
  TapText("乙");
  EXPECT_EQ(list.GetIndex(), 1);
  Look("dormant_dropdown");
  TapText("丙");
  EXPECT_EQ(list.GetIndex(), 3);
  EXPECT_FALSE(Shows("乙"));
}

TEST_F(DormantTest, BarsFillAndABubbleShowsWhileItsIconIsHeld) {
  auto& grid = Put<GridProgressBar>({200, 500}, 10);
  grid.SetPercent(55);
  const auto isLit = [](Node* cell) { return cell->GetChildren().front()->IsVisible(); };
  // Ten cells at 55 percent make 5.5, and the half cell stays dark.
  EXPECT_EQ(std::ranges::count_if(grid.GetChildren(), isLit), 5);
  Put<RoundProgressBar>({420, 500}, "UI/button/lvse1_chang_button.png").SetPercent(60);
  Put<SkeletonProgressBar>({580, 488}, "EFT_shuizi_01", Size{200, 24}).SetPercent(70);
  Put<GiftPackButton>({920, 500});
  for (int number = 1; number <= kGuildEmblems; ++number) {
    Put<Sprite>({number * 70, 100}, GuildEmblem(number), Size{64, 64});
  }

  const Vec2 place = Put<RichIcon>({560, 260}, qz::GOLD_ICON, "每一波结束时发放").GetPosition();
  for (int time = 0; time < 2; ++time) {
    TouchDown(place);
    EXPECT_TRUE(Shows("每一波"));
    Look("dormant_widgets");
    TouchUp(place);
    EXPECT_FALSE(Shows("每一波"));
  }
}

TEST_F(DormantTest, ASecondTapOnAResourceBarCollects) {
  Mine mine;
  auto& full = Put<ProfitBar>({300, 400}, 1, mine);
  auto& other = Put<ProfitBar>({500, 400}, 3, mine);
  auto& locked = Put<ProfitBar>({700, 400}, 4, mine);
  full.Update();
  other.Update();
  locked.SetLocked(true);

  // A first tap shows a bar's stock, and tapping the next bar hides it again, so 20/80 shows
  // without 80/80. The locked bar gets two taps, which would collect if the lock did not hold.
  for (ProfitBar* bar : {&full, &other, &locked, &locked}) Tap(*bar);
  EXPECT_TRUE(Shows("20/80") && !Shows("80/80"));
  EXPECT_EQ(other.Find("Node_bar").GetBoundingBox(), (Rect{{40, 10}, {125, 25}}));
  EXPECT_EQ(other.Find("Image_count").GetBoundingBox().origin, (Vec2{40, 5}));
  const Node& count = other.Find("Text_count");
  EXPECT_EQ(count.GetPosition().x, count.GetWidth() / 2 + 10);
  EXPECT_EQ(other.Find("Image_count").GetWidth(), 100);
  Look("dormant_profit_bars");
  // The second tap on this bar, number 3, collects item 20003.
  Tap(other);
  EXPECT_THAT(mine.collected, testing::ElementsAre(20003));
  EXPECT_TRUE(FindByType<FlyIcon>());
  Look("dormant_flying_icons", 0.6);
  Advance(1.8);
  EXPECT_FALSE(FindByType<FlyIcon>());

  // With no capacity the share would be 20 divided by 0; it has to come out as 0.
  mine.capacity = 0;
  other.Update();
  EXPECT_EQ(other.GetPercent(), 0);
}

TEST_F(DormantTest, AChannelKeepsItsLastFiftyUntilALogout) {
  NoChannels service;
  ChatManager chat(service);
  auto& list = ChatScrollView::Create(GetScene(), {400, 200}, {568, 200}, 3);
  chat.setChatDlg(
      [&](const ChannelMessage& message, int) { list.append(qz::CreateLabel(message.messages)); });

  std::vector<ChannelMessage> arrived;
  for (int number = 1; number <= 51; ++number) arrived.push_back({std::to_string(number)});
  chat.getChatResponse(5, arrived);
  // Of 51 messages the first is dropped, so place 1 holds "2" and place 50 holds "51".
  EXPECT_EQ(chat.getMsgData(5, 1)->messages, "2");
  EXPECT_EQ(chat.getMsgData(5, 50)->index, 50);
  EXPECT_THAT(GetVisibleTexts(), testing::ElementsAre("49", "50", "51"));
  Look("dormant_chat");

  // The stored text lists a channel with its messages. Clearing for Login empties channel 5 and
  // brings back the stored channel 2, so the text must be set before it.
  g_LD->SetStr("chat", R"([[2, [{"messages": "kept"}]]])");
  GameControl::ClearValueForType(qz::GameControlType::Login);
  EXPECT_FALSE(chat.getMsgData(5, 1));
  EXPECT_EQ(chat.getMsgData(2, 1)->messages, "kept");
}

TEST_F(DormantTest, TheServerListOffersEachServerAndTheLastOne) {
  std::vector<ServerInfo> servers;
  for (int id = 1; id <= 7; ++id) {
    // The seven ids give the states 1, 2, 3, 0, 1, 2, 3, so four states are drawn.
    servers.push_back({.id = id, .name = fmt::format("王国{}区", id), .open = id % 4});
  }
  g_LD->SetServer(5);
  int chosen = 0;
  qz::popView(Make<ServerDlg>(servers, [&](const ServerInfo& server) { chosen = server.id; }));
  Look("dormant_servers");
  EXPECT_EQ(GetText("Button_last/Text_server"), "王国5区");
  // Where the frame, the last server's button and a row's button put their pieces.
  const engine::Node& frame = Find("Image_bg");
  EXPECT_EQ(Find("ListView").GetBoundingBox(), (Rect{{35, 65}, {560, 210}}));
  const engine::Node& last = Find("Button_last");
  const engine::Node& first = *Find("Text_recommended").GetParent();
  // Each share is multiplied by the holder's size to get the place of the piece, so the check
  // follows a button of another size; 0.4 is four tenths of the width.
  const struct {
    const engine::Node& holder;
    const char* piece;
    Vec2 share;
  } places[] = {{last, "Text_server", {0.4, 0.52}},
                {last, "Image_state", {0.926, 0.554}},
                {first, "Text_server", {0.5, 0.5}},
                {first, "Image_state", {0.895, 0.52}},
                {first, "Text_recommended", {0.1, 0.8}}};
  for (const auto& [holder, piece, share] : places) {
    const Vec2 at = holder.Find(piece).GetPosition();
    EXPECT_NEAR(at.x, holder.GetWidth() * share.x, 1e-9) << piece;
    EXPECT_NEAR(at.y, holder.GetHeight() * share.y, 1e-9) << piece;
  }
  EXPECT_EQ(Find<Label>("Text_recommended").GetStyle().size, 18);
  // Heights count from the bottom, so the y of a caption is taken from the frame's height to get
  // its distance from the top.
  for (const auto& [caption, below] :
       {std::pair{"Text_lastCaption", 52}, {"Text_listCaption", 105}}) {
    EXPECT_EQ(frame.GetHeight() - frame.Find(caption).GetPosition().y, below) << caption;
    EXPECT_EQ(frame.Find(caption).GetBoundingBox().Left(), 50) << caption;
  }
  TapText("王国7区");
  EXPECT_EQ(chosen, 7);
}

TEST_F(DormantTest, AChestListsItsContents) {
  // Gold is no chest, so the module refuses to open.
  EXPECT_FALSE(g_MC->OpenModule(screen::ChestDetails{qz::ItemID::Gold}));
  ASSERT_TRUE(g_MC->OpenModule(screen::ChestDetails{40002}));
  Look("dormant_chest");
  EXPECT_THAT(GetText("Text_sentence"), testing::EndsWith("（X0）"));
  const Node& sentence = Find("Text_sentence");
  EXPECT_EQ(sentence.GetSize(), (Size{500, 50}));
  EXPECT_EQ(sentence.GetPosition(), (Vec2{300, 358}));
  const auto& list = Find<ListView>("ListView");
  EXPECT_EQ(list.GetParent()->GetName(), "Image_bg");
  EXPECT_EQ(list.GetPosition(), (Vec2{50, 75}));
  EXPECT_EQ(list.GetSize(), (Size{500, 250}));
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItem(1)->GetSize(), (Size{200, 250}));
  // Tags count from 1, item places from 0.
  EXPECT_EQ(list.GetItem(1)->GetTag(), 2);
}

}  // namespace
}  // namespace client
