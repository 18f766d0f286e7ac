/*
 * Shows one upgrade in the popup and passes purchases to the row that filled it, so the popup
 * itself holds no buying rules. The row pushes its price and type in; the popup keeps them and
 * draws name, text and icon either at once or when it is next enabled. After a purchase the row is
 * asked to push its data again, timed to the peak of a glow.
 */
#include "game/progression/UpgradeInfo.h"

#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "game/menus/MenuController.h"
#include "game/progression/UpgradeScript.h"
#include "render/SpriteAtlas.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UITweens.h"

namespace game {

// The arrays do not follow the enumeration's own order, so casting the type would pick wrong
// texts: HEALTH has the value 1 but index 2, while BULLETDAMAGE has the value 5 but index 1.
int UpgradeInfo::Index(UpgradeType type) {
  switch (type) {
    case UpgradeType::BULLET: return 0;
    case UpgradeType::BULLETDAMAGE: return 1;
    case UpgradeType::HEALTH: return 2;
    case UpgradeType::FREEZETIME: return 3;
    case UpgradeType::BULLETTIME: return 4;
    case UpgradeType::SHIELDTIME: return 5;
  }
  return -1;
}

void UpgradeInfo::SetInfo(const std::string& cost, UpgradeType type, const std::string& /*lvl*/,
                          UpgradeScript* upgradeScript) {
  _upgradeType = type;
  _upgradeScript = upgradeScript;
  if (ui::Text* t = _cost.get()) t->text = cost;
  // An inactive popup only stores the type here; OnEnable draws the content later.
  if (gameObject().activeInHierarchy()) ShowContent();
}

void UpgradeInfo::OnEnable() {
  // Back() leaves the button off, so each opening has to switch it on again.
  if (ui::Button* b = _backBtn.get()) b->interactable = true;
  ShowContent();
}

void UpgradeInfo::ShowContent() {
  const int i = Index(_upgradeType);
  if (i < 0) return;
  const auto at = static_cast<size_t>(i);
  if (ui::Text* t = _name.get()) t->text = _names[at];
  if (ui::Text* t = _description.get()) t->text = _descriptions[at];
  if (ui::Image* img = _icon.get()) img->sprite = render::SpriteAtlas::Default().Find(_icons[at]);
}

void UpgradeInfo::Back() {
  ui::Button* b = _backBtn.get();
  if (b && !b->interactable) return;
  if (b) b->interactable = false;
  MenuController::CloseTop();
}

void UpgradeInfo::MadeUpgrade() {
  UpgradeScript* row = _upgradeScript.get();
  if (!row) return;
  row->CallApplyUpgrade();
  ui::Image* glow = _upgradeGlow.get();
  if (!glow) {
    // With no glow to wait for, the new price is pulled from the row immediately.
    row->SetUpgradeInfo();
    return;
  }
  // A quick second purchase restarts the glow from transparent; a fade left running would fight
  // over the same alpha.
  _glow.Kill();
  engine::Tweens().Kill(glow);
  glow->color.a = 0;
  engine::Ref<UpgradeInfo> self(this);
  // On real time: over a paused run the price shown must still catch up.
  _glow = ui::UITweens::DOFade(*glow, 1, 0.4f).SetEase(engine::Ease::InCubic).SetUpdate(true).OnComplete([self] {
    if (!self) return;
    if (UpgradeScript* r = self->_upgradeScript.get()) r->SetUpgradeInfo();
    if (ui::Image* g = self->_upgradeGlow.get())
      self->_glow = ui::UITweens::DOFade(*g, 0, 0.2f).SetEase(engine::Ease::InCubic).SetUpdate(true);
  });
}

void UpgradeInfo::OnDisable() {
  _glow.Kill();
  if (ui::Image* g = _upgradeGlow.get()) engine::Tweens().Kill(g);
}

}  // namespace game
