# cmake -P: moc on one test file alone (see tw_test_moc). Where moc then finds
# no class (its parser lost in text the file's macros would have hidden), moc
# runs again with the target's include folders and definitions, as automoc.
set(dep_args --output-dep-file --dep-file-path ${OUTPUT}.d)
execute_process(COMMAND ${MOC} --no-notes --include ${PREDEFS} ${dep_args} -o ${OUTPUT} ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${OUTPUT} size)
if(size EQUAL 0)
  # Not the folder of the output itself: moc would follow the file's own
  # include of it and name it as its own input.
  get_filename_component(output_dir ${OUTPUT} DIRECTORY)
  list(REMOVE_ITEM INCLUDES ${output_dir})
  list(TRANSFORM INCLUDES PREPEND -I)
  list(TRANSFORM DEFINES PREPEND -D)
  execute_process(COMMAND ${MOC} ${DEFINES} ${INCLUDES} --include ${PREDEFS} ${dep_args} -o ${OUTPUT} ${SOURCE}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${OUTPUT} size)
  if(size EQUAL 0)
    message(FATAL_ERROR "moc found no class in ${SOURCE}")
  endif()
endif()
