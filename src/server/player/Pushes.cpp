/*
 * Sends a player's client the state of its record. PushEverything sends the constants and whole
 * lists, PushMissed only a fresh arena run and waiting chat, and PushChanges compares the record
 * before and after some work and sends what differs. Lists pass through ListPusher, where the
 * entry type decides the request id they travel under. Some are first built by the view functions,
 * so that those comparisons see what the client would be shown.
 */
#include "server/player/Pushes.h"

#include <fmt/format.h>

#include <set>

#include "server/Content.h"
#include "server/Sessions.h"
#include "server/player/ArenaRules.h"
#include "server/player/Views.h"

namespace server {
namespace {

using qz::RequestID;

// Returns the entries of the second list that have no identical twin in the first, compared by
// their serialized bytes. If A changes, B stays and C is added, the result is A and C. An entry
// that was removed is not reported.
template <typename Entry>
Repeated<Entry> Changed(const Repeated<Entry>& before, const Repeated<Entry>& after) {
  std::set<std::string> known;
  for (const Entry& entry : before) known.insert(entry.SerializeAsString());
  Repeated<Entry> changed;
  for (const Entry& entry : after) {
    if (!known.contains(entry.SerializeAsString())) *changed.Add() = entry;
  }
  return changed;
}

// Sends each kind of list under its id.
class ListPusher {
 public:
  ListPusher(Sessions& sessions, int player) : sessions_(sessions), player_(player) {}

  void Push(const Repeated<war::HeroProto>& list) {
    Send<RequestID::GetHeroList>(&war::GetHerosResponse::mutable_heroprotos, list);
  }
  void Push(const Repeated<war::RoleProto>& list) {
    Send<RequestID::GetUnitList>(&war::SelRoleProtosResponse::mutable_roleprotos, list);
  }
  void Push(const Repeated<war::SkillProto>& list) {
    Send<RequestID::GetSkills>(&war::GetSkillsResponse::mutable_skillproto, list);
  }
  void Push(const Repeated<war::ItemProto>& list) {
    Send<RequestID::GetItemList>(&war::GetItemsResponse::mutable_itemproto, list);
  }
  void Push(const Repeated<war::AchievementProto>& list) {
    Send<RequestID::GetAchievements>(&war::GetAchievementsResponse::mutable_achievementproto, list);
  }
  void Push(const Repeated<war::TaskProto>& list) {
    Send<RequestID::GetTaskList>(&war::GetTasksResponse::mutable_taskproto, list);
  }
  void Push(const Repeated<war::MailProto>& list) {
    Send<RequestID::GetMail>(&war::GetMailResponse::mutable_mailproto, list);
  }
  void Push(const Repeated<war::MapSkinProto>& list) {
    Send<RequestID::GetMapSkinList>(&war::GetMapSkinResponse::mutable_mapskin, list);
  }

  // The entry type picks the Push overload, so a type without one does not compile.
  template <typename Entry>
  void PushUnlessEmpty(const Repeated<Entry>& list) {
    if (!list.empty()) Push(list);
  }

 private:
  // The id fixes the response type, and the member pointer names the list inside it. Both must
  // agree with the entry type, or the call does not compile.
  template <RequestID Id, typename Entry>
  void Send(Repeated<Entry>* (protocol::Response<Id>::*field)(), const Repeated<Entry>& list) {
    protocol::Response<Id> message;
    *(message.*field)() = list;
    sessions_.Send<Id>(player_, message);
  }

