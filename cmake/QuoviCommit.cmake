# Writes OUTPUT, a header defining QUOVI_COMMIT as the commit of the
# sources in SOURCE_DIR (zeros outside a git checkout). Run at every build;
# the header is rewritten only when the commit changed, so an unchanged
# commit recompiles and relinks nothing.
execute_process(COMMAND git rev-parse HEAD
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT commit MATCHES "^[0-9a-f]+$")
    set(commit "0000000000000000000000000000000000000000")
endif()
set(text "#pragma once\n\n#define QUOVI_COMMIT \"${commit}\"\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} previous)
endif()
if(NOT "${previous}" STREQUAL "${text}")
    file(WRITE ${OUTPUT} "${text}")
endif()
