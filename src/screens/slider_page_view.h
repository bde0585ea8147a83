#pragma once

#include "engine/label.h"
#include "engine/layer.h"

// A tutorial of nine pictures to swipe through. Add it to the main menu.
class SliderPageView : public engine::Layer {
 public:
  static std::unique_ptr<SliderPageView> create() { return std::make_unique<SliderPageView>(); }
  static std::unique_ptr<SliderPageView> createPageView() { return create(); }

  void pageViewEvent(int page);
  // Goes on to the classic tables; does nothing away from the main menu.
  void skipButtonPressed();

 private:
  void onEnter() override;
  void addSkipButton(engine::Size strip);

  engine::Label* m_hint = nullptr;
  engine::Label* m_skipCaption = nullptr;
};
