/*
 * Plays music and effects through the engine's audio, after asking the switches in the settings
 * store. Most effects are rows of a table that one helper plays: it checks the row's own switch,
 * sets the row's volume if it has one, and leaves the effects switch to playVynEffect. Music
 * methods check the music switch themselves and then call the ungated playBackgroundSound.
 * Switches start out unwritten, which means off, so the first-start defaults must be written
 * before anything gated can be heard.
 */
#include "services/game_sound_manager.h"

#include <optional>

#include "engine/audio.h"
#include "engine/settings.h"
#include "services/game_helper.h"
#include "services/instance_slot.h"

namespace {

using Manager = GameSoundManager;

constexpr const char* kFirstStartKey = "firstTimeInstallation";

// The two files do sound where the other's name says.
constexpr const char* kLobbyMusic = "sounds/ingame_bg_sound.mp3";
constexpr const char* kTableMusic = "sounds/Vyn_mainmenu_bg_music.mp3";
constexpr float kTableMusicVolume = 0.65f;
constexpr float kFullVolume = 1.0f;

// One row of the effects table. A row that names only a file depends on the effects switch alone.
struct Effect {
  const char* file;
  std::optional<float> volume{};                 // Without one it plays at whatever the last sound left.
  const char* switchKey = Manager::kEffectsKey;  // Needed besides the effects switch.
};

constexpr Effect kLogo{"sounds/zelvo_logo_music_short_ver.mp3", kFullVolume};
constexpr Effect kButton{"sounds/Vyn_button_click.mp3", 0.27f};
constexpr Effect kCoins{"sounds/ingame_coin_transaction.mp3", 0.4f};
constexpr Effect kWin{"sounds/ingame_win_sound.mp3", kFullVolume};
constexpr Effect kLadder{"sounds/ingame_ladderClimb_sound.mp3", kFullVolume};
constexpr Effect kSnake{"sounds/ingame_snakeBite_sound.mp3", kFullVolume};
constexpr Effect kJackpot{"sounds/ingame_jackpot_sound.mp3", kFullVolume};
// This and the next two rows have a switch of their own, so a player can silence them and keep the
// other effects.
constexpr Effect kPlayerTurn{"sounds/Vynmyturnsound.mp3", {}, Manager::kPlayerTurnKey};
constexpr Effect kGameRequest{"sounds/Game_phone.mp3", {}, Manager::kGameRequestKey};
constexpr Effect kTimeOver{"sounds/Vyntick.mp3", {}, Manager::kTimeOverKey};
constexpr Effect kTournamentWin{"sounds/Vyntournamentwinsound.mp3"};
constexpr Effect kValueChange{"sounds/Vynvaluechange.mp3"};
constexpr Effect kMessage{"sounds/Game.mp3"};

void play(const Manager& manager, const Effect& effect) {
  // Checked before the volume is touched, so an effect that is switched off does not change the
  // loudness of the next one.
  if (!engine::settings().getBool(effect.switchKey)) return;
  // The volume belongs to the engine, not to the one sound: after the button sets 0.27, the
  // message sound, which has none, plays at 0.27 too.
  if (effect.volume) engine::audio::setEffectsVolume(*effect.volume);
  manager.playVynEffect(effect.file, false);
}

}  // namespace

GameSoundManager& GameSoundManager::getInstance() { return zelvo::InstanceSlot<GameSoundManager>::get(); }

void GameSoundManager::Destruct() { zelvo::InstanceSlot<GameSoundManager>::destroy(); }

// Gives effects without a volume a known level until another effect sets one.
GameSoundManager::GameSoundManager() { engine::audio::setEffectsVolume(kFullVolume); }

void GameSoundManager::preloadAllSounds() const {
  for (const char* music : {kTableMusic, kLobbyMusic}) engine::audio::preloadMusic(music);
  for (const Effect& effect : {kLogo, kButton, kCoins, kWin, kLadder, kSnake, kJackpot}) {
    engine::audio::preloadEffect(effect.file);
  }
}

