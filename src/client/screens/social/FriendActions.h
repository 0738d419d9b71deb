// What the buttons of a friend's row do. Each refuses with a toast what cannot succeed.
#pragma once

#include <string>

#include "rules/enums/SocialEnums.h"

namespace client::friends {

void Apply(const std::string& fid);
void Agree(const std::string& fid);
// Ends a friendship, or refuses an application.
void Delete(qz::FriendType list, const std::string& fid);
void Duel(const std::string& fid);

}  // namespace client::friends
