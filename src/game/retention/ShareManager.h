#pragma once
// Sharing the game through the system's share sheet. The native share plug-in exists
// only on Android; elsewhere the calls are skipped (logged), as the plug-in contract says.
#include <functional>
#include <string>

#include "game/session/Singleton.h"

namespace game {

class ShareManager : public Singleton<ShareManager> {
 public:
  std::string _subject = "Veltrax";
  // Called with whether the share sheet was shown; the settings screen passes nothing.
  using ShareCallback = std::function<void(bool shown)>;

  // The picture, the invitation text and the store address.
  void ShareAppLink(ShareCallback callback);
};

}  // namespace game
