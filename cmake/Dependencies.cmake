# Every third-party library the project links, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
if(EMSCRIPTEN)
  # Static libraries: what each one builds on has to be linked too.
  pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
  pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
  target_link_libraries(PkgConfig::SPNG INTERFACE PkgConfig::ZLIB)
  target_link_libraries(PkgConfig::SDL2_TTF INTERFACE PkgConfig::FREETYPE)
else()
  # The browser fetches through its own HTTP; the baker runs only natively.
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
endif()

# Header-only and host-independent headers are taken from the machine's own packages; the browser
# build's finder is confined to emscripten's sysroot and the web libraries, so it looks past that.
set(GW_HOST_HEADERS NO_CMAKE_FIND_ROOT_PATH)

# JNI: only the headers at build time; libjvm is loaded at run time (never, in a browser).
if(NOT EMSCRIPTEN)
  find_package(Java 17 COMPONENTS Development REQUIRED)
endif()
find_path(JNI_INCLUDE_DIR jni.h
  HINTS "$ENV{JAVA_HOME}/include" /usr/lib/jvm/java-17-openjdk-amd64/include /usr/lib/jvm/default-java/include
  REQUIRED ${GW_HOST_HEADERS})
find_path(JNI_MD_INCLUDE_DIR jni_md.h HINTS "${JNI_INCLUDE_DIR}/linux" REQUIRED ${GW_HOST_HEADERS})
add_library(gw_jni_headers INTERFACE)
target_include_directories(gw_jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_MD_INCLUDE_DIR})

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h PATHS /usr/include REQUIRED ${GW_HOST_HEADERS})
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp PATHS /usr/include REQUIRED ${GW_HOST_HEADERS})
add_library(gw_rapid INTERFACE)
if(EMSCRIPTEN)
  # Both live in /usr/include, which the browser build must not see whole: a folder of their own.
  set(GW_RAPID_INCLUDE_DIR "${CMAKE_BINARY_DIR}/rapid-include")
  file(MAKE_DIRECTORY "${GW_RAPID_INCLUDE_DIR}")
  file(CREATE_LINK "${RAPIDJSON_INCLUDE_DIR}/rapidjson" "${GW_RAPID_INCLUDE_DIR}/rapidjson" SYMBOLIC)
  file(CREATE_LINK "${RAPIDXML_INCLUDE_DIR}/rapidxml" "${GW_RAPID_INCLUDE_DIR}/rapidxml" SYMBOLIC)
  target_include_directories(gw_rapid SYSTEM INTERFACE "${GW_RAPID_INCLUDE_DIR}")
else()
  target_include_directories(gw_rapid SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR} ${RAPIDXML_INCLUDE_DIR})
  find_library(LAME_LIBRARY mp3lame REQUIRED)
  find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
  find_package(JPEG REQUIRED)
endif()

if(GW_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # The reference decoder that the engine's picture decoding is measured against.
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
endif()
