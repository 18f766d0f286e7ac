#pragma once
// Names of enumerations declared from one list macro, so members and names cannot drift
// apart. A list macro LIST(X) calls X(member, value) once per member; the values run 0,
// 1, 2, ... in list order (checked where the names are made), so a member's name is
// found by its value.
//
//   #define FRUITS(X) X(Apple, 0) X(Pear, 1)
//   enum class Fruit : int32_t { FRUITS(VELTRAX_ENUM_MEMBER) };
//   VELTRAX_ENUM_NAMES(Fruit, FRUITS)  // kFruitNames: "Apple", "Pear"
#include <cstddef>
#include <optional>
#include <string_view>

#define VELTRAX_ENUM_MEMBER(member, value) member = value,
#define VELTRAX_ENUM_NAME(member, value) std::string_view{#member},
#define VELTRAX_ENUM_VALUE(member, value) value,
#define VELTRAX_ENUM_NAMES(Enum, LIST)                                            \
  inline constexpr std::string_view k##Enum##Names[] = {LIST(VELTRAX_ENUM_NAME)}; \
  static_assert(::engine::RunsFromZero({LIST(VELTRAX_ENUM_VALUE)}), #Enum " values must run 0, 1, 2, ... in list order");

namespace engine {

template <std::size_t N>
constexpr bool RunsFromZero(const int (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] != static_cast<int>(i)) return false;
  return true;
}

// The member's name, or `outside` for a value outside the list.
template <class E, std::size_t N>
constexpr std::string_view EnumName(E e, const std::string_view (&names)[N], std::string_view outside = {}) {
  const auto i = static_cast<long long>(e);
  return i >= 0 && i < static_cast<long long>(N) ? names[static_cast<std::size_t>(i)] : outside;
}

// The member of exactly this name (case counts); nullopt for any other text.
template <class E, std::size_t N>
constexpr std::optional<E> EnumFromName(std::string_view name, const std::string_view (&names)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

}  // namespace engine
