# Scans the folders in QT_FREE_DIRS: no file may include a Qt header, a window's header or a header
# of the Qt-only folders app/, widgets/, sketch/ and document/; and no file under computing/ may
# include a renderer (report/): the analysis writes no text.
# Used at configure time (include) and as a test (cmake -DQT_FREE_DIRS=... -P).
set(qt_free_faults "")
foreach(dir ${QT_FREE_DIRS})
    file(GLOB files ${dir}/*.h ${dir}/*.cpp ${dir}/*.h.in)
    list(FILTER files EXCLUDE REGEX "_window\\.(h|cpp)$")
    foreach(file ${files})
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line ${includes})
            if(line MATCHES "<Q[A-Za-z0-9_/]*(\\.h)?>" OR line MATCHES "\"(app|widgets|sketch|document)/"
                    OR line MATCHES "_window\\.h\""
                    OR (file MATCHES "/computing/" AND line MATCHES "\"report/"))
                list(APPEND qt_free_faults "${file}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(qt_free_faults)
    list(JOIN qt_free_faults "\n  " text)
    message(FATAL_ERROR "Computing code must not see Qt or windows:\n  ${text}")
endif()
