#pragma once

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <new>

// The JSON reader and writers of the server, on an allocator that throws std::bad_alloc where the library's own would
// hand them a null, which they would write through. So a lack of memory fails the request that met it, as anywhere
// else.
namespace server::json {

// The library owns what it is handed and gives it back through Free(); its allocator interface is one of raw pointers.
// NOLINTBEGIN(cppcoreguidelines-owning-memory)
class Allocator {
 public:
  static const bool kNeedFree = true;

  void* Malloc(std::size_t size) { return size == 0 ? nullptr : checked(std::malloc(size)); }
  void* Realloc(void* original, std::size_t /*originalSize*/, std::size_t newSize) {
    if (newSize != 0) return checked(std::realloc(original, newSize));
    std::free(original);
    return nullptr;
  }
  static void Free(void* pointer) { std::free(pointer); }

 private:
  static void* checked(void* pointer) {
    if (pointer == nullptr) throw std::bad_alloc();
    return pointer;
  }
};
// NOLINTEND(cppcoreguidelines-owning-memory)

using Text = rapidjson::GenericStringBuffer<rapidjson::UTF8<>, Allocator>;
using Writer = rapidjson::Writer<Text, rapidjson::UTF8<>, rapidjson::UTF8<>, Allocator>;
using PrettyWriter = rapidjson::PrettyWriter<Text, rapidjson::UTF8<>, rapidjson::UTF8<>, Allocator>;
using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<Allocator>, Allocator>;
using Value = Document::ValueType;

}  // namespace server::json
