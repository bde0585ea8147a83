/*
 * Keeps the server's configuration and gives out its fields and loading tips. A new configuration
 * starts the request for the tips file; storeHintsAndTips() then turns the file on disk into the
 * list from which getRandomTip() draws.
 */
#include "app/game_config_store.h"

#include <algorithm>
#include <random>

#include "base/files.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "services/log.h"

namespace app {

std::string GameConfigStore::configured(std::string VYN_Tasks::GameConfigStruct::*field,
                                        const std::string& fallback) const {
  return m_gameConfig && !(*m_gameConfig.*field).empty() ? *m_gameConfig.*field : fallback;
}

void GameConfigStore::onGetGameConfigSuccess(const VYN_Tasks::GameConfigStruct& config) {
  m_gameConfig = config;
  m_gameConfig->error.clear();
  m_shareViaList = base::split(config.sharevia_list, ',');
  fetchTipsFileFromServer();
}

void GameConfigStore::fetchTipsFileFromServer() const {
  if (m_gameConfig && hasTipsAddress()) VYN_Tasks::TasksManager::getInstance().getTipsAndHints(m_gameConfig->tips_url);
}

void GameConfigStore::storeHintsAndTips() {
  const std::string path = engine::files::writablePath() + std::string(protocol::kTipsFileName);
  std::string text = base::readFile(path).value_or("");
  // Lets lone carriage returns end a line as well: "a\rb" becomes two lines.
  std::ranges::replace(text, '\r', '\n');
  // If the write fails, the stored path and the tips already loaded stay as they were.
  if (!base::writeFileAtomically(path, text)) return;
  engine::settings().setString(protocol::kTipsPathKey, path);

  std::vector<std::string> lines = base::split(text, '\n');
  // A final line break ends the last tip rather than starting another: "a\nb\n" holds two.
  if (text.ends_with('\n')) lines.pop_back();
  m_hintsAndTips.clear();
  for (std::string& line : lines) m_hintsAndTips.push_back({.text = std::move(line)});
  zelvo::logDebug("MainApp", "Number of lines in text file: %zu", m_hintsAndTips.size());
}

std::string GameConfigStore::getRandomTip() {
  if (m_hintsAndTips.empty() || !hasTipsAddress()) return {};
  std::mt19937 random(std::random_device{}());
  const auto first = std::uniform_int_distribution<std::ptrdiff_t>(0, std::ssize(m_hintsAndTips) - 1)(random);

  // The search runs from the random place to the end and does not wrap round. With five tips and a
  // start at 3, only 3 and 4 are tried, even if 0 to 2 are still unused.
  const auto tip = std::ranges::find(m_hintsAndTips.begin() + first, m_hintsAndTips.end(), false, &HintsAndTips::shown);
  if (tip == m_hintsAndTips.end()) return {};
  tip->shown = true;
  return tip->text;
}

}  // namespace app
