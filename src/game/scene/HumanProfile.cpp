/*
 * Simulates a casual player's hand. Hand advances a clock, takes a new look when one is due and
 * moves the finger at limited speed towards the aim. Look blurs the rocks, lets AutoPlayer choose
 * a target and an x from that picture, and stores a plan that becomes the aim only at the
 * following look, which makes the reaction delay. All draws share one generator, so changing their
 * order changes what a seed replays.
 */
#include "game/scene/HumanProfile.h"

#include <algorithm>
#include <cmath>


namespace game {

HumanProfile::HumanProfile(uint32_t seed) : _rng(seed) {
  // Exponential wait with a mean of kLiftEvery: a draw of 0.5 gives 0.693 * 20, about 13.9 s.
  _nextLift = -std::log(1.0f - Uniform()) * kLiftEvery;
}

// Drawn by hand from the generator's bits: the standard library's distributions may
// differ between library versions, and a seed must replay the same player.
float HumanProfile::Uniform() { return static_cast<float>(_rng() >> 8) * (1.0f / 16777216.0f); }

float HumanProfile::Normal() {
  const float u = 1.0f - Uniform();  // (0, 1]: the logarithm stays finite
  const float v = Uniform();
  // Box-Muller transform; the sine twin is dropped, so each call costs two draws.
  return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

std::vector<AutoPlayer::Rock> HumanProfile::AsSeen(const std::vector<AutoPlayer::Rock>& rocks,
                                                   const std::vector<engine::Vec2>& blur) {
  std::vector<AutoPlayer::Rock> seen = rocks;
  for (size_t i = 0; i < seen.size(); ++i) {
    AutoPlayer::Rock& r = seen[i];
    if (i < blur.size()) r.position = r.position + blur[i];
    r.gravity = 0;
    r.damping = 0;
    r.jumpForce = 0;
    r.wallKick = 0;
  }
  return seen;
}

void HumanProfile::Look(const std::vector<AutoPlayer::Rock>& rocks, const std::vector<const void*>& ids,
                        const AutoPlayer::Field& field, std::optional<float> bossX) {
  _blur.resize(rocks.size());
  for (engine::Vec2& b : _blur) b = {Normal() * kSightNoise, Normal() * kSightNoise};
  const std::vector<AutoPlayer::Rock> seen = AsSeen(rocks, _blur);
  AutoPlayer::Trajectories(seen, field, _paths);
  int previous = -1;
  for (size_t i = 0; i < ids.size() && i < seen.size(); ++i)
    if (ids[i] == _target) previous = static_cast<int>(i);
  const int target = AutoPlayer::ChooseTarget(seen, _paths, field, previous);
  // Indices may shift between looks, so the rock is remembered by its id, which is only compared
  // and never dereferenced.
  _target = target >= 0 && static_cast<size_t>(target) < ids.size() ? ids[static_cast<size_t>(target)] : nullptr;
  // The boss is followed where it is, not where it will be.
  const float x = AutoPlayer::ChooseTargetX(seen, _paths, field, target, bossX.value_or(field.tankX));
  _planned = x + Normal() * kAimNoise;
}

std::optional<float> HumanProfile::Hand(float dt, const std::vector<AutoPlayer::Rock>& rocks,
                                        const std::vector<const void*>& ids, const AutoPlayer::Field& field,
                                        std::optional<float> bossX) {
  _clock += std::max(dt, 0.0f);
  if (!_finger) {
    _finger = field.tankX;
    _aim = field.tankX;
  }
  // With looks at 0 s and 0.25 s, the plan made at 0 s steers from 0.25 s on; until then the aim
  // is the tank's starting x.
  if (_clock >= _nextLook) {
    // What the last look decided reaches the hand now, and the eyes look again.
    if (_hasPlan) _aim = _planned;
    Look(rocks, ids, field, bossX);
    _hasPlan = true;
    // A normal draw of -3 gives 0.10 s, which the clamp raises to 0.15 s.
    _nextLook = _clock + std::clamp(kReactionMean + Normal() * kReactionSpread, kReactionMin, kReactionMax);
  }
  if (_liftEnds >= 0) {
    // Looks go on during a lift while the finger keeps its last x, so it comes back down there.
    if (_clock < _liftEnds) return std::nullopt;
    _liftEnds = -1;
    _nextLift = _clock - std::log(1.0f - Uniform()) * kLiftEvery;
  } else if (_clock >= _nextLift) {
    _liftEnds = _clock + kLiftShortest + (kLiftLongest - kLiftShortest) * Uniform();
    return std::nullopt;
  }
  const float step = kFingerSpeed * std::max(dt, 0.0f);
  // At 60 frames a second the finger moves at most 0.15 units a frame.
  const float x = *_finger + std::clamp(_aim - *_finger, -step, step);
  _finger = std::clamp(x, -field.halfWidth, field.halfWidth);
  return _finger;
}

std::optional<UpgradeType> HumanProfile::CasualUpgrade(int32_t stars) {
  static constexpr UpgradeType kUseful[] = {UpgradeType::BULLETDAMAGE, UpgradeType::BULLET, UpgradeType::HEALTH};
  return AutoPlayer::CheapestOf(kUseful, stars);
}

std::string_view HumanProfile::ReviveChoice(bool newDesign, bool reviveDone, int revivesTaken) {
  const bool revive = revivesTaken < kRevivesPerAttempt;
  if (!newDesign) return revive ? "ReviveAdButton" : "NoThanksButton";
  if (reviveDone) return "TapToContinueButton";
  return revive ? "ReviveVideoButton" : "GiveUpButton";
}

}  // namespace game
