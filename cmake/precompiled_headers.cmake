# Headers that nearly every file includes are compiled once per build and shared by every target: the
# standard library for the game and its tools, and the test framework with the JSON library for the
# tests. Half of a test file's compile time was spent reading gtest and JSON again. Each file still
# includes what it uses: a build without these headers (CARDRUNNER_PCH=OFF) builds the same.

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

function(cardrunner_share_precompiled_headers)
  set(std_headers <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>)
  add_library(cardrunner_pch_game OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  target_precompile_headers(cardrunner_pch_game PRIVATE ${std_headers})
  set(have_tests OFF)
  if(TARGET GTest::gtest)
    set(have_tests ON)
    add_library(cardrunner_pch_test OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
    target_link_libraries(cardrunner_pch_test PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    target_compile_options(cardrunner_pch_test PRIVATE ${CARDRUNNER_TEST_COMPILE_OPTIONS})
    target_precompile_headers(cardrunner_pch_test PRIVATE ${std_headers} <gtest/gtest.h> <gmock/gmock.h>
      <nlohmann/json.hpp>)
  endif()
  cardrunner_targets_in(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR t MATCHES "^cardrunner_pch_")
      continue()
    endif()
    get_target_property(links ${t} LINK_LIBRARIES)
    if(have_tests AND links MATCHES "GTest::gtest")
      target_precompile_headers(${t} REUSE_FROM cardrunner_pch_test)
    else()
      target_precompile_headers(${t} REUSE_FROM cardrunner_pch_game)
    endif()
  endforeach()
endfunction()
