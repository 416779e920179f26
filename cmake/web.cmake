# The browser build: radix.html, one page that holds the program
# (WebAssembly), its script, the help file and the screen font, and runs from
# file:// or any static web server with no network (cmake/emscripten.cmake).
# Included by CMakeLists.txt when EMSCRIPTEN is set.

# The files of src/platform/ that the browser has no use for: the curses
# terminal, the pipe console and the POSIX signals (a page has neither
# standard input nor signals), and those of Windows.
set(RADIX_NOT_WEB_SOURCES "/src/platform/(terminal_console|pipe_console|signals|windows_[a-z_]+)\\.cpp$")

# The program's orderly end is an exception, which em++ catches only when told so.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The page is one file that a pupil's browser loads whole: its code is made
# small, and what the program never calls is left out at the link.
set(RADIX_WEB_OPTIMIZATION -Oz CACHE STRING "The optimization of the page's code")
set(CMAKE_CXX_FLAGS_RELEASE "${RADIX_WEB_OPTIMIZATION} -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto)

include(${CMAKE_CURRENT_LIST_DIR}/boost_link_folder.cmake)

# The screen's font: a monospace one with Cyrillic, the pseudographics and the
# rest of CP866, embedded so that every browser draws the same grid. Only the
# glyphs of the 256 DOS characters as the screen shows them are kept (WOFF2):
# the whole font would be a quarter of the page.
set(RADIX_SCREEN_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH "The screen font")
if(NOT EXISTS ${RADIX_SCREEN_FONT})
  message(FATAL_ERROR "The screen font ${RADIX_SCREEN_FONT} is missing (Debian: fonts-dejavu-core)")
endif()
# Debian's python3, whose fontTools the subsetting takes (python3-fonttools, python3-brotli).
find_program(RADIX_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
# ASCII, the Cyrillic letters, the box drawing and blocks, and the pictures of
# the control characters and the rest of the code page's signs.
set(RADIX_SCREEN_CHARACTERS
    "U+0020-007E,U+00A0,U+00A4,U+00A7,U+00B0,U+00B6-00B7,U+0401-045F,U+2022,U+203C,U+2116,U+2190-2195,U+21A8,\
U+2219-221A,U+221F,U+2302,U+2500-25FF,U+263A-266B")
set(RADIX_SCREEN_FONT_SUBSET ${CMAKE_BINARY_DIR}/screen.woff2)
add_custom_command(
  OUTPUT ${RADIX_SCREEN_FONT_SUBSET}
  COMMAND ${RADIX_SYSTEM_PYTHON} -m fontTools.subset ${RADIX_SCREEN_FONT} --unicodes=${RADIX_SCREEN_CHARACTERS}
          --layout-features= --drop-tables+=FFTM --flavor=woff2 --output-file=${RADIX_SCREEN_FONT_SUBSET}
  DEPENDS ${RADIX_SCREEN_FONT}
  COMMENT "Making the screen font (the glyphs of CP866, WOFF2)")
add_custom_target(screen_font ALL DEPENDS ${RADIX_SCREEN_FONT_SUBSET})

# The page's script, one concept a file, runs before the program starts.
set(RADIX_PAGE_SCRIPTS screen.js keys.js storage.js zip.js reports.js form.js ending.js program_code.js page.js)

# Only what can be on the stack while the program waits for a key is made
# able to unwind and rewind (Asyncify): the program's own functions but those
# of the worked steps, and of the libraries' only those that call back into
# them (std::function, std::visit). Exact arithmetic, the worked steps and
# strings never wait, and their code stays as compiled. A function template's
# name begins with its result's type: the program's own templates that give a
# library type are kept as well. One pattern a line, * for any text.
file(WRITE ${CMAKE_BINARY_DIR}/asyncify-add.txt "std::__2::__function::*\n*__visitation*\nstd::*<*> radix::*\n")
find_program(RADIX_NM NAMES llvm-nm REQUIRED)

# Called once the program's target is there.
function(radix_web_program)
  set_target_properties(radix PROPERTIES SUFFIX .html)
  # make_help_dat, a tool of the build, reads and writes the real files under node.
  target_link_options(make_help_dat PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  set(options
      -sASYNCIFY=1
      "-sASYNCIFY_REMOVE=@${CMAKE_BINARY_DIR}/asyncify-remove.txt"
      "-sASYNCIFY_ADD=@${CMAKE_BINARY_DIR}/asyncify-add.txt"
      -sMALLOC=emmalloc
      -sSINGLE_FILE=1
      -sMINIFY_HTML=0
      -sFORCE_FILESYSTEM=1
      -sALLOW_MEMORY_GROWTH=1
      -sEXIT_RUNTIME=1
      -lidbfs.js
      "--shell-file=${CMAKE_BINARY_DIR}/shell.html"
      "--embed-file=${CMAKE_BINARY_DIR}/help.dat@/program/help.dat"
      "--embed-file=${RADIX_SCREEN_FONT_SUBSET}@/program/screen.woff2")
  # The page names the program's version.
  configure_file(${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_BINARY_DIR}/shell.html @ONLY)
  set(depends ${CMAKE_BINARY_DIR}/shell.html ${CMAKE_BINARY_DIR}/help.dat ${RADIX_SCREEN_FONT_SUBSET}
              ${CMAKE_BINARY_DIR}/asyncify-remove.txt ${CMAKE_BINARY_DIR}/asyncify-add.txt)
  foreach(script ${RADIX_PAGE_SCRIPTS})
    list(APPEND options "--pre-js=${CMAKE_SOURCE_DIR}/web/${script}")
    list(APPEND depends ${CMAKE_SOURCE_DIR}/web/${script})
  endforeach()
  target_link_options(radix PRIVATE ${options})
  set(remove_list ${CMAKE_BINARY_DIR}/asyncify-remove.txt)
  add_custom_command(
    OUTPUT ${remove_list}
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/web-asyncify-list.sh ${RADIX_NM} $<TARGET_FILE:radix_core>
            ${CMAKE_SOURCE_DIR}/cmake/web-never-waiting.txt ${remove_list}
    DEPENDS radix_core ${CMAKE_SOURCE_DIR}/cmake/web-asyncify-list.sh ${CMAKE_SOURCE_DIR}/cmake/web-never-waiting.txt
    COMMENT "Listing the functions that never wait for a key")
  add_custom_target(asyncify_lists DEPENDS ${remove_list})
  set_target_properties(radix PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_SOURCE_DIR}/cmake/web-link.sh;${CMAKE_CXX_LINKER_LAUNCHER}")
  set_property(TARGET radix APPEND PROPERTY LINK_DEPENDS ${depends})
  add_dependencies(radix help_dat screen_font asyncify_lists)
  # The program's code kept in the page gzip-compressed: a third of its size.
  add_custom_command(
    TARGET radix POST_BUILD
    COMMAND ${RADIX_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/web-pack.py $<TARGET_FILE:radix>
    COMMENT "Compressing the program's code in radix.html")
endfunction()

# The browser tests (tests/web/): the page in Debian's headless Chromium held
# against the Linux build's radix, which tools/web-build.sh builds first.
set(RADIX_NATIVE_PROGRAM ${CMAKE_SOURCE_DIR}/build/radix CACHE FILEPATH "The Linux build's radix")
function(radix_web_tests)
  add_test(NAME browser_end_to_end
           COMMAND ${RADIX_NODE} --test ${CMAKE_SOURCE_DIR}/tests/web/exercises_test.js
                   ${CMAKE_SOURCE_DIR}/tests/web/page_test.js ${CMAKE_SOURCE_DIR}/tests/web/viewports_test.js
                   ${CMAKE_SOURCE_DIR}/tests/web/form_test.js)
  set_tests_properties(browser_end_to_end PROPERTIES TIMEOUT 900 ENVIRONMENT
      "RADIX_PAGE=${CMAKE_BINARY_DIR}/radix.html;RADIX_NATIVE=${RADIX_NATIVE_PROGRAM};RADIX_SHOTS=${CMAKE_BINARY_DIR}/screenshots")
endfunction()
