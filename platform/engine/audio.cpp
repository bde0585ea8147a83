#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/files.h"
#include "engine/late_library.h"
#include "engine/system_log.h"

namespace engine::audio {
namespace {

// What the player calls of the mixer.
// clang-format off
#define LORBA_MIXER_FUNCTIONS(X) \
  X(OpenAudio) X(AllocateChannels) X(CloseAudio) X(LoadMUS_RW) X(LoadWAV_RW) X(FreeMusic) \
  X(FreeChunk) X(PlayMusic) X(HaltMusic) X(VolumeMusic) X(PauseMusic) X(ResumeMusic) \
  X(PlayChannelTimed) X(HaltChannel) X(GroupAvailable) X(Volume) X(Pause) X(Resume)
// clang-format on

// The mixer, and the many codec libraries that it needs, are loaded with the first device that opens, so that a game
// starts without them, and one without sound never loads them.
struct Mixer {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member
#define LORBA_MIXER_FUNCTION(name) decltype(&Mix_##name) name = nullptr;
  LORBA_MIXER_FUNCTIONS(LORBA_MIXER_FUNCTION)
#undef LORBA_MIXER_FUNCTION

  template <class Visit>
  void each(Visit visit) {
#define LORBA_MIXER_FUNCTION(name) visit(name, "Mix_" #name);
    LORBA_MIXER_FUNCTIONS(LORBA_MIXER_FUNCTION)
#undef LORBA_MIXER_FUNCTION
  }
};

// Null, with SDL's error set, if the library or one of its functions is missing.
const Mixer* loadMixer() {
  static std::string error;
  // The name that the mixer has for all of SDL 2.
  static const std::optional<Mixer> loaded = loadLate<Mixer>("libSDL2_mixer-2.0.so.0", error);
  if (!loaded) SDL_SetError("%s", error.c_str());
  return loaded ? &*loaded : nullptr;
}

constexpr int kChannels = 16;
constexpr std::size_t kEffectsRemembered = 64;

template <class T>
using Cache = std::map<std::string, std::unique_ptr<T, void (*)(T*)>>;

struct Player {
  const Mixer* mixer = nullptr;  // while the device is open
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
  if (!path || !player.mixer) return nullptr;
  T* const sound = read(SDL_RWFromFile(path->c_str(), "rb"));
  if (!sound) systemLog(LogPriority::kError, "engine", "Cannot decode the sound " + file);
  return cache.try_emplace(file, sound, release).first->second.get();
}

Mix_Music* readMusic(SDL_RWops* stream) { return player.mixer->LoadMUS_RW(stream, SDL_TRUE); }

// Left to close the stream itself, the mixer forgets to when it cannot tell the format.
Mix_Chunk* readEffect(SDL_RWops* stream) {
  if (!stream) return nullptr;
  Mix_Chunk* const effect = player.mixer->LoadWAV_RW(stream, SDL_FALSE);
  SDL_RWclose(stream);
  return effect;
}

Mix_Music* loadMusic(const std::string& file) {
  return load(player.music, file, readMusic, player.mixer ? player.mixer->FreeMusic : nullptr);
}
Mix_Chunk* loadEffect(const std::string& file) {
  return load(player.effects, file, readEffect, player.mixer ? player.mixer->FreeChunk : nullptr);
}

}  // namespace

void openDevice() {
  const Mixer* const mixer = loadMixer();
  const bool opened =
      mixer && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
  if (!opened) return systemLog(LogPriority::kWarning, "engine", std::string("No sound: ") + SDL_GetError());
  player.mixer = mixer;
  mixer->AllocateChannels(kChannels);
}

void closeDevice() {
  if (!player.mixer) return;
  player.music.clear();
  player.effects.clear();
  player.mixer->CloseAudio();
  player.mixer = nullptr;
}

void resetStatus() {
  stopMusic();
  if (player.mixer) player.mixer->HaltChannel(-1);
  player.onChannel = {};
  player.status = {};
}

void preloadMusic(const std::string& file) { loadMusic(file); }

void playMusic(const std::string& file, bool loop) {
  stopMusic();
  player.status.music.file = file;
  player.status.music.loop = loop;
  if (Mix_Music* music = loadMusic(file)) player.mixer->PlayMusic(music, loop ? -1 : 1);
}

void stopMusic() {
  player.status.music.file.clear();
  if (player.mixer) player.mixer->HaltMusic();
}

void preloadEffect(const std::string& file) { loadEffect(file); }

EffectId playEffect(const std::string& file, bool loop) {
  auto& recent = player.status.recentEffects;
  if (recent.size() == kEffectsRemembered) recent.erase(recent.begin());
  recent.push_back({file, player.status.effectsVolume, loop});

  const EffectId id = ++player.lastId;
  Mix_Chunk* const effect = loadEffect(file);
  if (const int channel = effect ? player.mixer->GroupAvailable(-1) : -1; channel >= 0) {
    player.mixer->Volume(channel, mixerVolume(player.status.effectsVolume));
    player.mixer->PlayChannelTimed(channel, effect, loop ? -1 : 0, -1);
    player.onChannel[channel] = id;
  }
  return id;
}

void stopEffect(EffectId id) {
  for (int channel = 0; player.mixer && channel < kChannels; ++channel) {
    if (player.onChannel[channel] == id) player.mixer->HaltChannel(channel);
  }
}

void setMusicVolume(float volume) {
  player.status.music.volume = std::clamp(volume, 0.f, 1.f);
  if (player.mixer) player.mixer->VolumeMusic(mixerVolume(player.status.music.volume));
}

void setEffectsVolume(float volume) { player.status.effectsVolume = std::clamp(volume, 0.f, 1.f); }

void pauseAll() {
  if (!player.mixer) return;
  player.mixer->PauseMusic();
  player.mixer->Pause(-1);
}

void resumeAll() {
  if (!player.mixer) return;
  player.mixer->ResumeMusic();
  player.mixer->Resume(-1);
}

const Status& status() { return player.status; }

}  // namespace engine::audio
