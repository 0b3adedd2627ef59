# Turns a UTF-8 text file into a C++ source defining `const char SYMBOL[]` with its contents.
# Included with INPUT, OUTPUT and SYMBOL set; the output is rewritten only when it changes.
file(READ ${INPUT} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT}: holds the raw-string delimiter")
endif()
file(WRITE ${OUTPUT}.new "// Generated from ${INPUT} by cmake/EmbedText.cmake.
extern const char ${SYMBOL}[];
const char ${SYMBOL}[] = R\"embedded(${text})embedded\";
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
