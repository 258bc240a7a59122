# Sources are gathered by folder, so adding a class never means editing a build file.
function(brenloch_glob_sources out_var)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
