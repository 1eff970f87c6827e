# Run by CTest: installs the build into PREFIX and starts the installed game headless from there;
# it must find its data beside itself, fonts included, and not the source tree's.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}")
endif()
foreach(file bogwood data/scenes.json data/fonts/DejaVuSans-Bold.ttf data/fonts/wqy-microhei.ttc)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the installed game lacks ${file}")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bogwood --headless --frames 2 --data-dir ${PREFIX}/user
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${code}):\n${out}")
endif()
file(READ ${PREFIX}/user/bogwood.log log)
string(FIND "${log}" "[info] assets: ${PREFIX}/data\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its own data folder alone:\n${log}")
endif()
file(REMOVE_RECURSE ${PREFIX})
