# The program's pictures (:/images/...): the icon table resources/images/icons.txt, baked at build
# time from the Breeze icon theme (breeze-icon-theme, see scripts/install-deps.sh) and the
# program's own drawings, with the theme's copyright file (:/images/COPYING.breeze).
#
# tarvo_add_images(<target> [TABLE <file>] [PREFIX <path>]) adds them (or the pictures of another
# table of the same form, such as a plug-in's own) to <target>'s resources, under /images or <path>.

include_guard(GLOBAL)
find_package(Qt6 REQUIRED COMPONENTS Svg)
set(TARVO_ICON_THEME_DIR /usr/share/icons/breeze CACHE PATH "The Breeze icon theme's folder")
set(TARVO_ICON_THEME_COPYRIGHT /usr/share/doc/breeze-icon-theme/copyright CACHE FILEPATH
    "The Breeze icon theme's copyright file")
if(NOT EXISTS ${TARVO_ICON_THEME_DIR}/index.theme OR NOT EXISTS ${TARVO_ICON_THEME_COPYRIGHT})
  message(FATAL_ERROR "No icon theme in ${TARVO_ICON_THEME_DIR}: run scripts/install-deps.sh")
endif()

add_executable(tarvo_iconbake ${CMAKE_SOURCE_DIR}/tarvo/shell/iconbake/main.cpp
               ${CMAKE_SOURCE_DIR}/tarvo/shell/shellicons.cpp ${CMAKE_SOURCE_DIR}/tarvo/shell/shellicons.h)
target_include_directories(tarvo_iconbake PRIVATE ${CMAKE_SOURCE_DIR}/tarvo/shell)
target_link_libraries(tarvo_iconbake PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(tarvo_iconbake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

function(tarvo_add_images target)
  cmake_parse_arguments(IMG "" "TABLE;PREFIX" "" ${ARGN})
  set(table ${CMAKE_SOURCE_DIR}/resources/images/icons.txt)
  set(resource tarvo_images)
  if(IMG_TABLE)
    set(table ${IMG_TABLE})
    set(resource ${target}_images)
  endif()
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/images)
  # The names come from the table at configure time, so a changed table configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^[^#]")
  set(outputs)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ \t]+" name "${line}")
    if(name)
      list(APPEND outputs ${outdir}/${name})
    endif()
  endforeach()
  list(APPEND outputs ${outdir}/COPYING.breeze)
  add_custom_command(OUTPUT ${outputs}
    COMMAND tarvo_iconbake ${table} ${TARVO_ICON_THEME_DIR} ${TARVO_ICON_THEME_COPYRIGHT} ${outdir}
    DEPENDS tarvo_iconbake ${table}
    COMMENT "Baking the program's icons"
    VERBATIM)
  set(prefix /images)
  if(IMG_PREFIX)
    set(prefix ${IMG_PREFIX})
  endif()
  qt_add_resources(${target} ${resource} PREFIX ${prefix} BASE ${outdir} FILES ${outputs})
endfunction()
