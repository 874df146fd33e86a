# Shared settings for the project's own targets, never third-party code.
# Warnings become errors only where asked (JOV_WERROR): the test build keeps
# the tree clean, while a player's build with another compiler, whose
# warnings differ, still finishes.
function(jov_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(JOV_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A layer's source tree: ROOT and every folder below it, each one area of the layer.
# Headers are included by name from any of them, so a class can move between
# areas without touching its users.
function(jov_source_tree out root)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${root}/*)
  set(dirs ${root})
  foreach(entry ${entries})
    if(IS_DIRECTORY ${entry})
      list(APPEND dirs ${entry})
    endif()
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# A layer library made of every .cpp in DIRS (INCLUDE_DIRS are only searched for headers).
#
# NAME itself is an interface that links the layer's archive NAME_archive whole.
# Run-time classes register themselves from static objects that nothing else
# may refer to; from a plain archive the linker would keep only the objects a
# program happens to call, and the class table (whose indices and hash travel
# between peers) would differ from one program to the next.
function(jov_layer_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;INCLUDE_DIRS;LINKS;EXTRA_SOURCES" ${ARGN})
  set(srcs ${ARG_EXTRA_SOURCES})
  list(APPEND ARG_INCLUDE_DIRS ${ARG_DIRS})
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  set(archive ${name}_archive)
  add_library(${archive} STATIC ${srcs})
  set_target_properties(${archive} PROPERTIES OUTPUT_NAME ${name})
  target_include_directories(${archive} PUBLIC ${ARG_INCLUDE_DIRS})
  target_link_libraries(${archive} PUBLIC ${ARG_LINKS})
  jov_target_defaults(${archive})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>")
endfunction()

# The generated data set: each generator registers the files it writes so the
# packing step and the tests that need the data can depend on them.
function(jov_register_data_output file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_STAGE_OUTPUTS ${file})
endfunction()
function(jov_register_data_file file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_DIR_OUTPUTS ${file})
endfunction()
