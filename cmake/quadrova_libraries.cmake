# Helpers for the per-folder libraries.

# quadrova_computing_library(NAME SOURCES... [DEPENDS libs...])
# A static library of Qt-free code (the computing libraries and the text renderers): it sees the
# include roots computing/ and renderers/ ("core/x.h", "analysis/x.h", "report/x.h"), the source
# root and the generated headers, and is recorded in the global list that makes up quadrova_core
# and that the Qt guard checks.
function(quadrova_computing_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/computing
        ${PROJECT_SOURCE_DIR}/renderers ${PROJECT_BINARY_DIR}/generated)
    if(ARG_DEPENDS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    endif()
    set_property(GLOBAL APPEND PROPERTY QUADROVA_COMPUTING_LIBRARIES ${name})
endfunction()

# quadrova_window_library(NAME SOURCES...)
# The window of a folder: a library of its own above the shared widget helpers and the computing
# libraries, so that the link lines show the layers; app/ links every window library.
function(quadrova_window_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/windows)
    target_link_libraries(${name} PUBLIC quadrova_widgets quadrova_core Qt6::Widgets)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set_property(GLOBAL APPEND PROPERTY QUADROVA_WINDOW_LIBRARIES ${name})
endfunction()

# Collects every library a target links, directly or through others.
function(_quadrova_link_closure target out)
    set(seen "")
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(TARGET ${current})
            get_target_property(type ${current} TYPE)
            set(props INTERFACE_LINK_LIBRARIES)
            if(NOT type STREQUAL "INTERFACE_LIBRARY")
                list(APPEND props LINK_LIBRARIES)
            endif()
            foreach(prop ${props})
                get_target_property(libs ${current} ${prop})
                if(libs)
                    list(APPEND todo ${libs})
                endif()
            endforeach()
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# quadrova_check_qt_free(targets...)
# Fails the configuration when a computing library links Qt (directly or through another
# library) or when a file of its folder includes a Qt header or a window's header. The same
# scan runs again as the test qt_free_sources, so an include added later fails CI without a
# fresh configure.
function(quadrova_check_qt_free)
    set(dirs "")
    foreach(target ${ARGN})
        _quadrova_link_closure(${target} closure)
        foreach(lib ${closure})
            if(lib MATCHES "(^|::|/|lib)Qt")
                message(FATAL_ERROR "${target} links ${lib}: computing libraries never use Qt")
            endif()
        endforeach()
        # The folders of its sources (a library may take a subfolder, as core/numeric).
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        foreach(source ${sources})
            if(NOT IS_ABSOLUTE ${source})
                set(source ${dir}/${source})
            endif()
            get_filename_component(ordner ${source} DIRECTORY)
            list(APPEND dirs ${ordner})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    set(QUADROVA_QT_FREE_DIRS "${dirs}" CACHE INTERNAL "Folders of the computing libraries")
    set(QT_FREE_DIRS "${dirs}")
    include(${PROJECT_SOURCE_DIR}/cmake/qt_free_scan.cmake)
endfunction()
