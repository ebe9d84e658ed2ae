# Shared compile settings and the one way this project declares a library.

add_library(tovik_options INTERFACE)
target_compile_options(tovik_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  $<$<BOOL:${TOVIK_WERROR}>:-Werror>)
if(TOVIK_SANITIZE)
  target_compile_options(tovik_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(tovik_options INTERFACE -fsanitize=address,undefined)
endif()

# tovik_include_root(TARGET SCOPE FOLDER...): TARGET's include root, in the build tree, holds a
# link to each FOLDER (given from the project root) at the same path, so TARGET includes
# "Folder/File.h" and sees no other part of the tree. With PUBLIC or INTERFACE scope whatever
# links TARGET sees the folders too.
function(tovik_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# tovik_library(NAME [DEPS lib...] [ONLY|EXCEPT stem...]): every .cpp below the calling folder is
# part of NAME, but for those below a subfolder that declares a library of its own (holds a
# CMakeLists.txt). Two libraries that share a folder split it by file names without extension:
# ONLY keeps just the listed ones, EXCEPT leaves them out. NAME links DEPS and sees, like everything
# that links it, the calling folder.
function(tovik_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;ONLY;EXCEPT" ${ARGN})
  set(here ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${here}/*.cpp)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${here}/CMakeLists.txt)
  list(REMOVE_ITEM nested ${here}/CMakeLists.txt)
  foreach(list_file ${nested})
    cmake_path(GET list_file PARENT_PATH folder)
    foreach(source ${sources})
      cmake_path(IS_PREFIX folder ${source} NORMALIZE below)
      if(below)
        list(REMOVE_ITEM sources ${source})
      endif()
    endforeach()
  endforeach()
  if(ARG_ONLY OR ARG_EXCEPT)
    set(kept "")
    foreach(source ${sources})
      cmake_path(GET source STEM stem)
      list(FIND ARG_ONLY ${stem} in_only)
      list(FIND ARG_EXCEPT ${stem} in_except)
      if((ARG_ONLY AND in_only GREATER -1) OR (ARG_EXCEPT AND in_except EQUAL -1))
        list(APPEND kept ${source})
      endif()
    endforeach()
    set(sources ${kept})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${here})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC tovik_options ${ARG_DEPS})
    tovik_include_root(${name} PUBLIC ${folder})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE tovik_options ${ARG_DEPS})
    tovik_include_root(${name} INTERFACE ${folder})
  endif()
endfunction()
