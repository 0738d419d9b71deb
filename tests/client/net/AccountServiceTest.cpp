/*
 * Plays the web server behind the game's account requests and checks what the player is told. A
 * test starts a call through servlets, takes its request with AwaitRequest and sends the reply
 * with Answer, in that order, as the reply goes out on the connection just accepted. The outcome
 * lands in accounts through the callback or in prompts as a spinner, toast, error or box.
 * Confirming a failure box sends the request again, which calls for another AwaitRequest.
 */
#include <thread>

#include "client/net/QZHttpRequest.h"
#include "client/net/Servlets.h"
#include "support/client/LinkTest.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// A base, so that the service has its port before the game is told of it.
struct WithService {
  test::ScriptedPeer service;
};

// WithService must stay first: bases are built in the order listed, and the argument for LinkTest
// already asks service for its port.
class AccountService : public WithService, public test::LinkTest {
 protected:
  AccountService()
      : LinkTest({.SERVER_URL = fmt::format("http://127.0.0.1:{}/war/", service.GetPort())}) {}

  // The password holds an ampersand, a space and a character of three bytes, so that it needs
  // escaping. Its last byte is sent as %86, the ending that AwaitRequest looks for by default.
  void LogIn(const std::string& name) {
    tokens.push_back(servlets::LogIn(name, "p&w 密", [this](const servlets::AccountGrant& grant) {
      accounts.push_back(grant.id);
    }));
  }

  // Takes the next connection, and reads its request up to the ending.
  std::string AwaitRequest(std::string_view ending = "%86") {
    service.Listen();
    WaitUntil([this] { return service.Accept(); });
    std::string request;
    // A read may bring only part of a request, so the pieces are joined until the ending appears.
    WaitUntil([&] { return (request += service.Read()).ends_with(ending); });
    return request;
  }

  // Returns when the game has called back or shown something.
  void Answer(const std::string& body, int status = 200) {
    service.Write(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                              status, body.size(), body));
    // The count is taken as the lambda is made, so accounts from earlier answers do not end the
    // wait.
    WaitUntil(
        [this, known = accounts.size()] { return accounts.size() > known || prompts.HasShown(); });
  }

  std::vector<std::string> accounts;
};

TEST_F(AccountService, PostsAFormAndShowsNoSpinnerForAQuickAnswer) {
  LogIn("ann");
  const std::string request = AwaitRequest();
  EXPECT_THAT(request, StartsWith("POST /war/UserServlet "));
  // Unescaped, the ampersand would begin a new form field. The space becomes a plus sign, and the
  // last character its UTF-8 bytes E5 AF 86.
  EXPECT_THAT(request, EndsWith("\r\n\r\nusername=ann&pwd=p%26w+%E5%AF%86"));
  Answer(R"({"state": 1, "id": 12})");
  Advance(1);
  EXPECT_THAT(accounts, ElementsAre("12"));
  EXPECT_THAT(prompts.Take(), IsEmpty());
}

TEST_F(AccountService, ASlowAnswerEndsItsSpinnerAndARefusalShowsItsError) {
  const int& stops = Count<qz::STOP_WAITING>();
  LogIn("ann");
  AwaitRequest();
  Advance(0.5);
  EXPECT_THAT(prompts.Take(), ElementsAre("spinner"));
  Answer(R"({"state": 10020})");
  EXPECT_EQ(stops, 1);
  EXPECT_THAT(prompts.Take(), ElementsAre("error 10020"));
  EXPECT_THAT(accounts, IsEmpty());
}

