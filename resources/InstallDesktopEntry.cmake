# Writes Chip Order Form's desktop entry at the root of the installed suite. Desktop entries name
# the program, its working folder and the icon by absolute path, so the prefix is filled in at
# install time.
set(SUITE_DIR "${CMAKE_INSTALL_PREFIX}")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/chip-order-form.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/chip-order-form.desktop.in" "${entry}" @ONLY)
