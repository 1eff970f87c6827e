# The layers, lowest first. Each one's library compiles against a folder of links to its own
# source folder and those below it, never one above, so an include that reaches upward (the engine
# naming a game header) does not compile. Tests and benchmarks use the repository root and see all.
set(BW_LAYERS engine vehicle game content app)
set(BW_LAYER_ROOTS ${PROJECT_BINARY_DIR}/layers)

set(_below "")
foreach(layer IN LISTS BW_LAYERS)
  list(APPEND _below ${layer})
  set(_root ${BW_LAYER_ROOTS}/${layer})
  file(MAKE_DIRECTORY ${_root})
  foreach(visible IN LISTS _below)
    if(NOT IS_SYMLINK ${_root}/${visible})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${visible} ${_root}/${visible} SYMBOLIC)
    endif()
  endforeach()
endforeach()
unset(_below)
unset(_root)

# Gives the layer's library its include folder; PUBLIC, since whoever uses a layer includes its
# headers, which include the layers below.
function(bw_layer_includes target layer)
  if(NOT layer IN_LIST BW_LAYERS)
    message(FATAL_ERROR "bw_layer_includes: '${layer}' is not one of ${BW_LAYERS}")
  endif()
  target_include_directories(${target} PUBLIC ${BW_LAYER_ROOTS}/${layer})
endfunction()

# A test that the layer's library cannot include `forbidden` while `own`, a header of its own
# layer, compiles with the same flags (so the failure is the missing header, not a broken command).
function(bw_layer_check target own forbidden)
  string(REPLACE "/" "_" name "${forbidden}")
  set(work ${BW_LAYER_ROOTS}/check-${target}-${name})
  set(flags ${work}.rsp)
  set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^$>")
  set(definitions "$<FILTER:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>,EXCLUDE,^$>")
  file(GENERATE OUTPUT ${flags} CONTENT
    "-std=c++20\n$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>\n>")
  add_test(NAME Layers.${target}_cannot_include_${name}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS=${flags} -DOWN=${own}
            -DFORBIDDEN=${forbidden} -DWORK=${work}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerInclude.cmake)
endfunction()
