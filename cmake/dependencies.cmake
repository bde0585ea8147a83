# The Debian packages that hold these are listed in tools/packages.txt.
find_package(Threads REQUIRED)
find_package(JNI REQUIRED OPTIONAL_COMPONENTS JVM)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Network REQUIRED IMPORTED_TARGET expat openssl sigc++-3.0)
# Loaded by the first download: only its headers are needed to build.
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2)
# Loaded when a sound device opens: only its headers are needed to build.
pkg_check_modules(Mixer REQUIRED SDL2_mixer)
pkg_check_modules(Web REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET pangocairo)

# Expat 2.6 holds a split token back until more input comes, and has a switch to stop that; older ones never hold it.
include(CheckCXXSymbolExists)
set(CMAKE_REQUIRED_INCLUDES ${Network_INCLUDE_DIRS})
check_cxx_symbol_exists(XML_SetReparseDeferralEnabled expat.h LORBA_EXPAT_DEFERS_REPARSE)
unset(CMAKE_REQUIRED_INCLUDES)
