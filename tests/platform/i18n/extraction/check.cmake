# Runs the message extraction over the fixture for one domain and compares its output with the
# expected file: cmake -DPERL=... -DSCRIPT=... -DDOMAIN=... -DAPPLICATION=ON|OFF -DOUTPUT=... -P check.cmake
set(args --domain ${DOMAIN} --rules rules --output ${OUTPUT})
if(APPLICATION)
    list(APPEND args --application)
endif()
execute_process(COMMAND ${PERL} ${SCRIPT} ${args} sources
    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "extraction failed: ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${CMAKE_CURRENT_LIST_DIR}/expected-${DOMAIN}.cpp
    RESULT_VARIABLE different)
if(different)
    file(READ ${OUTPUT} actual)
    message(FATAL_ERROR "extracted messages differ from expected-${DOMAIN}.cpp:\n${actual}")
endif()
