/*
 * Plays chat between friends through one shared server: Ann and Bob are full clients, while Cat is
 * a bare account that a bot speaks for. Lines travel from a client or bot to the server and on to
 * the other side, and the tests check what is shown, what is marked unread and what is kept.
 * Several of them close the dialog, hold the server or cut the link midway, to see that no message
 * is lost or doubled. Time moves only as the tests advance it, so the waits between steps matter.
 */
#include <gmock/gmock.h>

#include "client/player/UserDataManager.h"
#include "client/screens/social/FriendLayer.h"
#include "client/ui/Toolkit.h"
#include "protocol/pb/MessageProto.pb.h"
#include "server/pb/PlayerRecord.pb.h"
#include "support/client/Lobby.h"
#include "support/server/Bot.h"

namespace client {
namespace {

using test::TapAndSettle;

// Ann is friends with both Bob and Cat, who are not made friends with each other.
class Chat : public testing::Test {
 protected:
  Chat() {
    world.server.MakeFriends(ann.account, bob.account);
    world.server.MakeFriends(ann.account, cat);
  }

  void OpenWithBob() {
    ann.Join();
    // Friends are asked for and given a moment to arrive before the dialog opens on Bob, because a
    // dialog on someone who is no friend reports NO_FRIEND.
    FriendLayer::RequestFriends();
    ann.Advance(0.1);
    g_MC->OpenModule(screen::ChatDlg{bob.account.uid});
    ann.Advance(0.5);
  }

  static void Say(test::Game& game, const std::string& text) {
    game.TypeInto("Edit_message", text);
    TapAndSettle(game, "send_btn");
  }

  // Sends as Cat through a short-lived bot, then steps the server so the message is handled before
  // the bot goes. Ann's client still needs time of its own to show it. The text is pasted between
  // single quotes, so it must not contain one.
  void HearFromCat(const std::string& text) {
    test::Bot bot(world.server, cat);
    bot.Send<qz::RequestID::SendMessage>(
        fmt::format("type: 1 fid: '{}' messages: '{}'", ann.account.uid, text));
    world.server.Step();
  }

