// The frame reader and decoder, and the server behind them.

#include <fmt/format.h>

#include "fuzz/Target.h"
#include "protocol/AllMessages.h"
#include "protocol/FrameReader.h"
#include "protocol/ProtobufMsgConfig.h"
#include "server/Game.h"
#include "server/Gateway.h"
#include "support/server/TestServer.h"

namespace fuzz {
namespace {

using protocol::FrameReader;
using qz::RequestID;

constexpr int kPlayers = 3;
// Bounds the time for one input; at a second a step, at most 64 s pass on the server.
constexpr std::size_t kMostSteps = 64;

// A frame with 1 in each of the request's number fields.
std::string PlainRequest(RequestID id) {
  const std::unique_ptr<google::protobuf::Message> body(
      protocol::FindMessageRow(id)->request->New());
  for (int index = 0; index < body->GetDescriptor()->field_count(); ++index) {
    const auto* field = body->GetDescriptor()->field(index);
    // Other kinds of field keep their defaults, and so do repeated ones.
    if (!field->is_repeated() && field->cpp_type() == field->CPPTYPE_INT32) {
      body->GetReflection()->SetInt32(body.get(), field, 1);
    }
  }
  std::string frame;
  Require(protocol::AppendFrame(frame, id, *body), "a plain request fits a frame");
  return frame;
}

std::vector<std::string> RequestSeeds() {
  std::vector<std::string> seeds;
// The table expands this once for each of its rows, which gives one seed per message.
#define TC_SEED(id, request, response) seeds.push_back(PlainRequest(RequestID::id));
  TC_MESSAGE_TABLE(TC_SEED)
#undef TC_SEED
  std::string battle;
  // Nine frames: three to start, three to get ready, three of game logic. Serve deals them out by
  // step % 3, so each player gets one of each kind, in that order.
  for (const RequestID id : {RequestID::StartMatch, RequestID::GameReady, RequestID::GameLogic}) {
    for (int player = 0; player < kPlayers; ++player) battle += PlainRequest(id);
  }
  seeds.push_back(battle);
  return seeds;
}

// Reads the input whole and then in pieces, and requires the same frames from both. Input refused
// as a whole is not compared.
void ReadFrames(std::string_view input) {
  const auto whole = FrameReader(FrameReader::Delivery::AtOnce).Feed(input);
  if (!whole) return;

  FrameReader reader(FrameReader::Delivery::AtOnce);
  std::vector<protocol::Frame> pieced;
  // Pieces of 1 to 7 bytes, chosen by the length so that an input always gets the same cuts: 20
  // bytes give 20 % 7 + 1 = 7.
  const std::size_t chunk = input.size() % 7 + 1;
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    const auto frames = reader.Feed(input.substr(at, chunk));
    Require(frames.has_value(), "a sound stream is sound in pieces");
    pieced.insert(pieced.end(), frames->begin(), frames->end());
  }
  Require(pieced == *whole, "the frames do not depend on the cuts");
  for (const protocol::Frame& frame : pieced) {
    // The results do not matter here; decoding just has to return for any body.
    protocol::DecodeRequest(frame);
    protocol::DecodeResponse(frame);
  }
}

// Three joined players with full purses, on a server of their own and without sockets.
class Tavern : server::Clock {
 public:
  Tavern() {
    for (int seat = 0; seat < kPlayers; ++seat) Join(seat);
  }
  ~Tavern() {
    // The guests are declared last and so destroyed first, which is why the gateway is told that
    // they are closed while they still exist.
    for (Guest& guest : guests_) gateway_.OnClosed(guest);
  }

  // The frames go to the players in turn, a second apart.
  void Serve(const std::vector<protocol::Frame>& frames) {
    for (std::size_t step = 0; step < std::min(frames.size(), kMostSteps); ++step) {
      Guest& guest = guests_[step % kPlayers];
      // A closed guest gets no more frames, but its turn still passes and time goes on.
      if (!guest.closed) gateway_.OnFrame(guest, Signed(frames[step], guest));
      uptime_ += std::chrono::seconds(1);
      game_.Update();
    }
  }

 private:
  struct Guest : server::Peer {
    void Write(std::string_view frames) override {
      // Checks the server's answers too: whatever it writes must read back as frames.
      Require(FrameReader(FrameReader::Delivery::AtOnce).Feed(frames).has_value(),
              "the server writes sound frames");
    }
    void Admit() override {}
    void Close() override { closed = true; }

    std::string account;
    bool closed = false;
  };

  // The wall clock stands still and only the uptime moves, by Serve, so an input meets the same
  // times whenever it is run.
  std::int64_t Now() const override { return test::TestServer::kStartTime; }
  server::Millis Uptime() const override { return uptime_; }

  void Join(int seat) {
    Guest& guest = guests_[seat];
    std::string key;
    // The account, its key and the purse are made directly in the game; the join itself then goes
    // through the gateway like any other frame.
    game_.Transact([&] {
      const std::string id = game_.accounts.Add(fmt::format("guest{}", seat), "").value();
      key = game_.accounts.JoinKey(id);
      guest.account = id + "_tolvar";
      auto player = game_.Edit(game_.EnsurePlayer(guest.account));
      for (const int item : {qz::ItemID::Gold, qz::ItemID::WarGold, qz::ItemID::Diamond}) {
        player.Grant({{item, 100000}});
      }
    });
    war::UserLoginRequest request;
    request.set_islogin(1);
    request.set_uid(guest.account);
    request.set_now(Now());
    // Signs the same time, account and login flag that the request carries, as the server has to
    // arrive at the same text.
    request.set_sign(
        protocol::PulibcFunc(key).GetSignStr(protocol::JoinGameText(Now(), guest.account, true)));
    gateway_.OnOpened(guest);
    gateway_.OnFrame(guest, {RequestID::JoinGame, request.SerializeAsString()});
  }

  // No fuzzer guesses a signature, and the rooms lie behind this one.
  protocol::Frame Signed(protocol::Frame frame, const Guest& guest) const {
    protocol::Request<RequestID::StartMatch> request;
    // Anything but a readable StartMatch passes unchanged, so damaged bodies still reach the
    // server.
    if (frame.id != RequestID::StartMatch || !request.ParseFromString(frame.body)) return frame;
    // Signed for the guest whose turn it is, so the same frame works for whichever player Serve
    // deals it to.
    request.set_sign(game_.signer.GetSignStr(protocol::StartMatchText(guest.account, 0)));
    return {frame.id, request.SerializeAsString()};
  }

  // The order matters: the settings take the folder's path, the game takes the settings and this
  // object as its clock, so uptime_ is set before it, and the gateway takes the game.
  test::TempFolder folder_;
  server::Millis uptime_{0};
  server::Settings settings_{.dataFolder = folder_.path(), .seed = 1};
  server::Game game_{settings_, test::ServerContent(), *this, "key"};
  server::Gateway gateway_{game_};
  std::array<Guest, kPlayers> guests_;
};

void ServeFrames(std::string_view input) {
  if (const auto frames = FrameReader(FrameReader::Delivery::AtOnce).Feed(input)) {
    // A new server for each input, so nothing carries over and a failure can be repeated from its
    // input alone.
    Tavern().Serve(*frames);
  }
}

}  // namespace

const Target kFrames{"frames", ReadFrames, RequestSeeds};
const Target kServer{"server", ServeFrames, RequestSeeds};

}  // namespace fuzz
