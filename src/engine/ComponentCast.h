#pragma once
// dynamic_cast with a memory: for a given concrete class and target type the answer
// (no, or yes at a fixed offset) never changes, so each pair pays the real cast once
// and later lookups are a vtable load and a small table probe. GetComponent runs in
// every UI walk and contact delivery; the plain cast walks the class graph comparing
// type names each time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {
struct CastSlot {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
  bool match = false;
};
// Open addressing over the type_info address; a full table falls back to the cast.
inline constexpr size_t kCastSlots = 64;
inline size_t CastHash(const std::type_info* t) {
  auto v = reinterpret_cast<std::uintptr_t>(t);
  return static_cast<size_t>((v >> 4) ^ (v >> 10)) & (kCastSlots - 1);
}
}  // namespace detail

template <class T, class From>
T* ComponentCast(From* c) {
  if (!c) return nullptr;
  thread_local std::array<detail::CastSlot, detail::kCastSlots> table{};
  const std::type_info* type = &typeid(*c);
  size_t i = detail::CastHash(type);
  for (size_t probe = 0; probe < detail::kCastSlots; ++probe, i = (i + 1) & (detail::kCastSlots - 1)) {
    detail::CastSlot& slot = table[i];
    if (slot.type == type) {
      if (!slot.match) return nullptr;
      using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
      return reinterpret_cast<T*>(reinterpret_cast<Byte*>(c) + slot.offset);
    }
    if (slot.type) continue;
    T* t = dynamic_cast<T*>(c);
    slot.type = type;
    slot.match = t != nullptr;
    if (t)
      slot.offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
    return t;
  }
  return dynamic_cast<T*>(c);
}

}  // namespace engine
