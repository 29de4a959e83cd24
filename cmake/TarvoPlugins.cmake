# tarvo_plugin_metadata(<template> <version>)
#   Configures a plug-in's metadata file from <template> (<name>.json.in, where @PLUGIN_VERSION@
#   stands for the version) into the generated folder as <name>.json. That folder is on every
#   target's include path, so moc finds the file that Q_PLUGIN_METADATA names there, also in tests
#   that compile the plug-in's sources. The listing of installed components reads its "version"
#   without loading the library; it must be the version the plug-in reports (getVerInfo "VER").
function(tarvo_plugin_metadata template version)
  if(NOT template MATCHES "\\.json\\.in$")
    message(FATAL_ERROR "tarvo_plugin_metadata: ${template} is not a <name>.json.in template")
  endif()
  get_filename_component(name "${template}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  set(PLUGIN_VERSION "${version}")
  configure_file("${template}" "${CMAKE_BINARY_DIR}/generated/${name}" @ONLY)
endfunction()
