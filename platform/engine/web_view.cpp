/*
 * Fetches a page over HTTP and lays its text blocks out as a column of labels to scroll through. A
 * failed response shows a built-in page by the same path, and a request counter ties each response
 * to its load.
 */
#include "engine/web_view.h"

#include "engine/canvas.h"
#include "engine/html_text.h"
#include "engine/http.h"
#include "engine/label.h"

namespace engine {
namespace {

constexpr Color kPaper{255, 248, 232};
constexpr Color kInk{40, 28, 70};
constexpr Color kHeadingInk{122, 21, 51};
constexpr float kMargin = 32;
constexpr float kGap = 16;
constexpr float kTextSize = 24;
constexpr float kHeadingSize = 32;
constexpr const char* kErrorPage = "<h1>Page not available</h1><p>The page could not be loaded.</p>";

}  // namespace

WebView::WebView(Size size) : ScrollView(size) { setAnchor(anchor::kCentre); }

void WebView::loadUrl(const std::string& url, std::function<void(bool)> onLoaded) {
  const auto onResponse = [view = Weak(*this), request = ++m_request,
                           onLoaded = std::move(onLoaded)](const HttpResponse& response) {
    // After a second loadUrl the counter is 2, so the response to request 1 stops here, without
    // its onLoaded.
    if (!view || view->m_request != request) return;
    view->showPage(response.succeeded() ? std::string_view(response.body) : kErrorPage);
    if (onLoaded) onLoaded(response.succeeded());
  };
  httpSend(url, onResponse, HttpPriority::Immediate);
}

void WebView::showPage(std::string_view html) {
  content().removeAllChildren();
  Node& page = content().add(std::make_unique<Node>());
  // Grows downwards: label heights of 40 and 100 give positions -32 and -88, then a depth of 204
  // and a content height of 236.
  float depth = kMargin;
  for (const auto& [text, isHeading] : textBlocksOf(html)) {
    Label& label = page.add(std::make_unique<Label>("", Label::kSystemFont, isHeading ? kHeadingSize : kTextSize),
                            {.at = {kMargin, -depth}, .anchor = anchor::kTopLeft});
    label.setColor(isHeading ? kHeadingInk : kInk);
    label.setDimensions(width() - 2 * kMargin);
    label.setLineSpacing(3);
    label.setString(text);
    depth += label.height() + kGap;
  }
  setContentSize({width(), depth + kMargin});
  // The labels hang below the page's origin, which therefore belongs at the top of the content.
  page.setY(content().height());
  scrollTo(0);
}

void WebView::draw(Canvas& canvas) const { canvas.drawRect({}, {{}, size()}, {}, {kPaper, opacity()}); }

}  // namespace engine
