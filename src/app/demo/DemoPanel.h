#pragma once
// The showcase panel of the demo: a pulsing title on a header ribbon, a sliding
// badge, a button that counts its clicks (with a toast each), a slider with its value,
// a toggle, a radial gauge that fills and empties, and a scrolling list of levels in a
// vertical layout group inside a scroll view. Built from the screen kit and UI widgets
// on `canvas`; the toast has its own canvas.
namespace ui {
class Canvas;
}

namespace app::demo {

void BuildDemoPanel(ui::Canvas& canvas);

}  // namespace app::demo
