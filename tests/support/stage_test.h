#pragma once

#include <gmock/gmock.h>

#include <limits>

#include "engine/director.h"
#include "host/driver.h"
#include "tests/support/stepping.h"

namespace support {

// An empty layer on stage, with no application around it. The fixture is its own driver: tap(), see(), wait() ...
class StageTest : public testing::Test, private host::FrameLoop, public host::Driver {
 protected:
  StageTest()
      : FrameLoop(FrameLoop::stepped(std::numeric_limits<double>::infinity())), Driver(static_cast<FrameLoop&>(*this)) {
    // Starts the engine again after the test before, which ended it; there is no application to launch.
    engine::director().launch();
    engine::director().replaceScene(engine::Scene::with(std::make_unique<engine::Layer>()));
    frame();
    setRealPatience(kRealPatience);
  }
  ~StageTest() override { engine::director().shutDown(); }

  static engine::Node& stage() { return *engine::director().content(); }
};

}  // namespace support
