/*
 * Runs the game's network code against a scripted server over a real local socket, while the
 * game's own time stands still unless a test advances it. Connect or Join opens the link; Push
 * then answers and Receive takes requests in the order they came. WaitUntil lies beneath them all,
 * running frames of zero length until the socket has delivered.
 */
#include "support/client/LinkTest.h"

#include <google/protobuf/text_format.h>

#include <thread>

#include "engine/scene/Director.h"
#include "protocol/ProtobufMsgConfig.h"
#include "rules/GameTables.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Exact in binary, so that timers fall on the frames that the tests expect.
constexpr double kFrameSeconds = 0.125;
constexpr auto kPatience = 20s;

constexpr const char* kTexts =
    "id,CH\nchar,char\na00051,kicked\na00053,offline\na00116,no record\na00277,lost\n";

RecordingPrompts& RecordPrompts(client::App& app) {
  app.prompts = std::make_unique<RecordingPrompts>();
  return static_cast<RecordingPrompts&>(*app.prompts);
}

}  // namespace

LinkTest::LinkTest(client::Settings settings)
    : app(Complete(std::move(settings))), prompts(RecordPrompts(app)) {
  UseTables({});
}

void LinkTest::UseTables(std::map<std::string, std::string> files) {
  files["strings.csv"] = kTexts;
  app.tables = qz::GameTables::FromTexts(files);
}

void LinkTest::Advance(double seconds) {
  // Time moves in whole frames, so a request for 0.3 seconds runs three of them, 0.375 seconds in
  // all.
  for (double left = seconds; left > 0; left -= kFrameSeconds) RunFrame(kFrameSeconds);
}

void LinkTest::WaitUntil(const std::function<bool()>& condition) {
  // The deadline is in real time, since virtual time does not move during the wait.
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
    std::this_thread::sleep_for(100us);
    RunFrame(0);
  }
}

void LinkTest::Connect() {
  // Listening comes first, so that the port is there for GetServer to name.
  peer.Listen();
  client::g_Net->Connect(GetServer());
  Accept();
}

void LinkTest::Accept() {
  WaitUntil([this] { return peer.Accept(); });
  WaitUntil([] { return client::g_Net->IsConnected(); });
  // A new connection starts a new stream, so bytes of an unfinished frame from the last one must
  // not be joined to it.
  reader_.Reset();
}

void LinkTest::Join(const std::string& recordFields) {
  Connect();
  client::g_User->JoinGame("ann", "key");
  Receive(Id::JoinGame);
  Push(Id::JoinGame, fmt::format("state: 1 system_time: {} userProto {{ id: 7 uid: 'ann' {} }}",
                                 static_cast<qz::TimeStamp>(now), recordFields));
  // The game asks for its battle data only after the login's answer, so the script must keep this
  // order.
  EXPECT_EQ(Receive(Id::GetBattleData), "uid: 7");
  Push(Id::GetBattleData);
  client::g_User->SetDidGetAllData();
}

std::string LinkTest::MakeFrame(Id id, const std::string& reply) {
  const std::unique_ptr<google::protobuf::Message> body(
      protocol::FindMessageRow(id)->response->New());
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(reply, body.get())) << reply;
  std::string frame;
  EXPECT_TRUE(protocol::AppendFrame(frame, id, *body));
  return frame;
}

void LinkTest::PushBytes(const std::string& bytes) {
  // The game never uses this id, so it can mark the end.
  bool reachedEnd = false;
  const engine::Token end = client::g_Net->Register<Id::TaskFinished>([&] { reachedEnd = true; });
  peer.Write(bytes + MakeFrame(Id::TaskFinished));
  // A lost connection ends the wait too, because the end mark can then no longer arrive.
  WaitUntil([&] { return reachedEnd || !client::g_Net->IsConnected(); });
}

std::string LinkTest::Receive(Id id) {
  WaitUntil([this] {
    const auto frames = reader_.Feed(peer.Read());
    // One read may bring several requests; those beyond the first stay queued for later calls.
    requests_.insert(requests_.end(), frames->begin(), frames->end());
    return !requests_.empty();
  });
  const protocol::Frame request = std::move(requests_.front());
  requests_.pop_front();
  EXPECT_EQ(protocol::DescribeId(request.id), protocol::DescribeId(id));
  return protocol::DecodeRequest(request).message->ShortDebugString();
}

client::Settings LinkTest::Complete(client::Settings settings) {
  settings.resourceFolder = ResourceFolder();
  settings.writableFolder = folder.path();
  settings.headless = true;
  settings.clock = [this] { return now; };
  settings.timeZone = qz::kServerZone;
  return settings;
}

void LinkTest::RunFrame(double seconds) {
  // The clock moves before the timers and the network run, so their handlers already see the new
  // time.
  now += seconds;
  app.director->GetRealTimers().Advance(seconds);
  client::g_Net->Update(seconds);
}

}  // namespace test
