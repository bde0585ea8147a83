#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "host/stand_ins/stand_ins.h"
#include "services/game_sound_manager.h"

namespace {

using engine::audio::Sound;
using engine::audio::status;
using testing::ElementsAre;
using testing::IsEmpty;

struct Sounds : testing::Test {
  host::StandIns device;
  GameSoundManager& sounds = GameSoundManager::getInstance();
};

TEST_F(Sounds, AFreshInstallationIsSilentUntilTheDefaultsAreWrittenOnce) {
  sounds.playZelvoLogoSound();
  sounds.playMainMenuBgMusic();
  sounds.playVibration();
  EXPECT_THAT(status().recentEffects, IsEmpty());
  EXPECT_EQ(status().music.file, "");

  sounds.setDefaultValuesIfItIsFirstTimeInstallation();
  for (const char* key : {"MUSIC :", "SOUND EFFECTS :", "VIBRATION :", "PlayerTurnTickSoundKey",
                          "IncomingRequestSoundKey", "TimerOverNotificationSoundKey"}) {
    EXPECT_TRUE(engine::settings().getBool(key)) << key;
  }
  sounds.playMainMenuBgMusic();
  sounds.playVibration();
  EXPECT_EQ(status().music, (Sound{"sounds/ingame_bg_sound.mp3", 1, true}));
  // The vibration asked for before the defaults existed left no call, so the one counted here is
  // the second.
  EXPECT_EQ(device.calls("SoundUtil.vibrate").size(), 1u);

  sounds.setBgSound(false);
  engine::files::setWritableFolder(engine::files::writablePath());  // Reads the settings anew, as a restart does.
  // The settings already hold values, so this second call must not switch the music back on.
  sounds.setDefaultValuesIfItIsFirstTimeInstallation();
  EXPECT_FALSE(sounds.getBgSound());
  EXPECT_TRUE(sounds.getEffectsSound());
}

TEST_F(Sounds, AVolumeStaysInForceAndAnEffectWithItsOwnSwitchNeedsBoth) {
  sounds.updateApplicationSounds();
  sounds.playButtonSound();
  sounds.playPlayerTurnSound();
  sounds.setTimeOverNoftification(false);
  sounds.playTimeOverSound();
  sounds.setEffectsSound(false);
  sounds.playPlayerTurnSound();
  // Two of the four plays arrive: the time-over sound is held back by its own switch while effects
  // are on, and the second turn sound by the general switch.
  EXPECT_THAT(status().recentEffects,
              ElementsAre(Sound{"sounds/Vyn_button_click.mp3", 0.27f}, Sound{"sounds/Vynmyturnsound.mp3", 0.27f}));
}

TEST_F(Sounds, TheWinSoundStopsTheTablesMusicOnlyIfItPlays) {
  sounds.setDisableAll(false);
  sounds.setEffectsSound(false);
  EXPECT_FALSE(sounds.getDisableAll());
  sounds.playIngameWinSound();
  EXPECT_EQ(status().music, (Sound{"sounds/Vyn_mainmenu_bg_music.mp3", 0.65f, true}));

  sounds.setEffectsSound(true);
  sounds.playIngameWinSound();
  EXPECT_EQ(status().music.file, "");
  EXPECT_THAT(status().recentEffects, ElementsAre(Sound{"sounds/ingame_win_sound.mp3", 1}));
}

}  // namespace
