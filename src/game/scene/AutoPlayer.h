#pragma once
// `--bot`: an automatic player for watching and measuring runs. It plays through the
// real input path: a finger (platform Input injection) held in the HUD's touch area,
// its x chosen each frame so that the tank keeps clear of rocks about to land on it
// and otherwise sits where its bullets will meet the rock it is working on. Between
// runs it presses the button of each screen through the UI event system. Everything
// it does follows from the game's state, so a run is deterministic for a seed with
// fixed frame times.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/menus/MenuType.h"
#include "game/progression/UpgradeType.h"

namespace engine {
class GameObject;
}

namespace game {

class HumanProfile;
class UpgradeScript;

class AutoPlayer : public engine::Behaviour {
 public:
  // The bot's finger number for the input layer (any id a real device will not use).
  static constexpr int64_t kFinger = 7001;
  // The finger rests this share of the screen's height above the bottom, inside the
  // touch area below the play field.
  static constexpr float kTouchHeight = 0.1f;
  // Seconds of real time between two presses of a screen's button.
  static constexpr float kPressInterval = 0.5f;
  // How far ahead rocks are followed, and in what steps.
  static constexpr float kHorizon = 1.4f;
  static constexpr float kStep = 0.05f;
  // Candidate tank positions tried across the play area each frame.
  static constexpr int kCandidates = 49;
  static constexpr int kSteps = static_cast<int>(kHorizon / kStep) + 1;

  // Something falling in the play area, as the bot sees it.
  struct Rock {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float radius = 0.4f;
    float gravity = 0;    // downward acceleration; 0 while it slides in
    float damping = 0;    // linear damping of its body
    float jumpForce = 0;  // upward speed after a ground contact; 0: it does not bounce
    float wallKick = 0;   // speed the side walls' push-back gives it, toward the centre
    int health = 1;
    bool shootable = true;  // a rock; false for a bomb, which is only dodged
  };

  // The play area and the tank, in world units.
  struct Field {
    float tankX = 0;
    float halfWidth = 2.8f;       // the walls
    float groundY = -3.4f;        // the ground's upper edge
    float tankTop = -2.7f;        // the top of the tank's body
    float tankHalfWidth = 0.5f;
    float muzzleY = -2.3f;        // where bullets leave the barrel
    float bulletSpeed = 14.0f;
    float followRate = 10.0f;     // the tank closes this share of the gap per second
    float damagePerSecond = 3.0f; // what the gun deals to a rock it keeps hitting
  };

  // Where a thing will be at each kStep from now: its fall under gravity and damping,
  // its bounces on the ground and the walls. A ground bounce sends a rock sideways at a
  // random speed; the path follows the mean and `spread` says how far either side of
  // it the rock may be. `landing` lists the steps soon enough to run from at which the
  // thing is low enough to hit the tank (its landing window), found once a frame so
  // that weighing a position costs only the things about to land.
  struct Path {
    std::array<engine::Vec2, kSteps> at{};
    std::array<float, kSteps> spread{};
    std::array<uint8_t, kSteps> landing{};
    size_t landingCount = 0;
  };
  static void Trajectories(const std::vector<Rock>& rocks, const Field& field, std::vector<Path>& out);
  // The rock to work on: the one the tank can reach safely and finish soonest; the
  // rock already being worked on (`previous`, or -1) keeps its place unless another is
  // clearly cheaper. -1 when there is no rock to shoot.
  static int ChooseTarget(const std::vector<Rock>& rocks, const std::vector<Path>& paths, const Field& field,
                          int previous);
  // The world x to drive to: away from everything that would land on the tank within
  // the horizon, and otherwise under the point where a bullet fired now meets rock
  // `target` (or, with no target, under `aimX`).
  static float ChooseTargetX(const std::vector<Rock>& rocks, const std::vector<Path>& paths, const Field& field,
                             int target, float aimX);

  AutoPlayer();
  ~AutoPlayer() override;
  // Plays as a casual player (`--bot human`) instead of the expert; `seed` starts the
  // human's own draws.
  void PlayAsHuman(uint32_t seed);

  void Update() override;
  void OnDisable() override;

  // Between levels the bot spends its stars as a player does, cheapest upgrade first,
  // while they last: an unupgraded gun cannot keep up with the rocks past level 20. The
  // store switch kBuySwitch set to anything but 1 (`--set BotBuysUpgrades=0`) keeps the
  // expert from buying; the casual player always buys.
  static constexpr const char* kBuySwitch = "BotBuysUpgrades";
  // The cheapest upgrade the stars pay for; ties go to damage, fire rate, health,
  // shield, freeze, then power missiles. None when nothing is affordable.
  static std::optional<UpgradeType> CheapestUpgrade(int32_t stars);
  // The cheapest of `order` that `stars` pay for; ties go to the earlier one.
  static std::optional<UpgradeType> CheapestOf(std::span<const UpgradeType> order, int32_t stars);
  // The position of the cheapest theme not yet owned that `stars` buy and that play can
  // draw (an id of the background table), or -1.
  static int CheapestTheme(int32_t stars);

 private:
  void Play();
  void BuyUpgrades();
  void PressScreenButton();
  std::string_view ReviveButton(MenuType current);
  void Press(float worldX);
  void Lift();
  void CollectBombs();
  // A line of the session journal about what the bot did (type "bot").
  void Note(std::string_view action, int32_t extraPrice = -1, std::string_view upgrade = {}) const;

  std::unique_ptr<HumanProfile> _human;
  bool _playing = false;
  // The human's free revives in the attempt at the stage kept here, and its choice on
  // the revive screen now open (empty while none is).
  int _revivesTaken = 0;
  int _attemptLevel = -1;
  bool _attemptBoss = false;
  std::string_view _reviveChoice;

  bool _down = false;
  engine::Vec2 _finger{};
  float _sincePress = 0;
  // An upgrade row of the bot's own, without a face, that buys as a row on a screen does.
  engine::Ref<UpgradeScript> _shopper;
  std::vector<Rock> _rocks;
  std::vector<Path> _paths;
  std::vector<const void*> _rockIds;  // identity of each entry of _rocks, to keep a target
  const void* _targetId = nullptr;
  std::vector<engine::GameObject*> _found;
  engine::Vec2 _bossLast{};
  bool _bossSeen = false;
};

}  // namespace game
