# Install rules: the program directory with torvex, torvex-cli and TEX_.INC.
# <prefix>/lib/torvex/ holds the programs and what they read beside themselves (TEX_.INC, and
# the converters' batch files where a user sets them up); <prefix>/bin holds links to them.
include(GNUInstallDirs)

set(TORVEX_INSTALL_PROGRAM_DIR "lib/torvex" CACHE STRING
    "The program directory, relative to the install prefix")

install(FILES ${TORVEX_TEMPLATE} DESTINATION ${TORVEX_INSTALL_PROGRAM_DIR})

foreach(program torvex torvex-cli)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${TORVEX_INSTALL_PROGRAM_DIR})
  # A relative link keeps working when the tree is installed under DESTDIR or moved; the
  # program finds its directory through the link's target.
  file(RELATIVE_PATH target "/prefix/${CMAKE_INSTALL_BINDIR}"
       "/prefix/${TORVEX_INSTALL_PROGRAM_DIR}/${program}")
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
    message(STATUS \"Installing: \${link} -> ${target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"${target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${link}\")
  ")
endforeach()

if(TARGET torvex)
  install(FILES ${PROJECT_SOURCE_DIR}/data/torvex.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/torvex.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
endif()
