/*
 * Checks how RtfTokenizer cuts RTF into tokens by comparing a readable dump of them with expected
 * strings. The helper tokens() runs the tokenizer to its end and also checks that the tokens cover
 * the input without gap or overlap, so each case tests both the split and the coverage.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/convert/RtfTokenizer.h"

using glyphwell::RtfToken;
using glyphwell::RtfTokenizer;
using Kind = RtfToken::Kind;

namespace {

// Each token as its kind's letter and its bytes: "W:\\f1 " for a control word.
std::vector<std::string> tokens(std::string_view rtf)
{
    std::vector<std::string> out;
    RtfTokenizer tokenizer(rtf);
    RtfToken token;
    std::size_t covered = 0;
    while (tokenizer.next(token)) {
        EXPECT_EQ(token.offset, covered) << "a gap or overlap before " << token.offset;
        covered = token.offset + token.length;
        // Indexed by the numeric value of Kind, so the letters must stay in the order of its
        // enumerators.
        const char* kinds = "{}WSHTLB";
        std::string text(1, kinds[static_cast<int>(token.kind)]);
        text += ':' + std::string(rtf.substr(token.offset, token.length));
        if (token.parameter)
            text += '=' + std::to_string(*token.parameter);
        if (token.kind == Kind::HexByte)
            text += '=' + std::to_string(token.byte);
        out.push_back(text);
    }
    EXPECT_EQ(covered, rtf.size());
    return out;
}

using Tokens = std::vector<std::string>;

TEST(RtfTokenizerTest, splitsTheGrammarsPieces)
{
    // A space that ends a control word belongs to its token, as in "\\rtf1 ". \'fc gives 15 * 16 +
    // 12 = 252. \bin3 takes three raw bytes, braces and backslash included; \bin99 takes the two
    // that are left and still reports 99. A parameter stops after ten digits, and the remaining
    // "1234" becomes text.
    const struct
    {
        const char* rtf;
        Tokens expected;
    } cases[] = {
        {"{\\rtf1 a}", {"{:{", "W:\\rtf1 =1", "T:a", "}:}"}},
        {"\\f12\\'fc", {"W:\\f12=12", "H:\\'fc=252"}},
        {"\\u-3988?x", {"W:\\u-3988=-3988", "T:?x"}},
        {"\\par\r\n\\tab", {"W:\\par", "L:\r", "L:\n", "W:\\tab"}},
        {"\\*\\{\\}\\\\", {"S:\\*", "S:\\{", "S:\\}", "S:\\\\"}},
        {"\\bin3 {}\\x}", {"W:\\bin3 =3", "B:{}\\", "T:x", "}:}"}},
        // What breaks the grammar still comes out whole.
        {"\\'4", {"S:\\'", "T:4"}},
        {"\\", {"S:\\"}},
        {"\\bin99 ab", {"W:\\bin99 =99", "B:ab"}},
        {"\\fs-", {"W:\\fs", "T:-"}},
        {"\\u12345678901234", {"W:\\u1234567890=1234567890", "T:1234"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tokens(c.rtf), c.expected) << c.rtf;
}

} // namespace
