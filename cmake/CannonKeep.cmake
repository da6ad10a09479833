# Small helpers shared by every folder's CMakeLists.txt.

# cannonkeep_library(<name> SOURCES ... [DEPS ...])
# A static library whose headers are included as "engine/..." or "game/...".
function(cannonkeep_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  # The game libraries use each other both ways (menus and battles, rewards and the player);
  # the linker gets each loop of them listed this many times so that any object can find
  # what it needs, however the sources are batched (unity builds batch them differently).
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# cannonkeep_test(<name> SOURCES ... [DEPS ...])
# A GoogleTest program; every test case becomes one CTest test. Tests run with
# the repository's data folder as the data directory.
function(cannonkeep_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE CANNONKEEP_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;CANNONKEEP_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
endfunction()

# cannonkeep_bench(<name> SOURCES ... [DEPS ...])
function(cannonkeep_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE CANNONKEEP_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endfunction()
