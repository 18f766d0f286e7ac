/*
 * Logs that sharing was skipped and reports false to the callback, if one was given.
 */
#include "game/retention/ShareManager.h"

#include "engine/Log.h"

namespace game {

void ShareManager::ShareAppLink(ShareCallback callback) {
  engine::Log::Info("share: no native plug-in, sharing '{0}' skipped", _subject);
  if (callback) callback(false);
}

}  // namespace game
