#include "tests/support/fresh_start.h"

#include "base/clock.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/game_thread.h"
#include "engine/system_log.h"
#include "game/game_play.h"
#include "integrations/tools/profiler_overlay.h"
#include "protocol/table/tasks_manager.h"
#include "services/configuration.h"
#include "services/instance_slot.h"
#include "services/log.h"
#include "session/jabber.h"
#include "session/request_ids.h"
#include "session/socket_address.h"
#include "tests/support/caught_exceptions.h"

namespace support {

void resetLibrary(const std::filesystem::path& writableFolder) {
  engine::resetDirector();
  CJabber::destruct();
  VYN_Tasks::TasksManager::Destruct();
  SnakeLadder::GamePlay::Destruct();
  zelvo::destroyAllInstances();
  zelvo::ProfilerOverlay::shouldEatMemory = true;
  zelvo::Log::Destruct();
  zelvo::configuration() = {};
  SocketAddress::clearCache();
  restartRequestNumbers();

  engine::game_thread::close();
  engine::game_thread::open();
  engine::game_thread::setWakeUp({});
  engine::setLogSink({});
  engine::audio::resetStatus();
  engine::files::setWritableFolder(writableFolder);
  engine::files::setAssetFolders({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets"});
  engine::files::forgetMissing();

  base::Clock::useSteps();
  base::Clock::setDate(std::chrono::system_clock::now());
}

void FreshStart::OnTestStart(const testing::TestInfo&) {
  m_data = std::make_unique<TemporaryFolder>();
  resetLibrary(m_data->path());
  watchCatchesOfTest();
}

// What the test leaves behind ends while the watch still runs, since a thread may catch as it ends; the test's folder
// goes only after that, since what ends with the reset may still write there.
void FreshStart::OnTestEnd(const testing::TestInfo&) {
  resetLibrary(m_data->path());
  failOnUnexpectedCatches();
  m_data.reset();
}

}  // namespace support
