# Every third-party library the project links, found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SPNG REQUIRED IMPORTED_TARGET spng)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

# JNI: only the headers at build time; libjvm is loaded at run time.
find_package(Java 17 COMPONENTS Development REQUIRED)
find_path(JNI_INCLUDE_DIR jni.h
  HINTS "$ENV{JAVA_HOME}/include" /usr/lib/jvm/java-17-openjdk-amd64/include /usr/lib/jvm/default-java/include
  REQUIRED)
find_path(JNI_MD_INCLUDE_DIR jni_md.h HINTS "${JNI_INCLUDE_DIR}/linux" REQUIRED)
add_library(gw_jni_headers INTERFACE)
target_include_directories(gw_jni_headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_MD_INCLUDE_DIR})

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
find_path(RAPIDXML_INCLUDE_DIR rapidxml/rapidxml.hpp REQUIRED)
add_library(gw_rapid INTERFACE)
target_include_directories(gw_rapid SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR} ${RAPIDXML_INCLUDE_DIR})

find_library(LAME_LIBRARY mp3lame REQUIRED)
find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
find_package(JPEG REQUIRED)

if(GW_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # The reference decoder that the engine's picture decoding is measured against.
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
endif()
