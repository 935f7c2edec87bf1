# The browser build (emscripten). The game keeps its worker threads as pthreads on Web Workers, so
# every object is compiled for shared memory and the page must be cross-origin isolated. RapidXML
# reports a malformed document by throwing: exceptions are the browser's own (wasm exceptions).
# USE_SDL=0 keeps emscripten's built-in SDL 1 (headers and library) out: SDL2 comes from build/web-deps.
add_compile_options(-pthread -fwasm-exceptions -sUSE_SDL=0)
add_link_options(-pthread -fwasm-exceptions -sUSE_SDL=0)

set(GW_WEB_ASSETS_DIR "" CACHE PATH "The baked assets of a native build, packed into the page at /assets")
if(NOT IS_DIRECTORY "${GW_WEB_ASSETS_DIR}")
  message(FATAL_ERROR "GW_WEB_ASSETS_DIR must name the assets a native build baked (scripts/build-web sets it)")
endif()

# Where the page is assembled: gnatwing.js, .wasm, .worker.js and .data land here.
set(GW_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page")

# Link options of every browser program: threads, memory and the browser's fetch.
set(GW_WEB_RUNTIME_LINK_OPTIONS
  # Eight workers are made before main, so the first threads start without waiting for the
  # browser; more are made when the game asks for them.
  -sPTHREAD_POOL_SIZE=8
  # Growth is allowed (emscripten warns that the JavaScript side of shared memory then re-reads
  # its views); running out of memory in the middle of a run would be worse.
  -sINITIAL_MEMORY=268435456
  -sALLOW_MEMORY_GROWTH=1
  -Wno-pthreads-mem-growth
  # The game's downloads only, without the fetch library's own IndexedDB cache (which would also
  # hold up the start while it opens its database).
  -sFETCH=1
  -sFETCH_SUPPORT_INDEXEDDB=0
  -sENVIRONMENT=web,worker)

# And of the game's page, gnatwing.js: the file system the page mounts and syncs, and the assets.
set(GW_WEB_LINK_OPTIONS
  ${GW_WEB_RUNTIME_LINK_OPTIONS}
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  # What SDL2's browser audio calls from its inline JavaScript (emscripten's own SDL2 asks for
  # them); named in a file, since their names begin with a dollar sign.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebLibraryFunctions.json"
  "--preload-file=${GW_WEB_ASSETS_DIR}@/assets")
