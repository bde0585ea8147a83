#pragma once

namespace engine {

// The languages that the engine tells apart, by the values it gives them.
enum class LanguageType {
  English = 0,
  Chinese,
  French,
  Italian,
  German,
  Spanish,
  Dutch,
  Russian,
  Korean,
  Japanese,
  Hungarian,
  Portuguese,
  Arabic,
  Norwegian,
  Polish,
  Turkish,
  Ukrainian,
  Romanian,
  Bulgarian,
};

// The user's language; English when the system names none that the engine knows.
LanguageType currentLanguage();

}  // namespace engine
