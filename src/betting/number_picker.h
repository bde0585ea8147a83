#pragma once

#include <array>
#include <functional>

#include "engine/label.h"

namespace betting {

// The square that the number row bets on, as three digits. It is 0 until one has been chosen.
class ChosenNumber {
 public:
  enum Wheel { kUnits, kTens, kHundreds };

  ChosenNumber() = default;
  explicit ChosenNumber(int square);

  int value() const { return 100 * m_digits[kHundreds] + 10 * m_digits[kTens] + m_digits[kUnits]; }
  int digit(Wheel wheel) const { return m_digits[wheel]; }
  // Turns the units or the tens by 1 or -1, without a carry. 00 stands for 100.
  void turn(Wheel wheel, int step);

 private:
  void updateHundredPlaceDigit();

  std::array<int, 3> m_digits{};
};

// Three wheels that show and turn a chosen number, which must outlive them.
class NumberPicker : public engine::Node {
 public:
  // Its size is that of the row plate on whose lower-left corner it stands.
  NumberPicker(engine::Size plate, ChosenNumber& number, std::function<void()> onTurned);

 private:
  void addWheel(ChosenNumber::Wheel wheel, float x);
  void upButtonCallback(ChosenNumber::Wheel wheel) { turn(wheel, 1); }
  void downButtonCallback(ChosenNumber::Wheel wheel) { turn(wheel, -1); }
  void turn(ChosenNumber::Wheel wheel, int step);
  void showDigits();

  ChosenNumber& m_number;
  std::function<void()> m_onTurned;
  std::array<engine::Weak<engine::Label>, 3> m_digits;
};

}  // namespace betting
