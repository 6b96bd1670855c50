# Shared pieces of the programs' and the tests' builds.
set(VOXT_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(VOXT_ROOT ${VOXT_ROOT} ABSOLUTE)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The readme with the contact e-mail address of this build put in (its only @...@ token),
# under a name of its own so that no resource compiler can take the template for it.
function(voxt_configure_readme out)
  configure_file(${VOXT_ROOT}/assets/readme.txt ${out} @ONLY NEWLINE_STYLE CRLF)
endfunction()
