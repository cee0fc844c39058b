# Translation catalogues: every translations/<domain>/<language>.ts is compiled with lrelease into
# "<language>/LC_MESSAGES/<domain>.qm" and built into the target's resources under ":/locale/", where
# the library's translation lookup finds it.

# lrelease of the Qt the library is built with: it lives beside that Qt's rcc.
get_target_property(_tessel_rcc ${TESSEL_QT}::rcc IMPORTED_LOCATION)
if(NOT _tessel_rcc)
    get_target_property(_tessel_rcc ${TESSEL_QT}::rcc IMPORTED_LOCATION_RELEASE)
endif()
get_filename_component(_tessel_qt_bin "${_tessel_rcc}" DIRECTORY)
find_program(TESSEL_LRELEASE NAMES lrelease-qt${TESSEL_QT_MAJOR} lrelease
    HINTS "${_tessel_qt_bin}" /usr/lib/qt${TESSEL_QT_MAJOR}/bin NO_DEFAULT_PATH)
find_program(TESSEL_LRELEASE NAMES lrelease-qt${TESSEL_QT_MAJOR} lrelease)

# tessel_add_translations(<target> DOMAIN <domain> DIRECTORY <dir with <language>.ts files>)
# The catalogues are built into the target's resources, where ovTr() and friends find them at run time.
function(tessel_add_translations target)
    if(NOT TESSEL_LRELEASE)
        message(FATAL_ERROR "lrelease was not found; it builds the translation catalogues "
                            "(Debian package qttools5-dev-tools, or qt6-l10n-tools for Qt 6).")
    endif()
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
        COMMAND ${TESSEL_QT}::rcc -name ${resource_name} -o ${cpp} ${qrc}
        DEPENDS ${qrc} ${qm_files}
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${cpp})
endfunction()
