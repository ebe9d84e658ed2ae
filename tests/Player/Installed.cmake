# Installs the build into a fresh prefix, then runs the installed executable as Smoke.cmake does.
#   cmake -DBUILD=<build folder> -DPREFIX=<folder> -DPLIBS=<installed executable> -DDATA=<folder>
#         -DSCENE=<first scene> [-DEXPECT=<log pattern>] -P Installed.cmake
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
include(${CMAKE_CURRENT_LIST_DIR}/Smoke.cmake)
