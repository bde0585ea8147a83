/*
 * Keeps a square as three digits and shows them on wheels with arrows. A tap on an arrow goes
 * through turn(), which changes the ChosenNumber that the owner shares by reference, redraws the
 * digits and then calls back, so the callback already finds the new value.
 */
#include "betting/number_picker.h"

#include <algorithm>

#include "ui/widgets.h"

namespace betting {

using namespace engine;

namespace {

constexpr const char* kWheel = "bettingPanel/VynLorba_newbetting_number_placeholder.png";
constexpr const char* kArrow = "bettingPanel/nextNumberArrow.png";
constexpr const char* kArrowPressed = "bettingPanel/nextNumberArrowPressed.png";

}  // namespace

ChosenNumber::ChosenNumber(int square) {
  // Negative squares become 0, and the digits are stored units first: 57 gives 7, 5 and 0.
  square = std::max(square, 0);
  m_digits = {square % 10, square / 10 % 10, square / 100 % 10};
}

void ChosenNumber::turn(Wheel wheel, int step) {
  // Adding 10 keeps the remainder from going negative: 0 turned by -1 gives 9.
  m_digits[wheel] = (m_digits[wheel] + step + 10) % 10;
  updateHundredPlaceDigit();
}

// From 09, units up gives 00 and so 100; from 100, units down gives 09 and clears the hundreds
// again.
void ChosenNumber::updateHundredPlaceDigit() { m_digits[kHundreds] = m_digits[kTens] == 0 && m_digits[kUnits] == 0; }

NumberPicker::NumberPicker(Size plate, ChosenNumber& number, std::function<void()> onTurned)
    : m_number(number), m_onTurned(std::move(onTurned)) {
  setSize(plate);
  addWheel(ChosenNumber::kUnits, 0.3f * width() + 10);
  addWheel(ChosenNumber::kTens, 0.2f * width() - 10);
  addWheel(ChosenNumber::kHundreds, 0.1f * width() - 20);
  showDigits();
}

void NumberPicker::addWheel(ChosenNumber::Wheel wheel, float x) {
  Sprite& plate = ui::addSprite(*this, kWheel, {.at = {x, height() / 2}});
  // The tens digit stands a little right of its wheel's middle.
  const double digitAt = wheel == ChosenNumber::kTens ? 0.55 : 0.5;
  m_digits[wheel] = ui::addLabel(plate, "", {.size = 50, .color = color::kBlack}, {.at = plate.point(digitAt, 0.5)});
  // The hundreds follow from the other two wheels, so they get no arrows.
  if (wheel == ChosenNumber::kHundreds) return;
  ui::addButton(plate, kArrow, kArrowPressed, [this, wheel] { upButtonCallback(wheel); },
                {.at = plate.point(0.5, 1), .anchor = anchor::kBottom, .z = 1});
  // The same arrow, mirrored about its foot.
  ui::addButton(plate, kArrow, kArrowPressed, [this, wheel] { downButtonCallback(wheel); },
                {.at = plate.point(0.5, 0), .anchor = anchor::kBottom, .z = 1})
      .setScaleY(-1);
}

void NumberPicker::turn(ChosenNumber::Wheel wheel, int step) {
  m_number.turn(wheel, step);
  showDigits();
  m_onTurned();
}

void NumberPicker::showDigits() {
  for (const ChosenNumber::Wheel wheel : {ChosenNumber::kUnits, ChosenNumber::kTens, ChosenNumber::kHundreds}) {
    m_digits[wheel]->setString(std::to_string(m_number.digit(wheel)));
  }
}

}  // namespace betting
