# Shared compile settings and the one way this project declares a library.

add_library(tovik_options INTERFACE)
target_compile_options(tovik_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${TOVIK_WERROR}>:-Werror>)
target_include_directories(tovik_options INTERFACE ${PROJECT_SOURCE_DIR})
if(TOVIK_SANITIZE)
  target_compile_options(tovik_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tovik_options INTERFACE -fsanitize=address,undefined)
endif()

# tovik_library(NAME [DEPS ...]): every .cpp below the calling folder is part of NAME.
function(tovik_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tovik_options ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tovik_options ${ARG_DEPS})
  endif()
endfunction()
