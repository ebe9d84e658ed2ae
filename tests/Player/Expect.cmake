# Runs the game executable as a user would and checks its exit status and what it printed.
#   cmake -DPLIBS=<executable> -DSTATUS=<exit status> -DEXPECT=<output pattern> [-DARGS="<arguments>"]
#         [-DNO_DISPLAY=ON] -P Expect.cmake
# NO_DISPLAY runs it with no X11 or Wayland display and no video driver chosen in SDL_VIDEODRIVER.
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{SDL_VIDEODRIVER})
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PLIBS} ${args} TIMEOUT 60 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "plibs ${ARGS} exited with ${status}, not ${STATUS}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "plibs ${ARGS} did not print ${EXPECT}")
endif()