TEST_F(AccountService, TheFailureBoxResendsTheRequestThatFailedWithItsOwnCallback) {
  LogIn("ann");
  AwaitRequest();
  Answer("", 503);
  EXPECT_THAT(prompts.Take(), ElementsAre("box offline状态码：503"));

  ServerInfo listed;
  tokens.push_back(servlets::GetServers([&](const servlets::ServerList& list) {
    listed = list.servers.at(0);
    // Answer watches accounts, so this callback has to add to it for the wait to end.
    accounts.push_back(list.notice);
  }));
  AwaitRequest("version=20");
  // The entry 7 is no object and is skipped, which makes the second entry the first one listed.
  // Its id is read although it comes as text.
  Answer(R"({"notice": "hi", "servers": [7, {"id": "3", "ip": "::1", "port": 9000, "name": []}]})");
  EXPECT_EQ(listed.id, 3);
  EXPECT_EQ(listed.port, 9000);

  for (const char* garbage : {"<html>", "[1]"}) {
    // Confirms the box of the failure before: first the 503, then each garbage answer.
    prompts.Confirm();
    AwaitRequest();
    Answer(garbage);
    EXPECT_THAT(prompts.Take(), ElementsAre(StartsWith("box offline")));
  }
  prompts.Confirm();
  AwaitRequest();
  Answer(R"({"id": "a1"})");
  EXPECT_THAT(accounts, ElementsAre("hi", "a1"));
}

TEST_F(AccountService, AnAnswerWithoutAVersionStopsTheVersionCheck) {
  tokens.push_back(servlets::GetVersion([this](int) { accounts.push_back("version"); }));
  AwaitRequest("\r\n\r\n");
  Answer(R"({"state": 1})");
  EXPECT_THAT(prompts.Take(), ElementsAre("toast offline"));
  EXPECT_THAT(accounts, IsEmpty());
}

TEST_F(AccountService, ARefusedConnectionAndATimeOutAskToCheckTheNetwork) {
  LogIn("ann");
  WaitUntil([this] { return prompts.HasShown(); });

  EXPECT_THAT(prompts.Take(), ElementsAre("box offline请检查网络"));
  // Listening without answering lets the connection come about, so the request now fails by its
  // time limit and not by a refusal.
  service.Listen();
  QZHttpRequest::getInstance().SetTimeout(0.05);
  LogIn("bob");
  WaitUntil([this] { return prompts.HasShown(); });
  EXPECT_THAT(prompts.Take(), ElementsAre("box offline请检查网络"));
}

TEST_F(AccountService, ACallEndsWithItsToken) {
  LogIn("ann");
  AwaitRequest();
  tokens.clear();
  // Goes past the half second after which a live call shows its spinner.
  Advance(1);
  EXPECT_THAT(prompts.Take(), IsEmpty());

  LogIn("bob");
  AwaitRequest();
  Answer(R"({"id": "b"})");
  EXPECT_THAT(accounts, ElementsAre("b"));
}

TEST_F(AccountService, AnAnswerTooDeepOrTooLongIsRefusedLikeGarbage) {
  const auto nested = [](int depth) {
    return R"({"servers": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  int lists = 0;
  tokens.push_back(servlets::GetServers([&](const servlets::ServerList&) { ++lists; }));
  AwaitRequest("version=20");
  Answer(nested(100'000));  // 200 KB, within the length allowed
  EXPECT_THAT(prompts.Take(), ElementsAre(StartsWith("box offline")));

  // Too long, once as announced and once as it streams in without a length.
  const std::string padding(300 * 1024, ' ');
  for (const bool announced : {true, false}) {
    prompts.Confirm();
    AwaitRequest("version=20");
    std::thread writer([&] {
      service.Write(announced ? fmt::format("HTTP/1.1 200 X\r\nContent-Length: {}\r\n\r\n",
                                            padding.size() + 2)
                              : "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
      // The braces alone are a valid object and the spaces after them change nothing, so only the
      // length can cause the refusal.
      service.Write("{}" + padding);
    });
    WaitUntil([this] { return prompts.HasShown(); });
    writer.join();
    EXPECT_THAT(prompts.Take(), ElementsAre(StartsWith("box offline"))) << announced;
  }

  prompts.Confirm();
  AwaitRequest("version=20");
  const std::string modest = nested(4);
  // Answer would not return here: the callback counts in lists, and a good reply shows no prompt.
  service.Write(
      fmt::format("HTTP/1.1 200 X\r\nContent-Length: {}\r\n\r\n{}", modest.size(), modest));
  WaitUntil([&] { return lists == 1; });
  EXPECT_THAT(prompts.Take(), IsEmpty()) << "a modest answer still reads";
}

}  // namespace
}  // namespace client
