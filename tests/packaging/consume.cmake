# Installs the library into a scratch prefix and uses it from outside, the way an application would:
# CMake's find_package (the library, the version header, tessel_add_translations(),
# tessel_check_ui_files() and the imported tesselrc), pkg-config, and the installed tool itself.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed: ${rc}")
endif()
file(GLOB_RECURSE library ${prefix}/lib*/lib${PACKAGE}.so)
list(GET library 0 library)
get_filename_component(libdir ${library} DIRECTORY)

# The installed library exports the public API only.
execute_process(COMMAND nm -DC --defined-only ${library} RESULT_VARIABLE rc OUTPUT_VARIABLE symbols)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${library}")
endif()
string(REGEX MATCHALL "[^\n]*OrvanPrivate::[^\n]*" internal "${symbols}")
if(internal)
    list(LENGTH internal count)
    list(GET internal 0 first)
    message(FATAL_ERROR "the installed library exports ${count} internal symbols, for example: ${first}")
endif()

# The installed tool runs from this prefix with no environment at all.
execute_process(COMMAND env -i ${prefix}/bin/${TOOL_NAME} check ${CONSUMER_SOURCE}/consumerui.rc
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed ${TOOL_NAME} failed to run without an environment (${rc}):\n${out}\n${err}")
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

# A fault planted in the UI file fails the build, with the finding in compiler form.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE} -B ${WORK_DIR}/build-fault
        -DCMAKE_PREFIX_PATH=${prefix} -DPACKAGE=${PACKAGE} -DCMAKE_BUILD_TYPE=Release -DPLANT_FAULT=ON
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the consumer with a faulty UI file failed:\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build-fault
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "the consumer built although its UI file has a fault:\n${out}\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "faultyui\\.rc:5:4: error: unknown element \"Acton\"; did you mean \"Action\"\\? \\[unknown-element\\]")
    message(FATAL_ERROR "the failed build does not show the finding in compiler form:\n${out}\n${err}")
endif()

# A project on the other Qt is told which package to use.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/otherqt -B ${WORK_DIR}/build-otherqt
        -DCMAKE_PREFIX_PATH=${prefix} -DPACKAGE=${PACKAGE} -DOTHER_QT=${OTHER_QT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "TESSEL-SKIP")
    if(rc EQUAL 0)
        message(FATAL_ERROR "${PACKAGE} was found for a project on Qt ${OTHER_QT}:\n${out}\n${err}")
    endif()
    string(REPLACE "\n" " " flat "${err}")
    string(REGEX REPLACE " +" " " flat "${flat}")
    if(NOT flat MATCHES "use find_package\\(${OTHER_PACKAGE}\\)")
        message(FATAL_ERROR "the package does not name the one to use instead:\n${err}")
    endif()
endif()

# pkg-config gives the flags of the same package.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
    set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${PACKAGE}
        RESULT_VARIABLE rc OUTPUT_VARIABLE flags ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "pkg-config does not know ${PACKAGE}:\n${err}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    execute_process(COMMAND ${CXX} -std=c++17 -fPIC ${CMAKE_CURRENT_LIST_DIR}/pkgconfig.cpp ${flags} -o ${WORK_DIR}/pkgconfig
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "building with the flags of pkg-config failed:\n${flags}\n${out}\n${err}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK_DIR}/pkgconfig RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the program built with pkg-config's flags failed to run (${rc})")
    endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
