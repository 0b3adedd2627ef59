# Turns the symbol-font tables (family, code, U+XXXX a row) into one C++ array: the committed
# data/unicode/symbol-font-unicode.tsv and the rows the build writes from Perl's Encode. Run as
#     cmake "-DINPUTS=a.tsv|b.tsv" -DOUTPUT=rows.cpp -P UnicodeTable.cmake
# The output is rewritten only when it changes, so an unchanged table compiles nothing again.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
set(rows "")
set(count 0)
foreach(input IN LISTS INPUTS)
    file(STRINGS ${input} lines ENCODING UTF-8)
    set(rowsOfInput 0)
    foreach(line IN LISTS lines)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        endif()
        if(NOT line MATCHES "^([^\t]+)\t([0-9]+)\tU\\+([0-9A-F]+)$")
            message(FATAL_ERROR "${input}: a row that is not family, code, U+XXXX: '${line}'")
        endif()
        string(APPEND rows "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, 0x${CMAKE_MATCH_3}},\n")
        math(EXPR rowsOfInput "${rowsOfInput} + 1")
    endforeach()
    if(rowsOfInput EQUAL 0)
        message(FATAL_ERROR "${input}: no rows")
    endif()
    math(EXPR count "${count} + ${rowsOfInput}")
endforeach()
file(WRITE ${OUTPUT}.new
"// Generated from the symbol-font tables by cmake/UnicodeTable.cmake.
#include \"core/symbols/UnicodeTableRows.h\"

namespace glyphwell {

const UnicodeTableRow kUnicodeTableRows[] = {
${rows}};
const std::size_t kUnicodeTableRowCount = ${count};

} // namespace glyphwell
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
