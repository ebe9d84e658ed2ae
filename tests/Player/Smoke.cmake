# Starts the game executable on SDL's offscreen video and dummy audio drivers, with a fresh
# data folder, from a first scene into the main menu; it must exit cleanly after 120 frames,
# log no error and leave the database in the data folder.
#   cmake -DPLIBS=<executable> -DDATA=<folder> -DSCENE=<first scene> [-DEXPECT=<log pattern>] -P Smoke.cmake
file(REMOVE_RECURSE ${DATA})
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(ENV{XDG_DATA_HOME} ${DATA})
execute_process(COMMAND ${PLIBS} --scene ${SCENE} --frames 120 RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "plibs exited with ${status}")
endif()
if(EXPECT AND NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the main menu was not reached")
endif()
if(out MATCHES "\\[(Error|Exception)\\]")
  message(FATAL_ERROR "an error was logged")
endif()
if(NOT EXISTS ${DATA}/Tovik/Plibs/plibs.db)
  message(FATAL_ERROR "no database in the data folder")
endif()
