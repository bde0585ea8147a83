/*
 * Pictures are decoded from PNG or JPEG bytes, or taken from SDL surfaces, into tightly packed
 * RGBA rows, and can be saved again. Slow making can move to a small pool of threads: a job enters
 * a shared queue, a worker takes it out, and the result comes back through a future. Failures,
 * exceptions included, end as an empty optional, so whoever waits on the future gets an answer and
 * not a throw.
 */
#include "engine/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "base/caught.h"
#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/sdl_surface.h"
#include "engine/system_log.h"

namespace engine {

std::optional<Image> toImage(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

  // A surface's pitch may exceed the bytes of its pixels, as 16 for a row of 3 pixels or 12 bytes,
  // so rows are copied one by one and the padding is left behind.
  const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * surface->w;
  Image image{surface->w, surface->h};
  image.pixels.reserve(rowSize * surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch)
    image.pixels.insert(image.pixels.end(), row, row + rowSize);
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  // Done once before any decoding, which may then run on several threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // Pictures come from other players too, so the library's many other decoders stay out of reach.
  Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
  // The loaders above leave the stream open, and it only refers to `bytes`, so it is closed here
  // once the pixels are decoded.
  SDL_RWclose(stream);
  return toImage(std::move(surface));
}

void Image::premultiply() {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t channel = 0; channel < 3 && alpha != kOpaque; ++channel) {
      // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where
      // plain division would give 50. An opaque pixel would not change and is skipped. A second
      // call would darken the picture again.
      pixels[i + channel] = (pixels[i + channel] * alpha + 127) / kOpaque;
    }
  }
}

namespace {

// Runs on a thread of SDL's, where what is thrown would end the process: a picture that cannot be made is none.
std::optional<Image> makeOrLog(const std::function<std::optional<Image>()>& make) {
  std::string what;
  try {
    return make();
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {  // `what` stays empty, as for base::reportCatch
  }
  base::reportCatch("picture", what);
  systemLog(LogPriority::kError, "engine", "Cannot make a picture: " + (what.empty() ? "no std::exception" : what));
  return std::nullopt;
}

}  // namespace

// The mutex guards everything the workers share. `most` is set before the first thread starts and
// does not change afterwards.
struct PictureWorkers::State {
  struct Job {
    std::function<std::optional<Image>()> make;
    std::promise<std::optional<Image>> result;
  };

  int most = 1;
  std::mutex mutex;
  std::condition_variable jobCame;
  std::deque<Job> jobs;
  std::vector<SDL_Thread*> threads;
  int idle = 0;
  bool ending = false;

  static int work(void* data) {
    auto& state = *static_cast<State*>(data);
    std::unique_lock lock(state.mutex);
    for (;;) {
      // `idle` changes only under the lock, and a woken worker lowers it in the same locked
      // stretch in which it takes its job, so run() can compare it with the queue's length.
      ++state.idle;
      state.jobCame.wait(lock, [&] { return state.ending || !state.jobs.empty(); });
      --state.idle;
      // Checked before the queue, so jobs still waiting are left for the destructor to answer.
      if (state.ending) return 0;
      Job job = std::move(state.jobs.front());
      state.jobs.pop_front();
      // Making a picture may take long, so the lock is free meanwhile for run() and the other
      // workers.
      lock.unlock();
      job.result.set_value(makeOrLog(job.make));
      lock.lock();
    }
  }
};

PictureWorkers::PictureWorkers(int threads) : m_state(std::make_unique<State>()) {
  m_state->most = std::max(1, threads);
}

// Waits for the pictures being made, then answers the jobs nobody took. Without that their
// promises would break, and get() on their futures would throw. No other thread may call run() by
// now.
PictureWorkers::~PictureWorkers() {
  {
    const std::scoped_lock lock(m_state->mutex);
    // Set under the lock, so that a worker about to sleep cannot miss it.
    m_state->ending = true;
  }
  m_state->jobCame.notify_all();
  for (SDL_Thread* const thread : m_state->threads) SDL_WaitThread(thread, nullptr);
  for (State::Job& job : m_state->jobs) job.result.set_value(std::nullopt);
}

std::future<std::optional<Image>> PictureWorkers::run(std::function<std::optional<Image>()> make) {
  State& state = *m_state;
  std::unique_lock lock(state.mutex);
  State::Job& job = state.jobs.emplace_back(State::Job{std::move(make), {}});
  // Taken while the lock is held, before a worker can move the job away.
  std::future<std::optional<Image>> result = job.result.get_future();
  // A thread is added only when the waiting jobs outnumber the idle workers: with two idle, the
  // third waiting job starts one. If that fails while others exist, the job stays queued for them.
  if (std::ssize(state.jobs) > state.idle && std::ssize(state.threads) < state.most) {
    if (SDL_Thread* const thread = SDL_CreateThread(State::work, "picture", &state)) {
      state.threads.push_back(thread);
    } else if (state.threads.empty()) {
      // No thread at all: made here, now.
      State::Job mine = std::move(job);
      // The job is still the last in the queue, as the lock has been held since it was added.
      state.jobs.pop_back();
      lock.unlock();
      mine.result.set_value(makeOrLog(mine.make));
      return result;
    }
  }
  lock.unlock();
  // If no worker is asleep the signal is lost harmlessly, since each looks at the queue before it
  // waits.
  state.jobCame.notify_one();
  return result;
}

// The pool is made at the first call, with one thread per processor at most and no more than 8.
// Dropping the future does not wait for the picture.
std::future<std::optional<Image>> makeElsewhere(std::function<std::optional<Image>()> make) {
  constexpr int kMostThreads = 8;
  static PictureWorkers workers(std::min(kMostThreads, SDL_GetCPUCount()));
  return workers.run(std::move(make));
}

std::optional<Image> Image::load(const std::string& file) {
  const auto bytes = files::read(file);
  auto image = bytes ? decode(*bytes) : std::nullopt;
  // A file that is not there has already been logged by files::read().
  if (bytes && !image) systemLog(LogPriority::kError, "engine", "Cannot decode the picture " + file);
  return image;
}

bool Image::save(const std::string& path) const {
  constexpr int kJpegQuality = 90;
  // The surface borrows the pixels for the time of the save; the cast is there because SDL takes a
  // non-const pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return false;
  const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
  return (isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str())) ==
         0;
}

}  // namespace engine
