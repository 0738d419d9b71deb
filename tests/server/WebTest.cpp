/*
 * Sends HTTP requests to the web side of a running server: registration, login, the server list,
 * replay files and gift codes. Where it matters, the results are checked on the game side too, by
 * joining with the key that a login returned or by waiting for the mail that a code sends. Web
 * adds helpers to MenuGame that reduce an answer to an id or an error code.
 */
#include "support/server/Web.h"

#include <fstream>

#include "protocol/PulibcFunc.h"
#include "rules/Log.h"
#include "rules/tables/CSVLoader.h"
#include "server/Failure.h"
#include "server/Game.h"
#include "server/web/Passwords.h"
#include "support/server/MenuGame.h"

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Web : public MenuGame {
 protected:
  // A refused request has no id and yields an empty string, so comparing with "" is how the tests
  // check for a refusal.
  std::string IdFrom(const std::string& servlet, const std::string& user, const std::string& pwd) {
    return WebPost(server.WebUrl() + servlet, {{"username", user}, {"pwd", pwd}}).Field("id");
  }

  // As the game redeems: for `uid`, signed with `key`.
  ErrorCode Redeem(const std::string& code, const std::string& uid, const std::string& key) {
    // The signature covers the code, the uid and the server number. The "1" here and the serverId
    // sent below must agree, or the check fails.
    const std::string sign =
        protocol::PulibcFunc(key).GetSignStr(protocol::RedeemCodeText(code, uid, "1"));
    const WebAnswer answer =
        WebPost(server.WebUrl() + "GetInvitationServelt",
                {{"invitationId", code}, {"uid", uid}, {"serverId", "1"}, {"sign", sign}});
    return static_cast<ErrorCode>(std::stoi(answer.Field("state")));
  }
  ErrorCode Redeem(const std::string& code) { return Redeem(code, account.uid, account.key); }
};

TEST_F(Web, RegistersAnAccountThatCanLogInAndJoinAndKeepsOnlyAHashOfItsPassword) {
  // The quote, the space and the Chinese character test SQL binding and URL encoding at once, as
  // do the & and = in the password.
  const std::string user = "o'neil 王";
  // At the debug level the log says the most, which makes the search for secrets in the output
  // stricter. The level is put back once the output is captured.
  qz::SetLogLevel(qz::LogLevel::Debug);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const std::string id = IdFrom("AddUserServlet", user, "p&ss=w0rd");
  ASSERT_NE(id, "");
  const WebAnswer taken =
      WebPost(server.WebUrl() + "AddUserServlet", {{"username", user}, {"pwd", "an0ther!"}});
  EXPECT_THAT(taken.body, Not(HasSubstr(R"("id")")));
  EXPECT_EQ(taken.Field("state"), std::to_string(qz::ToInt(ErrorCode::ACCOUNT_TAKEN)));
  // Five characters are too short for a password.
  EXPECT_EQ(IdFrom("AddUserServlet", "brief", "12345"), "");
  EXPECT_EQ(IdFrom("UserServlet", user, "p&ss=w0rd"), id);
  EXPECT_EQ(IdFrom("UserServlet", user, "wr0ng!"), "");
  // The quote must not end the SQL string, so this is just a name that nobody has.
  EXPECT_EQ(IdFrom("UserServlet", "' OR 1=1 --", "p&ss=w0rd"), "");
  const WebAnswer login =
      WebPost(server.WebUrl() + "UserServlet", {{"username", user}, {"pwd", "p&ss=w0rd"}});
  EXPECT_EQ(login.Field("key").size(), 64U);
  // The uid used for joining is the id from the web answer with a suffix, and the login's key
  // proves who is joining.
  EXPECT_TRUE(
      qz::IsSuccess(Bot(server).Join({.uid = id + "_tolvar", .key = login.Field("key")}).state()));
  const std::string console =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  qz::SetLogLevel(qz::LogLevel::Info);
  // The password is also searched for in its URL-encoded form, which is how a logged request body
  // would show it.
  EXPECT_THAT(console, AllOf(Not(HasSubstr("p&ss=w0rd")), Not(HasSubstr("p%26ss%3Dw0rd")),
                             Not(HasSubstr("an0ther")), Not(HasSubstr("wr0ng")),
                             Not(HasSubstr(login.Field("key")))));

  // The server is stopped first, so that its database file is not read while in use.
  server.Stop();
  EXPECT_THAT(qz::ReadWholeFile(server.DataFolder() / "game.sqlite").value(),
              AllOf(HasSubstr("$argon2id$"), Not(HasSubstr("p&ss=w0rd"))));
}

