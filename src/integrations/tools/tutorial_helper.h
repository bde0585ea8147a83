#pragma once

#include <memory>
#include <string>
#include <vector>

// One tutorial picture, which it asks the web cache for. A copy has the bytes that the original had at that moment.
class TutorialPage {
 public:
  explicit TutorialPage(std::string url);
  TutorialPage(const TutorialPage& other) : m_url(other.m_url), m_bytes(std::make_shared<std::string>(other.bytes())) {}
  TutorialPage(TutorialPage&&) = default;
  TutorialPage& operator=(TutorialPage&&) = default;

  const std::string& url() const { return m_url; }
  // Empty until the picture has come.
  const std::string& bytes() const { return *m_bytes; }

 private:
  std::string m_url;
  std::shared_ptr<std::string> m_bytes;  // The download holds it weakly.
};

// The pages of a tutorial, and pictures for its buttons if it brings its own.
struct TutorialHelper {
  explicit TutorialHelper(const std::vector<std::string>& urls) : pages(urls.begin(), urls.end()) {}

  std::vector<TutorialPage> pages;
  std::string nextButtonBytes;
  std::string exitButtonBytes;
};
