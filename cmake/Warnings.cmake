# Our own code builds with warnings as errors; third-party headers are included as SYSTEM.
add_library(gw_warnings INTERFACE)
target_compile_options(gw_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