// An account name is kept trimmed, so that two names on the login form do not look alike.
TEST_F(Web, AnAccountNameIsTrimmedAndOneThatCannotBeSeenWhollyIsRefused) {
  const std::string id = IdFrom("AddUserServlet", " cat\u3000", "secret1");
  ASSERT_NE(id, "");
  // " cat" with a wide space was stored as "cat", so the plain name is already taken.
  EXPECT_EQ(WebPost(server.WebUrl() + "AddUserServlet", {{"username", "cat"}, {"pwd", "secret2"}})
                .Field("state"),
            std::to_string(qz::ToInt(ErrorCode::ACCOUNT_TAKEN)));
  EXPECT_EQ(IdFrom("UserServlet", "cat", "secret1"), id);
  EXPECT_EQ(IdFrom("UserServlet", " cat ", "secret1"), id);
  // A zero-width space, a mark that reverses the reading direction and a name of nothing but
  // space: each would be misread or not seen at all.
  for (const char* name : {"ca\u200Bt", "\u202Etac", "\u3000"}) {
    EXPECT_EQ(IdFrom("AddUserServlet", name, "secret1"), "") << name;
  }

  std::optional<std::string> older;  // kept as typed, before names were trimmed
  server.WithGame([&](server::Game& game) {
    // Adds the name directly to the accounts, past the trimming that registration does, and so
    // creates one with a leading space.
    older = game.accounts.Add(" dog", *server::HashPassword("secret1", /*cheap=*/true));
  });
  const std::string newer = IdFrom("AddUserServlet", "dog", "secret2");
  // The same typed name leads to two accounts and the password decides: secret1 opens the one
  // stored as " dog", secret2 the one stored as "dog".
  EXPECT_EQ(IdFrom("UserServlet", " dog", "secret1"), older);
  EXPECT_EQ(IdFrom("UserServlet", " dog", "secret2"), newer);
}

TEST_F(Web, PasswordsAreTriedSlowlyByNameAndByCaller) {
  const Account bob = server.CreateAccount("bob");
  const auto logIn = [&](const Account& who, const std::string& password) {
    return WebPost(server.WebUrl() + "UserServlet",
                   {{"username", who.username}, {"pwd", password}});
  };
  for (int attempt = 0; attempt < 5; ++attempt)
    EXPECT_EQ(logIn(account, "guess" + std::to_string(attempt)).Field("id"), "");
  // After five wrong guesses even the right password gets 429, so the answer gives nothing away.
  EXPECT_EQ(logIn(account, account.password).status, 429);
  // From another address the same name still works: the guesses count against the name together
  // with the caller.
  const WebAnswer elsewhere =
      WebPost(server.WebUrl() + "UserServlet",
              {{"username", account.username}, {"pwd", account.password}}, "127.0.0.2");
  EXPECT_EQ(elsewhere.Field("id"), account.id) << "the guesser does not keep the owner out";
  // Successful logins count as well. Bob gets in five times, and his sixth try is refused although
  // the password is right.
  for (int attempt = 0; attempt < 5; ++attempt)
    EXPECT_EQ(logIn(bob, bob.password).Field("id"), bob.id);
  EXPECT_EQ(logIn(bob, bob.password).status, 429);
}

TEST_F(Web, AFullDiskFailsTheRequestThatWritesAndNoOther) {
  const auto addTrigger = [&](const char* sql) {
    server.WithGame([&](server::Game& game) { game.database.Run(sql); });
  };
  // The trigger stops inserts into the account table and nothing else, so logging in, listing
  // servers and the open game link must keep working.
  addTrigger(
      "CREATE TRIGGER full_disk BEFORE INSERT ON account BEGIN SELECT raise(FAIL, 'disk full'); "
      "END");
  EXPECT_EQ(
      WebPost(server.WebUrl() + "AddUserServlet", {{"username", "cat"}, {"pwd", "secret1"}}).status,
      500);
  EXPECT_EQ(IdFrom("UserServlet", account.username, account.password), account.id);
  EXPECT_EQ(WebPost(server.WebUrl() + "GetServers", {{"version", "20"}}).status, 200);
  ann.Ask<Heartbeat>();
  addTrigger("DROP TRIGGER full_disk");
  // The name can be registered now, so the failed attempt left nothing of it behind.
  EXPECT_NE(IdFrom("AddUserServlet", "cat", "secret1"), "");
}

