#pragma once
// Makes a store write last. On the desktop the write is on disk when the transaction
// commits; in a browser the data folder is a copy in memory, sent after each write to
// the browser's own storage, where a reload finds it.
namespace platform {

class StoreSync {
 public:
  static void AfterWrite();
};

}  // namespace platform