// Overwrites whatever the player had chosen. It writes to the store directly instead of through
// setSwitch, so six changes cost one flush.
void GameSoundManager::updateApplicationSounds() const {
  for (const char* key : {kMusicKey, kGameRequestKey, kEffectsKey, kPlayerTurnKey, kTimeOverKey, kVibrationKey}) {
    engine::settings().setBool(key, true);
  }
  engine::settings().flush();
}

void GameSoundManager::setDefaultValuesIfItIsFirstTimeInstallation() const {
  // Any text under this key marks the defaults as written, so later starts leave the player's
  // choices alone.
  if (!engine::settings().getString(kFirstStartKey).empty()) return;
  updateApplicationSounds();
  // Written after the switches have been flushed. If the app stops in between, the next start
  // repeats the defaults instead of skipping them with the switches still off.
  engine::settings().setString(kFirstStartKey, "installationDone");
  engine::settings().flush();
}

bool GameSoundManager::isOn(const char* key) { return engine::settings().getBool(key); }

void GameSoundManager::setSwitch(const char* key, bool on) {
  engine::settings().setBool(key, on);
  engine::settings().flush();
}

void GameSoundManager::setDisableAll(bool disable) const {
  setBgSound(!disable);
  setEffectsSound(!disable);
  // Comes after the setters because it reads the music switch: when disabling, it finds the switch
  // off and starts nothing.
  playIngameBackgroundSound();
}

void GameSoundManager::playEffect(const std::string& path, bool loop) const { engine::audio::playEffect(path, loop); }

void GameSoundManager::playVynEffect(const std::string& path, bool loop) const {
  // The effects switch is asked here for every table effect, so a player turn sound needs both its
  // own switch and this one.
  if (getEffectsSound()) playEffect(path, loop);
}

void GameSoundManager::playBackgroundSound(const std::string& path) const { engine::audio::playMusic(path, true); }

void GameSoundManager::stopBackgroundMusic() const { engine::audio::stopMusic(); }

void GameSoundManager::stopCurrentSound() const { engine::audio::stopEffect(m_currentEffectId); }

void GameSoundManager::playMainMenuBgMusic() const {
  if (!getBgSound()) return;
  stopBackgroundMusic();
  playBackgroundSound(kLobbyMusic);
}

void GameSoundManager::playIngameBackgroundSound() const {
  if (!getBgSound()) return;
  // The music volume also stays in the engine, and so applies to later music until it is set
  // again.
  engine::audio::setMusicVolume(kTableMusicVolume);
  playBackgroundSound(kTableMusic);
}

void GameSoundManager::playIngameWinSound() const {
  // The music is stopped only when the win sound can be heard; with effects off it plays on.
  // Nothing here starts it again afterwards.
  if (!getEffectsSound()) return;
  stopBackgroundMusic();
  engine::audio::setMusicVolume(kTableMusicVolume);
  play(*this, kWin);
}

void GameSoundManager::playZelvoLogoSound() const { play(*this, kLogo); }
void GameSoundManager::playButtonSound() const { play(*this, kButton); }
void GameSoundManager::playIngameCoinTransaction() const { play(*this, kCoins); }
void GameSoundManager::playIngameLadderClimbSound() const { play(*this, kLadder); }
void GameSoundManager::playIngameSnakeBiteSound() const { play(*this, kSnake); }
void GameSoundManager::playIngameJackpotSound() const { play(*this, kJackpot); }
void GameSoundManager::playPlayerTurnSound() const { play(*this, kPlayerTurn); }
void GameSoundManager::playGameRequestSound() const { play(*this, kGameRequest); }
void GameSoundManager::playTimeOverSound() const { play(*this, kTimeOver); }
void GameSoundManager::playTournamentWinSound() const { play(*this, kTournamentWin); }
void GameSoundManager::playValueChangeSound() const { play(*this, kValueChange); }
void GameSoundManager::playMessageSound() const { play(*this, kMessage); }

void GameSoundManager::playVibration() const {
  // Vibration depends on its own switch only, so it still works with music and effects off.
  // GameHelper::playVibration does not check any switch.
  if (getVibrate()) GameHelper::playVibration();
}
