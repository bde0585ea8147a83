#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/config_records.h"

// One loading tip.
struct HintsAndTips {
  std::string text;
  bool shown = false;
};

namespace app {

// The addresses, texts, tips and chat phrases that the server configures. They outlast a logout.
class GameConfigStore {
 public:
  // Null until the first one has arrived.
  const VYN_Tasks::GameConfigStruct* getGameConfigStruct() const { return m_gameConfig ? &*m_gameConfig : nullptr; }
  // That field of the configuration, or the fallback while it is missing or empty.
  std::string configured(std::string VYN_Tasks::GameConfigStruct::*field, const std::string& fallback) const;
  const std::vector<std::string>& shareViaList() const { return m_shareViaList; }
  void onGetGameConfigSuccess(const VYN_Tasks::GameConfigStruct& config);
  static void onGetGameconfigError(const std::string& /*error*/) {}

  void fetchTipsFileFromServer() const;
  // Loads the downloaded tips file.
  void storeHintsAndTips();
  // A tip that has not been given yet; may be empty although some are left.
  std::string getRandomTip();

  std::vector<std::string> getPdmsArray() const { return m_pdmsArray; }
  void OnGetPdmsSuccess(const GamePdmsStruct& reply) { m_pdmsArray = reply.phrases; }
  static void OnGetPdmsError(const std::string& /*error*/) {}

 private:
  bool hasTipsAddress() const { return m_gameConfig && !m_gameConfig->tips_url.empty(); }

  std::optional<VYN_Tasks::GameConfigStruct> m_gameConfig;
  std::vector<std::string> m_shareViaList;
  std::vector<HintsAndTips> m_hintsAndTips;
  std::vector<std::string> m_pdmsArray;
};

}  // namespace app
