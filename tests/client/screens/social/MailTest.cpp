/*
 * Checks the mail screen of one player: the order of letters, reading, claiming attachments,
 * layout and content that cannot be parsed. Letters are put into the account on the server and
 * reach a screen that is already open. The tests then tap rows and claim buttons, and compare the
 * gold held before and after with the attached amounts. A claim raises a reward popup that has to
 * be dismissed before the screen can be used again.
 */
#include <gmock/gmock.h>

#include "client/player/UserDataManager.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/MailProto.pb.h"
#include "server/player/Player.h"
#include "support/client/Lobby.h"

namespace client {
namespace {

using qz::ItemID::Diamond;
using qz::ItemID::Gold;

class Mail : public testing::Test {
 protected:
  // The server's clock moves on a second before each letter, so no two carry the same time and
  // newest-first order is definite. The body holds a bare percent sign, which must come through
  // unchanged.
  void Post(const std::string& title, const std::vector<qz::ItemAmount>& attachment = {}) {
    world.server.SkipTime(std::chrono::seconds(1));
    world.server.SendMail(ann.account, title,
                          "指挥官：\n感谢你守护王国！这是 100% 属于你的一点心意，请查收。",
                          attachment);
    ann.Advance(0.2);
  }

  // Finds the row by its visible title, which the list shows with a prefix before the name the
  // letter was sent with.
  void Read(const std::string& title) {
    ann.TapText("主题:" + title);
    ann.Advance(0.2);
  }

  // Waits for the reward popup, checks that it came, and taps near the screen's corner to close
  // it. Without a popup the expectation fails here instead of at a later tap.
  void DismissReward() {
    ann.Advance(1);
    EXPECT_TRUE(ann.IsShown("Image_title"));
    ann.TapAt({20, 20});
    ann.Advance(1);
  }

  void SetUp() override {
    ann.Join();
    g_MC->OpenModule(screen::Mail{});
    ann.Advance(1);
  }

