# An installation of the host and the engine in a folder of its own, and a run of the installed
# host on an example: it must find its engine in the installation's library folder and end the
# analysis normally.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DINPUT=... -P installed_host.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
set(run_dir ${PREFIX}/run)
file(MAKE_DIRECTORY ${run_dir})
get_filename_component(name ${INPUT} NAME)
get_filename_component(stem ${INPUT} NAME_WE)
file(COPY ${INPUT} DESTINATION ${run_dir})
execute_process(COMMAND ${PREFIX}/bin/korvan ${run_dir}/${name}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed host ended with ${status}: ${errors}")
endif()
file(READ ${run_dir}/${stem}.out report)
string(FIND "${report}" "END OF ANALYSIS" end)
if(end LESS 0)
  message(FATAL_ERROR "the installed host's report has no END OF ANALYSIS")
endif()
