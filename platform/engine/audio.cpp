#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/files.h"
#include "engine/system_log.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 16;
constexpr std::size_t kEffectsRemembered = 64;

template <class T>
using Cache = std::map<std::string, std::unique_ptr<T, void (*)(T*)>>;

struct Player {
  bool isOpen = false;
  Status status;
  Cache<Mix_Music> music;
  Cache<Mix_Chunk> effects;
  std::array<EffectId, kChannels> onChannel{};
  EffectId lastId = 0;
} player;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// Loads from a stream, so that the mixer goes by the content and not by the file's ending.
template <class T>
T* load(Cache<T>& cache, const std::string& file, T* (*read)(SDL_RWops*), void (*release)(T*)) {
  if (const auto known = cache.find(file); known != cache.end()) return known->second.get();
  const auto path = files::find(file);
  if (!path) files::reportMissing(file);
  if (!path || !player.isOpen) return nullptr;
  T* const sound = read(SDL_RWFromFile(path->c_str(), "rb"));
  if (!sound) systemLog(LogPriority::kError, "engine", "Cannot decode the sound " + file);
  return cache.try_emplace(file, sound, release).first->second.get();
}

Mix_Music* readMusic(SDL_RWops* stream) { return Mix_LoadMUS_RW(stream, SDL_TRUE); }

// Left to close the stream itself, the mixer forgets to when it cannot tell the format.
Mix_Chunk* readEffect(SDL_RWops* stream) {
  if (!stream) return nullptr;
  Mix_Chunk* const effect = Mix_LoadWAV_RW(stream, SDL_FALSE);
  SDL_RWclose(stream);
  return effect;
}

Mix_Music* loadMusic(const std::string& file) { return load(player.music, file, readMusic, Mix_FreeMusic); }
Mix_Chunk* loadEffect(const std::string& file) { return load(player.effects, file, readEffect, Mix_FreeChunk); }

}  // namespace

void openDevice() {
  player.isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
  if (!player.isOpen) return systemLog(LogPriority::kWarning, "engine", std::string("No sound: ") + SDL_GetError());
  Mix_AllocateChannels(kChannels);
}

void closeDevice() {
  if (!player.isOpen) return;
  player.music.clear();
  player.effects.clear();
  Mix_CloseAudio();
  player.isOpen = false;
}

void resetStatus() {
  stopMusic();
  if (player.isOpen) Mix_HaltChannel(-1);
  player.onChannel = {};
  player.status = {};
}

void preloadMusic(const std::string& file) { loadMusic(file); }

void playMusic(const std::string& file, bool loop) {
  stopMusic();
  player.status.music.file = file;
  player.status.music.loop = loop;
  if (Mix_Music* music = loadMusic(file)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void stopMusic() {
  player.status.music.file.clear();
  if (player.isOpen) Mix_HaltMusic();
}

void preloadEffect(const std::string& file) { loadEffect(file); }

EffectId playEffect(const std::string& file, bool loop) {
  auto& recent = player.status.recentEffects;
  if (recent.size() == kEffectsRemembered) recent.erase(recent.begin());
  recent.push_back({file, player.status.effectsVolume, loop});

  const EffectId id = ++player.lastId;
  Mix_Chunk* const effect = loadEffect(file);
  if (const int channel = effect ? Mix_GroupAvailable(-1) : -1; channel >= 0) {
    Mix_Volume(channel, mixerVolume(player.status.effectsVolume));
    Mix_PlayChannel(channel, effect, loop ? -1 : 0);
    player.onChannel[channel] = id;
  }
  return id;
}

void stopEffect(EffectId id) {
  for (int channel = 0; player.isOpen && channel < kChannels; ++channel) {
    if (player.onChannel[channel] == id) Mix_HaltChannel(channel);
  }
}

void setMusicVolume(float volume) {
  player.status.music.volume = std::clamp(volume, 0.f, 1.f);
  if (player.isOpen) Mix_VolumeMusic(mixerVolume(player.status.music.volume));
}

void setEffectsVolume(float volume) { player.status.effectsVolume = std::clamp(volume, 0.f, 1.f); }

void pauseAll() {
  if (!player.isOpen) return;
  Mix_PauseMusic();
  Mix_Pause(-1);
}

void resumeAll() {
  if (!player.isOpen) return;
  Mix_ResumeMusic();
  Mix_Resume(-1);
}

const Status& status() { return player.status; }

}  // namespace engine::audio
