# Helpers every area uses to declare its library, its tests and its benchmarks.

# Every target of the tree builds with these warnings; GAME_WERROR (on by default, so CI fails on a warning) makes
# them errors.
option(GAME_WERROR "Treat compiler warnings as errors" ON)
set(GAME_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(GAME_WERROR)
  list(APPEND GAME_WARNINGS -Werror)
endif()

# Area libraries: static (every program holds its own copy of the areas it links), or shared, one .so per area
# that the test programs, peers and benchmarks of the build load. With shared areas a change to one area's source
# relinks that area's library and libgame.so only: a program is not relinked when a library it loads changes
# (LINK_DEPENDS_NO_SHARED), only when its own objects do. AUTO means shared in a Debug build without link-time
# optimisation or fuzzing (the build the suites and developers use) and static otherwise, so that Release,
# benchmark, link-time-optimised and fuzz builds link as before. libgame.so holds the objects of every area in
# both forms and loads none of the area libraries.
set(GAME_SHARED_AREAS AUTO CACHE STRING "Area libraries as shared libraries: AUTO (Debug builds), ON or OFF")
set_property(CACHE GAME_SHARED_AREAS PROPERTY STRINGS AUTO ON OFF)
if(GAME_SHARED_AREAS STREQUAL "AUTO")
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT GAME_LTO_ON AND NOT GAME_FUZZ)
    set(GAME_AREAS_SHARED ON)
  else()
    set(GAME_AREAS_SHARED OFF)
  endif()
elseif(GAME_SHARED_AREAS)
  set(GAME_AREAS_SHARED ON)
else()
  set(GAME_AREAS_SHARED OFF)
endif()
if(GAME_AREAS_SHARED)
  message(STATUS "Area libraries: shared")
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  message(STATUS "Area libraries: static")
endif()

# game_area(NAME [HOST] SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [INCLUDE dir...])
# The library of one area (static or shared, see GAME_SHARED_AREAS), whose objects go whole into libgame.so. A HOST
# area is desktop tooling (the host's screen watch, the layout check): it goes into the host's build of the library
# only (game_product_library's AREAS), never into the product.
function(game_area name)
  cmake_parse_arguments(A "HOST" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS;INCLUDE" ${ARGN})
  # Area libraries reach libgame.so as whole object sets (game_product_library), so between areas a plain
  # dependency is right; a WHOLE_ARCHIVE wrapper would link their objects twice.
  foreach(kind PUBLIC_DEPS PRIVATE_DEPS)
    string(REGEX REPLACE "\\$<LINK_LIBRARY:WHOLE_ARCHIVE,([^>]*)>" "\\1" A_${kind} "${A_${kind}}")
  endforeach()
  if(GAME_AREAS_SHARED)
    add_library(${name} SHARED ${A_SOURCES})
    # The objects compile exactly as in a static build (no <name>_EXPORTS definition), and libgame.so takes them.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    # Every symbol an area uses comes from the areas and packages it names (areas never stand in a cycle).
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  if(A_INCLUDE)
    target_include_directories(${name} PUBLIC ${A_INCLUDE})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  if(NOT A_HOST)
    set_property(GLOBAL APPEND PROPERTY GAME_AREA_LIBRARIES ${name})
  endif()
endfunction()

# game_test(NAME SOURCES ... LIBS ... [TIMEOUT s] [RESOURCE_LOCK name])
# One GoogleTest executable (with the engine's test driver); its cases are discovered into CTest and run with TZ
# pinned to UTC.
# GAME_SOURCE_DIR and GAME_BINARY_DIR are compile definitions of every test.
function(game_test name)
  cmake_parse_arguments(T "" "TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  # RESOURCE_LOCK: cases of suites that share something outside the process run one at a time.
  set(lock)
  if(T_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${T_RESOURCE_LOCK})
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} stage_driver GTest::gmock GTest::gtest_main Threads::Threads)
  # Where a test finds the sources (fixtures in text form) and the build tree (built sample assets).
  target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GAME_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TZ=UTC"
               TIMEOUT ${T_TIMEOUT}
               ${lock})
endfunction()

# game_bench(NAME SOURCES ... LIBS ...)
function(game_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${B_LIBS} stage_driver benchmark::benchmark_main Threads::Threads)
endfunction()

# game_single_copies_check(): with shared area libraries, the test that no program of the build (every executable
# of every folder, libgame.so) holds a second copy of what a library it loads defines. Call it last, from the top.
function(game_single_copies_check)
  if(NOT GAME_AREAS_SHARED OR NOT GAME_BUILD_TESTS)
    return()
  endif()
  set(files $<TARGET_FILE:game>)
  if(TARGET game_host_library)
    list(APPEND files $<TARGET_FILE:game_host_library>)
  endif()
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      # The check's own faulty program is checked by LibGame.SingleCopiesCheckFindsASecondCopy.
      if(type STREQUAL "EXECUTABLE" AND NOT t STREQUAL "singlecopy_program")
        list(APPEND files $<TARGET_FILE:${t}>)
      endif()
    endforeach()
  endwhile()
  add_test(NAME LibGame.SingleCopies COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-single-copies ${CMAKE_BINARY_DIR} ${files})
endfunction()

# game_product_library(NAME [SOURCES ...] [AREAS ...])
# A shared library holding every area: the product libgame.so, or a variant with extra sources or with host areas
# (AREAS: the host's build, with its tooling). The areas' object files go in whole (so every entry point is kept);
# linking the libraries themselves then only brings in their external dependencies, since every symbol is already
# defined. It exports the JNI entry points only (cmake/libgame.map). Call it after every area is declared.
function(game_product_library name)
  cmake_parse_arguments(P "" "" "SOURCES;AREAS" ${ARGN})
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/cmake/game_library.cpp ${P_SOURCES})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  get_property(game_libs GLOBAL PROPERTY GAME_AREA_LIBRARIES)
  list(APPEND game_libs ${P_AREAS})
  foreach(lib IN LISTS game_libs)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${lib}>)
    if(GAME_AREAS_SHARED)
      # Not the area's .so (its objects are already here): its headers and the packages it links.
      target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
      get_target_property(deps ${lib} LINK_LIBRARIES)
      foreach(dep IN LISTS deps)
        if(dep AND NOT dep IN_LIST game_libs)
          target_link_libraries(${name} PRIVATE ${dep})
        endif()
      endforeach()
    else()
      target_link_libraries(${name} PRIVATE ${lib})
    endif()
  endforeach()
  set(map ${CMAKE_SOURCE_DIR}/cmake/libgame.map)
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--version-script=${map})
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# game_thrift_reader(TARGET ...): targets that instantiate Thrift's binary protocol reader. Its readFieldBegin
# loads the field-type byte of the wire straight into the TType enum before checking it, which the undefined-
# behaviour sanitizer reports for a hostile byte (the frame is then refused by the reader's skip, as it should
# be). The enum check alone is switched off for these targets, so the sanitizer pass stays strict everywhere else.
function(game_thrift_reader)
  if(SANITIZE MATCHES "undefined")
    foreach(t IN LISTS ARGN)
      target_compile_options(${t} PRIVATE -fno-sanitize=enum)
    endforeach()
  endif()
endfunction()
