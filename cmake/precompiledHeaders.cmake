# Each library and test program parses much of Qt (and the tests GoogleTest)
# again in every one of its files; a precompiled header of what a target's
# files share spares that, a third to a half of a build's time. It holds only
# headers from outside the project, so the layers' include walls stand, and
# clang-tidy, which cannot read GCC's precompiled headers, checks the files
# without it (scripts/check-style.sh), so a missing include is still found.
option(PLANET_PRECOMPILED_HEADERS "Precompile the outside headers each target's files share" ON)

set(PLANET_PROGRAM_HEADERS <QString> <QList> <QTimer> <QWidget> <algorithm> <array>
  <functional> <memory> <optional> <vector>)

function(planet_precompiled_headers target)
  if(PLANET_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
