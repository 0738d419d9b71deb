# Helpers that turn a folder into a target, so that a new source file needs no list edited.

set(TC_COMMON_HEADERS
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h>)
set(TC_PROTOBUF_HEADERS
    <google/protobuf/message.h> <google/protobuf/repeated_field.h>
    <google/protobuf/extension_set.h> <google/protobuf/generated_message_reflection.h>
    <google/protobuf/generated_message_bases.h> <google/protobuf/unknown_field_set.h>)

# Sets `out` to the sources under the given folders, without the programs' main files.
function(tc_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Code that is not hot takes a lower level, and builds much faster for it.
function(tc_optimize target level)
  if(TC_OPTIMIZE)
    target_compile_options(${target} PRIVATE -O${level})
  endif()
endfunction()

# tc_library(name [OPTIMIZE level] [SOURCES generated...] [PUBLIC libs...] [PRIVATE libs...]
#            [PRECOMPILE headers...]): a library of every source under the current folder.
function(tc_library name)
  cmake_parse_arguments(ARG "" "OPTIMIZE" "SOURCES;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
  if(NOT DEFINED ARG_OPTIMIZE)
    set(ARG_OPTIMIZE 2)
  endif()
  tc_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources AND NOT ARG_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE fmt::fmt ${ARG_PUBLIC})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} PRIVATE ${TC_COMMON_HEADERS} ${ARG_PRECOMPILE})
  tc_optimize(${name} ${ARG_OPTIMIZE})
endfunction()

# tc_program(name libs...): the program made of the current folder's main.cpp.
function(tc_program name)
  file(GLOB main CONFIGURE_DEPENDS main.cpp)
  if(main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()

# Sets `out` to the classes generated from the current folder's pb/*.proto. They are included by
# their path below src/, as in "protocol/pb/UserProto.pb.h", from TC_GENERATED_DIR.
set(TC_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${TC_GENERATED_DIR})
function(tc_protos out)
  file(GLOB protos CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src pb/*.proto)
  list(TRANSFORM protos PREPEND ${PROJECT_SOURCE_DIR}/src/ OUTPUT_VARIABLE files)
  list(TRANSFORM protos REPLACE "(.*)\\.proto" "${TC_GENERATED_DIR}/\\1.pb.cc" OUTPUT_VARIABLE sources)
  list(TRANSFORM protos REPLACE "(.*)\\.proto" "${TC_GENERATED_DIR}/\\1.pb.h" OUTPUT_VARIABLE headers)
  add_custom_command(
    OUTPUT ${sources} ${headers}
    COMMAND protobuf::protoc -I ${PROJECT_SOURCE_DIR}/src --cpp_out ${TC_GENERATED_DIR} ${files}
    DEPENDS ${files}
    COMMENT "Generating the message classes")
  set(${out} ${sources} ${headers} PARENT_SCOPE)
endfunction()
