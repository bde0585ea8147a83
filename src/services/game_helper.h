#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/instance_slot.h"

// Chip amounts and names as the screens show them, and a few small services of the app's Java classes.
class GameHelper {
 public:
  static GameHelper& getInstance();

  // In lakhs or crores once the amount is large.
  static std::string getChipsInShortFormat(std::int64_t amount);
  // With grouped digits.
  static std::string getChipsInFormat(std::int64_t amount);
  // A text of more than `range` characters keeps `range` - 2 of them, followed by "..".
  static std::string getTrimmedStringWithRange(std::string_view text, int range);
  // Replaces the first occurrence, and tells whether there was one.
  static bool replace(std::string& text, std::string_view from, std::string_view to);

  static void playVibration();
  static void captureScreenshot(const std::function<void(bool success, const std::string& path)>& callback,
                                const std::string& fileName);
  static float getSystemVersion() { return 10.0f; }

  // Java's callback with the code of an invite link. It may come on any thread; the shell gets it on the game thread.
  static void onReferralCodeReceived(const std::string& code);

 private:
  friend class zelvo::InstanceSlot<GameHelper>;
  GameHelper() = default;

  static std::string getNoFormaterFor(const std::string& number);
  static std::string getNoFormaterForLorC(const std::string& number);
};
