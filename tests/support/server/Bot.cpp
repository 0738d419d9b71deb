/*
 * Acts as a game client on a real socket: requests are framed, signed where needed and sent, and
 * whatever arrives is collected in an inbox from which replies are taken by id. Given a
 * TestServer, the bot steps it around its own sends and reads, so both run on one thread;
 * otherwise it waits for a server that runs by itself. Join has to come first, as it sets the
 * account that later calls use, and AwaitMatch must precede Ready, Seat, Command and ReportResult.
 */
#include "support/server/Bot.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <map>

#include "protocol/ProtobufMsgConfig.h"
#include "protocol/pb/ArenaProto.pb.h"
#include "protocol/pb/UserProto.pb.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using qz::RequestID;

constexpr auto kPatience = 10s;
constexpr auto kPatienceWithSteppedServer = 1s;
constexpr int kPollMilliseconds = 5;

}  // namespace

Bot::Bot(int gamePort, const std::string& signKey) : port_(gamePort), signer_(signKey) {
  Connect();
}

Bot::Bot(TestServer& server) : Bot(server.GamePort(), server.SignKey()) { server_ = &server; }

Bot::Bot(TestServer& server, const Account& account) : Bot(server) {
  EXPECT_TRUE(qz::IsSuccess(Join(account).state()));
  TakeIds();
}

Bot::~Bot() {
  close(socket_);
  for (const int dead : deadSockets_) close(dead);
}

void Bot::Reconnect() {
  // The old socket stays open until the destructor, so the server sees no close and has two
  // connections at once. Setting it to -1 also keeps Connect from calling Disconnect.
  deadSockets_.push_back(std::exchange(socket_, -1));
  reader_.Reset();
  inbox_.clear();
  Connect();
}

void Bot::Connect() {
  if (socket_ >= 0) Disconnect();
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  const sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port_)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
  closed_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
  EXPECT_FALSE(closed_) << "cannot connect to port " << port_;
}

void Bot::Disconnect() {
  close(std::exchange(socket_, -1));
  closed_ = true;
  reader_.Reset();
  inbox_.clear();
  // Lets a stepped server notice the close before the caller goes on.
  if (server_) server_->Step();
}

bool Bot::IsClosed() {
  Receive();
  return closed_;
}

war::UserLoginRequest Bot::MakeJoin(const Account& account, bool isLogin) {
  // A join must be later than the account's last one.
  static std::map<std::string, qz::TimeStamp> lastJoins;
  // Shared by all bots in the process, so a second bot on the same account also gets a later time.
  // Two joins while a stepped server's clock reads 100 carry 100 and 101.
  qz::TimeStamp& last = lastJoins[account.uid];
  // A server that runs by itself takes no join from the second in which it started.
  last = std::max(last + 1, server_ ? server_->Now() : qz::TimeStamp{std::time(nullptr) + 1});

  war::UserLoginRequest request;
  request.set_islogin(isLogin);
  request.set_uid(account.uid);
  request.set_now(last);
  request.set_sign(protocol::PulibcFunc(account.key)
                       .GetSignStr(protocol::JoinGameText(last, account.uid, isLogin)));
  return request;
}

war::UserLoginResponse Bot::Join(const Account& account, bool isLogin) {
  SendMessage(RequestID::JoinGame, MakeJoin(account, isLogin));
  const war::UserLoginResponse response = Await<RequestID::JoinGame>();
  account_ = account;
  // The number is known only from the reply; Seat and StartMatch look the player up by it.
  account_.number = response.userproto().id();
  return response;
}

void Bot::SendText(RequestID id, const std::string& text, google::protobuf::Message& message) {
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
  SendMessage(id, message);
}

void Bot::SendMessage(RequestID id, const google::protobuf::Message& message) {
  std::string frame;
  EXPECT_TRUE(protocol::AppendFrame(frame, id, message));
  SendBytes(frame);
}

bool Bot::SendBytes(std::string_view bytes) {
  // Must not block: a stepped server reads only when this thread steps it, so waiting for room
  // would never end. A partial send gives false.
  const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (server_) server_->Step();
  return std::cmp_equal(sent, bytes.size());
}

