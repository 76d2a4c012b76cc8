# Run by cpack before it makes the .deb: the program must open its pages where the package puts
# them (or on a web site), not where the build's own install prefix would have put them.
set(packaged "file://${CPACK_PACKAGING_INSTALL_PREFIX}/share/kwadrix/site")
if(CPACK_KWADRIX_SITE_ROOT MATCHES "^file:" AND NOT CPACK_KWADRIX_SITE_ROOT STREQUAL packaged
   AND NOT CPACK_KWADRIX_INSPECT_ONLY)
  message(FATAL_ERROR "kwadrix opens its pages at ${CPACK_KWADRIX_SITE_ROOT}, but the package "
                      "puts them at ${packaged}: make the package from the package preset, "
                      "or a build configured with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
