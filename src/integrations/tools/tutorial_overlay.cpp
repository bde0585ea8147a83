#include "integrations/tools/tutorial_overlay.h"

#include <utility>

#include "integrations/tools/tool_widgets.h"

namespace {

using engine::Texture;

constexpr int kShadeOpacity = 160;
constexpr int kShadeZ = 500;
constexpr int kPageZ = 800;
constexpr int kButtonsZ = 1000;

std::string asText(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void TutorialOverlay::setTutHelper(TutorialHelper pages) {
  std::erase_if(pages.pages, [](const TutorialPage& page) { return page.bytes().empty(); });
  m_pages.emplace(std::move(pages));
}

void TutorialOverlay::setBtnImgs(const std::string& nextPicture, const std::string& exitPicture) {
  m_nextPicture = nextPicture;
  m_exitPicture = exitPicture;
}

void TutorialOverlay::setBtnImgs(std::span<const std::byte> nextBytes, std::span<const std::byte> exitBytes) {
  if (!m_pages) return;
  m_pages->nextButtonBytes = asText(nextBytes);
  m_pages->exitButtonBytes = asText(exitBytes);
}

void TutorialOverlay::onEnter() {
  swallowTouches();
  m_shade.remove();
  m_shade = add(std::make_unique<engine::ColorLayer>(engine::color::kBlack, kShadeOpacity), {.z = kShadeZ});
  m_shade->setName("ShadedOverlay");
  addButtons();
  m_pagesShown = 0;
  showNextPage();
}

void TutorialOverlay::onExit() {
  m_pagesShown = 0;
  removeTouchListener();
  m_pages.reset();
}

TutorialOverlay::ButtonPictures TutorialOverlay::buttonPictures() const {
  if (m_pages && !m_pages->nextButtonBytes.empty() && !m_pages->exitButtonBytes.empty()) {
    ButtonPictures own{Texture::decode(m_pages->nextButtonBytes), Texture::decode(m_pages->exitButtonBytes)};
    if (own.next && own.exit) return own;
  } else if (!m_nextPicture.empty() && !m_exitPicture.empty()) {
    return {Texture::load(m_nextPicture), Texture::load(m_exitPicture)};
  }
  return {Texture::load("button-green.png"), Texture::load("glossy-red-button.png")};
}

void TutorialOverlay::addButtons() {
  const ButtonPictures pictures = buttonPictures();
  auto& menu = m_shade->add(std::make_unique<engine::Menu>(), {.at = point(0.5, 0.1), .z = kButtonsZ});
  menu.setName("ButtonMenuBar");
  menu.add(zelvo::makeDimmingButton([this] { OnButtonOnePressed(); }, pictures.next)).setName("NxtBtn");
  menu.add(zelvo::makeDimmingButton([this] { OnButtonTwoPressed(); }, pictures.exit)).setName("ExitBtn");
  zelvo::alignInRow(menu, width() * 0.1f);
}

std::unique_ptr<engine::Sprite> TutorialOverlay::nextBGLayer() {
  if (!m_pages || !hasNextPage()) return std::make_unique<engine::Sprite>();
  const TutorialPage& page = m_pages->pages[m_pagesShown++];
  auto sprite = std::make_unique<engine::Sprite>(Texture::decode(page.bytes(), page.url()));
  sprite->setPosition(centre());
  return sprite;
}

void TutorialOverlay::showNextPage() {
  m_currentPage.remove();
  m_currentPage = m_shade->add(nextBGLayer(), {.z = kPageZ});
  m_currentPage->setName("CurrentBG");
}

void TutorialOverlay::OnButtonOnePressed() {
  if (!m_shade || !m_pages) return;
  hasNextPage() ? showNextPage() : closeTutorial();
}