void Bot::Receive() {
  std::array<char, protocol::kMaxShort> chunk;
  while (!closed_) {
    if (server_) server_->Step();
    const ssize_t size = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (size <= 0) {
      // Zero means that the other side closed. EAGAIN only means that nothing more is there yet,
      // and any other error counts as closed.
      closed_ = size == 0 || errno != EAGAIN;
      return;
    }
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(size));
    std::ranges::move(reader_.Feed(bytes).value(), std::back_inserter(inbox_));
  }
}

std::optional<std::string> Bot::TakeBody(RequestID id) {
  // Takes the oldest message with this id and leaves the rest in order, so replies can be awaited
  // in another order than they came.
  const auto found = std::ranges::find(inbox_, id, &protocol::Frame::id);
  if (found == inbox_.end()) return std::nullopt;
  std::string body = std::move(found->body);
  inbox_.erase(found);
  return body;
}

std::string Bot::AwaitBody(RequestID id) {
  const auto deadline =
      std::chrono::steady_clock::now() + (server_ ? kPatienceWithSteppedServer : kPatience);
  do {
    Receive();
    if (std::optional<std::string> body = TakeBody(id)) return *body;
    pollfd input{.fd = socket_, .events = POLLIN};
    // Sleeps until data comes or 5 ms pass, which keeps the loop from spinning; a stepped server
    // moves on again in the next Receive.
    poll(&input, 1, kPollMilliseconds);
  } while (!closed_ && std::chrono::steady_clock::now() < deadline);
  ADD_FAILURE() << account_.username << " was sent no " << protocol::DescribeId(id);
  return "";
}

// Empties the inbox and drops the bodies, so a later Await sees only what comes after this call.
std::vector<RequestID> Bot::TakeIds() {
  Receive();
  std::vector<RequestID> ids;
  for (const protocol::Frame& frame : std::exchange(inbox_, {})) ids.push_back(frame.id);
  return ids;
}

// The signature covers a count that the server keeps, so the bot first asks for it: the wins for
// the arena, otherwise the number in the record of the mode, 1 for Double and 0 for the others.
qz::ErrorCode Bot::StartMatch(qz::RoomType type) {
  int count = 0;
  if (type == qz::RoomType::Arena) {
    count = Ask<RequestID::GetArenaData>().payarena().win();
  } else {
    const auto records = Ask<RequestID::GetBattleData>(fmt::format("uid: {}", account_.number));
    count = records.arenaprotos().at(type == qz::RoomType::Double ? 1 : 0).num();
  }
  return Order<RequestID::StartMatch>(
      fmt::format("type: {} sign: '{}'", qz::ToInt(type),
                  signer_.GetSignStr(protocol::StartMatchText(account_.uid, count))));
}

const war::MatchSuccessResponse& Bot::AwaitMatch() {
  return match_ = Await<RequestID::MatchSuccess>();
}

void Bot::Ready() { Send<RequestID::GameReady>(fmt::format("room_id: {}", match_.room_id())); }

// Zero when the last match does not list this player.
int Bot::Seat() const {
  for (const war::BattleArenaProto& player : match_.arenaprotos()) {
    if (player.uid() == account_.number) return player.stand();
  }
  return 0;
}

// Speaks for the bot's own seat unless another is given, which lets a test send a command in
// someone else's name.
void Bot::Command(const qz::BattleCommand::Data& command, std::optional<int> seat) {
  war::BattleRequest request;
  request.set_room_id(match_.room_id());
  *request.add_actionproto() = qz::MakeAction({seat.value_or(Seat()), command});
  SendMessage(RequestID::GameLogic, request);
}

void Bot::ReportResult(bool won, std::optional<int> turn) {
  std::vector<int> uids;
  // The ids are signed in the order in which the match message listed them.
  for (const war::BattleArenaProto& player : match_.arenaprotos()) uids.push_back(player.uid());
  const std::string sign =
      signer_.GetSignStr(protocol::GameResultText(match_.room_id(), uids, won));
  // The turn is not part of the signed text. With turn 3 the request ends in " turn: 3", and
  // without one the field stays unset.
  const std::string ending = turn ? fmt::format(" turn: {}", *turn) : "";
  Send<RequestID::GameResult>(fmt::format("state: {:d} sign: '{}'{}", won, sign, ending));
}

}  // namespace test
