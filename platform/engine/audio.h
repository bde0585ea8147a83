#pragma once

#include <string>
#include <vector>

// Music and sound effects, by asset name; for the game thread. A missing file or sound device is silent.
namespace engine::audio {

using EffectId = unsigned;

// The host opens the device. Until then the player only keeps its status.
void openDevice();
void closeDevice();

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop);
void stopMusic();

void preloadEffect(const std::string& file);
EffectId playEffect(const std::string& file, bool loop = false);
void stopEffect(EffectId id);

// From 0 to 1; in force until set again.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

void pauseAll();
void resumeAll();

struct Sound {
  std::string file;
  float volume = 1;
  bool loop = false;
  bool operator==(const Sound&) const = default;
};

struct Status {
  Sound music;  // no file while none plays
  float effectsVolume = 1;
  std::vector<Sound> recentEffects;  // oldest first
};

const Status& status();
// Stops what plays and forgets the status and the volumes, as at start.
void resetStatus();

}  // namespace engine::audio
