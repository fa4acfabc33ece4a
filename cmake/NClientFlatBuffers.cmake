# FlatBuffers schemas compiled to C++ at build time.
#
#   nclient_flatbuffers(target a.fbs b.fbs ...)
#
# Each schema NAME.fbs becomes NAME_generated.h in the target's own folder of the build tree, which is added to
# the target's include path (as a system folder: the code is flatc's, not ours) together with the FlatBuffers
# headers. A schema may include the others of the same call, or any schema in their folders: every schema folder
# is passed to flatc with -I, and every header is regenerated when any schema of the call changes.
find_package(FlatBuffers REQUIRED)

if(TARGET flatbuffers::flatc)
  set(NCLIENT_FLATC flatbuffers::flatc)
else()
  find_program(NCLIENT_FLATC_PROGRAM flatc REQUIRED)
  set(NCLIENT_FLATC "${NCLIENT_FLATC_PROGRAM}")
endif()

# Scoped enumerations match ENG_ENUM's style of use; C++17 output avoids the pre-C++11 fallbacks.
# In-place updates (mutate_NAME) are generated for the records that the client rewrites.
set(NCLIENT_FLATC_FLAGS --cpp --scoped-enums --gen-mutable --cpp-std c++17)

function(nclient_flatbuffers target)
  set(schemas "")
  set(folders "")
  foreach(schema IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH schema BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    list(APPEND schemas "${schema}")
    cmake_path(GET schema PARENT_PATH folder)
    list(APPEND folders "${folder}")
  endforeach()
  if(NOT schemas)
    message(FATAL_ERROR "nclient_flatbuffers(${target}) needs at least one schema")
  endif()
  list(REMOVE_DUPLICATES folders)
  set(flags "")
  foreach(folder IN LISTS folders)
    list(APPEND flags -I "${folder}")
  endforeach()

  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_flatbuffers")
  set(headers "")
  foreach(schema IN LISTS schemas)
    cmake_path(GET schema STEM name)
    set(header "${out_dir}/${name}_generated.h")
    add_custom_command(
      OUTPUT "${header}"
      COMMAND "${NCLIENT_FLATC}" ${NCLIENT_FLATC_FLAGS} ${flags} -o "${out_dir}" "${schema}"
      DEPENDS "${schemas}" ${NCLIENT_FLATC}
      COMMENT "flatc ${name}.fbs"
      VERBATIM)
    list(APPEND headers "${header}")
  endforeach()

  # The headers are the target's sources (built before it compiles) and a target of their own, so that targets
  # linking this one in other folders also wait for them.
  target_sources(${target} PRIVATE ${headers})
  add_custom_target(${target}_flatbuffers DEPENDS ${headers})
  add_dependencies(${target} ${target}_flatbuffers)
  target_include_directories(${target} SYSTEM PUBLIC "${out_dir}")
  target_link_libraries(${target} PUBLIC flatbuffers::flatbuffers)
endfunction()
