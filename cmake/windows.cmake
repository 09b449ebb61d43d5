# scnedit.exe, scntool.exe and scntool-textconv.exe for 64-bit Windows (make windows), cross-compiled
# with the toolchain of cmake/mingw-w64.cmake over the same rooms as the Linux programs: the files
# on disk through files/windows, the console through consoles/windows instead of curses. A program
# is built once the folders it needs are there.
set(SCNEDIT_WINDOWS_DIR "${CMAKE_BINARY_DIR}/bin" CACHE PATH "Where the .exe files are put")

# Debian's header-only libraries (JSON, the command line) live in /usr/include beside the Linux C
# library's headers, which must never reach a Windows compile: the build sees them through a folder
# that holds only those libraries.
set(DEBIAN_HEADERS ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${DEBIAN_HEADERS})
foreach(library nlohmann rapidjson CLI)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: make packages installs it")
  endif()
  file(CREATE_LINK /usr/include/${library} ${DEBIAN_HEADERS}/${library} SYMBOLIC)
endforeach()
add_library(debian_headers INTERFACE)
target_include_directories(debian_headers SYSTEM INTERFACE ${DEBIAN_HEADERS})

# A folder's own .cpp files, without those of its subfolders (a platform's subfolder is chosen apart).
function(top_sources_of out folder)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

sources_of(FORMAT_SOURCES format)
add_library(scn_format STATIC ${FORMAT_SOURCES})
target_include_directories(scn_format PUBLIC src)

# libcsv (the units as a spreadsheet) is packaged for Linux alone: it is built here from Debian's
# own source package, fetched once into the build folder.
enable_language(C)
set(LIBCSV_DIR ${CMAKE_BINARY_DIR}/debian-source/libcsv)
if(NOT EXISTS ${LIBCSV_DIR}/libcsv.c)
  execute_process(COMMAND sh ${CMAKE_SOURCE_DIR}/tools/debian-source.sh libcsv ${CMAKE_BINARY_DIR}/debian-source
                  RESULT_VARIABLE libcsv_fetched)
  if(NOT libcsv_fetched EQUAL 0)
    message(FATAL_ERROR "libcsv's source is needed for the Windows build")
  endif()
endif()
add_library(csv STATIC ${LIBCSV_DIR}/libcsv.c)
target_include_directories(csv SYSTEM PUBLIC ${LIBCSV_DIR})
target_compile_options(csv PRIVATE -w)  # Debian's code as it is: its warnings are not ours to mend

sources_of(INTERCHANGE_SOURCES interchange)
add_library(scn_interchange STATIC ${INTERCHANGE_SOURCES})
target_link_libraries(scn_interchange PUBLIC scn_format csv debian_headers)

# The screen and the editors: the rooms between the document and the console.
sources_of(ROOM_SOURCES screen editors main_menu)
add_library(scnedit_rooms STATIC ${ROOM_SOURCES})
target_link_libraries(scnedit_rooms PUBLIC scn_format)

