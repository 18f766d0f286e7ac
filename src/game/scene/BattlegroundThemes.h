#pragma once
// The eleven battleground themes (assets/BattlegroundThemes.json): colours of the sky
// gradient, the far silhouettes and the ground strip, the silhouette kind and the HUD
// tint. Their pictures are painted into the atlas and assembled into one background
// template per theme ("Background0" .. "Background10").
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class World;
}

namespace game {

struct BattlegroundTheme {
  int id = 0;
  std::string name;
  std::string silhouette;  // dunes, icebergs, trees, volcanoes, buildings, waves, ...
  engine::Color uiCol, skyTop, skyBottom, farColor, ground, groundTop, accent;
  std::string decoration;  // "lightning", "searchlight" or none
};

class BattlegroundThemes {
 public:
  static constexpr int kCount = 11;
  // World size of a background: wider and taller than the view so the vertical
  // placement between home and play never shows an edge.
  static constexpr float kWidth = 12.0f;
  static constexpr float kSkyHeight = 16.0f;
  static constexpr float kGroundTop = -3.4f;  // world height of the ground's upper edge

  // The table, loaded once; a missing or broken table is reported and a plain set of
  // eleven distinct colours is used.
  static const std::vector<BattlegroundTheme>& All();
  static std::string TemplateName(int id);
  // Registers the theme sprites (once per process) and the eleven templates.
  static void RegisterTemplates(engine::World& world);
};

}  // namespace game
