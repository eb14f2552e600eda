# FindwxWidgets only sets variables, and wxWidgets_USE_FILE would add wx to every target of a
# directory. Wrapping each component set in an INTERFACE target keeps wx core out of the layers
# that must not use windows: a stray window class in core or form code then fails to link.
function(qx_wx_target name)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()
