# Our own code builds with warnings as errors; third-party headers are included as SYSTEM.
# gcc's builds are the warning gate: the clang fuzz build shows its own extra warnings without
# failing on them, so that it always builds what the tests build.
add_library(gw_warnings INTERFACE)
target_compile_options(gw_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(NOT GW_FUZZ)
  target_compile_options(gw_warnings INTERFACE -Werror)
endif()
