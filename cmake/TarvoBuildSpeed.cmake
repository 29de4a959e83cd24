# Build-time settings that leave what the product does as it is (call tarvo_build_speedups() once
# every target exists).
#
# Test code: the sources below a tests/ or testsupport/ folder are compiled with
# TARVO_TEST_OPTIMIZE in optimised builds; the product's libraries, plug-ins and programs, and
# product sources that a test program compiles itself, keep the build type's flags. About a third
# of a test program's compile time went to optimising code that runs a few times.

set(TARVO_TEST_OPTIMIZE "-Og" CACHE STRING
    "Optimisation of test code in optimised builds (empty: the build type's)")

function(_tarvo_collect_targets dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tarvo_collect_targets(${sub} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tarvo_build_speedups)
  if(NOT TARVO_TEST_OPTIMIZE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  set(test_opt "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${TARVO_TEST_OPTIMIZE}>")
  _tarvo_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(tgt IN LISTS targets)
    get_target_property(type ${tgt} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(srcdir ${tgt} SOURCE_DIR)
    get_target_property(srcs ${tgt} SOURCES)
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
        set_property(SOURCE "${abs}" TARGET_DIRECTORY ${tgt} APPEND PROPERTY COMPILE_OPTIONS "${test_opt}")
      endif()
    endforeach()
  endforeach()
endfunction()
