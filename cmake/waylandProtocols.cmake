# The client code of the Wayland protocols the layer-shell route speaks beyond
# what Qt and LayerShellQt bind: made by wayland-scanner from the protocol
# files of wayland-protocols, both found through pkg-config.
#
#   planet_find_wayland_protocols(FOUND)   sets FOUND when both are installed
#   planet_wayland_protocol_library(TARGET) a C library of the client code,
#                                           its headers on TARGET's include path
#                                           (C enabled by the caller, at file scope)
set(PLANET_WAYLAND_PROTOCOLS
  unstable/relative-pointer/relative-pointer-unstable-v1.xml)

function(planet_find_wayland_protocols found)
  pkg_check_modules(WAYLAND_SCANNER QUIET wayland-scanner)
  pkg_check_modules(WAYLAND_PROTOCOLS QUIET wayland-protocols)
  if(WAYLAND_SCANNER_FOUND AND WAYLAND_PROTOCOLS_FOUND)
    set(${found} ON PARENT_SCOPE)
  else()
    set(${found} OFF PARENT_SCOPE)
  endif()
endfunction()

function(planet_wayland_protocol_library target)
  pkg_get_variable(scanner wayland-scanner wayland_scanner)
  pkg_get_variable(protocolsDir wayland-protocols pkgdatadir)
  set(outDir ${CMAKE_BINARY_DIR}/generated/wayland)
  file(MAKE_DIRECTORY ${outDir})
  set(sources "")
  foreach(protocol ${PLANET_WAYLAND_PROTOCOLS})
    set(xml ${protocolsDir}/${protocol})
    get_filename_component(name ${protocol} NAME_WE)
    add_custom_command(
      OUTPUT ${outDir}/${name}-client-protocol.h ${outDir}/${name}-protocol.c
      COMMAND ${scanner} client-header ${xml} ${outDir}/${name}-client-protocol.h
      COMMAND ${scanner} private-code ${xml} ${outDir}/${name}-protocol.c
      DEPENDS ${xml}
      COMMENT "wayland-scanner ${name}")
    list(APPEND sources ${outDir}/${name}-client-protocol.h ${outDir}/${name}-protocol.c)
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${outDir})
  target_link_libraries(${target} PUBLIC PkgConfig::WAYLAND_CLIENT)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
