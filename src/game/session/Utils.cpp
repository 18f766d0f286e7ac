/*
 * Helpers shared across the game: a reachability test, compact number text, sprite lookup with a
 * placeholder, child destruction and toasts. Toasts go through one process-wide sink, which
 * SetToastSink replaces and ShowToast calls; CheckInternet reports through the same path. A toast
 * is logged whether or not a sink is installed.
 */
#include "game/session/Utils.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/device/Device.h"
#include "platform/journal/Journal.h"
#include "render/BasicSprites.h"
#include "render/SpriteAtlas.h"

namespace game {

namespace {
Utils::ToastSink& Sink() {
  // Function-local, so the sink is built on first use and does not depend on the order of static
  // initialisers.
  static Utils::ToastSink sink;
  return sink;
}

// value / unit rounded to tenths, half away from zero, as exact integer arithmetic so
// 12,350 reads 12.4K on every platform (floating formats disagree on such ties).
// Only called for positive values.
std::string Tenths(int64_t value, int64_t unit, int minIntegerDigits, const char* suffix) {
  // For 2,450,000 with unit 1,000,000 the step is 100,000 and tenths is (2,450,000 + 50,000) /
  // 100,000 = 25, giving 2.5M.
  const int64_t step = unit / 10;
  const int64_t tenths = (value + step / 2) / step;
  std::string out = std::to_string(tenths / 10);
  while (static_cast<int>(out.size()) < minIntegerDigits) out.insert(out.begin(), '0');
  // A zero tenth is dropped, so 2,000,000 reads 2M.
  if (tenths % 10 != 0) out += "." + std::to_string(tenths % 10);
  return out + suffix;
}
}  // namespace

bool Utils::CheckInternet(bool withToast) {
  if (platform::Device::internetReachability() != platform::NetworkReachability::NotReachable) return true;
  if (withToast) ShowToast("please check internet connection!", 0.5f);
  engine::Log::Info("Error. Check internet connection!");
  return false;
}

std::string Utils::ConvertNumber(int number) {
  if (number >= 1000000) return Tenths(number, 1000000, 1, "M");
  if (number >= 10000) return Tenths(number, 1000, 2, "K");
  // Zero and negative numbers end here, which keeps Tenths to positive values.
  return std::to_string(number);
}

render::Sprite Utils::LoadSpriteFromResource(std::string_view path) {
  const render::SpriteAtlas& atlas = render::SpriteAtlas::Default();
  const render::Sprite found = atlas.Find(path);
  if (found.valid()) return found;
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(path)).second) engine::Log::Warning("sprite \"{0}\" missing; a placeholder is shown", path);
  return atlas.Find(render::sprites::kPanelFlat);
}

void Utils::DestroyObject(engine::GameObject& parent) {
  // Walking the live child list relies on Destroy being deferred; immediate removal would change
  // the list under the loop.
  for (const auto& child : parent.children()) parent.world().Destroy(child.get());
}

void Utils::SetToastSink(ToastSink sink) { Sink() = std::move(sink); }
bool Utils::HasToastSink() { return static_cast<bool>(Sink()); }

void Utils::ShowToast(std::string_view message, float seconds) {
  engine::Log::Info("toast: {0}", message);
  if (platform::Journal::enabled()) platform::Journal::Write("toast", {{"text", std::string(message)}});
  if (Sink()) Sink()(message, seconds);
}

}  // namespace game