# The Win32 console and what every console shares. The key probe (tools/key_probe.cpp) shows the
# codes its keys give; it needs no files, so the console is built and tried on its own too.
sources_of(WINDOWS_CONSOLE_SOURCES consoles/windows)
top_sources_of(SHARED_CONSOLE_SOURCES consoles)
add_library(scn_windows_console STATIC ${WINDOWS_CONSOLE_SOURCES} ${SHARED_CONSOLE_SOURCES})
target_link_libraries(scn_windows_console PUBLIC scnedit_rooms)
add_executable(key_probe ${CMAKE_SOURCE_DIR}/tools/key_probe.cpp)
target_link_libraries(key_probe PRIVATE scn_windows_console)
set_target_properties(key_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(WINDOWS_FILES_DIR ${CMAKE_SOURCE_DIR}/src/files/windows)
if(NOT EXISTS ${WINDOWS_FILES_DIR})
  message(STATUS "No src/files/windows yet: only the libraries are built")
  return()
endif()

files_sources(FILES_SOURCES)
add_library(scn_files STATIC ${FILES_SOURCES})
target_link_libraries(scn_files PUBLIC scn_format)
sources_of(DOCUMENT_SOURCES document)
add_library(scn_document STATIC ${DOCUMENT_SOURCES})
target_link_libraries(scn_document PUBLIC scn_files)
target_link_libraries(scn_interchange PUBLIC scn_files)
target_link_libraries(scnedit_rooms PUBLIC scn_document)  # the main menu loads and saves through it

# wmain takes the arguments in UTF-16; the symbols stay out of what the user downloads.
set(WINDOWS_PROGRAM_OPTIONS -municode -s)

sources_of(SCNTOOL_SOURCES scntool)
list(FILTER SCNTOOL_SOURCES EXCLUDE REGEX "/src/scntool/(map/|map_module_loader\\.cpp|main\\.cpp)")  # wmain is win32/wmain.cpp
add_executable(scntool ${SCNTOOL_SOURCES})
target_link_libraries(scntool PRIVATE scn_interchange)
target_link_options(scntool PRIVATE ${WINDOWS_PROGRAM_OPTIONS})
set(WINDOWS_PROGRAMS scntool)
# git starts its textconv as a program of one word: scntool under a second name.
add_custom_command(TARGET scntool POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:scntool> ${SCNEDIT_WINDOWS_DIR}/scntool-textconv.exe)

sources_of(SCNEDIT_SOURCES scnedit)
list(REMOVE_ITEM SCNEDIT_SOURCES ${CMAKE_SOURCE_DIR}/src/scnedit/main.cpp)  # wmain is win32/wmain.cpp
add_executable(scnedit ${SCNEDIT_SOURCES})
target_link_libraries(scnedit PRIVATE scn_windows_console scn_document debian_headers)
target_link_options(scnedit PRIVATE ${WINDOWS_PROGRAM_OPTIONS})
list(APPEND WINDOWS_PROGRAMS scnedit)
set_target_properties(${WINDOWS_PROGRAMS} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SCNEDIT_WINDOWS_DIR})
# What the tests under wine run beside the programs (tests/windows), kept out of the programs'
# folder and so out of the zip: the file layer's own tests, with GoogleTest built from Debian's
# source, and hold_lock, the other program that holds a file's lock.
set(SCNEDIT_WINDOWS_TESTS_DIR "${SCNEDIT_WINDOWS_DIR}/../windows-tests" CACHE PATH "Where the test .exe files are put")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
file(GLOB WINDOWS_FILES_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/windows/files/*.cpp)
add_executable(files_tests ${WINDOWS_FILES_TESTS})
target_link_libraries(files_tests PRIVATE scn_files gtest gtest_main)
add_executable(hold_lock ${CMAKE_SOURCE_DIR}/tools/hold_lock.cpp)
target_link_libraries(hold_lock PRIVATE scn_files)
set_target_properties(files_tests hold_lock PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SCNEDIT_WINDOWS_TESTS_DIR})

if(NOT TARGET scnedit)
  return()
endif()

# What a Windows user downloads: build/windows/scnedit-VERSION-win64.zip.
set(WINDOWS_ZIP_NAME scnedit-${PROJECT_VERSION}-win64)
set(WINDOWS_ZIP_PROGRAMS $<TARGET_FILE:scnedit> $<TARGET_FILE:scntool> ${SCNEDIT_WINDOWS_DIR}/scntool-textconv.exe)
add_custom_command(OUTPUT ${SCNEDIT_WINDOWS_DIR}/${WINDOWS_ZIP_NAME}.zip
  COMMAND ${CMAKE_COMMAND} -DNAME=${WINDOWS_ZIP_NAME} -DOUT_DIR=${SCNEDIT_WINDOWS_DIR}
          "-DPROGRAMS=${WINDOWS_ZIP_PROGRAMS}" -DREADME=${CMAKE_SOURCE_DIR}/README.md
          -DNOTES=${CMAKE_SOURCE_DIR}/windows/WINDOWS.txt -P ${CMAKE_SOURCE_DIR}/cmake/windows_zip.cmake
  DEPENDS scnedit scntool ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/windows/WINDOWS.txt
          ${CMAKE_SOURCE_DIR}/cmake/windows_zip.cmake
  COMMENT "The Windows zip" VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${SCNEDIT_WINDOWS_DIR}/${WINDOWS_ZIP_NAME}.zip)
