// Friend lists and the private chat. A friendship is written into both players' records.
#include "protocol/pb/FriendProto.pb.h"
#include "rules/Names.h"
#include "rules/Text.h"
#include "server/Lists.h"
#include "server/Text.h"
#include "server/handlers/Handlers.h"

namespace server {
namespace {

using qz::ErrorCode;
using qz::FriendChange;
using qz::FriendType;
using qz::RequestID;

// Bounds the applications that wait in one record. At 50 a further applicant gets
// OTHER_FRIEND_MAX, the same code as for a full friend list, and nothing is stored.
constexpr int kMaxApplicants = 50;
constexpr int kFoundLimit = 10;
constexpr int kRecommendedLimit = 6;
constexpr int kMaxAsked = 20;  // applications sent that a sample of recommendations allows for
constexpr std::size_t kMaxChatCharacters = 50;
constexpr int kMaxUnreadChat = 150;  // as many as surely fit one frame

// `type` is a FriendType or a FriendChange.
template <typename Type>
void List(Game& game, int id, Type type, war::GetFriendsResponse& list) {
  // Appends one entry that describes player `id`, not the player who will receive the list. Name,
  // stars, places and status are looked up on each call, so callers pass ids alone.
  const PlayerRecord& record = game.players.Get(id);
  war::FriendProto& entry = *list.add_friendproto();
  entry.set_fid(record.user().uid());
  entry.set_id(id);
  entry.set_uname(record.user().name());
  entry.set_image_id(record.user().image_id());
  entry.set_star(record.single_stats().star());
  entry.set_rank(game.players.PlaceOf(id, qz::BattleKind::Single));
  entry.set_status(qz::ToInt(game.presence.StatusOf(id)));
  entry.set_dstar(record.double_stats().star());
  entry.set_drank(game.players.PlaceOf(id, qz::BattleKind::Double));
  // A whole list carries a FriendType here and an UpdateFriend message a FriendChange, so the
  // number can only be read together with the message it came in.
  entry.set_type(qz::ToInt(type));
}

// Friends and applicants travel in one response, told apart only by the type of each entry.
// PushFriendLists calls this too, with a Call it builds itself and an empty request.
war::GetFriendsResponse GetFriends(const Call& call, const war::NoBody&) {
  war::GetFriendsResponse list;
  for (const int id : call.Record().friends()) List(call.game, id, FriendType::Mine, list);
  for (const int id : call.Record().applicants()) List(call.game, id, FriendType::Apply, list);
  return list;
}

// Only the other side is told: the sender's screen changes its own lists.
void Notify(const Call& call, int other, FriendChange change) {
  war::GetFriendsResponse update;
  // The entry shows the player who acted, since that is whom the receiver has to add, change or
  // remove.
  List(call.game, call.player, change, update);
  call.game.sessions.Send<RequestID::UpdateFriend>(other, update);
}

// Shared by Apply and Agree. An existing friend is reported first, even if a list is full. The cap
// holds for both sides because a friendship takes a place in each record: with a cap of 50, a
// player with 49 friends passes and one with 50 is refused.
ErrorCode CheckMayBefriend(const Call& call, int other) {
  const int cap = call.Constants().MAX_FRIEND_NUM;
  if (Contains(call.Record().friends(), other)) return ErrorCode::REPEAT_FRIEND;
  if (call.Record().friends_size() >= cap) return ErrorCode::MY_FRIEND_MAX;
  if (call.game.players.Get(other).friends_size() >= cap) return ErrorCode::OTHER_FRIEND_MAX;
  return ErrorCode::SUCCESS;
}

// An application is kept only in the record of the player who is asked. The sender's own record
// does not change, which is why MayRecommend has to look into the other record.
ErrorCode Apply(const Call& call, int other) {
  if (const ErrorCode code = CheckMayBefriend(call, other); code != ErrorCode::SUCCESS) return code;
  PlayerRecord& theirs = call.game.Edit(other).record;
  // Asking twice succeeds without a second entry or a second notice. This stands before the size
  // check, so a repeated application still succeeds when the list is full.
  if (Contains(theirs.applicants(), call.player)) return ErrorCode::SUCCESS;
  if (theirs.applicants_size() >= kMaxApplicants) return ErrorCode::OTHER_FRIEND_MAX;
  theirs.add_applicants(call.player);
  Notify(call, other, FriendChange::Apply);
  return ErrorCode::SUCCESS;
}

// Writes one side of a friendship; Agree calls it twice with the players swapped. The application
// is dropped along with it, so nobody stays both friend and applicant in the same record.
void Befriend(Player player, int other) {
  Erase(*player.record.mutable_applicants(), other);
  player.record.add_friends(other);
  // Counted after the new friend is added: a player who had 4 friends reaches 5.
  player.Reach(Deed::MostFriends, player.record.friends_size());
}

ErrorCode Agree(const Call& call, int other) {
  // The limits are checked again here, because either list may have filled up since the
  // application was made.
  if (const ErrorCode code = CheckMayBefriend(call, other); code != ErrorCode::SUCCESS) return code;
  // Only an application waiting in the caller's own record can be agreed to, so a friendship needs
  // a step from both players.
  if (!Contains(call.Record().applicants(), other)) return ErrorCode::NO_FRIEND;
  // True when both had applied to each other. It must be read before the Befriend calls, as the
  // second of them erases this very application.
  const bool crossed = Contains(call.game.players.Get(other).applicants(), call.player);
  Befriend(call.Edit(), other);
  Befriend(call.game.Edit(other), call.player);
  Notify(call, other, FriendChange::Agree);
  // The game lists its new friend with the status that the application had.
  call.game.presence.Tell(call.player, other);
  // No change can take an application off the other's screen; only a whole new list does.
  if (crossed) PushFriendLists(call.game, other);
  return ErrorCode::SUCCESS;
}

// Refuses an application, or ends a friendship.
ErrorCode Delete(const Call& call, int other) {
  PlayerRecord& mine = call.Edit().record;
  // Erase also tells whether the id was there. A refused application ends here, and the applicant
  // is not notified; only the end of a friendship goes on to touch the other record.
  if (Erase(*mine.mutable_applicants(), other)) return ErrorCode::SUCCESS;
  if (!Erase(*mine.mutable_friends(), other)) return ErrorCode::NOT_FRIEND;
  Erase(*call.game.Edit(other).record.mutable_friends(), call.player);
  Notify(call, other, FriendChange::Delete);
  return ErrorCode::SUCCESS;
}

ErrorCode AddFriend(const Call& call, const war::AddFriendRequest& request) {
  const std::optional<int> other = call.game.players.FindByAccount(request.fid());
  if (!other) return ErrorCode::NO_FRIEND;
  if (other == call.player) return ErrorCode::INVALID_FRIEND;
  // The type is a plain number from the request. One that matches no case leaves the switch and is
  // answered with FAIL.
  switch (static_cast<FriendChange>(request.type())) {
    case FriendChange::Apply:
      return Apply(call, *other);
    case FriendChange::Agree:
      return Agree(call, *other);
    case FriendChange::Delete:
      return Delete(call, *other);
  }
  return ErrorCode::FAIL;
}

war::GetFriendsResponse SearchFriend(const Call& call, const war::searchFriendRequest& request) {
  PlayerStore& players = call.game.players;
  // Sought as names are kept, so that what finds a name is what that name looks like.
  const std::string text = qz::TidyName(request.fid()).value_or(request.fid());
  std::vector<int> found;
  // An empty text skips the name search and, unless it reads as a number, gives an empty list.
  if (!text.empty()) found = players.SearchNames(text, kFoundLimit);
  const std::optional<int> number = qz::ToInteger(text);
  // A text that is a number may also be a player's id. That player goes to the front, unless the
  // name search found them already, so the answer can hold one entry more than kFoundLimit, 11 in
  // all.
  if (number && players.Exists(*number) && !Contains(found, *number)) {
    found.insert(found.begin(), *number);
  }
  war::GetFriendsResponse list;
  for (const int id : found) List(call.game, id, FriendType::Recommend, list);
  return list;
}

// Nobody who is a friend already, or has asked, or been asked, to become one.
bool MayRecommend(const Call& call, int id) {
  // Applications received are in the caller's record, but those sent are only in the records of
  // the players asked, hence the lookup of the candidate.
  const PlayerRecord& record = call.Record();
  return id != call.player && !Contains(record.friends(), id) &&
         !Contains(record.applicants(), id) &&
         !Contains(call.game.players.Get(id).applicants(), call.player);
}

war::GetFriendsResponse GetRecommand(const Call& call, const war::getRecommandFriendsRequest&) {
  const PlayerRecord& record = call.Record();
  // Counts the players MayRecommend may reject, so that enough remain. With 10 friends and 3
  // applicants this is 10 + 3 + 20 = 33, and the sample asks for 6 + 33 + 1 = 40, the last one for
  // the caller. Someone with more than 20 applications out may see fewer than six.
  const int known = record.friends_size() + record.applicants_size() + kMaxAsked;
  war::GetFriendsResponse list;
  for (const int id : call.game.players.SampleNamed(kRecommendedLimit + known + 1)) {
    if (!MayRecommend(call, id)) continue;
    List(call.game, id, FriendType::Recommend, list);
    if (list.friendproto_size() == kRecommendedLimit) break;
  }
  return list;
}

// Nothing is answered, so an unknown account, a player who is not a friend and an unfit text are
// all dropped silently. The message waits in the receiver's record until GetChatWithFriend
// collects it.
void SendMessage(const Call& call, const war::sendMessageRequest& request) {
  const std::optional<int> other = call.game.players.FindByAccount(request.fid());
  if (!other || !Contains(call.Record().friends(), *other) ||
      !IsPlainLine(request.messages(), kMaxChatCharacters)) {
    return;
  }
  auto& unread = *call.game.Edit(*other).record.mutable_unread_chat();
  // Makes room before the new message is added: at 150 the oldest goes, which leaves 149, and the
  // list ends at 150 again.
  if (unread.size() >= kMaxUnreadChat) unread.erase(unread.begin());

  const war::UserProto& sender = call.Record().user();
  war::ChatMessageProto& message = *unread.Add();
  message.set_fid(sender.uid());
  message.set_messages(call.Tables().words.ReplaceSensitive(request.messages()));
  message.set_uname(sender.name());
  message.set_image_id(sender.image_id());
}

war::GetChatResponse GetChatWithFriend(const Call& call, const war::getChatWithFriendRequest&) {
  war::GetChatResponse response;
  // Swapping with the still empty response moves the messages out and leaves the record's list
  // empty, so each message is handed over once.
  response.mutable_messages()->Swap(call.Edit().record.mutable_unread_chat());
  return response;
}

}  // namespace

void PushFriendLists(Game& game, int player) {
  // GetFriends does not read its request, so an empty one serves for a push that no one asked for.
  game.sessions.Send<RequestID::GetFriends>(player, GetFriends({game, player}, {}));
}

void AddFriendRoutes(Router& router) {
  router.Add<RequestID::GetFriends>(GetFriends);
  router.Add<RequestID::AddFriend>(AddFriend);
  router.Add<RequestID::SearchFriend>(SearchFriend);
  router.Add<RequestID::GetRecommand>(GetRecommand);
  router.Add<RequestID::SendMessage>(SendMessage);
  router.Add<RequestID::GetChatWithFriend>(GetChatWithFriend);
}

}  // namespace server
