/*
 * Turns a font's character code into text for HTML, program source or LaTeX. symbolAsCode first
 * settles the forms that go by the font's own codes, then looks up the Unicode equivalent and
 * passes it to the formatter of the form asked for. An empty optional means that the form does not
 * apply. One table ties the forms to their command-line names and serves the list and the lookups
 * in both directions.
 */
#include "core/pictures/SymbolAsCode.h"

#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kFirstBeyondBmp = 0x10000;
constexpr char32_t kFirstNamedInC = 0xA0; // C allows no universal character name below it

// The digit count is a minimum: 0x41 at four digits gives 0041, while 0x1F589 at one digit still
// gives 1F589.
QString hex(char32_t value, int digits)
{
    return QStringLiteral("%1")
        .arg(static_cast<uint>(value), digits, 16, QLatin1Char('0'))
        .toUpper();
}

struct FormName
{
    CodeForm form;
    const char* name;
};
// The order here is the order codeForms returns. A form without a row is missing from that list,
// and codeFormName gives an empty string for it.
constexpr FormName kFormNames[] = {
    {CodeForm::CodePoint, "unicode"},  {CodeForm::Html, "html"},
    {CodeForm::CCppPython, "c"},       {CodeForm::JavaJsonJs, "json"},
    {CodeForm::LatexPifont, "pifont"}, {CodeForm::LatexFontspec, "fontspec"},
};

} // namespace

const std::vector<CodeForm>& codeForms()
{
    static const std::vector<CodeForm> forms = [] {
        std::vector<CodeForm> all;
        for (const FormName& entry : kFormNames)
            all.push_back(entry.form);
        return all;
    }();
    return forms;
}

QString codeFormName(CodeForm form)
{
    for (const FormName& entry : kFormNames) {
        if (entry.form == form)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

// The comparison respects letter case, so "html" is found and "HTML" is not.
std::optional<CodeForm> codeFormNamed(const QString& name)
{
    for (const FormName& entry : kFormNames) {
        if (name == QLatin1String(entry.name))
            return entry.form;
    }
    return std::nullopt;
}

QString htmlReference(char32_t codePoint, bool emojiPresentation)
{
    QString text = QStringLiteral("&#x%1;").arg(hex(codePoint, 1));
    // The selector acts on the character before it, so it comes second: U+263A becomes
    // &#x263A;&#xFE0E;.
    if (emojiPresentation)
        text += QStringLiteral("&#x%1;").arg(hex(kTextPresentation, 4));
    return text;
}

QString universalCharacterEscape(char32_t codePoint)
{
    if (codePoint < kFirstNamedInC)
        return QStringLiteral("\\x") + hex(codePoint, 2);
    if (codePoint < kFirstBeyondBmp)
        return QStringLiteral("\\u") + hex(codePoint, 4);
    return QStringLiteral("\\U") + hex(codePoint, 8);
}

QString utf16Escape(char32_t codePoint)
{
    if (codePoint == U'"')
        return QStringLiteral("\\\"");
    if (codePoint == U'\\')
        return QStringLiteral("\\\\");
    if (codePoint < kFirstBeyondBmp)
        return QStringLiteral("\\u") + hex(codePoint, 4);
    // The 20-bit offset is split into two halves of ten bits. For U+1F589 it is 0xF589: the upper
    // bits 0x3D give D83D and the lower bits 0x189 give DD89.
    const char32_t offset = codePoint - kFirstBeyondBmp;
    return QStringLiteral("\\u%1\\u%2")
        .arg(hex(0xD800 + (offset >> 10), 4), hex(0xDC00 + (offset & 0x3FF), 4));
}

QString pifontCommand(int code)
{
    return QStringLiteral("\\Pisymbol{psy}{%1}").arg(code);
}

std::optional<QString> fontspecCommand(const QString& family, char32_t character)
{
    // TeX's special characters in the name are read as plain characters: their category is
    // changed inside the group before the name is read. fontspec reads the name once more,
    // and a per cent sign then starts a comment whatever its category was.
    QString catcodes;
    for (const QChar c : QStringLiteral("#$&^_~")) {
        // For a family "A_B" this puts \catcode`\_=12 in front of \fontspec; the space after 12
        // ends the number for TeX.
        if (family.contains(c))
            catcodes += QStringLiteral("\\catcode`\\%1=12 ").arg(c);
    }
    for (const QChar c : QStringLiteral("\\{}%")) {
        if (family.contains(c))
            return std::nullopt;
    }
    return QStringLiteral("{%1\\fontspec{%2}\\symbol{\"%3}}")
        .arg(catcodes, family, hex(character, 4));
}

char32_t fontCharacter(int code, bool symbolFont)
{
    // The cast keeps the low eight bits, so a symbol font's result stays within U+F000 to U+F0FF;
    // code 74 (0x4A) gives U+F04A.
    const auto byte = static_cast<unsigned char>(code);
    return symbolFont ? char32_t(0xF000 + byte) : char32_t(windows1252ToUnicode(byte));
}

std::optional<QString> symbolAsCode(CodeForm form, const QString& family, int code, bool symbolFont)
{
    switch (form) {
    case CodeForm::LatexPifont:
        if (family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return pifontCommand(code);
    case CodeForm::LatexFontspec:
        // A symbol font is addressed by its private-use character, so this form works even where
        // the code has no Unicode equivalent. A text font leaves the switch and goes through the
        // lookup below.
        if (symbolFont)
            return fontspecCommand(family, fontCharacter(code, symbolFont));
        break;
    default:
        break;
    }
    // The forms still open here are written from the Unicode character, so without one there is
    // nothing to write.
    const std::optional<char32_t> equivalent = unicodeEquivalent(family, code, symbolFont);
    if (!equivalent)
        return std::nullopt;
    switch (form) {
    case CodeForm::CodePoint:
        return codePointLabel(*equivalent);
    case CodeForm::Html:
        return htmlReference(*equivalent, prefersEmojiPresentation(*equivalent));
    case CodeForm::CCppPython:
        return universalCharacterEscape(*equivalent);
    case CodeForm::JavaJsonJs:
        return utf16Escape(*equivalent);
    case CodeForm::LatexFontspec:
        return fontspecCommand(family, *equivalent); // a text font's own character
    default:
        return std::nullopt;
    }
}

} // namespace glyphwell
