/*
 * Checks the one-line edit field through its public calls, by drawing its state as text. Most
 * cases are rows of a table: a row's letters are inserted one by one, its edit is applied, and the
 * drawing is compared with the expected one, so content, cursor and selection are checked
 * together. The last test covers the size limit, for typed and for assigned content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/symbols/CharactersToCopy.h"

using namespace glyphwell;

namespace {

FormattedSymbol code(int c)
{
    FormattedSymbol s;
    s.code = c;
    return s;
}

// The line as letters: 'A' for code 65 and so on, '|' at the cursor, [ ] around a selection.
std::string shown(const CharactersToCopy& line)
{
    std::string text;
    // The loop runs one step past the last symbol because the cursor or the end of a selection can
    // stand there; with i < size, "AB|" would come out as "AB", and an empty line would lose its
    // "|".
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (line.hasSelection() && i == line.selectionStart())
            text += '[';
        if (i == line.cursor() && !line.hasSelection())
            text += '|';
        if (line.hasSelection() && i == line.selectionEnd())
            text += ']';
        if (i < line.size())
            text += static_cast<char>(line.symbols()[i].code);
    }
    return text;
}

CharactersToCopy lineOf(const std::string& letters)
{
    CharactersToCopy line;
    for (const char c : letters)
        line.insert(code(c));
    return line;
}

struct Edit
{
    const char* name;
    std::string start;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*apply)(CharactersToCopy&);
    std::string after;
};

} // namespace

TEST(CharactersToCopy, editsAsAOneLineField)
{
    const std::vector<Edit> edits = {
        {"insert at the end", "AB", [](CharactersToCopy& l) { l.insert(code('C')); }, "ABC|"},
        {"insert before the cursor", "AB",
         [](CharactersToCopy& l) {
             l.moveBy(-1, false);
             l.insert(code('C'));
         },
         "AC|B"},
        {"backspace", "ABC", [](CharactersToCopy& l) { l.backspace(); }, "AB|"},
        {"backspace at the start does nothing", "ABC",
         [](CharactersToCopy& l) {
             l.moveTo(0, false);
             EXPECT_FALSE(l.backspace());
         },
         "|ABC"},
        {"delete after the cursor", "ABC",
         [](CharactersToCopy& l) {
             l.moveTo(1, false);
             l.deleteForward();
         },
         "A|C"},
        {"delete at the end does nothing", "ABC",
         [](CharactersToCopy& l) { EXPECT_FALSE(l.deleteForward()); }, "ABC|"},
        {"arrows stop at the ends", "AB",
         [](CharactersToCopy& l) {
             // From position 2 the first move would reach -3 and stops at 0; the second starts at
             // 0 and must stay there.
             l.moveBy(-5, false);
             l.moveBy(-1, false);
         },
         "|AB"},
        {"shift and arrows select", "ABCD",
         [](CharactersToCopy& l) {
             // The first move leaves the cursor at 3 without a selection. The two extending moves
             // then take it to 1 while the other end stays at 3, which selects B and C.
             l.moveBy(-1, false);
             l.moveBy(-1, true);
             l.moveBy(-1, true);
         },
         "A[BC]D"},
        {"an arrow leaves a selection at its edge", "ABCD",
         [](CharactersToCopy& l) {
             l.moveTo(1, false);
             l.moveTo(3, true);
             // The cursor is at 3, so a plain step left would give 2. With 1 to 3 selected, the
             // move ends at the left edge, 1, instead.
             l.moveBy(-1, false);
         },
         "A|BCD"},
        {"select all", "ABC", [](CharactersToCopy& l) { l.selectAll(); }, "[ABC]"},
        {"backspace removes the selection", "ABCD",
         [](CharactersToCopy& l) {
             l.moveTo(1, false);
             l.moveTo(3, true);
             l.backspace();
         },
         "A|D"},
        {"delete removes the selection", "ABCD",
         [](CharactersToCopy& l) {
             l.selectAll();
             l.deleteForward();
         },
         "|"},
        {"insert replaces the selection", "ABCD",
         [](CharactersToCopy& l) {
             // Selects backwards, from 3 to 1, so the replaced range must not depend on which end
             // the cursor is at.
             l.moveTo(3, false);
             l.moveTo(1, true);
             l.insert(code('X'));
         },
         "AX|D"},
        {"clear", "ABC", [](CharactersToCopy& l) { l.clear(); }, "|"},
        {"moves beyond the end are clamped", "AB", [](CharactersToCopy& l) { l.moveTo(99, false); },
         "AB|"},
    };
    for (const Edit& edit : edits) {
        CharactersToCopy line = lineOf(edit.start);
        edit.apply(line);
        EXPECT_EQ(shown(line), edit.after) << edit.name;
    }
}

TEST(CharactersToCopy, holdsAtMostItsLimit)
{
    CharactersToCopy line;
    for (std::size_t i = 0; i < CharactersToCopy::kLimit; ++i)
        ASSERT_TRUE(line.insert(code(65)));
    // A full line refuses a further symbol and reports it by returning false, with its size
    // unchanged.
    EXPECT_FALSE(line.insert(code(66)));
    EXPECT_EQ(line.size(), CharactersToCopy::kLimit);
    // A selection makes room for what replaces it.
    line.moveBy(-1, true);
    EXPECT_TRUE(line.insert(code(66)));
    EXPECT_EQ(line.symbols().back().code, 66);

    // Ten symbols too many: assign keeps as many as fit and leaves the cursor after the last one
    // kept.
    std::vector<FormattedSymbol> many(CharactersToCopy::kLimit + 10, code(67));
    line.assign(many);
    EXPECT_EQ(line.size(), CharactersToCopy::kLimit);
    EXPECT_EQ(line.cursor(), CharactersToCopy::kLimit);
}
