#pragma once

#include <string>

// The game's music and effects, each gated by a switch in the settings store. A volume that one sound sets stays in
// force for the next. Game thread only.
class GameSoundManager {
 public:
  // The switches' keys. A switch that was never written is off.
  static constexpr const char* kMusicKey = "MUSIC :";
  static constexpr const char* kEffectsKey = "SOUND EFFECTS :";
  static constexpr const char* kVibrationKey = "VIBRATION :";
  static constexpr const char* kPlayerTurnKey = "PlayerTurnTickSoundKey";
  static constexpr const char* kGameRequestKey = "IncomingRequestSoundKey";
  static constexpr const char* kTimeOverKey = "TimerOverNotificationSoundKey";

  static GameSoundManager& getInstance();
  static void Destruct();

  GameSoundManager();

  void preloadAllSounds() const;
  // Turns every switch on.
  void updateApplicationSounds() const;
  void setDefaultValuesIfItIsFirstTimeInstallation() const;

  // Each setter flushes the store.
  void setBgSound(bool on) const { setSwitch(kMusicKey, on); }
  bool getBgSound() const { return isOn(kMusicKey); }
  void setEffectsSound(bool on) const { setSwitch(kEffectsKey, on); }
  bool getEffectsSound() const { return isOn(kEffectsKey); }
  void setGameRequestSound(bool on) const { setSwitch(kGameRequestKey, on); }
  bool getGameRequestSound() const { return isOn(kGameRequestKey); }
  void setPlayerTurnSound(bool on) const { setSwitch(kPlayerTurnKey, on); }
  bool getPlayerTurnSound() const { return isOn(kPlayerTurnKey); }
  void setTimeOverNoftification(bool on) const { setSwitch(kTimeOverKey, on); }
  bool getTimeOverNoftification() const { return isOn(kTimeOverKey); }
  void setVibrate(bool on) const { setSwitch(kVibrationKey, on); }
  bool getVibrate() const { return isOn(kVibrationKey); }
  // Music and effects together. Switching them on starts the table's music.
  void setDisableAll(bool disable) const;
  bool getDisableAll() const { return !getBgSound() && !getEffectsSound(); }

  // Plays whatever the switches say.
  void playEffect(const std::string& path, bool loop) const;
  // Plays when effects are on.
  void playVynEffect(const std::string& path, bool loop) const;
  // Loops whatever the switches say.
  void playBackgroundSound(const std::string& path) const;
  void stopBackgroundMusic() const;
  void stopCurrentSound() const;

  void playMainMenuBgMusic() const;
  void playIngameBackgroundSound() const;
  void playZelvoLogoSound() const;
  void playButtonSound() const;
  void playIngameCoinTransaction() const;
  void playIngameWinSound() const;
  void playIngameLadderClimbSound() const;
  void playIngameSnakeBiteSound() const;
  void playIngameJackpotSound() const;
  // The betting timer has no sound.
  void playIngameBettingTimerSound(float) const {}
  void playPlayerTurnSound() const;
  void playGameRequestSound() const;
  void playTimeOverSound() const;
  void playTournamentWinSound() const;
  void playValueChangeSound() const;
  void playMessageSound() const;
  void playVibration() const;

 private:
  static bool isOn(const char* key);
  static void setSwitch(const char* key, bool on);

  unsigned m_currentEffectId = 0;
};
