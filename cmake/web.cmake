# scnedit in a web page (make web): the editor's rooms compiled to WebAssembly with emscripten,
# behind the browser console instead of the terminal one. The page's glyphs, its palette and the
# demo files come from tools of the native build (SCNEDIT_NATIVE_DIR).
set(SCNEDIT_NATIVE_DIR "" CACHE PATH "The native build holding web_glyphs, web_palette and make_demo")
set(SCNEDIT_WEB_DIR "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the page is put")
set(SCNEDIT_WEB_FONT /usr/share/fonts/X11/misc/ter-u16b_unicode.pcf.gz CACHE FILEPATH
    "The 8 x 16 PCF font the page's glyphs are taken from")

find_program(WEB_PYTHON python3 REQUIRED)  # the build's tools in tools/*.py

# The exceptions of the editor (a form's setup error, the file layer's) work as natively.
add_compile_options(-fexceptions)
# Optimised for size: the page is downloaded at each cold start, and its keys take a millisecond
# or two at -Oz as at -O3 (make web-bench). Linked as one whole (-flto): a tenth less WebAssembly.
add_compile_options(-Oz -flto)

# Every room of the editor but the terminal console and the terminal program.
files_sources(WEB_FILES_SOURCES)
sources_of(WEB_SOURCES format document screen editors main_menu consoles/browser scnedit_web)
list(APPEND WEB_SOURCES ${WEB_FILES_SOURCES})
file(GLOB SHARED_CONSOLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/consoles/*.cpp)
add_library(scnedit_web_objects OBJECT ${WEB_SOURCES} ${SHARED_CONSOLE_SOURCES})
target_include_directories(scnedit_web_objects PRIVATE ${CMAKE_SOURCE_DIR}/src ${SYSTEM_FEATURES_DIR})

set(WEB_DEMO ${CMAKE_BINARY_DIR}/demo)
add_custom_command(OUTPUT ${WEB_DEMO}/DEMO.SCN
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DEMO}
  COMMAND ${SCNEDIT_NATIVE_DIR}/make_demo ${WEB_DEMO}
  DEPENDS ${SCNEDIT_NATIVE_DIR}/make_demo
  COMMENT "The demo scenario and its map")
add_custom_target(web_demo_files DEPENDS ${WEB_DEMO}/DEMO.SCN)

# Asyncify lets GetKey wait for the page's next key with the editor's stack kept, so the key
# loop is the terminal's. emmalloc: the small allocator, 8 KB less WebAssembly than the default
# one, which the editor's few allocations do not miss.
set(PAGE_LINK_OPTIONS
  -Oz -flto -fexceptions -sMALLOC=emmalloc
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web -sFORCE_FILESYSTEM
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=8388608 -sTOTAL_STACK=1048576
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sEXPORTED_FUNCTIONS=_main
  --embed-file ${WEB_DEMO}@/demo)

# Asyncify instruments only the functions that can reach a wait (its only-list): a third less
# WebAssembly than instrumenting every function with an indirect call or a call that may throw.
# The list is read from the same module linked with nothing instrumented and the functions' names.
set(UNWOVEN_DIR ${CMAKE_BINARY_DIR}/unwoven)
set(ASYNCIFY_ONLY_LIST ${CMAKE_BINARY_DIR}/asyncify-only.txt)
add_executable(scnedit_web_unwoven $<TARGET_OBJECTS:scnedit_web_objects>)
target_link_options(scnedit_web_unwoven PRIVATE ${PAGE_LINK_OPTIONS} -sASYNCIFY_REMOVE=* --profiling-funcs)
set_target_properties(scnedit_web_unwoven PROPERTIES OUTPUT_NAME scnedit SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${UNWOVEN_DIR})
find_program(WASM_DIS wasm-dis REQUIRED)  # binaryen's, which emscripten depends on
add_custom_command(OUTPUT ${ASYNCIFY_ONLY_LIST}
  COMMAND ${WASM_DIS} ${UNWOVEN_DIR}/scnedit.wasm -o ${UNWOVEN_DIR}/scnedit.wat
  COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/asyncify_only_list.py ${UNWOVEN_DIR}/scnedit.wat
          ${UNWOVEN_DIR}/scnedit.js ${ASYNCIFY_ONLY_LIST}
  DEPENDS scnedit_web_unwoven ${CMAKE_SOURCE_DIR}/tools/asyncify_only_list.py
  COMMENT "The functions that can wait" VERBATIM)
add_custom_target(asyncify_only_list DEPENDS ${ASYNCIFY_ONLY_LIST})

add_executable(scnedit_web $<TARGET_OBJECTS:scnedit_web_objects>)
target_link_options(scnedit_web PRIVATE ${PAGE_LINK_OPTIONS} -sASYNCIFY_ONLY=@${ASYNCIFY_ONLY_LIST})
set_target_properties(scnedit_web PROPERTIES OUTPUT_NAME scnedit SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${SCNEDIT_WEB_DIR} LINK_DEPENDS ${ASYNCIFY_ONLY_LIST})
add_dependencies(scnedit_web_unwoven web_demo_files)
add_dependencies(scnedit_web web_demo_files asyncify_only_list)

# The page's scripts go out minified: local names shortened and white space dropped, the names
# the scripts share with each other (Module, FS, SCNEDIT_...) kept, as in any script.
find_program(ESBUILD esbuild REQUIRED)
set(MINIFY ${ESBUILD} --minify --log-level=warning)
add_custom_command(TARGET scnedit_web POST_BUILD
  COMMAND ${MINIFY} --allow-overwrite ${SCNEDIT_WEB_DIR}/scnedit.js --outfile=${SCNEDIT_WEB_DIR}/scnedit.js
  VERBATIM)

# A page opened from a folder cannot fetch scnedit.wasm; it loads the same bytes as a script.
add_custom_command(TARGET scnedit_web POST_BUILD
  COMMAND sh -c "{ printf 'var SCNEDIT_WASM = \"'; base64 -w0 \"$0\"; printf '\";\\n'; } > \"$1\""
          ${SCNEDIT_WEB_DIR}/scnedit.wasm ${SCNEDIT_WEB_DIR}/scnedit-wasm.js
  VERBATIM)

set(PAGE_DIR ${CMAKE_SOURCE_DIR}/src/consoles/browser/page)
set(WEB_FONT ${CMAKE_BINARY_DIR}/page-font.pcf)
add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/scnedit-glyphs.js
  COMMAND sh -c "gzip -dc \"$0\" > \"$1\"" ${SCNEDIT_WEB_FONT} ${WEB_FONT}
  COMMAND ${SCNEDIT_NATIVE_DIR}/web_glyphs ${WEB_FONT} ${SCNEDIT_WEB_DIR}/scnedit-glyphs.js
  DEPENDS ${SCNEDIT_NATIVE_DIR}/web_glyphs ${SCNEDIT_WEB_FONT}
  COMMENT "The page's glyphs" VERBATIM)
# The page's colours are the PC palette's, written from its one table.
add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/scnedit-palette.js
  COMMAND ${SCNEDIT_NATIVE_DIR}/web_palette ${SCNEDIT_WEB_DIR}/scnedit-palette.js
  DEPENDS ${SCNEDIT_NATIVE_DIR}/web_palette
  COMMENT "The page's palette" VERBATIM)
set(PAGE_FILES index.html scnedit-zip.js scnedit-page.js scnedit-app.js scnedit.webmanifest)
set(PAGE_OUTPUTS ${SCNEDIT_WEB_DIR}/scnedit-glyphs.js ${SCNEDIT_WEB_DIR}/scnedit-palette.js ${SCNEDIT_WEB_DIR}/README.md
                 ${SCNEDIT_WEB_DIR}/FONT-LICENSE.txt)

# The app's icons are drawn from the page's glyphs.
set(ICON_SIZES 192 512)
set(ICON_FILES)
foreach(size ${ICON_SIZES})
  list(APPEND ICON_FILES scnedit-icon-${size}.png)
endforeach()
list(TRANSFORM ICON_FILES PREPEND ${SCNEDIT_WEB_DIR}/ OUTPUT_VARIABLE ICON_OUTPUTS)
add_custom_command(OUTPUT ${ICON_OUTPUTS}
  COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web_icons.py ${SCNEDIT_WEB_DIR}/scnedit-glyphs.js
          ${SCNEDIT_WEB_DIR} ${ICON_SIZES}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_icons.py ${SCNEDIT_WEB_DIR}/scnedit-glyphs.js
  COMMENT "The app's icons" VERBATIM)
list(APPEND PAGE_OUTPUTS ${ICON_OUTPUTS})
# The glyphs are a derived bitmap of the font: its licence goes with them.
set(SCNEDIT_WEB_FONT_LICENSE /usr/share/doc/xfonts-terminus/copyright CACHE FILEPATH "The font's licence")
add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/FONT-LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${SCNEDIT_WEB_FONT_LICENSE} ${SCNEDIT_WEB_DIR}/FONT-LICENSE.txt
  DEPENDS ${SCNEDIT_WEB_FONT_LICENSE})
foreach(page_file ${PAGE_FILES})
  if(page_file MATCHES "[.]js$")
    set(put ${MINIFY} ${PAGE_DIR}/${page_file} --outfile=${SCNEDIT_WEB_DIR}/${page_file})
  else()
    set(put ${CMAKE_COMMAND} -E copy ${PAGE_DIR}/${page_file} ${SCNEDIT_WEB_DIR}/${page_file})
  endif()
  add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/${page_file} COMMAND ${put} DEPENDS ${PAGE_DIR}/${page_file} VERBATIM)
  list(APPEND PAGE_OUTPUTS ${SCNEDIT_WEB_DIR}/${page_file})
endforeach()
# The page's help link opens the README beside it.
add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/README.md
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/README.md ${SCNEDIT_WEB_DIR}/README.md
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
add_custom_target(web_page ALL DEPENDS ${PAGE_OUTPUTS})

# The service worker keeps these for use offline (scnedit-wasm.js is for a page opened from a
# folder, where no service worker runs). Its cache is named for the build: the version and a
# digest of the files.
set(OFFLINE_FILES index.html scnedit-zip.js scnedit-page.js scnedit-app.js scnedit.webmanifest scnedit-glyphs.js scnedit-palette.js
                  scnedit.js scnedit.wasm README.md FONT-LICENSE.txt ${ICON_FILES})
list(TRANSFORM OFFLINE_FILES PREPEND ${SCNEDIT_WEB_DIR}/ OUTPUT_VARIABLE OFFLINE_PATHS)
list(JOIN OFFLINE_FILES "," OFFLINE_NAMES)
add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/scnedit-sw.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PAGE_DIR}/scnedit-sw.js.in -DOUT=${SCNEDIT_WEB_DIR}/scnedit-sw.js
          -DDIR=${SCNEDIT_WEB_DIR} -DFILES=${OFFLINE_NAMES} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS ${PAGE_DIR}/scnedit-sw.js.in ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
          ${OFFLINE_PATHS} scnedit_web
  COMMENT "The page's service worker" VERBATIM)
add_custom_target(web_service_worker ALL DEPENDS ${SCNEDIT_WEB_DIR}/scnedit-sw.js)
add_dependencies(web_service_worker scnedit_web web_page)

# Each file the page is served from also precompressed beside it (NAME.gz, by zopfli: a twentieth
# smaller than gzip -9), for the hosts that send a file's .gz to a browser that takes gzip
# (nginx's gzip_static and its kin); other hosts serve the files as they are.
find_program(ZOPFLI zopfli REQUIRED)
set(PRECOMPRESSED_FILES ${OFFLINE_FILES} scnedit-sw.js)
list(FILTER PRECOMPRESSED_FILES EXCLUDE REGEX "[.]png$")  # compressed already
set(PRECOMPRESSED_OUTPUTS)
foreach(served ${PRECOMPRESSED_FILES})
  add_custom_command(OUTPUT ${SCNEDIT_WEB_DIR}/${served}.gz
    COMMAND ${ZOPFLI} --i15 ${SCNEDIT_WEB_DIR}/${served}
    DEPENDS ${SCNEDIT_WEB_DIR}/${served} VERBATIM)
  list(APPEND PRECOMPRESSED_OUTPUTS ${SCNEDIT_WEB_DIR}/${served}.gz)
endforeach()
add_custom_target(web_precompressed ALL DEPENDS ${PRECOMPRESSED_OUTPUTS})
add_dependencies(web_precompressed web_service_worker)
