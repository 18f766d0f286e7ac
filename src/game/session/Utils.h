#pragma once
// Small shared helpers: the connectivity test with its toast, random pick, child
// destruction and the compact number text used by every balance and score display.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "render/Sprite.h"

namespace engine {
class GameObject;
}

namespace game {

class Utils {
 public:
  // True when the device reports any network reachability. Otherwise false, with the log
  // line "Error. Check internet connection!" and, when withToast, the toast
  // "please check internet connection!" for 0.5 s.
  static bool CheckInternet(bool withToast);

  // Compact number text: from 1,000,000 up "2.5M" (one optional decimal), from 10,000 up
  // "12.3K", below that the plain number. The decimal is rounded half away from zero.
  static std::string ConvertNumber(int number);

  // The built-in sprite of that name; a name without one gives a plain placeholder
  // (reported once per name), never an empty picture.
  static render::Sprite LoadSpriteFromResource(std::string_view path);

  // Destroys every direct child of the object (deferred to the end of the frame).
  static void DestroyObject(engine::GameObject& parent);

  // The item at a random index from 0 to size - limit - 1; null when that range is
  // empty. A negative limit never reaches past the end.
  template <class T>
  static const T* GetRandomItem(const std::vector<T>& list, int limit) {
    long long span = static_cast<long long>(list.size()) - limit;
    if (span > static_cast<long long>(list.size())) span = static_cast<long long>(list.size());
    if (span <= 0) return nullptr;
    return &list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(span)))];
  }

  // Where toasts go; the toast screen installs itself here. Without one the message is
  // only logged.
  using ToastSink = std::function<void(std::string_view message, float seconds)>;
  static void SetToastSink(ToastSink sink);
  static bool HasToastSink();
  // Shows a short message for `seconds` through the installed sink (else only logs it).
  static void ShowToast(std::string_view message, float seconds);
};

}  // namespace game
