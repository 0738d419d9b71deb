# Compiler, linker and cache settings shared by every target.

option(TC_OPTIMIZE "Optimise (assertions stay on)" ON)
option(TC_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TC_FUZZ "Instrument for libFuzzer (clang only)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# A layer's sources need only the headers of the layers below it, not their archives.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Designated initialisers leave out defaulted members on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Fused multiply-add rounds differently per processor, which would split a lock-step battle.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these falsely inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(TC_SANITIZE)
  # A number from outside that overflows, in integer or in a conversion from floating point, stops
  # the program: both compilers check signed overflow, only this names the conversions for g++.
  add_compile_options(-g1 -fsanitize=address,undefined,float-cast-overflow
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(TC_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
