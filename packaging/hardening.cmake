# SPDX-License-Identifier: GPL-3.0-or-later
# The distribution's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortified functions, stack protector, read-only relocations bound at start, PIE
# (the compiler's default). They apply to every optimised build, so the tests check the same
# code the package ships; the build type keeps choosing optimisation and debug information.
# Checked builds (sanitizers, fuzzing) and Debug builds go without: fortification needs the
# optimiser and gets in the sanitizers' way.
# -DTALVORIN_HARDENING=ON or OFF decides for a build folder; without it, every configure
# decides anew from the build type.
if(NOT DEFINED CACHE{TALVORIN_HARDENING})
  set(TALVORIN_HARDENING ON)
  if(TALVORIN_SANITIZE OR TALVORIN_FUZZ OR CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(TALVORIN_HARDENING OFF)
  endif()
endif()

if(TALVORIN_HARDENING)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: built without hardening flags "
      "(install the Debian package dpkg-dev)")
  else()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      # Run from the source folder: its path maps to "." in the binaries.
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
          ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      # -g and -O come from the build type.
      list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
      string(JOIN " " shown ${flags})
      message(STATUS "Hardening ${kind}: ${shown}")
    endforeach()
  endif()
endif()
