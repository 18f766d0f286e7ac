/*
 * Redraws a row of hearts from a slider once a frame, but only when the rounded value or maximum
 * differs from the pair last drawn. Both start at -1, so the first ordinary reading draws.
 */
#include "game/menus/HealthHearts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace game {

namespace {
constexpr float kLostAlpha = 0.25f;
}

int HealthHearts::FullHearts(float health, float maximum, int slots) {
  // Written as negated comparisons so that a NaN also gives 0.
  if (slots <= 0 || !(maximum > 0) || !(health > 0)) return 0;
  // One heart per point here; below, 3 of 20 on 5 hearts gives 0.75, so 1.
  if (maximum <= static_cast<float>(slots)) return std::clamp(static_cast<int>(std::lround(health)), 0, slots);
  // More health than hearts: each heart stands for an equal share, rounded up so any
  // health left shows at least one heart.
  return std::clamp(static_cast<int>(std::ceil(health / maximum * static_cast<float>(slots))), 0, slots);
}

void HealthHearts::LateUpdate() {
  ui::Slider* bar = source.get();
  if (!bar) return;
  const int health = static_cast<int>(std::lround(bar->value()));
  const int maximum = static_cast<int>(std::lround(bar->maxValue()));
  if (health == shownHealth_ && maximum == shownMax_) return;
  shownHealth_ = health;
  shownMax_ = maximum;
  const int slots = static_cast<int>(hearts.size());
  // The inner max keeps the clamp bounds in order when the row is empty.
  const int visible = std::clamp(maximum, 1, std::max(slots, 1));
  const int full = FullHearts(static_cast<float>(health), static_cast<float>(maximum), slots);
  for (int i = 0; i < slots; ++i) {
    ui::Image* heart = hearts[static_cast<size_t>(i)].get();
    if (!heart) continue;
    heart->gameObject().SetActive(i < visible);
    heart->color.a = i < full ? 1.0f : kLostAlpha;
  }
  if (ui::Text* label = overflowLabel.get()) {
    const bool overflow = maximum > slots;
    label->gameObject().SetActive(overflow);
    // The number is all the health left, not the surplus over the row.
    if (overflow) label->text = std::to_string(std::max(health, 0));
  }
}

}  // namespace game
