/*
 * Converts one day of a reward week between JSON and the struct. Reading fills absent fields with
 * defaults and checks the reward type by name, yet keeps it as text, so writing gives back the
 * same name. Both directions use the same eleven keys, so a field added to one must be added to
 * the other or it is lost when a week is stored and reloaded.
 */
#include "game/retention/DailyRewardInfo.h"

#include "game/retention/DailyRewardType.h"

namespace game {

DailyRewardInfo DailyRewardInfo::FromJson(const platform::Json& j) {
  using platform::json::Optional;
  if (!j.is_object()) throw platform::JsonError("a day of the week is not an object");
  DailyRewardInfo d;
  d.id = Optional<int32_t>(j, "id", 0);
  d.day = Optional<int32_t>(j, "day", 0);
  d.rewardType = Optional<std::string>(j, "rewardType", "");
  if (!DailyRewardTypeFromName(d.rewardType))
    throw platform::JsonError("\"" + d.rewardType + "\" is not a daily reward type");
  d.tankName = Optional<std::string>(j, "tankName", "");
  d.tankDiscription = Optional<std::string>(j, "tankDiscription", "");
  d.centerIcon = Optional<int32_t>(j, "centerIcon", 0);
  d.rewardStar = Optional<int32_t>(j, "rewardStar", 0);
  d.shield = Optional<int32_t>(j, "shield", 0);
  d.multiBullet = Optional<int32_t>(j, "multiBullet", 0);
  d.freeze = Optional<int32_t>(j, "freeze", 0);
  // The default is -1 and not 0, because 0 is a valid index into the tank table.
  d.rewardTank = Optional<int32_t>(j, "rewardTank", -1);
  return d;
}

platform::Json DailyRewardInfo::ToJson() const {
  return {{"id", id},
          {"day", day},
          {"rewardType", rewardType},
          {"tankName", tankName},
          {"tankDiscription", tankDiscription},
          {"centerIcon", centerIcon},
          {"rewardStar", rewardStar},
          {"shield", shield},
          {"multiBullet", multiBullet},
          {"freeze", freeze},
          {"rewardTank", rewardTank}};
}

}  // namespace game
