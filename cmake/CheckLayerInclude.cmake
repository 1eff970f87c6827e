# Run by CTest: compiles one file including OWN (must succeed) and one including FORBIDDEN (must
# fail because the header is not found) with the flags in the response file FLAGS.
file(MAKE_DIRECTORY ${WORK})

function(try_include header result output)
  file(WRITE ${WORK}/probe.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} @${FLAGS} -fsyntax-only ${WORK}/probe.cpp
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

try_include(${OWN} code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the layer's own header ${OWN} does not compile with its flags:\n${out}")
endif()

try_include(${FORBIDDEN} code out)
if(code EQUAL 0)
  message(FATAL_ERROR "${FORBIDDEN} is reachable from this layer; it must not be")
endif()
if(NOT out MATCHES "No such file or directory|file not found")
  message(FATAL_ERROR "${FORBIDDEN} failed to compile, but not for want of the header:\n${out}")
endif()
message(STATUS "${OWN} compiles; ${FORBIDDEN} is out of reach")
