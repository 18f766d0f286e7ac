/*
 * Keeps the process-wide current port, which starts at a built-in default and is never null.
 */
#include "game/session/SessionLinks.h"

namespace game {

namespace {
SessionLinks g_default;
SessionLinks* g_current = &g_default;
}  // namespace

SessionLinks& SessionLinks::Get() { return *g_current; }

void SessionLinks::Install(SessionLinks* links) { g_current = links ? links : &g_default; }

}  // namespace game
