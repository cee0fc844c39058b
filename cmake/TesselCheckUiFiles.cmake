# tessel_check_ui_files(<target> FILES <file.rc>... [ACTIONS <name>...] [ACTION_LIST <file>])
#
# Checks the UI description files with "tesselrc check" whenever one of them changes, before
# <target> is built. Findings print in the form compilers use ("file:line:column: error: ..."), so
# that IDEs jump to them, and any finding fails the build. ACTIONS names the actions the application
# creates, ACTION_LIST a file with one name a line (as TESSEL_DUMP_ACTIONS writes it); with either,
# an action the application does not create is a finding too. TESSEL_TESSELRC names the tesselrc
# target (<package>::tesselrc when the library is found with find_package).
function(tessel_check_ui_files target)
    cmake_parse_arguments(ARG "" "ACTION_LIST" "FILES;ACTIONS" ${ARGN})
    if(NOT TESSEL_TESSELRC OR NOT TARGET ${TESSEL_TESSELRC})
        message(FATAL_ERROR "tessel_check_ui_files: tesselrc is not available (the library was built without its tools)")
    endif()
    if(NOT ARG_FILES)
        message(FATAL_ERROR "tessel_check_ui_files: no FILES given for ${target}")
    endif()
    set(files)
    foreach(f IN LISTS ARG_FILES)
        get_filename_component(f ${f} ABSOLUTE)
        list(APPEND files ${f})
    endforeach()
    set(args)
    set(depends ${files})
    if(ARG_ACTIONS)
        list(JOIN ARG_ACTIONS "," names)
        list(APPEND args --actions ${names})
    endif()
    if(ARG_ACTION_LIST)
        get_filename_component(list_file ${ARG_ACTION_LIST} ABSOLUTE)
        list(APPEND args --action-list ${list_file})
        list(APPEND depends ${list_file})
    endif()
    string(MAKE_C_IDENTIFIER "${target}" id)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${id}_ui_check.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${TESSEL_TESSELRC} check ${args} ${files}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${depends} $<TARGET_FILE:${TESSEL_TESSELRC}>
        COMMENT "Checking the UI files of ${target}"
        VERBATIM)
    add_custom_target(${id}_ui_check DEPENDS ${stamp})
    add_dependencies(${target} ${id}_ui_check)
endfunction()
