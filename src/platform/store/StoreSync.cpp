#include "platform/store/StoreSync.h"

namespace platform {

// The committed transaction is already in the file.
void StoreSync::AfterWrite() {}

}  // namespace platform
