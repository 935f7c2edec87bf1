# One file per platform where the platforms differ: a source named *Native.cpp builds only for the
# native targets, one named *Web.cpp only for the browser (emscripten). Everything else builds
# everywhere.
function(gw_keep_platform_sources sources_var)
  set(kept ${${sources_var}})
  if(EMSCRIPTEN)
    list(FILTER kept EXCLUDE REGEX "Native\\.cpp$")
  else()
    list(FILTER kept EXCLUDE REGEX "Web\\.cpp$")
  endif()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()
