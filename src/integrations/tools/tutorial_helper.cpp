#include "integrations/tools/tutorial_helper.h"

#include <utility>

#include "services/web_manager.h"

TutorialPage::TutorialPage(std::string url) : m_url(std::move(url)), m_bytes(std::make_shared<std::string>()) {
  const auto keep = [target = std::weak_ptr(m_bytes)](const zelvo::ZResponse& response) {
    if (const auto bytes = target.lock()) *bytes = response.body;
  };
  zelvo::WebManager::getInstance().getWebPage({.url = m_url, .callback = keep, .tag = "ImageWithTag" + m_url});
}
