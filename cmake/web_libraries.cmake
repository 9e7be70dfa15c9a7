# Header-only libraries for the WebAssembly build. Emscripten's sysroot has its own C and C++
# headers, so the system's /usr/include must not be searched as a whole: each library the game
# uses gets a folder of its own holding a link to the system's copy, and the same targets the
# native build finds with find_package.
set(HEDGEROW_WEB_HEADERS ${CMAKE_BINARY_DIR}/host_headers)
file(MAKE_DIRECTORY ${HEDGEROW_WEB_HEADERS})

function(hedgerow_host_headers target folder)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup web")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${HEDGEROW_WEB_HEADERS}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${HEDGEROW_WEB_HEADERS})
endfunction()

hedgerow_host_headers(nlohmann_json::nlohmann_json nlohmann)
hedgerow_host_headers(glm::glm glm)
hedgerow_host_headers(CLI11::CLI11 CLI)

# GoogleTest from the sources Debian ships, built for wasm without threads (it names its
# targets GTest::gtest, GTest::gtest_main and GTest::gmock itself).
if(HEDGEROW_TESTS)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
