#pragma once
// The showcase panel of the demo: a pulsing title on a header ribbon, a sliding
// badge, a button that counts its clicks, a slider with its value, a toggle, a radial
// gauge that fills and empties, and a scrolling list of levels in a vertical layout
// group inside a scroll view. Built from UI widgets on `canvas`.
namespace ui {
class Canvas;
}

namespace app::demo {

void BuildDemoPanel(ui::Canvas& canvas);

}  // namespace app::demo
