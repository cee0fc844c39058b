file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${rc}")
endif()

# Every installed camel-case header must compile on its own in an outside project.
file(GLOB forwarding RELATIVE ${prefix}/include/${PACKAGE} ${prefix}/include/${PACKAGE}/[A-Z]*)
set(all_headers "// Generated: includes every installed header once.\n")
foreach(h IN LISTS forwarding)
    string(APPEND all_headers "#include <${h}>\n")
endforeach()
list(LENGTH forwarding count)
if(count LESS 20)
    message(FATAL_ERROR "only ${count} forwarding headers were installed")
endif()
file(WRITE ${WORK_DIR}/allheaders.cpp "${all_headers}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${WORK_DIR}/build
        -DCMAKE_PREFIX_PATH=${prefix} -DPACKAGE=${PACKAGE} -DCMAKE_BUILD_TYPE=Release -DALL_HEADERS_SOURCE=${WORK_DIR}/allheaders.cpp
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the consumer failed:\n${out}\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the consumer failed:\n${out}\n${err}")
endif()

execute_process(COMMAND ${WORK_DIR}/build/consumer RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the consumer failed to run (${rc}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
