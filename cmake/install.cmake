# The install: the programs, the data they read (the coefficients of every bundled
# solution, the default tables and their Kerbonix.par), the README with its pictures,
# and a manual page of each program made from its --help and --version by help2man.
set(kerbonix_programs Kerbonix Kerbonix-bare Kerbonix-tables Kerbonix-plot)
if(TARGET Kerbonix-batch)
  list(APPEND kerbonix_programs Kerbonix-batch)
endif()
install(TARGETS ${kerbonix_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KERBONIX_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${KERBONIX_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs DESTINATION ${KERBONIX_INSTALL_DOCDIR})

# The NAME line of each manual page.
set(Kerbonix_summary "insolation at the top of the atmosphere from a console menu, with header lines")
set(Kerbonix-bare_summary "insolation at the top of the atmosphere from a console menu, values alone")
set(Kerbonix-tables_summary "write or import the orbital tables of an astronomical solution")
set(Kerbonix-plot_summary "draw the output files of the insolation programs as SVG charts")
set(Kerbonix-batch_summary "insolation over grids of dates and places into CSV or NetCDF")

option(KERBONIX_REQUIRE_MAN_PAGES "Fail the configuration when help2man is missing for the manual pages" OFF)
find_program(KERBONIX_HELP2MAN help2man)
set(KERBONIX_MAN_PAGES ${KERBONIX_HELP2MAN})
if(NOT KERBONIX_HELP2MAN)
  if(KERBONIX_REQUIRE_MAN_PAGES)
    message(FATAL_ERROR "The manual pages need help2man: apt-get install help2man")
  endif()
  message(STATUS "Manual pages skipped: they need help2man")
  return()
endif()
set(kerbonix_man_pages)
foreach(program ${kerbonix_programs})
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${KERBONIX_HELP2MAN} --no-info --name=${${program}_summary} --output=${page} $<TARGET_FILE:${program}>
    DEPENDS ${program}
    COMMENT "Manual page of ${program}"
    VERBATIM)
  list(APPEND kerbonix_man_pages ${page})
endforeach()
add_custom_target(kerbonix_man_pages ALL DEPENDS ${kerbonix_man_pages})
install(FILES ${kerbonix_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
