/*
 * Awake fills the text once, so a later change of testMode does not alter a line already shown.
 */
#include "game/menus/VersionText.h"

#include "game/ads/AdsManager.h"
#include "ui/Text.h"

namespace game {

std::string VersionText::Line() {
  return std::string(AdsManager::testMode ? "Version_test_" : "Version_live_") + VELTRAX_VERSION;
}

void VersionText::Awake() {
  if (ui::Text* text = _versionText.get()) text->text = Line();
}

}  // namespace game
