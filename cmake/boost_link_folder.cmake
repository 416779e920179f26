# Boost.Multiprecision is header-only: Debian's headers serve a cross compiler
# too (MinGW-w64, em++), given as an include folder of their own (a link named
# boost), never as /usr/include, whose C library headers are Linux's glibc.
set(RADIX_BOOST_ROOT /usr/include/boost CACHE PATH "The boost header folder to use")
if(NOT EXISTS ${RADIX_BOOST_ROOT}/multiprecision/cpp_int.hpp)
  message(FATAL_ERROR "Boost headers not found in ${RADIX_BOOST_ROOT} (Debian: libboost-dev)")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/boost-include)
file(CREATE_LINK ${RADIX_BOOST_ROOT} ${CMAKE_BINARY_DIR}/boost-include/boost SYMBOLIC)
add_library(radix_boost_headers INTERFACE)
target_include_directories(radix_boost_headers SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/boost-include)
add_library(Boost::headers ALIAS radix_boost_headers)
