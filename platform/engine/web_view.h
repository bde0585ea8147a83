#pragma once

#include "engine/scroll_view.h"

namespace engine {

// Shows a web page's title and text, to scroll through. Centred on its position.
class WebView : public ScrollView {
 public:
  explicit WebView(Size size);

  // `onLoaded` comes later, unless the view has been removed or given another address by then.
  void loadUrl(const std::string& url, std::function<void(bool succeeded)> onLoaded = {});

  Description describe() const override { return {"WebView"}; }

 protected:
  void draw(Canvas& canvas) const override;

 private:
  void showPage(std::string_view html);

  int m_request = 0;
};

}  // namespace engine
