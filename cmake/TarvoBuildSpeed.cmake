# Build-time settings that leave what the product does as it is (call tarvo_build_speedups() once
# every target exists).
#
# Test code: the sources below a tests/ or testsupport/ folder are compiled with
# TARVO_TEST_OPTIMIZE in optimised builds; the product's libraries, plug-ins and programs, and
# product sources that a test program compiles itself, keep the build type's flags. About a third
# of a test program's compile time went to optimising code that runs a few times.

set(TARVO_TEST_OPTIMIZE "-Og" CACHE STRING
    "Optimisation of test code in optimised builds (empty: the build type's)")

# Test programs and test plug-ins are linked with lld where it is installed (a third of the time
# of the default linker); the product's programs and plug-ins keep the default one.
option(TARVO_TEST_LLD "Link test programs with lld when it is present" ON)
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TARVO_HAVE_LLD)

# Precompiled headers for test code: the sources of a Qt test target use the header of a small
# target of the same type built with the same Qt definitions and options (one for the test
# programs, one for the test libraries); a group gets one once it has TARVO_PCH_MIN_SOURCES
# sources. Half of a test source's remaining time went to reading the Qt headers. The product's
# sources gained nothing measurable under ccache and keep their flags. ccache reuses the headers
# with sloppiness pch_defines,time_macros (scripts/build.sh sets it).
option(TARVO_PCH "Precompiled Qt headers for test code" ON)
set(TARVO_PCH_MIN_SOURCES 6 CACHE STRING "Fewest C++ sources of a group that gets a precompiled header")

