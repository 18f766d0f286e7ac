#pragma once
// Hands the frame's touches (mouse and fingers, from any source) to the UI event
// system, the way a touch input module does: began → down, moved → move, ended → up.
// The host pumps it once a frame, after Input::BeginFrame.
namespace app {

class PointerBridge {
 public:
  static void Pump();
};

}  // namespace app