  Sessions& sessions_;
  int player_;
};

war::GetConstantResponse ViewConstants(const qz::Constants& constants) {
  war::GetConstantResponse response;
  for (const auto& [key, value] : constants.List()) {
    war::ConstantProto& constant = *response.add_constants();
    constant.set_key(key);
    // Values travel as text, whatever their number type.
    constant.set_value(fmt::to_string(value));
  }
  return response;
}

war::MessageCountResponse ViewUnreadCount(const PlayerRecord& record) {
  war::MessageCountResponse unread;
  unread.set_count(record.unread_chat_size());
  return unread;
}

Repeated<war::MailProto> NewMails(const PlayerRecord& before, const PlayerRecord& after) {
  Repeated<war::MailProto> mails;
  for (const war::MailProto& mail : after.mails()) {
    // Mails take their ids from the record's rising counter. If the last id was 40 before the
    // work, a mail with id 41 is new; an older mail whose state changed is not sent.
    if (mail.id() > before.last_record_id()) *mails.Add() = mail;
  }
  return mails;
}

// A claim is left out: the task screen marks it itself, and a push would cut its animation short.
Repeated<war::TaskProto> AdvancedTasks(const PlayerRecord& before, const PlayerRecord& after,
                                       const qz::GameTables& tables) {
  Repeated<war::TaskProto> tasks;
  for (const auto& [id, info] : tables.tasks.GetTaskInfos()) {
    war::TaskProto task = ViewTask(after, info);
    // Only the count is compared, so a task that differs in anything else is skipped, and a count
    // that falls is sent like one that rises.
    if (task.num() != ViewTask(before, info).num()) tasks.Add(std::move(task));
  }
  return tasks;
}

// Until the run's first battle, after which the game asks for the record itself.
bool HasJustDrafted(const PlayerRecord& record) {
  // The line-up is not looked at, so this holds from the ticket onwards, during the draft too,
  // until a win or a loss is counted.
  return HoldsTicket(record) && record.arena().win() + record.arena().lost() == 0;
}

void PushWaitingChat(Sessions& sessions, const PlayerRecord& record) {
  if (record.unread_chat().empty()) return;
  sessions.Send<RequestID::MessageCount>(record.user().id(), ViewUnreadCount(record));
}

}  // namespace

void PushEverything(Sessions& sessions, const Content& content, const PlayerRecord& record) {
  const int player = record.user().id();
  sessions.Send<RequestID::GetConstant>(player, ViewConstants(content.constants));
  ListPusher lists(sessions, player);
  // Push rather than PushUnlessEmpty: the client is sent a list even when it has no entries.
  lists.Push(record.heroes());
  lists.Push(record.units());
  lists.Push(record.skills());
  lists.Push(ViewWallet(record));
  lists.Push(ViewAchievements(record, *content.tables));
  sessions.Send<RequestID::GetArenaData>(player, ViewArena(record));
  PushWaitingChat(sessions, record);
}

void PushMissed(Sessions& sessions, const PlayerRecord& record) {
  if (HasJustDrafted(record))
    sessions.Send<RequestID::GetArenaData>(record.user().id(), ViewArena(record));
  PushWaitingChat(sessions, record);
}

// Needs a copy of the record taken before the work; the same object passed twice would show no
// difference. Both must belong to one player, whose id is read from the later state.
void PushChanges(Sessions& sessions, const Content& content, const PlayerRecord& before,
                 const PlayerRecord& after) {
  const int player = after.user().id();
  const qz::GameTables& tables = *content.tables;
  // One changed field is enough to send the whole user message.
  if (before.user().SerializeAsString() != after.user().SerializeAsString()) {
    war::GetUserResponse user;
    *user.mutable_userproto() = after.user();
    sessions.Send<RequestID::GetUserData>(player, user);
  }

  ListPusher lists(sessions, player);
  lists.PushUnlessEmpty(Changed(ViewWallet(before), ViewWallet(after)));
  // Skills go first: a hero's record refers to them.
  lists.PushUnlessEmpty(Changed(before.skills(), after.skills()));
  lists.PushUnlessEmpty(Changed(before.heroes(), after.heroes()));
  lists.PushUnlessEmpty(Changed(before.units(), after.units()));
  lists.PushUnlessEmpty(Changed(ViewAchievements(before, tables), ViewAchievements(after, tables)));
  lists.PushUnlessEmpty(AdvancedTasks(before, after, tables));
  lists.PushUnlessEmpty(NewMails(before, after));
  // The game files skins by their position, so it needs them all.
  if (!Changed(before.skins(), after.skins()).empty()) lists.Push(after.skins());

  // Only growth is announced. When chat is read and the number falls, nothing is sent.
  if (after.unread_chat_size() > before.unread_chat_size()) {
    sessions.Send<RequestID::MessageCount>(player, ViewUnreadCount(after));
  }
}

}  // namespace server
