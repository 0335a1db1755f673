# Compiles the HTML help into one .chm and refuses to pass anything less.
#   cmake -DCHMCMD=<compiler> -DSOURCE_DIR=<help sources> -DPROJECT=<name.hhp>
#         -DWORK_DIR=<scratch folder> -DOUTPUT=<file.chm> -P compileHelp.cmake
# The compiler exits 0 when the project is missing and leaves a truncated file
# behind after a missing page, so its words and its output are both checked.
foreach(var CHMCMD SOURCE_DIR PROJECT WORK_DIR OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "compileHelp.cmake: ${var} is not set")
  endif()
endforeach()

# Compile a copy: the compiler writes beside its project, never into the sources.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB sources ${SOURCE_DIR}/*)
file(COPY ${sources} DESTINATION ${WORK_DIR})

execute_process(COMMAND ${CHMCMD} ${PROJECT}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE said
  ERROR_VARIABLE complained)
set(transcript "${said}${complained}")
if(NOT status EQUAL 0 OR transcript MATCHES "Warning|Error|exception|Can't find")
  message(FATAL_ERROR "The help did not compile cleanly (exit ${status}):\n${transcript}")
endif()

file(STRINGS ${WORK_DIR}/${PROJECT} compiledLine REGEX "^Compiled file=")
string(REPLACE "Compiled file=" "" compiled "${compiledLine}")
set(built ${WORK_DIR}/${compiled})
if(NOT EXISTS ${built})
  message(FATAL_ERROR "The help compiler wrote no ${compiled}:\n${transcript}")
endif()
file(READ ${built} signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346") # "ITSF"
  message(FATAL_ERROR "${built} is not a compiled help file (starts with ${signature})")
endif()

get_filename_component(outputDir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outputDir})
file(COPY_FILE ${built} ${OUTPUT})
