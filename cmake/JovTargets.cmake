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
# Run-time classes register themselves from static objects that nothing else
# may refer to, and the class table (whose indices and hash travel between
# peers) must list the same classes in every program that links the layer.
# NAME itself is an interface to one of two forms of the layer:
# - by default the archive NAME_archive, linked whole: from a plain archive
#   the linker would keep only the objects a program happens to call. The
#   program carries the whole layer and needs nothing beside it.
# - with JOV_SHARED_LAYERS the shared library NAME_shared, which holds every
#   object and registers its classes as it loads. It is kept as a program's
#   dependency even where the linker drops libraries a program calls nothing
#   of. The two hundred test programs then share one copy of each layer
#   instead of carrying them all, with their debug information, each.
function(jov_layer_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;INCLUDE_DIRS;LINKS;EXTRA_SOURCES" ${ARGN})
  set(srcs ${ARG_EXTRA_SOURCES})
  list(APPEND ARG_INCLUDE_DIRS ${ARG_DIRS})
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(JOV_SHARED_LAYERS)
    set(library ${name}_shared)
    add_library(${library} SHARED ${srcs})
    set(link "$<LINK_LIBRARY:JOV_ALWAYS_LOADED,${library}>")
  else()
    set(library ${name}_archive)
    add_library(${library} STATIC ${srcs})
    set(link "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endif()
  set_target_properties(${library} PROPERTIES OUTPUT_NAME ${name})
  target_include_directories(${library} PUBLIC ${ARG_INCLUDE_DIRS})
  target_link_libraries(${library} PUBLIC ${ARG_LINKS})
  jov_target_defaults(${library})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "${link}")
endfunction()
set(CMAKE_LINK_LIBRARY_USING_JOV_ALWAYS_LOADED
  "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_JOV_ALWAYS_LOADED_SUPPORTED TRUE)

# The generated data set: each generator registers the files it writes so the
# packing step and the tests that need the data can depend on them.
function(jov_register_data_output file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_STAGE_OUTPUTS ${file})
endfunction()
function(jov_register_data_file file)
  set_property(GLOBAL APPEND PROPERTY JOV_DATA_DIR_OUTPUTS ${file})
endfunction()
