#pragma once
// The HUD of a level in progress over the demo: hearts, level and progress bar, score,
// star and medal counters (counting up as it opens), the settings button, and the
// powerup buttons with their counts and radial timers. Built from the screen kit on
// `canvas`; the progress bar and the timers run on looping tweens.
namespace ui {
class Canvas;
}

namespace app::demo {

void BuildDemoHud(ui::Canvas& canvas);

}  // namespace app::demo
