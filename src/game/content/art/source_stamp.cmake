# Writes a header naming one hash of the files the generated art is painted from, so that
# images baked by an earlier build are not taken for the current painting once any of them
# changes. Run at build time: cmake -DOUTPUT=<header> -DINPUTS=<a;b;...> -P source_stamp.cmake
set(all "")
foreach(input IN LISTS INPUTS)
  file(SHA256 "${input}" one)
  get_filename_component(base "${input}" NAME)
  string(APPEND all "${base}:${one};")
endforeach()
string(SHA256 stamp "${all}")
string(SUBSTRING "${stamp}" 0 32 stamp)
set(text "#pragma once\n// Generated at build time from the sources of the generated art; do not edit.\n#define CANNONKEEP_ART_SOURCE_STAMP \"${stamp}\"\n")
# Rewritten only when it changes, so that an unchanged stamp recompiles nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
