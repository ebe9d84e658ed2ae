# Installs the build into a fresh prefix, then runs the installed executable as Smoke.cmake does;
# with REMOVE, first deletes that part of the install and expects the game to refuse to start,
# naming its own share/plibs folder.
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DPLIBS=<installed executable> -DDATA=<folder>
#         -DSCENE=<first scene> [-DEXPECT=<log pattern>] [-DREMOVE=<path below the prefix>] -P Installed.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed with ${status}")
endif()
foreach(laid_out Fonts Sounds Sprites)
  if(NOT IS_DIRECTORY ${PREFIX}/share/plibs/${laid_out})
    message(FATAL_ERROR "the install laid out no share/plibs/${laid_out}")
  endif()
endforeach()
if(NOT REMOVE)
  include(${CMAKE_CURRENT_LIST_DIR}/Smoke.cmake)
  return()
endif()

file(REMOVE_RECURSE ${PREFIX}/${REMOVE})
set(ENV{XDG_DATA_HOME} ${DATA})
execute_process(COMMAND ${PLIBS} --frames 10 TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "plibs without its ${REMOVE} exited with ${status}, not 1")
endif()
string(FIND "${out}" "plibs: the game's files are missing from ${PREFIX}/share/plibs: " named)
if(named EQUAL -1)
  message(FATAL_ERROR "the error does not name the installed share/plibs")
endif()
