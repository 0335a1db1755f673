# Each library and test program parses much of Qt (and the tests GoogleTest)
# again in every one of its files; a precompiled header of what a target's
# files share spares that, a third of a build's time. It holds only headers
# from outside the project, so the layers' include walls stand, and clang-tidy,
# which cannot read GCC's precompiled headers, checks the files without it
# (scripts/check-style.sh), so a missing include is still found.
option(PLANET_PRECOMPILED_HEADERS "Precompile the outside headers each target's files share" ON)

# One header for every layer of the program (each is some 160 MB): the layers
# compile with the same definitions and options, whatever folders they see, for
# GCC. clang holds a reused header to every definition of the file that uses it
# (the layer-shell one of the platform layer), so the fuzz build goes without.
function(planet_program_headers target)
  if(NOT PLANET_PRECOMPILED_HEADERS)
    return()
  endif()
  if(NOT TARGET planet_program_headers)
    file(WRITE ${CMAKE_BINARY_DIR}/generated/programHeaders.cpp
      "// The precompiled header of the program's layers is made with this file.\n")
    add_library(planet_program_headers OBJECT ${CMAKE_BINARY_DIR}/generated/programHeaders.cpp)
    set_target_properties(planet_program_headers PROPERTIES AUTOMOC OFF)
    target_link_libraries(planet_program_headers PRIVATE Qt6::Widgets planet_warnings)
    target_precompile_headers(planet_program_headers PRIVATE <QString> <QList> <QTimer> <QWidget>
      <algorithm> <array> <functional> <memory> <optional> <vector>)
  endif()
  target_precompile_headers(${target} REUSE_FROM planet_program_headers)
endfunction()

function(planet_precompiled_headers target)
  if(PLANET_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
