# The Windows build: radix.exe, a console program that needs no DLLs and no
# installation, cross-built on Linux with MinGW-w64 (cmake/mingw-w64.cmake) and
# tested there under Wine. Included by CMakeLists.txt when WIN32 is set.

# The files of src/platform/ that only Linux has: the curses terminal, the POSIX signals and the POSIX file calls.
set(RADIX_LINUX_ONLY_SOURCES "/src/platform/(terminal_console|signals|posix_[a-z_]+)\\.cpp$")

# windows.h without the parts that a console program does not use (whose
# macros, ChooseColor among them, would take the program's own names).
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)
# MinGW's GCC 12 warns of overlapping copies inside std::string that cannot happen.
add_compile_options(-Wno-restrict)

include(${CMAKE_CURRENT_LIST_DIR}/boost_link_folder.cmake)

# Everything built here runs under Wine through build/wine-run, which keeps a
# Wine folder of the build's own (build/wine-prefix) and silences Wine's own
# messages, since the tests look at what the program writes to stderr.
set(RADIX_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

# GoogleTest from Debian's source package (googletest), built for Windows here.
set(RADIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source folder")
if(EXISTS ${RADIX_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${RADIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(GTest_FOUND TRUE)
  # The POSIX calls with which the tests set up their folders.
  set(RADIX_TEST_COMPILE_OPTIONS -include ${CMAKE_SOURCE_DIR}/src/testing/windows_posix_calls.h)
endif()

# The end-to-end scripts run radix.exe through build/radix, which starts it with Wine;
# they skip, with a word, what Wine cannot show.
configure_file(${CMAKE_CURRENT_LIST_DIR}/radix-under-wine.in ${CMAKE_BINARY_DIR}/radix
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE @ONLY)
set(RADIX_END_TO_END_TESTS pipe whole_program bad_input solve windows_console teachers_desk pinned_variants)
set(RADIX_PROGRAM_TO_TEST ${CMAKE_BINARY_DIR}/radix)
# Wine starts each program slowly: the suites get more time than on Linux.
set(RADIX_END_TO_END_PROPERTIES ENVIRONMENT RADIX_UNDER_WINE=1 TIMEOUT 300)

# `cpack` makes radix-<version>-windows.zip: radix.exe, help.dat and a README
# for the user, all in one folder.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME "radix-${PROJECT_VERSION}-windows")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Called once the program's target is there.
# The README for Windows users as the program's files are: CP1251 with CR LF,
# which every Notepad reads.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/README.txt
  COMMAND sh -c "iconv -f UTF-8 -t CP1251 \"$1\" | sed 's/$/\\r/' > \"$2\"" sh
          ${CMAKE_SOURCE_DIR}/docs/windows-readme.txt ${CMAKE_BINARY_DIR}/README.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/windows-readme.txt
  VERBATIM)
add_custom_target(windows_readme ALL DEPENDS ${CMAKE_BINARY_DIR}/README.txt)
function(radix_windows_program)
  # The wide entry point (wmain): the arguments come as UTF-16.
  target_link_options(radix PRIVATE -municode)
  install(TARGETS radix RUNTIME DESTINATION .)
  install(FILES ${CMAKE_BINARY_DIR}/help.dat DESTINATION .)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
endfunction()
