/*
 * Wires the settings buttons to their handlers and draws the switches and the side label from the
 * stored values. A toggle press changes the setting first and redraws afterwards, so the screen
 * follows the store and not a state of its own. Both ways back end in Leave and differ only in how
 * they treat pause and time scale.
 */
#include "game/menus/SettingMenu.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/analytics/FirebaseEventHandler.h"
#include "game/audio/SoundController.h"
#include "game/menus/CustomToggle.h"
#include "game/menus/GameMenu.h"
#include "game/menus/MenuController.h"
#include "game/retention/ShareManager.h"
#include "game/session/EventHandler.h"
#include "game/session/GameData.h"
#include "game/session/RcPrefData.h"
#include "platform/device/Device.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

// One switch: the face for its state, its background, and its sliding knob.
void DrawSwitch(bool on, ui::Image* offFace, ui::Image* onFace, render::Sprite onSprite, render::Sprite offSprite,
                bool animate) {
  // The off face is set even when there is no on face. The background and knob are reached through
  // the on face's parent, so without that face they stay as they are.
  if (offFace) offFace->gameObject().SetActive(!on);
  if (!onFace) return;
  onFace->gameObject().SetActive(on);
  engine::GameObject* track = onFace->gameObject().parent();
  if (!track) return;
  if (auto* back = track->GetComponent<ui::Image>()) back->sprite = on ? onSprite : offSprite;
  if (auto* look = track->GetComponent<CustomToggle>()) look->Show(on, animate);
}

// Any value other than Left reads as "Right".
const char* SideName(PowerupsPos side) { return side == PowerupsPos::Left ? "Left" : "Right"; }

GameMenu* Hud() {
  MenuController* mc = MenuController::Instance();
  return mc ? mc->GetMenuAs<GameMenu>(MenuType::Gameplay) : nullptr;
}

}  // namespace

void SettingMenu::Awake() {
  Menu::Awake();
  // Pairs each button with its handler. The back button and the background share one, so a press
  // on either closes the screen.
  const std::pair<engine::Ref<ui::Button>*, void (SettingMenu::*)()> bindings[] = {
      {&_backBtn, &SettingMenu::BackBtnPressed},     {&_bg, &SettingMenu::BackBtnPressed},
      {&_musicBtn, &SettingMenu::MusicBtnPressed},   {&_soundBtn, &SettingMenu::SoundBtnPressed},
      {&_vibrateBtn, &SettingMenu::VibrateBtnPressed}, {&_homeBtn, &SettingMenu::LeaveRun},
      {&_policyBtn, &SettingMenu::OpenPrivacyPolicy}, {&_restartBtn, &SettingMenu::Restart},
      {&_share, &SettingMenu::Share},                {&_powerupPos_1, &SettingMenu::PowerupSideLeft},
      {&_powerupPos_2, &SettingMenu::PowerupSideRight}};
  engine::Ref<SettingMenu> self(this);
  // Buttons the screen does not have are skipped. The lambda copies the member pointer, because it
  // runs long after this local table is gone.
  for (const auto& [button, handler] : bindings)
    if (ui::Button* b = button->get())
      OnButtonPressed(b, [self, handler = handler] {
        if (SettingMenu* menu = self.get()) (menu->*handler)();
      });
}

void SettingMenu::OnEnable() {
  DrawSwitches(false);
  DrawSide();
  FirebaseEventHandler::LogEvent("setting_menu", AnalyticParameter::coin_count, GameData::Stars());
}

// Reads all three settings again on every call, so a press on one switch also brings the other two
// up to date.
void SettingMenu::DrawSwitches(bool animate) {
  _musicState = GameData::Music();
  _soundState = GameData::Sound();
  _vibrateState = GameData::Vibarte();
  DrawSwitch(_musicState, _musicImage1.get(), _musicImage2.get(), _onnImage, _offImage, animate);
  DrawSwitch(_soundState, _soundImage1.get(), _soundImage2.get(), _onnImage, _offImage, animate);
  DrawSwitch(_vibrateState, _vibrateImage1.get(), _vibrateImage2.get(), _onnImage, _offImage, animate);
}

void SettingMenu::DrawSide() {
  if (ui::Text* text = _powerupPosText.get()) text->text = SideName(StoredPowerupSide());
}

void SettingMenu::MusicBtnPressed() {
  SoundController::ToggleMusic();
  DrawSwitches(true);
}

void SettingMenu::SoundBtnPressed() {
  SoundController::ToggleSound();
  DrawSwitches(true);
}

void SettingMenu::VibrateBtnPressed() {
  SoundController::ToggleVibrate();
  DrawSwitches(true);
}

// Moves the stored side up only from 0 or below: 0 becomes 1, and a stored 1 stays, so repeated
// presses change nothing more.
void SettingMenu::PowerupSideLeft() {
  const auto side = static_cast<int32_t>(StoredPowerupSide());
  if (side <= 0) GameData::SetPowerupLocationInGame(side + 1);
  DrawSide();
}

// The opposite step: 1 becomes 0 and 0 stays. Starting from 0 or 1, the two handlers never leave
// that range.
void SettingMenu::PowerupSideRight() {
  const auto side = static_cast<int32_t>(StoredPowerupSide());
  if (side > 0) GameData::SetPowerupLocationInGame(side - 1);
  DrawSide();
}

// Sets time to 1 whatever it was, where BackKey leaves a scale such as 0.5 untouched.
void SettingMenu::BackBtnPressed() {
  EventHandler::InvokePauseAction(false);
  engine::Time::SetTimeScale(1);
  Leave();
}

// Only a scale of exactly 0 counts as stopped. Otherwise neither the time scale nor the pause
// action is touched.
void SettingMenu::BackKey() {
  if (engine::Time::timeScale() == 0) {
    engine::Time::SetTimeScale(1);
    EventHandler::InvokePauseAction(false);
  }
  Leave();
}

// Pause and time scale are left to the callers, which settle them first. CloseTop acts on
// whichever menu is on top, so this screen has to be the top one when Leave runs.
void SettingMenu::Leave() {
  EventHandler::InvokeSettingOpenAction(false);
  if (_type == MenuType::Home)
    if (GameMenu* hud = Hud()) hud->EnablePowerups();
  MenuController::CloseTop();
}

// Changes neither time scale nor pause state itself, and neither does Restart; a paused run is
// handed to the next menu as it is.
void SettingMenu::LeaveRun() {
  if (MenuController* mc = MenuController::Instance()) mc->SwitchMenu(MenuType::ExitGameplay);
}

void SettingMenu::Restart() {
  if (MenuController* mc = MenuController::Instance()) mc->OpenMenu(MenuType::Restart);
}

void SettingMenu::OpenPrivacyPolicy() {
  // Only a web address with a plain host opens; the device refuses and logs the rest.
  platform::Device::OpenURL(RcPrefData::PrivacyPolicy());
}

// A scene may lack a share manager; the press then only leaves a log line.
void SettingMenu::Share() {
  if (ShareManager* share = ShareManager::Instance()) share->ShareAppLink({});
  else engine::Log::Info("share: no share manager in this scene");
}

}  // namespace game