TEST_F(Web, ListsItsGamePortTimeAndVersion) {
  const WebAnswer servers = WebPost(server.WebUrl() + "GetServers", {{"version", "20"}});
  EXPECT_THAT(servers.Field("servers"), HasSubstr(fmt::format(R"("port":{})", server.GamePort())));
  EXPECT_THAT(servers.Field("servers"), HasSubstr(R"("ip":"127.0.0.1")"));
  // The time comes from the server's own clock, the one that tests can move.
  EXPECT_EQ(servers.Field("time"), std::to_string(server.Now()));
  EXPECT_EQ(WebPost(server.WebUrl() + "VersionServlet").Field("version"), "20");
  EXPECT_EQ(WebPost(server.WebUrl() + "ValidateIdfa", {{"idfa", "x"}}).Field("state"), "1");
  EXPECT_EQ(WebPost(server.WebUrl() + "Nothing").status, 404);
}

TEST_F(Web, HandsOutNoFileOutsideTheReplayFolder) {
  // The folder has to exist, or the 404s would prove nothing about the path check. The file
  // written next to it is really there to be found.
  std::filesystem::create_directory(server.DataFolder() / "battle");
  std::ofstream(server.DataFolder() / "1.replay") << "outside";
  // The paths climb out of the folder plainly and percent-encoded, name an outside file without
  // its folder, or name nothing at all.
  for (const char* path : {"../sign.key", "%2e%2e%2fsign.key", "../1.replay", "1.replay", ""}) {
    EXPECT_EQ(WebGet(server.WebUrl() + "battle/" + path).status, 404) << path;
  }
}

TEST_F(Web, AGiftCodeIsGoodOnceUntilItExpiresAndArrivesByMail) {
  // GOLD has no expiry and stays valid; the one given for OLD is long past on the server's clock.
  server.SetGiftCodes(R"({"GOLD": {"reward": "20002#500"},
                          "OLD": {"reward": "20003#5", "expires": 1000}})");
  Bot online(server, account);
  // The player is online, so the reward arrives at once as a pushed mail.
  EXPECT_EQ(Redeem("GOLD"), ErrorCode::SUCCESS);
  EXPECT_EQ(online.Await<GetMail>().mailproto().at(0).affix(), "20002#500");
  EXPECT_EQ(Redeem("GOLD"), ErrorCode::CODE_REDEEMED);
  EXPECT_EQ(Redeem("OLD"), ErrorCode::CODE_EXPIRED);
  EXPECT_EQ(Redeem("NONE"), ErrorCode::CODE_INVALID);
  // A reward list of the wrong shape is refused with an exception.
  EXPECT_THROW(server.SetGiftCodes(R"({"GOLD": 5})"), server::Failure);
}

// Whoever knows another's account text, as friends and searches show it, cannot spend that
// player's use of a code: only the owner's own key signs a redemption.
TEST_F(Web, AGiftCodeIsRedeemedOnlyByTheOwnerOfTheAccount) {
  server.SetGiftCodes(R"({"GOLD": {"reward": "20002#500"}})");
  const Account mallory = server.CreatePlayer("mallory");
  const int mailsBefore = Record().mails_size();
  const struct {
    const char* caller;
    // The uid is the owner's in all three cases and just the key differs, so a refusal can only
    // come from the signature.
    std::string key;
  } hostile[] = {
      {"its own key", mallory.key}, {"the shared key", server.SignKey()}, {"no key", ""}};
  for (const auto& [caller, key] : hostile) {
    EXPECT_EQ(Redeem("GOLD", account.uid, key), ErrorCode::VERIFY_ABNORMAL) << caller;
  }
  // Leaves the signature and the server number out altogether, which must count as a bad
  // signature.
  const WebAnswer bare = WebPost(server.WebUrl() + "GetInvitationServelt",
                                 {{"invitationId", "GOLD"}, {"uid", account.uid}});
  EXPECT_EQ(bare.Field("state"), std::to_string(qz::ToInt(ErrorCode::VERIFY_ABNORMAL)));
  EXPECT_EQ(Record().mails_size(), mailsBefore);

  Bot online(server, account);
  // The refused attempts have not used up the owner's turn.
  EXPECT_EQ(Redeem("GOLD"), ErrorCode::SUCCESS);
  EXPECT_EQ(online.Await<GetMail>().mailproto().at(0).affix(), "20002#500");
  // A code is spent per account, so mallory may still redeem it for herself.
  EXPECT_EQ(Redeem("GOLD", mallory.uid, mallory.key), ErrorCode::SUCCESS);
}

}  // namespace
}  // namespace test
