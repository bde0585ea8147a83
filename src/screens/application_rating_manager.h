#pragma once

#include <string>

// Opens the prompt to rate the game, and keeps the answer and the prompts' times in the settings store.
class ApplicationRatingManager {
 public:
  static ApplicationRatingManager& getInstance();

  // Prompts whatever the rule below says. The address is always the game configuration's; without one nothing happens.
  void userTapOnRateButton(const std::string& message, const std::string& unusedStoreUrl = {});
  void openRatingDialog() const;
  void openRatingDialogForSpecialEvent() const { openRatingDialog(); }
  // Moves the prompt times on by five days, and counts the launches anew.
  static void incrementAndUpdateValues();

  static void userAgreeToRate();
  static void userRefusedToRate() {}

  // The automatic rule.
  void applicationLaunched() const;
  void performCalculations() const;
  static bool canRate();
  static bool canRateOnTheBasisOfTime();
  static bool canRateOnTheBasisOfNumberOfLaunches();
  static bool userAlreadyRatedCurrentVersion();

 private:
  std::string m_message;
};
