#include "base/caught.h"

#include "base/process_callback.h"

namespace base {
namespace {

struct CatchWatch {};
using Watch = ProcessCallback<CatchWatch, void(std::string_view where, std::string_view what)>;

}  // namespace

void watchCatches(CatchWatcher watcher) { Watch::set(std::move(watcher)); }

void reportCatch(std::string_view where, std::string_view what) { Watch::call(where, what); }

}  // namespace base
