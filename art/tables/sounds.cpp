/*
 * Synthesizes the game's music and effects from short lists of notes. addSounds holds the table
 * and hands each Sound to render, which has play mix its lines one after another into a single
 * buffer of samples, then limits the sum and packs it as the bytes of a file. A Voice sets the
 * timbre, a Line the rhythm and loudness.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/catalogue.h"

namespace art {
namespace {

// Samples a second, enough for tones below 11025 Hz. The highest here is the overtone of note 40
// on kChink, about 2637 * 2.76 = 7278 Hz.
constexpr int kRate = 22050;
// Marks a beat without a note; it must lie outside the notes in use, which run from -20 to 40.
constexpr int kRest = -99;

struct Voice {
  double decay;       // per second
  double brightness;  // the share of the overtone
  double overtone;    // as a multiple of the pitch
  double bend = 0;    // octaves a second
};

constexpr Voice kBell{5, 0.35, 3}, kPluck{4, 0.5, 2}, kBass{2, 0.25, 2}, kChink{16, 0.7, 2.76}, kKnock{55, 0.4, 2.3};
constexpr Voice kSlide{4, 0.5, 3, -1.6};

// Notes are semitones from middle C, one every `beat` seconds.
struct Line {
  Voice voice;
  double beat;
  std::vector<int> notes;
  double level = 0.3;
};

struct Sound {
  const char* name;
  double seconds;
  std::vector<Line> lines;
  bool loops = false;  // what rings past the end is heard at the start
};

void play(std::vector<double>& samples, const Line& line, bool loops) {
  const Voice& voice = line.voice;
  for (std::size_t index = 0; index < line.notes.size(); ++index) {
    if (line.notes[index] == kRest) continue;
    const double pitch = 261.63 * std::exp2(line.notes[index] / 12.0);
    // Counted from the index rather than added up, so rounding does not build up over a long line.
    const auto first = static_cast<std::size_t>(index * line.beat * kRate);
    double phase = 0;
    // After 7 / decay seconds the note has faded to e^-7, under a thousandth, and is dropped: 3.5
    // seconds for kBass. Without looping it also stops at the buffer's end, so the modulo below
    // wraps loops only.
    for (std::size_t i = 0; i < kRate * 7 / voice.decay && (loops || first + i < samples.size()); ++i) {
      const double time = static_cast<double>(i) / kRate;
      // Summed step by step, because the pitch may change during the note.
      phase += kTurn * pitch * std::exp2(voice.bend * time) / kRate;
      const double fading = std::exp(-voice.decay * time);
      // The overtone is faded here and once more below, so it dies twice as fast as the
      // fundamental.
      const double wave = std::sin(phase) + voice.brightness * fading * std::sin(phase * voice.overtone);
      // The level rises over the first 1/300 second; a sudden start would click.
      samples[(first + i) % samples.size()] += line.level * std::min(time * 300, 1.0) * fading * wave;
    }
  }
}

// 16-bit mono WAV; the player goes by content, so the files can keep the endings that the game asks for.
std::string render(const Sound& sound) {
  std::vector<double> samples(static_cast<std::size_t>(sound.seconds * kRate));
  for (const Line& line : sound.lines) play(samples, line, sound.loops);

  std::string bytes;
  const auto put = [&](std::size_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
  };
  bytes += "RIFF";
  put(36 + samples.size() * 2, 4);
  bytes += "WAVEfmt ";
  for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {kRate * 2, 4}, {2, 2}, {16, 2}})
    put(value, size);
  bytes += "data";
  put(samples.size() * 2, 4);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // The last 1/30 second, 735 samples, falls to zero to avoid a click; in a loop that would be
    // heard as a gap.
    const double tail = sound.loops ? 1 : std::min((samples.size() - i) * 30.0 / kRate, 1.0);
    // tanh keeps the mix between -1 and 1 however many notes overlap, so the product fits 16 bits.
    put(static_cast<std::int16_t>(std::tanh(samples[i]) * tail * 32000), 2);
  }
  return bytes;
}

}  // namespace

void addSounds(Catalogue& catalogue) {
  constexpr int _ = kRest;
  // In the loops the lines fill the length exactly, 64 * 0.25 = 16 seconds and 32 * 0.6 = 19.2, so
  // the beat carries on across the seam.
  const Sound kSounds[] = {
      {"ingame_bg_sound",
       16,
       {{kPluck,
         0.25,
         {7,  _, 9,  12, _, 9,  7,  _, 4, _, 7,  _, 2, 4, _, _, 9, _, 12, 14, _, 12, 9, _, 7, _, 9, _, 4, _, _, _,
          12, _, 14, 16, _, 14, 12, _, 9, _, 12, _, 7, 9, _, _, 7, _, 4,  2,  _, 4,  7, _, 2, _, 4, _, 0, _, _, _},
         0.13},
        {kBass, 1, {-12, -5, -12, -8, -15, -8, -15, -12, -19, -12, -19, -15, -17, -10, -17, -12}, 0.15}},
       true},
      {"Vyn_mainmenu_bg_music",
       19.2,
       {{kBell,
         0.6,
         {9, _, 12, 14, 16, _, 14, _, 12, _, 9, 7, 9, _, _, _, 4, _, 7, 9, 12, _, 9, _, 7, _, 4, 2, 4, _, _, _},
         0.09},
        {kBass, 1.2, {-15, -8, -15, -8, -19, -12, -19, -12, -12, -5, -12, -5, -17, -10, -20, -8}, 0.13}},
       true},
      {"zelvo_logo_music_short_ver", 1.8, {{kBell, 0.16, {0, 7, 12, 16, _, 19, 24}, 0.22}, {kBass, 0.8, {-12, -5}}}},
      {"Vyn_button_click", 0.12, {{kKnock, 0.03, {14, 21}, 0.7}}},
      {"ingame_coin_transaction", 0.7, {{kChink, 0.06, {31, 36, 33, 38, 31, 36, 40}}}},
      {"ingame_win_sound",
       2.6,
       {{kPluck, 0.14, {0, 4, 7, 12, _, 7, 12, _, 16, _, _, 19, 24}}, {kBass, 0.56, {-12, -8, -5, -12}}}},
      {"ingame_ladderClimb_sound", 1.2, {{kPluck, 0.09, {0, 2, 4, 7, 9, 12, 14, 16, 19}, 0.22}}},
      {"ingame_snakeBite_sound", 1.2, {{kSlide, 0.2, {14, 9, 2}, 0.35}, {kKnock, 0.04, {30, 31, 30, 31, 30}, 0.2}}},
      {"ingame_jackpot_sound",
       2.6,
       {{kBell, 0.1, {12, 16, 19, 24, 12, 16, 19, 24, 14, 17, 21, 26, 16, 19, 24, 28}, 0.2},
        {kBass, 0.4, {-12, -12, -10, -5}}}},
      {"Vynmyturnsound", 0.8, {{kBell, 0.14, {12, 19}}}},
      {"Game_phone", 1.1, {{kBell, 0.08, {21, 17, 21, 17, _, _, 21, 17}, 0.2}}},
      {"Vyntick", 0.1, {{kKnock, 0.1, {26}, 0.6}}},
      {"Vyntournamentwinsound", 2.2, {{kPluck, 0.16, {7, 7, 7, 12, _, 16, _, 19}}, {kBass, 0.48, {-5, -12, -12}}}},
      {"Vynvaluechange", 0.25, {{kChink, 0.05, {19, 24}}}},
      {"Game", 0.6, {{kPluck, 0.1, {16, 12}}}},
  };
  for (const Sound& sound : kSounds) catalogue.addFile("sounds/" + std::string(sound.name) + ".mp3", render(sound));
}

}  // namespace art