  test::World world;
  test::OnlineGame ann{world, "Ann"};
};

TEST_F(Mail, AnAttachmentIsClaimedOnceAndALetterIsReadByOpeningIt) {
  Post("赛季奖励", {{Gold, 500}, {Diamond, 20}});
  Post("维护公告");
  const int gold = g_User->GetItemNum(Gold);
  Read("维护公告");
  // This letter has nothing to claim, so opening it is enough to make it read, and no claim button
  // appears.
  EXPECT_FALSE(g_User->GetMailsData().front().isNew);
  EXPECT_FALSE(ann.IsShown("Button_get_4"));

  Read("赛季奖励");
  ann.Look("mail");
  EXPECT_TRUE(ann.Shows("这是 100% 属于你的"));
  const Node& row = *ann.Find<ListView>("List_mails").GetItem(0);
  EXPECT_NEAR(row.Find("Image_icon").GetPosition().x, 0.1 * row.GetWidth(), 1);
  for (const auto& [line, place] :
       {std::pair("Text_title", Vec2{80, 56}), {"Text_date", {80, 24}}}) {
    const auto& label = row.Find<Label>(line);
    EXPECT_EQ(label.GetPosition(), place) << line;
    EXPECT_EQ(label.GetStyle().size, 18) << line;
    EXPECT_EQ(label.GetStyle().color, kWhite) << line;
  }
  // The attachment's frames stand in a row, 90 apart, each with its count beneath the item.
  const Node& award = ann.Find("Panel_award");
  // The counter moves on as each x is checked, so gold is expected at 120 and diamonds at 210.
  // Positions go through world space because the panel's own coordinates are wanted.
  for (int k = 0; const Node* frame : award.GetChildren()) {
    const Vec2 centre = award.ToLocal(frame->GetWorldPosition());
    EXPECT_NEAR(centre.x, 120 + k++ * 90, 1);
    EXPECT_NEAR(centre.y, 40, 1);
    EXPECT_DOUBLE_EQ(frame->GetScale(), 0.55);
    const auto& count = frame->Find<Label>("Text_num");
    EXPECT_NEAR(count.GetPosition().y, 0.15 * frame->GetSize().height, 1);
    EXPECT_EQ(count.GetStyle().size, 24);
  }
  ann.Tap("Button_get_4");
  DismissReward();
  EXPECT_FALSE(ann.IsShown("Button_get_4"));
  // The attachment was already claimed singly, so claiming all must pay nothing more: the gold is
  // up by 500, not 1000.
  test::TapAndSettle(ann, "Button_getAll_2");
  EXPECT_EQ(g_User->GetItemNum(Gold), gold + 500);
  EXPECT_FALSE(g_User->HasNewMail());
}

TEST_F(Mail, TheListStandsInItsFrameAndTheLightFallsUnderIt) {
  const Node& list = ann.Find("List_mails");
  const Node& side = ann.Find("Panel_bg");
  EXPECT_EQ(list.GetSize(), (Size{370, 410}));
  // A node's position is that of its anchor, so the anchor's share of the size is taken off to get
  // the lower left corner.
  const Vec2 corner = side.ToLocal(list.GetWorldPosition()) - list.GetSize().At(list.GetAnchor());
  EXPECT_NEAR(corner.x, 25, 0.5);
  EXPECT_NEAR(corner.y, 100, 0.5);

  // The opening animation has already run during set-up, so the screen is opened afresh. Advancing
  // by zero catches the light at its start, and a second later it has dropped 530.
  g_MC->CloseModule(qz::UIModule::Mail);
  ann.Advance(1);
  g_MC->OpenModule(screen::Mail{});
  ann.Advance(0);
  Node& light = ann.Find("Image_btmLight");
  const double start = light.GetPosition().y;
  ann.Advance(1);
  EXPECT_NEAR(start - light.GetPosition().y, 530, 0.5);
}

TEST_F(Mail, NewMailComesFirstAndAllIsClaimedAtOnce) {
  Post("one", {{Gold, 100}});
  Post("two", {{Gold, 20}});
  Post("read");
  Read("read");
  Post("unread");
  EXPECT_FALSE(ann.IsShown("Panel_conBg")) << "new mail drops the selection";
  std::vector<std::string> order;
  for (const Node* row : ann.Find<ListView>("List_mails").GetItems()) {
    order.push_back(row->Find<Label>("Text_title").GetText());
  }
  // Unread letters come first, newest at the top. The one named read was posted after both with
  // gold, yet stands last because it was opened.
  EXPECT_THAT(order, testing::ElementsAre("主题:unread", "主题:two", "主题:one", "主题:read"));

  const int gold = g_User->GetItemNum(Gold);
  ann.Tap("Button_getAll_2");
  DismissReward();
  EXPECT_EQ(g_User->GetItemNum(Gold), gold + 120);
  // The letter named unread was never opened and has no attachment, so claiming all must also mark
  // such letters as read.
  EXPECT_FALSE(g_User->HasNewMail());
}

TEST_F(Mail, WhatTheGameCannotReadIsLeftOutOrShownAsItCame) {
  world.server.Edit(ann.account, [](server::Player& player) {
    player.AddMail("odd", "", {});
    war::MailProto& mail = *player.record.mutable_mails()->rbegin();
    // The plus sign is decoded to a space, while percent signs not followed by two hexadecimal
    // digits stay as they are.
    mail.set_content("100%zz+sure%");
    // Three entries, of which one can be used: 50 gold. The unknown item and the entry without
    // numbers are dropped without spoiling the first, so a single frame appears and 50 is paid.
    mail.set_affix(fmt::format("{}#50|999999#3|x#y", Gold));
  });
  ann.Advance(0.2);
  const int gold = g_User->GetItemNum(Gold);
  Read("odd");
  EXPECT_TRUE(ann.Shows("100%zz sure%"));
  EXPECT_EQ(ann.Find("Panel_award").GetChildren().size(), 1);
  ann.Tap("Button_get_4");
  DismissReward();
  EXPECT_EQ(g_User->GetItemNum(Gold), gold + 50);
  EXPECT_FALSE(g_User->HasNewMail());
}

}  // namespace
}  // namespace client