  // Declared first because the games and Cat's account are built from it; being first, it is also
  // destroyed last.
  test::World world;
  test::OnlineGame ann{world, "Ann"};
  test::OnlineGame bob{world, "Bob"};
  const test::Account cat = world.server.CreatePlayer("Cat");
};

TEST_F(Chat, MessagesWaitForAnAbsentFriendAndThenFlowBothWays) {
  ann.EnterMainMenu();
  TapAndSettle(ann, "Button_friend");
  TapAndSettle(ann, bob.account.uid + "/Button_talk");
  // Sent before Bob has entered his menu, so the server has to keep it for him.
  Say(ann, "在吗？你这个白痴");
  bob.EnterMainMenu();
  TapAndSettle(bob, "Button_chat");
  // The two characters of the insult come out as a single asterisk.
  EXPECT_TRUE(bob.Shows("在吗？你这个*"));

  Say(bob, "来了😀！今晚一起打2V2吧，我负责前排和升级国王，你多造弓箭手，第十波之前别急着出怪👍");
  HearFromCat("hello");
  ann.Look("chat");
  EXPECT_TRUE(ann.Shows("来了😀！"));
  // Bob's conversation is the open one, so Cat's line only marks her entry. Opening her
  // conversation shows the line and clears the mark.
  EXPECT_FALSE(ann.Shows("hello"));
  EXPECT_TRUE(ann.IsShown(cat.uid + "/RedPoint"));
  ann.Tap("List_sessions/" + cat.uid);
  EXPECT_TRUE(ann.Shows("hello"));
  EXPECT_FALSE(ann.IsShown(cat.uid + "/RedPoint"));
}

TEST_F(Chat, ItsMarksStatusAndBubblesStandWhereTheyShould) {
  OpenWithBob();
  HearFromCat("hello");
  ann.Advance(0.5);
  const Node& session = ann.Find("List_sessions/" + cat.uid);
  EXPECT_EQ(session.GetHeight(), 70);
  // The mark's place is a share of the cell: 0.8 of a height of 70 puts it at 56.
  EXPECT_EQ(session.GetChildByName("RedPoint")->GetPosition(), session.GetSize().At({0.75, 0.8}));
  const Node& status = ann.Find("text_status");
  EXPECT_EQ(status.GetPosition(), ann.Find("status_bg").GetSize().At({0.8, 0.5}));

  // A line too wide for the bubble wraps 40 short of the bubble's widest, which is the list's
  // width less 110; the bubble and the row fit round the text.
  Say(ann, std::string(50, 'm'));
  const double chatWidth = ann.Find("chat_bg").GetWidth();
  const auto& text = ann.Find<Label>("Text_message");
  EXPECT_GT(text.GetLineCount(), 1);
  EXPECT_EQ(text.GetWidth(), chatWidth - 110 - 40);
  const Node& bubble = *text.GetParent();
  // The padding adds 30 across and 20 up. In a list 600 wide, for example, the text would be 450,
  // its bubble 480 and the row 580.
  EXPECT_EQ(bubble.GetSize(), (Size{text.GetWidth() + 30, text.GetHeight() + 20}));
  EXPECT_EQ(bubble.GetParent()->GetSize(), (Size{chatWidth - 20, text.GetHeight() + 20}));
  EXPECT_NEAR(bubble.GetPosition().x, 0.9 * bubble.GetParent()->GetWidth(), 1) << "one's own";
}

// The open conversation's ring, drawn at 0.9, and every head keep within their 70 high cells.
TEST_F(Chat, ConversationsKeepToTheirCells) {
  OpenWithBob();
  HearFromCat("hello");
  ann.Tap("List_sessions/" + bob.account.uid);
  ann.Advance(0.5);
  for (const std::string& partner : {cat.uid, bob.account.uid}) {
    const Node& session = ann.Find("List_sessions/" + partner);
    const Rect cell = session.GetWorldBox();
    for (const Node* part : session.GetChildren()) {
      // The red point is exempt because it sits near the cell's top edge and may reach over it;
      // hidden parts don't matter.
      if (!part->IsVisible() || part->GetName() == "RedPoint") continue;
      const Rect box = part->GetWorldBox();
      EXPECT_TRUE(box.Bottom() >= cell.Bottom() - 0.5 && box.Top() <= cell.Top() + 0.5)
          << partner << " " << part->GetName() << ": " << box.Bottom() << " to " << box.Top();
    }
  }
  const Node& ring = ann.Find("List_sessions/" + bob.account.uid + "/Image_open");
  EXPECT_TRUE(ring.IsVisible());
  EXPECT_DOUBLE_EQ(ring.GetScaleX(), 0.9);
}

// A message read as it comes in the open conversation leaves the chat button unmarked; one for
// another conversation stays to be marked.
TEST_F(Chat, OnlyMessagesLeftUnreadMarkTheChatButton) {
  const test::Account dan = world.server.CreatePlayer("Dan");
  world.server.MakeFriends(ann.account, dan);
  ann.EnterMainMenu();
  HearFromCat("first");
  ASSERT_TRUE(test::Eventually(ann, [&] { return ann.IsShown("Button_chat/RedPoint"); }));
  TapAndSettle(ann, "Button_chat");
  EXPECT_TRUE(test::ComesToShow(ann, "first"));

  HearFromCat("second");
  EXPECT_TRUE(test::ComesToShow(ann, "second"));
  ann.Tap("Image_bg/Button_close");
  ann.Advance(1);
  EXPECT_FALSE(ann.IsShown("Button_chat/RedPoint")) << "read live";
  // Building the menu anew shows whether the mark follows from what is really unread, not just
  // from the old button's state.
  g_MC->RunScene(screen::Clear{});  // as after a battle or a replay
  ASSERT_TRUE(test::Eventually(ann, [&] { return ann.IsShown("Button_chat"); }));
  // A mark might come late, so its absence counts only after a few seconds.
  ann.Advance(3);
  EXPECT_FALSE(ann.IsShown("Button_chat/RedPoint")) << "read live, in the menu built again";

  TapAndSettle(ann, "Button_chat");
  // Dan writes while another conversation is open, so his line stays unread when the dialog
  // closes.
  test::Bot bot(world.server, dan);
  bot.Send<qz::RequestID::SendMessage>(
      fmt::format("type: 1 fid: '{}' messages: 'elsewhere'", ann.account.uid));
  world.server.Step();
  ASSERT_TRUE(test::Eventually(ann, [&] { return ann.IsShown(dan.uid + "/RedPoint"); }));
  ann.Tap("Image_bg/Button_close");
  ann.Advance(1);
  g_MC->RunScene(screen::Clear{});
  ASSERT_TRUE(test::Eventually(ann, [&] { return ann.IsShown("Button_chat"); }));
  ann.Advance(3);
  EXPECT_TRUE(ann.IsShown("Button_chat/RedPoint")) << "left unread";
}

TEST_F(Chat, MessagesThatArriveAfterItClosedAreKept) {
  OpenWithBob();
  HearFromCat("late");
  // The server is held while the tap beside the dialog closes it, so its answers reach a client
  // whose chat is already gone.
  world.HoldServer(true);
  ann.Advance(0.1);
  ann.TapAt({20, 300});
  ann.Advance(0.5);
  world.HoldServer(false);
  ann.Advance(0.5);

  ASSERT_EQ(g_User->GetDialog().size(), 1u) << "the empty conversation was dropped";
  // Opened without naming a partner, the dialog has just Cat's conversation left to show.
  g_MC->OpenModule(screen::ChatDlg{});
  EXPECT_TRUE(test::ComesToShow(ann, "late"));
  ann.Tap("Image_bg/Button_close");
  ann.Advance(0.5);
  EXPECT_FALSE(g_MC->IsModuleShowing(qz::UIModule::ChatDlg)) << "its close control";
}

TEST_F(Chat, ALineTooLongToSendSaysSoWhereItStops) {
  OpenWithBob();
  const std::string line(60, 'a');
  ann.TypeInto("Edit_message", line);
  // Of the 60 characters typed the field keeps the first 50.
  EXPECT_EQ(ann.Find<EditBox>("Edit_message").GetText(), line.substr(0, 50));
  EXPECT_TRUE(ann.Shows(qz::w("edit_full", 50)));

  // Sent by its button, the next long line pasted in says so again.
  TapAndSettle(ann, "send_btn");
  // The first notice must be gone, or the check below could be met by it instead of a new one.
  ann.Advance(4);
  ASSERT_FALSE(ann.Shows(qz::w("edit_full", 50)));
  ann.TypeInto("Edit_message", std::string(60, 'b'));
  EXPECT_TRUE(ann.Shows(qz::w("edit_full", 50))) << "after a line was sent";
}

TEST_F(Chat, NothingIsLostInEitherDirectionWhileTheLinkIsDown) {
  OpenWithBob();
  world.server.DropLink(ann.account);
  ann.Advance(0.1);
  HearFromCat("meanwhile");
  Say(ann, "anyone?");
  // With the link down the line stays in the field and is not added to the conversation, so
  // nothing looks sent that wasn't.
  EXPECT_EQ(ann.GetText("Edit_message"), "anyone?");
  EXPECT_TRUE(g_User->GetChat(bob.account.uid).empty());

  // Time for the link to come back. The kept line then goes out with one more tap, and Cat's
  // arrives too; a size of exactly 1 rules out both loss and doubling.
  ann.Advance(4);
  ann.Tap("send_btn");
  EXPECT_EQ(g_User->GetChat(bob.account.uid).size(), 1u);
  EXPECT_EQ(g_User->GetChat(cat.uid).size(), 1u);
}

TEST_F(Chat, ALineToAStrangerIsShownButNotSent) {
  // Never made a friend of Ann, unlike the accounts in the fixture.
  const test::Account stranger = world.server.CreatePlayer("Dan");
  ann.Join();
  g_MC->OpenModule(screen::ChatDlg{stranger.uid});
  EXPECT_TRUE(test::ComesToShow(ann, qz::ErrorCode::NO_FRIEND));
  Say(ann, "hello");
  EXPECT_EQ(ann.GetText("Text_message"), "hello");
  // The line appears on Ann's own screen, yet the server has stored nothing for the stranger to
  // read.
  EXPECT_EQ(world.server.Record(stranger).unread_chat_size(), 0);
}

}  // namespace
}  // namespace client
