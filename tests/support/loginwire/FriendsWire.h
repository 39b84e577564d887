#pragma once
// The friends screen's recommendations for the local game peer: three clubs to invite (the friend list itself, the
// gift balls and the friend matches come with the login chain's answers).

#include "ScriptedGameServer.h"

namespace loginwire {

void ServeFriends(gameserver::ScriptedGameServer& server);

}  // namespace loginwire
