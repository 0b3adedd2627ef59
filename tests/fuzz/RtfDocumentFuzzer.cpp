// Any bytes as RTF: the tokeniser covers them exactly, in order; the converter refuses what is
// not RTF and otherwise never fails; a document it leaves alone comes back byte for byte, and
// one it changes keeps its groups balanced.
#include <cstdint>
#include <string>

#include "core/convert/InvalidDocument.h"
#include "core/convert/RtfTokenizer.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/TextConverters.h"
#include "tests/fuzz/FuzzPackages.h"
#include "tests/fuzz/RtfGroups.h"

using namespace glyphwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    const std::string input(reinterpret_cast<const char*>(data), size);
    RtfTokenizer tokenizer(input);
    RtfToken token;
    std::size_t covered = 0;
    while (tokenizer.next(token)) {
        if (token.offset != covered || token.length == 0)
            fuzzFault("the tokens leave a gap or overlap", input);
        covered += token.length;
    }
    if (covered != input.size())
        fuzzFault("the tokens do not reach the end", input);

    SymbolTextConverter converter(DocumentFormat::Rtf, QStringLiteral("Symbola"));
    try {
        const std::string output = convertRtfDocument(input, converter);
        if (!converter.report().changed() && output != input)
            fuzzFault("an unchanged document came back changed", input);
        if (converter.report().changed() && input.find("\\bin") == std::string::npos &&
            rtfGroupsBalance(input) && !rtfGroupsBalance(output))
            fuzzFault("the converted document's groups do not balance", output);
    } catch (const InvalidDocument&) {
    }
    return 0;
}
