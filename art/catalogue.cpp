/*
 * Collects named makers, functions that each write one file, and runs them together at the end.
 * Pictures, frame sheets, particle systems, plain bytes and copies all become makers and pass
 * through addMaker, which keeps their names unique. No file is touched until write hands the
 * makers out to a few threads. A maker must therefore own what it needs by then, and painters must
 * not change state they share, because they may run at the same time.
 */
#include "art/catalogue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "art/recipes.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Cairo keeps the first error in its context, so one look at the status after the painter covers
// the drawing calls before it. A picture that met an error is not written; the throw names the
// file.
void draw(const fs::path& file, int width, int height, const Painter& painter) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo.get(), CAIRO_LINE_CAP_ROUND);
  Pen pen(cairo.get(), width, height);
  painter(pen);
  cairo_status_t status = cairo_status(cairo.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
}

// Cuts at the last dot, so "a/b.plist" with ".png" gives "a/b.png". Without a dot, substr keeps
// the whole name and the ending is simply appended.
std::string withEnding(const std::string& name, const std::string& ending) {
  return name.substr(0, name.rfind('.')) + ending;
}

// The value goes in unescaped, which lets addSheet pass finished entries as the value of a dict.
// Plain text must therefore hold no "<" or "&".
std::string entry(const std::string& key, const std::string& type, const std::string& value) {
  return "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">\n";
}

std::string propertyList(const std::string& entries) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + entries + "</dict></plist>\n";
}

std::string pictureEntry(const std::string& picture) {
  return entry("textureFileName", "string", fs::path(picture).filename());
}

std::string describe(const Particles& p) {
  constexpr double kBlendOne = 1, kBlendOneMinusAlpha = 771;
  std::map<std::string, double> numbers = {{"maxParticles", p.count},
                                           {"duration", p.duration},
                                           {"gravityx", p.gravity.x},
                                           {"gravityy", p.gravity.y},
                                           {"sourcePositionVariancex", p.area.x},
                                           {"sourcePositionVariancey", p.area.y},
                                           {"rotationStartVariance", p.spin},
                                           {"rotationEndVariance", p.spin},
                                           {"startColorAlpha", p.startColour.a},
                                           {"finishColorAlpha", p.endColour.a},
                                           {"blendFuncDestination", p.additive ? kBlendOne : kBlendOneMinusAlpha}};
  for (const auto& [key, spread] : std::map<std::string, Spread>{{"particleLifespan", p.life},
                                                                 {"angle", p.angle},
                                                                 {"speed", p.speed},
                                                                 {"startParticleSize", p.startSize},
                                                                 {"finishParticleSize", p.endSize}}) {
    numbers[key] = spread.mean;
    // The key "speed" thus also yields "speedVariance"; with the default spread the two are 100
    // and 40.
    numbers[key + "Variance"] = spread.variance;
  }
  for (const auto& [name, channel] :
       std::map<std::string, double Colour::*>{{"Red", &Colour::r}, {"Green", &Colour::g}, {"Blue", &Colour::b}}) {
    numbers["startColor" + name] = p.startColour.*channel;
    numbers["finishColor" + name] = p.endColour.*channel;
    // One variance serves the start and finish colours in all three channels; alpha gets none.
    numbers["startColorVariance" + name] = numbers["finishColorVariance" + name] = p.colourVariance;
  }
  std::string entries;
  for (const auto& [key, value] : numbers) entries += entry(key, "real", std::to_string(value));
  return entries;
}

}  // namespace

void Catalogue::addMaker(const std::string& name, Maker maker) {
  if (!m_makers.emplace(name, std::move(maker)).second) throw std::runtime_error(name + " is in the tables twice");
}

void Catalogue::add(const std::vector<Picture>& pictures) {
  for (const Picture& picture : pictures) add(picture);
}

