# Refuses an #include that climbs out of its folder with "..": every library sees only the
# headers of its own folder and of the libraries below it, and a relative path upward would
# get round that. Run as: cmake -DSOURCES=<folder> -P include_check.cmake
if(NOT IS_DIRECTORY "${SOURCES}")
  message(FATAL_ERROR "include_check: ${SOURCES} is not a folder")
endif()
file(GLOB_RECURSE files "${SOURCES}/*.cpp" "${SOURCES}/*.h")
set(escaping "")
foreach(file ${files})
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
  foreach(line ${includes})
    file(RELATIVE_PATH name "${SOURCES}" "${file}")
    string(STRIP "${line}" line)
    string(APPEND escaping "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(escaping)
  message(FATAL_ERROR "includes that climb out of their folder:${escaping}")
endif()
