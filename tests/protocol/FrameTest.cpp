/*
 * Pins the wire format and both ways of reading it back. AppendFrame writes frames onto a stream;
 * a FrameReader takes that stream in pieces and returns the frames it releases, which the decoders
 * turn into typed messages by id. AtOnce releases a frame as soon as it is whole, while OnBoundary
 * waits for input that ends between frames, unless too much piles up.
 */
#include <gmock/gmock.h>

#include "protocol/FrameReader.h"
#include "protocol/MessageTable.h"
#include "protocol/ProtobufMsgConfig.h"
#include "protocol/pb/BattleProto.pb.h"
#include "protocol/pb/UserProto.pb.h"

namespace protocol {
namespace {

using qz::RequestID;
using Delivery = FrameReader::Delivery;
using namespace std::string_literals;

static_assert(std::is_same_v<Response<RequestID::JoinGame>, war::UserLoginResponse>);
static_assert(!kHasBody<Request<RequestID::Heartbeat>>);

war::ChangeNameRequest Named(std::size_t length) {
  war::ChangeNameRequest request;
  request.set_name(std::string(length, 'n'));
  return request;
}

// The length counts the two id bytes too: 2 for an empty body, 5 for the three-byte body 0A 01
// 'n'.
TEST(Frame, IsLengthThenIdThenBodyInBigEndian) {
  std::string stream;
  AppendFrame(stream, RequestID::GameLogic);
  ASSERT_TRUE(AppendFrame(stream, RequestID::ChangeName, Named(1)));
  EXPECT_EQ(stream, "\x00\x02\x01\x2B"s + "\x00\x05\x00\x68\x0A\x01n"s);
}

TEST(Frame, TheLongestBodyPassesAndOneByteMoreIsLeftOut) {
  // One tag byte and a three-byte varint, which lengths from 16384 up need.
  constexpr std::size_t kFieldHeader = 4;
  std::string stream;
  EXPECT_FALSE(AppendFrame(stream, RequestID::ChangeName, Named(kMaxBodySize - kFieldHeader + 1)));
  EXPECT_EQ(stream, "");
  ASSERT_TRUE(AppendFrame(stream, RequestID::ChangeName, Named(kMaxBodySize - kFieldHeader)));
  EXPECT_EQ(FrameReader(Delivery::AtOnce).Feed(stream)->at(0).body.size(), kMaxBodySize);
}

TEST(FrameReader, GivesTheSameFramesWhereverTheStreamIsCut) {
  std::string stream;
  ASSERT_TRUE(AppendFrame(stream, RequestID::ChangeName, Named(300)));
  AppendFrame(stream, RequestID::Heartbeat);
  const std::vector<Frame> expected = {{RequestID::ChangeName, Named(300).SerializeAsString()},
                                       {RequestID::Heartbeat, ""}};
  for (const Delivery delivery : {Delivery::AtOnce, Delivery::OnBoundary}) {
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
      FrameReader reader(delivery);
      std::vector<Frame> frames = reader.Feed(stream.substr(0, cut)).value();
      std::ranges::copy(reader.Feed(stream.substr(cut)).value(), std::back_inserter(frames));
      ASSERT_EQ(frames, expected) << "cut at " << cut;
    }
  }
}

TEST(FrameReader, HoldsWholeFramesBehindAnIncompleteOneOnlyWhenAskedTo) {
  const std::string stream = "\x00\x02\x00\x69\x00"s;
  EXPECT_EQ(FrameReader(Delivery::AtOnce).Feed(stream)->size(), 1u);
  FrameReader reader(Delivery::OnBoundary);
  EXPECT_EQ(reader.Feed(stream)->size(), 0u);
  // Reset must drop the stray zero as well; kept, it would make the next length 0 and the frame
  // unreadable.
  reader.Reset();
  EXPECT_EQ(reader.Feed("\x00\x02\x00\x69"s)->size(), 1u);
}

// 16 MB of heartbeats in reads that each end in the middle of one.
TEST(FrameReader, HandsOnFramesThatWaitTooLongForABoundaryAndHoldsLittle) {
  std::string heartbeats;
  while (heartbeats.size() < 64 * 1024) AppendFrame(heartbeats, RequestID::Heartbeat);
  // Rotated by two bytes, so after the two fed first, each read completes one four-byte heartbeat
  // and ends halfway through the next.
  const std::string read = heartbeats.substr(2) + heartbeats.substr(0, 2);
  FrameReader reader(Delivery::OnBoundary);
  std::size_t handedOn = reader.Feed(heartbeats.substr(0, 2))->size();
  std::size_t mostHeld = 0;
  constexpr int kReads = 256;
  for (int count = 0; count < kReads; ++count) {
    handedOn += reader.Feed(read)->size();
    mostHeld = std::max(mostHeld, reader.HeldBytes());
  }
  const std::size_t sent = kReads * read.size() / 4;
  // Only frames still held at the end may be lacking, and each of those takes up at least
  // sizeof(Frame).
  EXPECT_GT(handedOn, sent - FrameReader::kMostHeld / sizeof(Frame));
  EXPECT_LE(mostHeld, FrameReader::kMostHeld + sizeof(Frame) + read.size());
}

TEST(FrameReader, RefusesALengthTooSmallForAnId) {
  // A length of 1 cannot cover the two-byte id.
  EXPECT_FALSE(FrameReader(Delivery::AtOnce).Feed("\x00\x01\x00"s));
}

TEST(Decode, TakesAnEmptyBodyUnderAnyIdAndDropsBodiesThatDoNotFit) {
  const auto unknown = static_cast<RequestID>(7);
  EXPECT_TRUE(DecodeResponse({unknown, ""}).message);
  EXPECT_TRUE(DecodeResponse({RequestID::BeKicked, ""}).message);
  EXPECT_THAT(DecodeResponse({unknown, "\x08\x01"}).error, testing::HasSubstr("(7)"));
  // 08 01 is well-formed protobuf, but a GameReady response has no body to put it in; the request
  // with the same id, below, has one.
  EXPECT_FALSE(DecodeResponse({RequestID::GameReady, "\x08\x01"}).message);
  EXPECT_FALSE(DecodeResponse({RequestID::JoinGame, "\xFF\xFF"}).message);
  EXPECT_EQ(DecodeRequest({RequestID::GameReady, "\x08\x01"}).message->GetTypeName(),
            "war.ReadyRequest");
}

TEST(Command, TakesADozenBytesOnTheWire) {
  war::ActionProto addUnit;
  addUnit.set_uid(1);
  addUnit.set_type(1);
  // 1003 is past the 127 that one varint byte holds, so it takes two.
  for (const int value : {120, 1003, 7}) addUnit.add_data(value);
  EXPECT_LE(addUnit.ByteSizeLong(), 12u);
}

}  // namespace
}  // namespace protocol
