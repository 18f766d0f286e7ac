#pragma once
// Worker threads (HTTP, downloads) hand results back to the frame loop through Post;
// the World drains the queue once per frame on the main thread.
#include <functional>

namespace engine {

class MainThreadDispatcher {
 public:
  static void Post(std::function<void()> work);  // any thread
  static void Drain();                           // main thread
  static size_t Pending();
};

}  // namespace engine
