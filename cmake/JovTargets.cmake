# Shared settings for the project's own targets: warnings are errors here,
# never on third-party code.
function(jov_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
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

# A layer library made of every .cpp in DIRS (INCLUDE_DIRS are only searched for headers). A layer with no
# sources yet is an interface library, so the layers above can already link it.
function(jov_layer_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;INCLUDE_DIRS;LINKS;EXTRA_SOURCES" ${ARGN})
  set(srcs ${ARG_EXTRA_SOURCES})
  list(APPEND ARG_INCLUDE_DIRS ${ARG_DIRS})
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_DIRS})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    jov_target_defaults(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()

# The generated data set: each generator registers the files it writes so the
# packing step and the tests that need the data can depend on them.
function(jov_register_data_output file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_STAGE_OUTPUTS ${file})
endfunction()
function(jov_register_data_file file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_DIR_OUTPUTS ${file})
endfunction()
