# Our own code builds with warnings as errors, under gcc and clang alike; third-party headers are
# included as SYSTEM. The clang fuzz build shows its warnings without failing on them, so that it
# always builds what the tests build.
add_library(gw_warnings INTERFACE)
target_compile_options(gw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # A class's init(arguments) hiding the base's init() is the framework's create/init idiom.
  target_compile_options(gw_warnings INTERFACE -Wno-overloaded-virtual)
endif()
if(NOT GW_FUZZ)
  target_compile_options(gw_warnings INTERFACE -Werror)
endif()
