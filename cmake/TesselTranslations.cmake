# Translation catalogues: every translations/<domain>/<language>.ts is compiled with lrelease into
# "<language>/LC_MESSAGES/<domain>.qm" and built into the target's resources under ":/locale/", where
# the library's translation lookup finds it.

get_target_property(_tessel_qmake Qt5::qmake IMPORTED_LOCATION)
get_filename_component(_tessel_qt_bin "${_tessel_qmake}" DIRECTORY)
find_program(TESSEL_LRELEASE NAMES lrelease-qt5 lrelease HINTS "${_tessel_qt_bin}" /usr/lib/qt5/bin)
if(NOT TESSEL_LRELEASE)
    message(FATAL_ERROR "lrelease was not found; it builds the translation catalogues "
                        "(Debian package qttools5-dev-tools).")
endif()

# tessel_add_translations(<target> DOMAIN <domain> DIRECTORY <dir with <language>.ts files>)
function(tessel_add_translations target)
    cmake_parse_arguments(ARG "" "DOMAIN;DIRECTORY" "" ${ARGN})
    file(GLOB ts_files CONFIGURE_DEPENDS ${ARG_DIRECTORY}/*.ts)
    if(NOT ts_files)
        return()
    endif()
    string(MAKE_C_IDENTIFIER "${target}_${ARG_DOMAIN}_translations" resource_name)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${resource_name})
    set(qm_files)
    set(entries)
    foreach(ts IN LISTS ts_files)
        get_filename_component(language ${ts} NAME_WE)
        set(qm ${out_dir}/${language}/LC_MESSAGES/${ARG_DOMAIN}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}/${language}/LC_MESSAGES
            COMMAND ${TESSEL_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the ${language} catalogue of ${ARG_DOMAIN}"
            VERBATIM)
        list(APPEND qm_files ${qm})
        string(APPEND entries "    <file alias=\"${language}/LC_MESSAGES/${ARG_DOMAIN}.qm\">${qm}</file>\n")
    endforeach()
    # Written only when it changes, so that a new configure run does not rebuild the resources.
    set(qrc ${out_dir}/${resource_name}.qrc)
    file(CONFIGURE OUTPUT ${qrc}
        CONTENT "<RCC>\n  <qresource prefix=\"/locale\">\n${entries}  </qresource>\n</RCC>\n" @ONLY)
    set(cpp ${out_dir}/qrc_${resource_name}.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt5::rcc -name ${resource_name} -o ${cpp} ${qrc}
        DEPENDS ${qrc} ${qm_files}
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${cpp})
endfunction()
