#include "engine/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> work) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
  // Swap under the lock, run outside it, so work may post more work.
  static thread_local std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return;
    batch.swap(g_queue);
  }
  for (auto& w : batch) w();
  batch.clear();
}

size_t MainThreadDispatcher::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

}  // namespace engine
