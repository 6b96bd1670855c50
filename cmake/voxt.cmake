# Shared pieces of the programs' and the tests' builds.
set(VOXT_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(VOXT_ROOT ${VOXT_ROOT} ABSOLUTE)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The readme with the contact e-mail address of this build put in.
function(voxt_configure_readme out)
  file(READ ${VOXT_ROOT}/assets/readme.txt text)
  string(REPLACE "@VOXT_CONTACT_EMAIL@" "${VOXT_CONTACT_EMAIL}" text "${text}")
  file(WRITE ${out} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOXT_ROOT}/assets/readme.txt)
endfunction()
