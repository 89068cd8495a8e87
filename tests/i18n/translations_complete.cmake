# Every text of the program has its English: lupdate run over the sources
# into a copy of the translation file must find nothing new, and lrelease
# must find nothing unfinished. A text added without its English, or a
# translation file not brought up to date with
#     cmake --build <tree> --target update_translations
# fails here, naming the texts.
#
# Called with -DLUPDATE= -DLRELEASE= -DSOURCES=<folder> -DTS=<file> -DWORK=<folder>.
file(MAKE_DIRECTORY ${WORK})
configure_file(${TS} ${WORK}/copy.ts COPYONLY)
execute_process(
  COMMAND ${LUPDATE} -locations none -no-obsolete
          -tr-function-alias QT_TRANSLATE_NOOP+=MIRELDA_TEXT
          ${SOURCES} -ts ${WORK}/copy.ts
  RESULT_VARIABLE lupdate_result OUTPUT_VARIABLE lupdate_output ERROR_VARIABLE lupdate_output)
if(NOT lupdate_result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${lupdate_output}")
endif()
# Name what is missing: the source of every message left unfinished (new,
# or marked so by a translator).
file(READ ${WORK}/copy.ts ts_text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*(<comment>[^<]*</comment>[ \n]*)?<translation type=\"unfinished\""
       unfinished "${ts_text}")
list(LENGTH unfinished count)
if(count GREATER 0)
  string(REPLACE ";" "\n" unfinished "${unfinished}")
  message(FATAL_ERROR "${count} text(s) have no English in ${TS}:\n${unfinished}")
endif()
execute_process(
  COMMAND ${LRELEASE} ${WORK}/copy.ts -qm ${WORK}/copy.qm
  RESULT_VARIABLE lrelease_result OUTPUT_VARIABLE lrelease_output ERROR_VARIABLE lrelease_output)
if(NOT lrelease_result EQUAL 0)
  message(FATAL_ERROR "lrelease failed:\n${lrelease_output}")
endif()
message(STATUS "${lrelease_output}")
