/*
 * Formats chip amounts through the app's Java number formatter and tidies the text that comes
 * back. Both formats hand the number over as decimal digits and remove a country mark; the short
 * one also handles the sign itself. Vibration and screenshots are separate small services.
 */
#include "services/game_helper.h"

#include "base/text.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/system_log.h"
#include "java/call.h"
#include "services/instance_slot.h"
#include "services/java_classes.h"

namespace {

std::string askFormatter(const char* method, const std::string& number) {
  engine::systemLog(engine::LogPriority::kDebug, "main", "Android getChipsInShortFormat");
  // Without an answer from Java the screens show "0".
  return java::callStatic<std::string>(zelvo::java_class::kNumberFormatter, method, number).value_or("0");
}

// The Java side formats amounts as money, and in some locales names the country.
std::string withoutCountry(std::string formatted) {
  // Only the first "US" goes: "US$5" becomes "$5".
  GameHelper::replace(formatted, "US", "");
  return formatted;
}

}  // namespace

GameHelper& GameHelper::getInstance() { return zelvo::InstanceSlot<GameHelper>::get(); }

std::string GameHelper::getChipsInShortFormat(std::int64_t amount) {
  const auto bits = static_cast<std::uint64_t>(amount);
  // Negating the unsigned bits avoids signed overflow, even for the lowest 64-bit value. For -5
  // the formatter gets "5" and the minus is put back in front.
  const std::uint64_t magnitude = amount < 0 ? -bits : bits;
  return (amount < 0 ? "-" : "") + withoutCountry(getNoFormaterForLorC(std::to_string(magnitude)));
}

std::string GameHelper::getChipsInFormat(std::int64_t amount) {
  return withoutCountry(getNoFormaterFor(std::to_string(amount)));
}

std::string GameHelper::getNoFormaterFor(const std::string& number) { return askFormatter("formatNumber", number); }

std::string GameHelper::getNoFormaterForLorC(const std::string& number) {
  return askFormatter("getNumInLakhOrCrore", number);
}

std::string GameHelper::getTrimmedStringWithRange(std::string_view text, int range) {
  return base::shorten(text, range);
}

bool GameHelper::replace(std::string& text, std::string_view from, std::string_view to) {
  const std::size_t position = text.find(from);
  // Nothing is changed when there is no match. An empty `from` matches at position 0, so `to` is
  // inserted at the front.
  if (position == text.npos) return false;
  text.replace(position, from.size(), to);
  return true;
}

void GameHelper::playVibration() { java::callStatic(zelvo::java_class::kSoundUtil, "vibrate"); }

void GameHelper::captureScreenshot(const std::function<void(bool, const std::string&)>& callback,
                                   const std::string& fileName) {
  const std::string path = std::filesystem::path(engine::files::writablePath()) / fileName;
  const std::optional<engine::Image> screen = engine::director().captureScreen();
  const bool saved = screen && screen->save(path);
  // Runs before this method returns, on failure too, and then the path names a file that was not
  // saved.
  if (callback) callback(saved, path);
}
