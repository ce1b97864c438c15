# IncludeOrder.cmake over a small tree with two includes against the order and two within it:
# it must fail and name exactly the two.
#   cmake -DWORK_DIR=<scratch folder> -DCHECK=<IncludeOrder.cmake> -P UpwardIncludesRefused.cmake

cmake_minimum_required(VERSION 3.21)

set(tree "${WORK_DIR}/upward_includes")
file(REMOVE_RECURSE "${tree}")
file(WRITE "${tree}/src/i18n/Translate.h" "#include \"i18n/qt/UseLanguage.h\"\n")
file(WRITE "${tree}/src/i18n/qt/UseLanguage.h" "#include \"i18n/Translate.h\"\n")
file(WRITE "${tree}/src/data/Record.h" "#include <string>\n#include \"i18n/Translate.h\"\n")
file(WRITE "${tree}/src/data/Record.cpp" "#include \"data/Record.h\"\n  #  include \"presentation/Table.h\"\n")
file(WRITE "${tree}/src/presentation/Table.h" "#include \"data/Record.h\"\n")

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_ROOT=${tree} -P "${CHECK}"
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with includes against the order")
endif()
foreach(expected "src/data/Record.cpp: includes \"presentation/Table.h\""
                 "src/i18n/Translate.h: includes \"i18n/qt/UseLanguage.h\"")
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${expected}:\n${report}")
  endif()
endforeach()
foreach(allowed "src/data/Record.h" "src/presentation/Table.h" "src/i18n/qt/UseLanguage.h")
  string(FIND "${report}" "${allowed}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check refused ${allowed}, whose includes keep the order:\n${report}")
  endif()
endforeach()
