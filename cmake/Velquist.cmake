# Build settings, and the few functions with which every folder declares its target.
# A target is made of all the .cpp files in its folder and below.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include_directories(${PROJECT_SOURCE_DIR})

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    -Wnon-virtual-dtor -Woverloaded-virtual -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these two falsely inside std::string, std::optional and std::variant.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

option(VELQUIST_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VELQUIST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  # A library that calls into one it does not name fails to link: the arrows point one way.
  add_link_options(LINKER:--no-undefined)
endif()

option(VELQUIST_FUZZ "Instrument everything for libFuzzer and build the fuzz targets (clang)" OFF)
if(VELQUIST_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Adds every folder directly below this one that has a CMakeLists.txt.
function(velquist_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

function(velquist_glob_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# velquist_library(<name> [OBJECT] [PUBLIC <libraries>] [PRIVATE <libraries>])
# The target velquist_<name>: libvelquist_<name>.so, or with OBJECT a part of another library.
function(velquist_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OBJECT" "" "PUBLIC;PRIVATE")
  if(ARG_OBJECT)
    add_library(velquist_${name} OBJECT)
  else()
    add_library(velquist_${name} SHARED)
  endif()
  velquist_glob_sources(velquist_${name})
  target_link_libraries(velquist_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# velquist_resources(<name> <patterns>...)
# Compiles files of this folder and below into the library, each as ":/<its path in the project>".
function(velquist_resources name)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  qt_add_resources(velquist_${name} ${name} PREFIX / BASE ${PROJECT_SOURCE_DIR} FILES ${files})
  target_link_libraries(velquist_${name} PRIVATE Qt6::Core)
endfunction()

# velquist_test(<name> [RUN_SERIAL] <libraries>...)
# The program test_<name>; CTest runs each of its cases as <name>.<suite>.<case>, alone among the
# tests if RUN_SERIAL is given. The libraries include the one with main(), such as GTest::gtest_main.
function(velquist_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "RUN_SERIAL" "" "")
  set(libraries ${test_UNPARSED_ARGUMENTS})
  add_executable(test_${name})
  velquist_glob_sources(test_${name})
  target_link_libraries(test_${name} PRIVATE velquist_testing ${libraries})
  # Optimising test code costs far more time than it saves.
  target_compile_options(test_${name} PRIVATE -O0)
  set(properties TIMEOUT 300)
  if(test_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  # scripts/test runs these a second time, on PostgreSQL.
  if(velquist_testing_database IN_LIST libraries OR velquist_gui_testing IN_LIST libraries)
    list(APPEND properties LABELS database)
    # The ODBC driver reads its settings through a library that the driver manager unloads at
    # every disconnect, with that library's cache still allocated. The leak checker cannot tell
    # those blocks, whose code is gone, from ours; the other sanitizers stay on.
    if(VELQUIST_SANITIZE)
      list(APPEND properties ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
  endif()
  gtest_discover_tests(test_${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES
                       DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
