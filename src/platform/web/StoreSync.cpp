#include "platform/store/StoreSync.h"

#include <emscripten.h>

// The page mounts the data folder on IDBFS before the game starts. One copy runs at a
// time; writes made meanwhile are sent by one more copy after it, so the browser's
// storage always ends with the last write. `Module.veltraxSaves` lets the page (page
// hide) and its tests see and start the copies.
EM_JS(void, veltrax_send_saves, (), {
  var saves = Module.veltraxSaves || (Module.veltraxSaves = {running: false, again: false, sent: 0, failed: 0});
  if (saves.running) {
    saves.again = true;
    return;
  }
  saves.running = true;
  var send = function() {
    FS.syncfs(false, function(error) {
      if (error) {
        saves.failed++;
        err('veltrax: the browser storage refused the saves: ' + error);
      } else {
        saves.sent++;
      }
      if (saves.again) {
        saves.again = false;
        send();
      } else {
        saves.running = false;
      }
    });
  };
  send();
});

extern "C" EMSCRIPTEN_KEEPALIVE void veltrax_save_now() { veltrax_send_saves(); }

namespace platform {

void StoreSync::AfterWrite() { veltrax_send_saves(); }

}  // namespace platform
