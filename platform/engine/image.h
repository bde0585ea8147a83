#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture in memory: red, green, blue and alpha, a byte each and not premultiplied; the top row comes first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  // PNG or JPEG, recognised by content.
  static std::optional<Image> decode(std::string_view bytes);
  // An asset, or an absolute path.
  static std::optional<Image> load(const std::string& file);

  // Multiplies each colour by its alpha, as drawing wants it.
  void premultiply();

  // As JPEG when the path ends in ".jpg" or ".jpeg", else as PNG.
  bool save(const std::string& path) const;

  const std::uint8_t* pixel(int x, int row) const { return &pixels[(static_cast<std::size_t>(row) * width + x) * 4]; }
};

// Makes pictures on a few threads of SDL's own, which, unlike other threads, give back what SDL keeps for them when
// they end. Its threads start as work comes and are joined when it goes: what it has not started by then is none.
class PictureWorkers {
 public:
  explicit PictureWorkers(int threads);
  ~PictureWorkers();
  PictureWorkers(const PictureWorkers&) = delete;
  PictureWorkers& operator=(const PictureWorkers&) = delete;

  // What `make` throws is logged, and gives no picture.
  std::future<std::optional<Image>> run(std::function<std::optional<Image>()> make);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// Runs `make` on the process's picture workers, which end before the process does.
std::future<std::optional<Image>> makeElsewhere(std::function<std::optional<Image>()> make);

}  // namespace engine
