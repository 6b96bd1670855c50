# Shared pieces of the programs' and the tests' builds.
set(VOXT_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
get_filename_component(VOXT_ROOT ${VOXT_ROOT} ABSOLUTE)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The terms of use and the readme with the given web and contact addresses put in (their
# only @...@ tokens), into `folder` as licence_built.txt and readme_built.txt: names of their
# own, so that no resource compiler can take a template for them.
function(voxt_configure_texts folder web contact)
  set(VOXT_WEB_ADDRESS "${web}")
  set(VOXT_CONTACT_EMAIL "${contact}")
  foreach(text licence readme)
    configure_file(${VOXT_ROOT}/assets/${text}.txt ${folder}/${text}_built.txt @ONLY
                   NEWLINE_STYLE CRLF)
  endforeach()
endfunction()

# The installer, with the given web and contact addresses in its texts and its Visit Website;
# the tests build one of another address. The further arguments are the libraries of the
# installation engine and the form runtime, as the caller builds them.
function(voxt_add_setup target web contact)
  set(source ${VOXT_ROOT}/setup)
  set(texts ${CMAKE_CURRENT_BINARY_DIR}/${target}_texts)
  voxt_configure_texts(${texts} "${web}" "${contact}")
  add_executable(${target} WIN32 ${source}/main.cpp ${source}/main_menu.cpp
    ${source}/licence.cpp ${source}/game_folder_screen.cpp ${source}/folder_browser.cpp
    ${source}/scripting.cpp ${source}/completion_screen.cpp ${source}/readme_viewer.cpp
    ${source}/setup.rc)
  file(GLOB pictures ${VOXT_ROOT}/assets/*.bmp)
  set_source_files_properties(${source}/setup.rc PROPERTIES OBJECT_DEPENDS
    "${pictures};${VOXT_ROOT}/assets/voxt.ico;${texts}/licence_built.txt;${texts}/readme_built.txt")
  target_include_directories(${target} PRIVATE ${source} ${VOXT_ROOT}/assets ${texts})
  target_compile_definitions(${target} PRIVATE
    "VOXT_WEB_ADDRESS=\"${web}\"" "VOXT_CONTACT_EMAIL=\"${contact}\"")
  target_link_libraries(${target} PRIVATE ${ARGN} ole32 oleaut32 uuid shell32 winmm)
endfunction()
