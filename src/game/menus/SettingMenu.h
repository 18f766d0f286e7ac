#pragma once
// The settings screen, registered twice: from home (MenuType::Setting) and as the
// in-game pause screen (MenuType::Home). Music, sound and vibration switches, the side
// of the powerup buttons, the privacy policy, sharing, restart and leaving the run;
// every button is optional and a screen binds the ones it has.
#include "engine/Object.h"
#include "game/menus/Menu.h"
#include "render/Sprite.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace game {

class SettingMenu : public Menu {
 public:
  engine::Ref<ui::Button> _backBtn, _musicBtn, _soundBtn, _homeBtn, _policyBtn, _restartBtn, _vibrateBtn, _share,
      _bg, _powerupPos_1, _powerupPos_2;
  // The off (…1) and on (…2) faces of each switch.
  engine::Ref<ui::Image> _musicImage1, _musicImage2, _soundImage1, _soundImage2, _vibrateImage1, _vibrateImage2;
  // The switches' backgrounds when on and off.
  render::Sprite _onnImage{}, _offImage{};
  engine::Ref<ui::Text> _powerupPosText;
  bool _musicState = false, _soundState = false, _vibrateState = false;

  void Awake() override;
  void OnEnable() override;

  // The Back button: resume (PauseAction and SettingOpenAction false, time scale 1), the
  // pause screen also puts the powerup buttons on their side, then the screen closes.
  void BackBtnPressed();
  // The back key on the pause screen: time resumes only if it was stopped; the rest is
  // the Back button's.
  void BackKey();
  void MusicBtnPressed();
  void SoundBtnPressed();
  void VibrateBtnPressed();
  void PowerupSideLeft();
  void PowerupSideRight();
  void LeaveRun();
  void Restart();
  void OpenPrivacyPolicy();
  void Share();

 private:
  // From the stored settings; animated after a press, at once when the screen opens.
  void DrawSwitches(bool animate);
  void DrawSide();
  void Leave();
};

}  // namespace game
