# Turns data/unicode/symbol-font-unicode.tsv (family, code, U+XXXX) into a C++ array.
# Included with INPUT (the .tsv) and OUTPUT (the .cpp) set; the output is rewritten only when it
# changes, so an unchanged table compiles nothing again.
file(STRINGS ${INPUT} lines ENCODING UTF-8)
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^([^\t]+)\t([0-9]+)\tU\\+([0-9A-F]+)$")
        message(FATAL_ERROR "${INPUT}: a row that is not family, code, U+XXXX: '${line}'")
    endif()
    string(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, 0x${CMAKE_MATCH_3}},\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${INPUT}: no rows")
endif()
file(WRITE ${OUTPUT}.new
"// Generated from data/unicode/symbol-font-unicode.tsv by cmake/UnicodeTable.cmake.
#include \"core/symbols/UnicodeTableRows.h\"

namespace glyphwell {

const UnicodeTableRow kUnicodeTableRows[] = {
${rows}};
const std::size_t kUnicodeTableRowCount = ${count};

} // namespace glyphwell
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
