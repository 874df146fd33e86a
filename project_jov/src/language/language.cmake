# The interface texts are kept as readable UTF-8 sources, one per language in
# Language index order, and turned into the Windows-1252 table at build time by
# langgen (tools/langgen). A missing, unknown or unencodable text fails the build.
set(JOV_LANGUAGE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(JOV_LANGUAGE_SOURCES
  ${JOV_LANGUAGE_DIR}/english.txt
  ${JOV_LANGUAGE_DIR}/french.txt
  ${JOV_LANGUAGE_DIR}/german.txt
  ${JOV_LANGUAGE_DIR}/italian.txt
  ${JOV_LANGUAGE_DIR}/spanish.txt)
set(JOV_LANGUAGE_TABLE ${CMAKE_CURRENT_BINARY_DIR}/generated/LanguageTexts.cpp)
add_custom_command(
  OUTPUT ${JOV_LANGUAGE_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND langgen ${JOV_LANGUAGE_DIR}/StringIds.def ${JOV_LANGUAGE_TABLE} ${JOV_LANGUAGE_SOURCES}
  DEPENDS langgen ${JOV_LANGUAGE_DIR}/StringIds.def ${JOV_LANGUAGE_SOURCES}
  COMMENT "Converting the language texts"
  VERBATIM)
list(APPEND JOV_GENERATED_SOURCES ${JOV_LANGUAGE_TABLE})
