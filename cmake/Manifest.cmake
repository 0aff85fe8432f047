# Application manifests: every exe carries exactly one, as resource 1 (RT_MANIFEST), with every
# toolchain. MinGW's linkers add none of their own; MSVC's would, a second resource of the same
# name that fails the link (CVT1100), so it is told not to (the MSVC link is not yet run).
if(WIN32)
  # Every exe may get a generated .rc; enabled here, at the top, for all directories.
  enable_language(RC)
endif()

# Embeds the manifest file into the executable target, through a small generated .rc. The only way
# a target of this project gets a manifest: a second one for the same target is an error.
function(vt_embed_manifest target manifest)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    message(FATAL_ERROR "vt_embed_manifest: ${target} is not an executable")
  endif()
  get_target_property(existing ${target} VT_MANIFEST)
  if(existing)
    message(FATAL_ERROR "vt_embed_manifest: ${target} already carries ${existing}")
  endif()
  get_filename_component(manifest "${manifest}" ABSOLUTE)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(rc ${binary_dir}/manifests/${target}.rc)
  # Written only when its text changes, so a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${rc} CONTENT [[
// The application manifest of @target@, made by cmake/Manifest.cmake.
#include <windows.h>

CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST "@manifest@"
]] @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # The resource compiler reads the manifest, but no dependency scan sees it. Source properties
  # belong to a directory: the target's, which may not be this one.
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${manifest})
  if(MSVC)
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
  set_target_properties(${target} PROPERTIES VT_MANIFEST ${manifest})
endfunction()

# Gives every executable of the directory and of its subdirectories inside the project that has no
# manifest yet the one MSVC's linker would have made for it (default.manifest): the same exe, in
# that respect, from every toolchain. Sources outside the project (GoogleTest's) are left alone.
function(vt_default_manifests directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(manifest ${target} VT_MANIFEST)
    if(type STREQUAL "EXECUTABLE" AND NOT manifest)
      vt_embed_manifest(${target} ${PROJECT_SOURCE_DIR}/cmake/default.manifest)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE inside)
    if(inside)
      vt_default_manifests(${subdirectory})
    endif()
  endforeach()
endfunction()