# The Qt modules a target uses, with those of everything it links.
function(_tarvo_qt_modules tgt out)
  get_property(done GLOBAL PROPERTY _tarvo_qt_${tgt} SET)
  if(done)
    get_property(mods GLOBAL PROPERTY _tarvo_qt_${tgt})
    set(${out} ${mods} PARENT_SCOPE)
    return()
  endif()
  set(mods)
  if(tgt MATCHES "^Qt6::(.+)$")
    list(APPEND mods ${CMAKE_MATCH_1})
  endif()
  get_target_property(imported ${tgt} IMPORTED)
  get_target_property(type ${tgt} TYPE)
  set(links)
  if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${tgt} LINK_LIBRARIES)
  endif()
  get_target_property(ilinks ${tgt} INTERFACE_LINK_LIBRARIES)
  foreach(l IN LISTS links ilinks)
    if(l MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
      set(l ${CMAKE_MATCH_1})
    endif()
    if(l MATCHES "^::@" OR l MATCHES "\\$<" OR NOT TARGET ${l})
      continue()
    endif()
    get_target_property(aliased ${l} ALIASED_TARGET)
    if(aliased)
      set(l ${aliased})
    endif()
    _tarvo_qt_modules(${l} more)
    list(APPEND mods ${more})
  endforeach()
  list(REMOVE_DUPLICATES mods)
  list(SORT mods)
  set_property(GLOBAL PROPERTY _tarvo_qt_${tgt} ${mods})
  set(${out} ${mods} PARENT_SCOPE)
endfunction()

function(_tarvo_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tarvo_collect_targets(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The small target that precompiles the headers of a group: same type, Qt definitions and options
# as the group's targets. It defines only what every Qt target defines (it links Qt Core alone and
# finds the other modules' headers by their folders): GCC accepts a precompiled header where the
# using source defines more, as long as the header does not read it (the modules' QT_*_LIB).
function(_tarvo_pch_target name type defs opts)
  set(dummy ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(type STREQUAL "EXECUTABLE")
    file(CONFIGURE OUTPUT ${dummy} CONTENT "int main() { return 0; }\n")
    add_executable(${name} EXCLUDE_FROM_ALL ${dummy})
  else()
    file(CONFIGURE OUTPUT ${dummy} CONTENT "int ${name}_unused() { return 0; }\n")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${dummy})
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch
                        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
  target_link_libraries(${name} PRIVATE Qt6::Core)
  foreach(m IN ITEMS Gui Widgets Sql Network)
    target_include_directories(${name} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:Qt6::${m},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_compile_definitions(${name} PRIVATE ${defs})
  target_compile_options(${name} PRIVATE ${opts})
  # QtSql's module header without its delegate header, which reads QT_WIDGETS_LIB.
  target_precompile_headers(${name} PRIVATE <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>
                            <QtSql/QSqlDatabase> <QtSql/QSqlDriver> <QtSql/QSqlError>
                            <QtSql/QSqlField> <QtSql/QSqlIndex> <QtSql/QSqlQuery>
                            <QtSql/QSqlQueryModel> <QtSql/QSqlRecord> <QtSql/QSqlResult>
                            <QtSql/QSqlTableModel> <QtNetwork/QtNetwork>)
endfunction()

function(tarvo_build_speedups)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  set(test_opt "")
  if(TARVO_TEST_OPTIMIZE)
    set(test_opt "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${TARVO_TEST_OPTIMIZE}>")
  endif()
  _tarvo_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(groups)
  foreach(tgt IN LISTS targets)
    get_target_property(type ${tgt} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(srcdir ${tgt} SOURCE_DIR)
    get_target_property(srcs ${tgt} SOURCES)
    set(test_srcs)
    set(product_count 0)
    foreach(src IN LISTS srcs)
      if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${srcdir}")
      file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${abs}")
      string(FIND "${abs}" "${CMAKE_BINARY_DIR}/" in_build)
      if(rel MATCHES "^\\.\\./" OR in_build EQUAL 0)
        continue()
      endif()
      if(rel MATCHES "(^|/)(tests|testsupport)/")
        list(APPEND test_srcs "${abs}")
      else()
        math(EXPR product_count "${product_count} + 1")
      endif()
    endforeach()
    list(LENGTH test_srcs test_count)
    if(test_count GREATER 0 AND product_count GREATER 0)
      # A test program that compiles product sources itself: only its own code is test code.
      if(test_opt)
        foreach(src IN LISTS test_srcs)
          set_property(SOURCE "${src}" TARGET_DIRECTORY ${tgt} APPEND PROPERTY COMPILE_OPTIONS "${test_opt}")
        endforeach()
      endif()
      continue()
    endif()
    if(test_count EQUAL 0)
      continue()
    endif()
    # Test code only: the whole target, its moc and resource sources too.
    if(test_opt)
      target_compile_options(${tgt} PRIVATE "${test_opt}")
    endif()
    if(TARVO_TEST_LLD AND TARVO_HAVE_LLD AND NOT type STREQUAL "STATIC_LIBRARY")
      target_link_options(${tgt} PRIVATE -fuse-ld=lld)
    endif()
    # The sources name GCC's header directly (-include next to its .gch).
    if(NOT TARVO_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      continue()
    endif()
    get_target_property(own_pch ${tgt} PRECOMPILE_HEADERS)
    get_target_property(vis ${tgt} CXX_VISIBILITY_PRESET)
    get_target_property(pic ${tgt} POSITION_INDEPENDENT_CODE)
    if(own_pch OR vis OR NOT pic)
      continue()
    endif()
    _tarvo_qt_modules(${tgt} mods)
    if(NOT "Core" IN_LIST mods)
      continue()
    endif()
    get_target_property(defs ${tgt} COMPILE_DEFINITIONS)
    list(FILTER defs INCLUDE REGEX "^QT_")
    list(SORT defs)
    get_target_property(opts ${tgt} COMPILE_OPTIONS)
    if(NOT opts)
      set(opts)
    endif()
    # Libraries of every kind compile alike (position-independent); the export symbol of a
    # shared one is not read by the headers.
    if(NOT type STREQUAL "EXECUTABLE")
      set(type STATIC_LIBRARY)
    endif()
    string(SHA1 key "${type}|${defs}|${opts}")
    string(SUBSTRING ${key} 0 10 key)
    if(NOT key IN_LIST groups)
      list(APPEND groups ${key})
      set(g_${key}_type ${type})
      set(g_${key}_defs ${defs})
      set(g_${key}_opts ${opts})
      set(g_${key}_targets)
      set(g_${key}_count 0)
    endif()
    list(APPEND g_${key}_targets ${tgt})
    set(srcs_${tgt} ${test_srcs})
    math(EXPR g_${key}_count "${g_${key}_count} + ${test_count}")
  endforeach()
  foreach(key IN LISTS groups)
    if(g_${key}_count LESS TARVO_PCH_MIN_SOURCES)
      continue()
    endif()
    set(name tarvo_pch_${key})
    _tarvo_pch_target(${name} ${g_${key}_type} "${g_${key}_defs}" "${g_${key}_opts}")
    # Only the target's own sources use it: an empty moc collection or a resource file loaded a
    # precompiled header for nothing (a second instead of a fiftieth).
    # Where CMake writes a target's precompiled header (the .gch lies beside it).
    set(header ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx)
    foreach(tgt IN LISTS g_${key}_targets)
      add_dependencies(${tgt} ${name})
      foreach(src IN LISTS srcs_${tgt})
        # A source shared by targets of one folder holds one set of options: a second -include
        # made ccache take the header for a second input and compile without the cache.
        get_property(cur SOURCE "${src}" TARGET_DIRECTORY ${tgt} PROPERTY COMPILE_OPTIONS)
        if(NOT "-include" IN_LIST cur)
          set_property(SOURCE "${src}" TARGET_DIRECTORY ${tgt} APPEND PROPERTY COMPILE_OPTIONS
                       -Winvalid-pch -include ${header})
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
