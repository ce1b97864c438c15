# Reads the sources again into a copy of the translation file, as the update_translations target
# would, and fails when a text the program shows has no finished English or an English is left
# for a text that is gone.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/cli/*.cpp ${SOURCE_DIR}/cli/*.h)
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/servosel_en.ts)
file(COPY_FILE ${TS_FILE} ${copy})
string(JOIN "\n" source_list ${sources})
file(WRITE ${WORK_DIR}/sources.lst "${source_list}\n")
execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${SOURCE_DIR}/src @${WORK_DIR}/sources.lst -ts ${copy}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
file(READ ${copy} updated)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\">" open "${updated}")
list(LENGTH open count)
if(count GREATER 0)
  string(JOIN "\n" listed ${open})
  message(FATAL_ERROR "${count} texts without finished English in ${TS_FILE} "
                      "(build update_translations and translate them):\n${listed}")
endif()
message(STATUS "every text has its English")
