# Runs each tool given in TOOLS with "--help" in an empty folder: it must
# print its usage, succeed and leave the folder empty (the tools take plain
# positional arguments, so "--help" once became a file of that name).
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(tool ${TOOLS})
  execute_process(COMMAND ${tool} --help WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  get_filename_component(name ${tool} NAME)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} --help exited with ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "^usage: ${name}")
    message(FATAL_ERROR "${name} --help printed no usage: '${out}'")
  endif()
  file(GLOB left ${WORK_DIR}/*)
  if(left)
    message(FATAL_ERROR "${name} --help left files behind: ${left}")
  endif()
endforeach()
