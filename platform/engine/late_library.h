#pragma once

#include <dlfcn.h>

#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// Loads a shared library when it is first needed, rather than with the program, and fills a table of its functions.
// `Table::each(visit)` calls visit(member, "name") for each of its function pointers. The library stays loaded for the
// life of the process. Empty, with `error` set, if the library or one of the functions is missing.
template <class Table>
std::optional<Table> loadLate(const char* library, std::string& error) {
  void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = dlerror();
    return std::nullopt;
  }
  Table table;
  bool whole = true;
  table.each([&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (whole && !function) error = std::string(library) + " has no " + name;
    whole = whole && function;
  });
  return whole ? std::optional(table) : std::nullopt;
}

}  // namespace engine
