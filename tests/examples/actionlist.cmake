# The demo writes its action names (TESSEL_DUMP_ACTIONS) and quits; tesselrc then checks the demo's UI
# files against that list, as an application's build would, and must find every action they name.
cmake_minimum_required(VERSION 3.16)
file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TESSEL_DUMP_ACTIONS=${OUT} ${DEMO} --plugins
    RESULT_VARIABLE rc TIMEOUT 60 OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the demo did not write its action names and quit (${rc}):\n${out}\n${err}")
endif()
file(STRINGS ${OUT} names)
# The window's own, the application's, and each plug-in's.
foreach(expected options_configure_keybinding help_about_app file_quit view_word_wrap tools_word_count)
    if(NOT expected IN_LIST names)
        message(FATAL_ERROR "\"${expected}\" is missing from the action names:\n${names}")
    endif()
endforeach()
file(GLOB rc_files ${SOURCE}/*.rc)
execute_process(COMMAND ${TESSELRC} check --action-list ${OUT} ${rc_files}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tesselrc check with the demo's action list failed (${rc}):\n${out}\n${err}")
endif()
file(REMOVE ${OUT})
