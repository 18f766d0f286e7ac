// Crash-test helper: plays "frames" forever on the store in argv[1]. Every frame writes
// the frame counter and several keys derived from it, then flushes; the parent kills
// this process at random moments and checks what the store kept. After the first
// flush it prints "ready" so the parent knows the store is open and locked.
#include <cstdio>
#include <string>

#include "platform/store/PrefStore.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  auto store = platform::PrefStore::Open(argv[1]);
  int32_t frame = store->GetInt("counter", 0);
  for (bool announced = false;; announced = true) {
    ++frame;
    store->SetInt("counter", frame);
    for (int k = 0; k < 6; ++k) store->SetInt("int" + std::to_string(k), frame * 10 + k);
    store->SetFloat("float", static_cast<float>(frame) * 0.5f);
    store->SetString("text", "frame " + std::to_string(frame) + std::string(static_cast<size_t>(frame % 97), '.'));
    if (!store->Flush()) return 3;
    if (!announced) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
