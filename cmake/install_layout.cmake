# Where an install puts the programs, the data they read and the documents: the GNU
# layout, with the data in share/kerbonix and the README in share/doc/kerbonix.
include(GNUInstallDirs)
set(KERBONIX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kerbonix)
set(KERBONIX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kerbonix)
