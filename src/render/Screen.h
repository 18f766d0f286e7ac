#pragma once
// The size of the frame being drawn, in pixels (drawable pixels on high-DPI screens).
// Screen space everywhere in the game (input positions, the UI, Camera conversions)
// is pixels with the origin at the bottom-left corner and y up.
namespace render {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpiScale() { return dpiScale_; }  // drawable pixels per window point
  // Set by the render target each frame; tests set it directly.
  static void Set(int w, int h, float dpiScale = 1.0f) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
    dpiScale_ = dpiScale > 0 ? dpiScale : 1.0f;
  }

 private:
  static inline int width_ = 1080, height_ = 1920;
  static inline float dpiScale_ = 1.0f;
};

}  // namespace render
