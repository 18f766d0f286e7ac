#include "platform/json/Json.h"

#include <gtest/gtest.h>

namespace {

namespace json = platform::json;
using platform::Json;
using platform::JsonError;

TEST(JsonTest, ParseErrorsAreJsonErrors) {
  for (const char* bad : {"", "{", "{\"a\":1} trailing", "[1,]", "nul"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(json::Parse(bad), JsonError);
  }
  EXPECT_EQ(json::Parse(" {\"a\":1} ")["a"], 1);
}

// `depth` containers, each of `open` and its closing bracket, around `inner`.
std::string Nested(int depth, const std::string& open, char close, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  return text + inner + std::string(static_cast<size_t>(depth), close);
}

// Hostile text is refused as a whole: nesting past the limit (however deep) and a NUL
// byte, which the reader would otherwise take for the end of the text.
TEST(JsonTest, DeepNestingAndNulBytesAreErrors) {
  using namespace std::string_literals;
  constexpr int kMax = json::kMaxDepth;
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"arrays at the limit", Nested(kMax, "[", ']'), true},
      {"arrays past the limit", Nested(kMax + 1, "[", ']'), false},
      {"objects at the limit", Nested(kMax, "{\"a\":", '}'), true},
      {"objects past the limit", Nested(kMax + 1, "{\"a\":", '}'), false},
      {"mixed past the limit", "{\"a\":" + Nested(kMax, "[", ']') + "}", false},
      {"deep under an ignored member", "{\"level\":3,\"x\":" + Nested(100000, "[", ']') + "}", false},
      {"unclosed and deep", std::string(200000, '['), false},
      {"text after a NUL", "{\"level\":3}\0{\"level\":"s, false},
      {"a NUL inside a string", "{\"name\":\"a\0b\"}"s, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.accepted) {
      EXPECT_NO_THROW(json::Parse(c.text));
    } else {
      EXPECT_THROW(json::Parse(c.text), JsonError);
    }
  }
}

TEST(JsonTest, MembersByExactOrCaseInsensitiveName) {
  Json doc = json::Parse(R"({"OptionName":"task","enableLevel":3})");
  EXPECT_EQ(json::Find(doc, "optionName"), nullptr);
  ASSERT_NE(json::Find(doc, "optionName", json::Case::Insensitive), nullptr);
  EXPECT_EQ(json::Required<std::string>(doc, "OPTIONNAME", json::Case::Insensitive), "task");
  EXPECT_THROW(json::Find(json::Parse("[1]"), "a"), JsonError);
}

TEST(JsonTest, TypedReadsCheckTypeAndRange) {
  Json doc = json::Parse(R"({"i":3,"whole":4.0,"frac":3.5,"big":3000000000,"neg":-2147483648,
                             "s":"7","b":true,"f":0.1,"n":null,"huge":1e300})");
  struct Case {
    const char* member;
    std::optional<int32_t> asInt;
  };
  const Case cases[] = {{"i", 3},           {"whole", 4},         {"frac", std::nullopt}, {"big", std::nullopt},
                        {"neg", INT32_MIN}, {"s", std::nullopt},  {"b", std::nullopt},    {"n", std::nullopt},
                        {"huge", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    EXPECT_EQ(json::As<int32_t>(doc[c.member]), c.asInt);
  }
  EXPECT_EQ(json::As<int64_t>(doc["big"]), 3000000000LL);
  EXPECT_EQ(json::As<float>(doc["f"]), 0.1f);
  EXPECT_EQ(json::As<float>(doc["huge"]), std::nullopt);
  EXPECT_EQ(json::As<bool>(doc["i"]), std::nullopt);
  EXPECT_EQ(json::As<std::string>(doc["s"]), "7");

  EXPECT_THROW(json::Required<int32_t>(doc, "missing"), JsonError);
  EXPECT_THROW(json::Required<int32_t>(doc, "s"), JsonError);
  EXPECT_EQ(json::Optional<int32_t>(doc, "missing", 9), 9);
  EXPECT_EQ(json::Optional<int32_t>(doc, "n", 9), 9);
  EXPECT_THROW(json::Optional<int32_t>(doc, "s", 9), JsonError);
}

TEST(JsonTest, ReadListOfRecords) {
  struct Btn {
    std::string name;
    int32_t level;
  };
  auto read = [](const Json& r) { return Btn{json::Required<std::string>(r, "optionName"), json::Required<int32_t>(r, "enableLevel")}; };
  auto list = json::ReadList(json::Parse(R"([{"optionName":"task","enableLevel":2},{"optionName":"tanks","enableLevel":0}])"), read);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, "tanks");
  EXPECT_EQ(list[0].level, 2);
  EXPECT_THROW(json::ReadList(json::Parse("{}"), read), JsonError);
  EXPECT_THROW(json::ReadList(json::Parse(R"([{"optionName":1}])"), read), JsonError);
}

TEST(JsonTest, WritingKeepsMemberOrderAndLineBreaks) {
  Json doc = Json::object();
  doc["z"] = 1;
  doc["a"] = "x\ny";
  EXPECT_EQ(json::WriteCompact(doc), "{\"z\":1,\"a\":\"x\\ny\"}");
  EXPECT_EQ(json::WriteIndented(doc, 2, "\r\n"), "{\r\n  \"z\": 1,\r\n  \"a\": \"x\\ny\"\r\n}");
  EXPECT_EQ(json::WriteIndented(doc, 2, "\n"), "{\n  \"z\": 1,\n  \"a\": \"x\\ny\"\n}");
  // Text that is not UTF-8 cannot abort a save.
  Json bad = Json::object();
  bad["s"] = std::string("\xff");
  EXPECT_NO_THROW(json::WriteCompact(bad));
}

}  // namespace
