# qx_add_program(TARGET NAME "Program Name" FOLDER "Folder" DATA data-dir SOURCES ... LIBS ...)
# Builds a program of the suite straight into its folder of the staged suite, copies its
# delivered data beside it, and installs the same tree under the prefix.
function(qx_add_program target)
  cmake_parse_arguments(P "" "NAME;FOLDER;DATA" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} WIN32 ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  if(MSVC)
    # The programs have their own main(), which also serves the batch mode without a window.
    target_link_options(${target} PRIVATE /ENTRY:mainCRTStartup)
  endif()
  if(NOT P_FOLDER)
    set(P_FOLDER ".")
  endif()
  set(dir "${QX_SUITE_DIR}/${P_FOLDER}")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${P_NAME}" RUNTIME_OUTPUT_DIRECTORY "${dir}")
  if(P_DATA)
    # Copied at every build, so that edited data reach the staged suite without a relink.
    add_custom_target(${target}_data ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${P_DATA}" "${dir}"
      COMMENT "Staging the data of ${P_NAME}")
    install(DIRECTORY "${P_DATA}/" DESTINATION "${P_FOLDER}")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION "${P_FOLDER}")
endfunction()
