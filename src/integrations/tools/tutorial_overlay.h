#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "integrations/tools/tutorial_helper.h"

// A modal layer that shows full-screen pictures one after another. It forgets them when it leaves the stage.
class TutorialOverlay : public engine::Layer {
 public:
  static std::unique_ptr<TutorialOverlay> create() { return std::make_unique<TutorialOverlay>(); }
  static std::unique_ptr<TutorialOverlay> createTutorialLayer() { return create(); }

  // Keeps only the pages whose pictures are at hand; it does not wait for a download.
  void setTutHelper(TutorialHelper pages);
  void setTutHelper(const std::vector<std::string>& urls) { setTutHelper(TutorialHelper(urls)); }

  void setBtnImgs(const std::string& nextPicture, const std::string& exitPicture);
  // Encoded pictures, which go before the named ones. They belong to the pages, so set those first.
  void setBtnImgs(std::span<const std::byte> nextBytes, std::span<const std::byte> exitBytes);

  // The next page's picture; an empty sprite when there is none.
  std::unique_ptr<engine::Sprite> nextBGLayer();
  void closeTutorial() { removeFromParent(); }

  void OnButtonOnePressed();
  void OnButtonTwoPressed() { closeTutorial(); }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  struct ButtonPictures {
    engine::TexturePtr next;
    engine::TexturePtr exit;
  };

  bool hasNextPage() const { return m_pages && m_pagesShown < m_pages->pages.size(); }
  ButtonPictures buttonPictures() const;
  void addButtons();
  void showNextPage();

  std::optional<TutorialHelper> m_pages;
  std::size_t m_pagesShown = 0;
  std::string m_nextPicture;
  std::string m_exitPicture;
  engine::Weak<> m_shade;
  engine::Weak<> m_currentPage;
};
