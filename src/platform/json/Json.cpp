#include "platform/json/Json.h"

#include <cmath>
#include <limits>

namespace platform::json {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

namespace {

template <class I>
std::optional<I> AsInteger(const Json& v) {
  using L = std::numeric_limits<I>;
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(L::max())) return std::nullopt;
    return static_cast<I>(u);
  }
  if (v.is_number_integer()) {
    const auto i = v.get<int64_t>();
    if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) return std::nullopt;
    return static_cast<I>(i);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Whole numbers only, and strictly inside the range so the cast is defined.
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    if (d < static_cast<double>(L::min()) || d >= -static_cast<double>(L::min())) return std::nullopt;
    return static_cast<I>(d);
  }
  return std::nullopt;
}

}  // namespace

Json Parse(std::string_view text) {
  // The reader stops at a NUL byte as if the text ended there; a NUL is never valid
  // JSON, so the text after it must not be dropped silently.
  if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a NUL byte");
  // The depth of the container being opened, counted from 0 for the outermost.
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxDepth)
      throw JsonError("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), limitDepth);
  } catch (const Json::exception& e) {
    throw JsonError(e.what());
  }
}

const Json* Find(const Json& object, std::string_view name, Case c) {
  if (!object.is_object()) throw JsonError("expected an object for member \"" + std::string(name) + "\"");
  if (c == Case::Exact) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
  }
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameIgnoringCase(it.key(), name)) return &it.value();
  return nullptr;
}

template <>
std::optional<int32_t> As<int32_t>(const Json& v) {
  return AsInteger<int32_t>(v);
}

template <>
std::optional<int64_t> As<int64_t>(const Json& v) {
  return AsInteger<int64_t>(v);
}

template <>
std::optional<double> As<double>(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

template <>
std::optional<float> As<float>(const Json& v) {
  auto d = As<double>(v);
  if (!d || std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*d);
}

template <>
std::optional<bool> As<bool>(const Json& v) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

template <>
std::optional<std::string> As<std::string>(const Json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get<std::string>();
}

// Invalid UTF-8 in a string is written as U+FFFD rather than failing the whole write.
std::string WriteCompact(const Json& doc) { return doc.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string WriteIndented(const Json& doc, int indent, std::string_view newline) {
  std::string text = doc.dump(indent, ' ', false, Json::error_handler_t::replace);
  if (newline == "\n") return text;
  // Inside strings a line break is always escaped, so every raw '\n' is a layout break.
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char ch : text) {
    if (ch == '\n')
      out += newline;
    else
      out += ch;
  }
  return out;
}

}  // namespace platform::json
