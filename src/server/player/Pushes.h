// Keeps a game's copy of its player's data true, so that no handler has to remember to.
#pragma once

namespace server {

struct Content;
class PlayerRecord;
class Sessions;

// After a login: the constants, then each list that the login screen waits for, once.
void PushEverything(Sessions& sessions, const Content& content, const PlayerRecord& record);

// After a rejoin: a draft, whose last pick may have gone unanswered, and word of waiting chat.
void PushMissed(Sessions& sessions, const PlayerRecord& record);

// The entries that differ. Chests, the arena run and ranks are left for the game to ask for: its
// screens show the step from the old to the new.
void PushChanges(Sessions& sessions, const Content& content, const PlayerRecord& before,
                 const PlayerRecord& after);

}  // namespace server
