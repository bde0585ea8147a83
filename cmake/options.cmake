option(BUILD_TESTING "Build the tests" ON)
set(LORBA_SANITIZERS "" CACHE STRING "Value of -fsanitize=, e.g. address,undefined")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Designated initialisers leave fields to their defaults on purpose. GCC 12 reports overlapping copies inside
# std::string's operator+ that cannot happen.
add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Werror -Wno-missing-field-initializers
                    -fno-semantic-interposition $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(LORBA_SANITIZERS)
  add_compile_options(-fsanitize=${LORBA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LORBA_SANITIZERS})
endif()
if(LORBA_SANITIZERS MATCHES "address|thread")
  # Uninstrumented, so that a program built without the sanitizers, such as a build tool, can link it too.
  add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
  target_compile_options(sanitizer_options PRIVATE -fno-sanitize=all)
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_options>)
endif()
if(LORBA_SANITIZERS STREQUAL "thread")
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>) # Asio uses fences
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# The system linker. mold 1.10 places an uninitialised thread-local section outside every loaded segment and starts
# the read-only-after-relocation range there; when that section ends a page, the range begins on a page that nothing
# maps, and the loader refuses the program.
