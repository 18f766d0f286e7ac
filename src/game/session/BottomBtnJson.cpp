#include "game/session/BottomBtnJson.h"

#include "platform/json/Json.h"

namespace game {

std::vector<BottomBtnJson> BottomBtnJson::ListFromJson(std::string_view text) {
  const platform::Json doc = platform::json::Parse(text);
  // The list is stored bare or wrapped in a one-member object ({"items": [...]}), the
  // shape record serialisers need for a top-level list.
  const platform::Json* list = &doc;
  if (doc.is_object() && doc.size() == 1) list = &doc.begin().value();
  return platform::json::ReadList(*list, [](const platform::Json& item) {
    if (!item.is_object()) throw platform::JsonError("bottom button entry is not an object");
    BottomBtnJson b;
    b.optionName = platform::json::Optional<std::string>(item, "optionName", "");
    b.enableLevel = platform::json::Optional<int32_t>(item, "enableLevel", 0);
    return b;
  });
}

std::vector<BottomBtnJson> BottomBtnJson::Defaults() {
  return {{"task", 0}, {"tanks", 0}, {"themes", 0}};
}

}  // namespace game
