# Copies QUELLE to ZIEL unless ZIEL exists: an installed default that the user's own copy replaces.
if(NOT EXISTS "${ZIEL}")
  configure_file("${QUELLE}" "${ZIEL}" COPYONLY)
endif()