void Catalogue::add(const Picture& picture) {
  const auto addAs = [&](const std::string& name, Painter painter) {
    // Width, height and painter are copied, since the maker runs in write, when the picture passed
    // in may be gone.
    addMaker(name, [painter, width = picture.width, height = picture.height](const fs::path& file) {
      draw(file, width, height, painter);
    });
  };
  addAs(picture.name, picture.painter);
  // The twins are bits and can be combined: "x.png" with both also yields "x_presseffect.png" and
  // "x_disabled.png".
  if (picture.twins & kWithPressed) addAs(withEnding(picture.name, "_presseffect.png"), darkened(picture.painter));
  if (picture.twins & kWithDisabled) addAs(withEnding(picture.name, "_disabled.png"), greyed(picture.painter));
}

void Catalogue::addSheet(const std::string& name, int frameWidth, int frameHeight, std::vector<Frame> frames) {
  // Keeps a frame's neighbours out of its filtered edge.
  constexpr int kGap = 2;
  const auto count =
      static_cast<int>(std::ranges::count_if(frames, [](const Frame& frame) { return !!frame.painter; }));
  // The grid is as near to square as whole cells allow: five painted frames give ceil(2.24) = 3
  // columns and, further down, (5 + 3 - 1) / 3 = 2 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  std::string entries;
  Painter all = nothing();
  int index = -1;
  for (Frame& frame : frames) {
    // A frame without a painter leaves the index alone and so points at the cell before it. The
    // first frame must have a painter, as there is no cell before it.
    if (frame.painter) ++index;
    const int x = index % columns * (frameWidth + kGap);
    const int y = index / columns * (frameHeight + kGap);
    std::ostringstream place;
    place << "{{" << x << ',' << y << "},{" << frameWidth << ',' << frameHeight << "}}";
    entries += entry(frame.name, "dict", entry("frame", "string", place.str()));
    if (!frame.painter) continue;
    // Each painted frame is laid over the painter built so far. The clip keeps a painter that
    // draws beyond its box out of the other cells.
    all = std::move(all) + [=, painter = std::move(frame.painter)](Pen& pen) {
      pen.roundRect(x, y, frameWidth, frameHeight, 0).clipped([&] { pen.in(x, y, frameWidth, frameHeight, painter); });
    };
  }
  const std::string picture = withEnding(name, ".png");
  add(Picture{picture, columns * (frameWidth + kGap), (count + columns - 1) / columns * (frameHeight + kGap), all});
  addFile(name, propertyList(entry("frames", "dict", entries) + entry("metadata", "dict", pictureEntry(picture))));
}

void Catalogue::addParticles(const std::vector<Particles>& systems) {
  for (const Particles& system : systems) {
    const std::string picture = withEnding(system.name, ".png");
    add(Picture{picture, 32, 32, system.shape});
    addFile(system.name, propertyList(describe(system) + pictureEntry(picture)));
  }
}

void Catalogue::addFile(const std::string& name, std::string bytes) {
  addMaker(name, [bytes = std::move(bytes)](const fs::path& file) {
    // The flush brings out errors that buffering would otherwise hide until the stream is
    // destroyed, where nobody could see them.
    if (!(std::ofstream(file, std::ios::binary) << bytes).flush())
      throw std::runtime_error("cannot write " + file.string());
  });
}

void Catalogue::addCopy(const std::string& name, const fs::path& source) {
  // The source is read only when write runs, so it must still be there then.
  addMaker(name, [source](const fs::path& file) { fs::copy_file(source, file, fs::copy_options::overwrite_existing); });
}

void Catalogue::write(const fs::path& folder) const {
  const std::vector<std::pair<std::string, Maker>> work(m_makers.begin(), m_makers.end());
  // The folders are all made before the threads start, so makers can open their files at once.
  for (const auto& [name, maker] : work) fs::create_directories((folder / name).parent_path());

  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when it does not know; the clamp then still leaves one
  // worker. The futures are declared after the job list and the counter, so they are destroyed
  // first, and their destructors wait for threads that still use both.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  for (auto& worker : workers) {
    // Without the async policy the tasks could be deferred and run one after another inside get.
    worker = std::async(std::launch::async, [&] {
      // The atomic increment gives each job to exactly one worker. A maker that throws ends its
      // own worker only; the others go on taking jobs.
      for (std::size_t job = next++; job < work.size(); job = next++) work[job].second(folder / work[job].first);
    });
  }
  // get passes on the first exception it meets, in the order of the workers.
  for (auto& worker : workers) worker.get();
}

}  // namespace art
