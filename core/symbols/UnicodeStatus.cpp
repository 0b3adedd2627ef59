/*
 * Answers what a font's code means in Unicode and whether the installed font draws it, and words
 * both for the status line, tooltips and screen readers. The equivalent comes from the family and
 * code alone, while the presence of a glyph is asked of the font, so either can be lacking without
 * the other. unicodeStatus only assembles what it is given; the installedUnicodeStatus overloads
 * first gather the glyph's presence and a covering family, then pass them to it. Nothing here
 * keeps state between calls, so each call looks everything up again.
 */
#include "core/symbols/UnicodeStatus.h"

#include <QChar>
#include <QCoreApplication>
#include <QFont>
#include <QRawFont>

#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontFamilies.h"
#include "core/fonts/FontNameResolution.h"
#include "core/symbols/Keystroke.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Windows1252.h"

namespace glyphwell {
namespace {

QString describe(char32_t codePoint)
{
    // Controls and unassigned code points have no name; returning the label alone avoids a
    // trailing space.
    const QString name = unicodeName(codePoint);
    if (name.isEmpty())
        return codePointLabel(codePoint);
    return codePointLabel(codePoint) + QLatin1Char(' ') + name;
}

QString glyphNote(const QString& family, int code, GlyphPresence presence)
{
    // An empty note means there is nothing to report, and spokenText relies on that to leave the
    // second sentence out.
    switch (presence) {
    case GlyphPresence::Drawn:
        return {};
    case GlyphPresence::Missing:
        return QCoreApplication::translate("UnicodeStatus",
                                           "This copy of %1 has no glyph for code %2")
            .arg(family)
            .arg(code);
    case GlyphPresence::FontNotInstalled:
        return QCoreApplication::translate("UnicodeStatus",
                                           "%1 is not installed; another font shows its codes")
            .arg(family);
    }
    return {};
}

// Letters, digits and marks read well as themselves; the rest by their names.
bool readsAsItself(char32_t character)
{
    return QChar::isLetterOrNumber(character) && !QChar::isSpace(character);
}

// The family the toolkit resolved for the name (kept for the run) is installed under that name
// only when the name denotes it; otherwise it is a stand-in.
std::optional<std::string> denotedFamily(const QString& family)
{
    return familyDenotedBy(family.toStdString(), {installedFamily(family).toStdString()});
}

// The font is taken as it comes: callers must have ruled out a substitute first, or its glyphs
// would count as the family's own.
GlyphPresence presenceIn(const QFont& font, int code, bool symbolFont)
{
    // The engine maps a symbol font's codes as the grid draws them.
    const QRawFont raw = QRawFont::fromFont(font);
    const QString text = symbolText(code, symbolFont);
    // The emptiness check also guards text.at(0) below, which needs at least one character.
    if (!raw.isValid() || text.isEmpty())
        return GlyphPresence::Missing;
    return raw.supportsCharacter(text.at(0)) ? GlyphPresence::Drawn : GlyphPresence::Missing;
}

// An empty result covers two cases: the code has no equivalent, or no font was found for it.
QString coveringFamily(const QString& family, int code, bool symbolFont)
{
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code, symbolFont);
    return codePoint ? familyCoveringCharacter(*codePoint) : QString();
}

} // namespace

std::optional<StandIn> standInFor(const QString& family, int code, bool symbolFont)
{
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code, symbolFont);
    if (!codePoint)
        return std::nullopt;
    const QString covering = familyCoveringCharacter(*codePoint);
    // A StandIn that is returned therefore always names a family.
    if (covering.isEmpty())
        return std::nullopt;
    return StandIn{*codePoint, covering};
}

QString standInPictureNote(PictureHandOver how, const QString& family, int code,
                           const StandIn& standIn)
{
    // The macro marks both literals for the translation tools and leaves them untranslated; the
    // lookup happens below, under the same context, once one is chosen.
    const char* text =
        how == PictureHandOver::Copied
            ? QT_TRANSLATE_NOOP("UnicodeStatus",
                                "Copied the stand-in from %1: this copy of %2 has no glyph for "
                                "code %3")
            : QT_TRANSLATE_NOOP("UnicodeStatus",
                                "Saved the stand-in from %1: this copy of %2 has no glyph for "
                                "code %3");
    // The two-string arg fills %1 and %2 together; the code then takes the lowest marker left, %3.
    return QCoreApplication::translate("UnicodeStatus", text).arg(standIn.family, family).arg(code);
}

GlyphPresence installedGlyphPresence(const QString& family, int code, bool symbolFont)
{
    const std::optional<std::string> denoted = denotedFamily(family);
    if (!denoted)
        return GlyphPresence::FontNotInstalled;
    QFont font(QString::fromStdString(*denoted));
    // Merging would let Qt borrow a missing character from another font, and the question is what
    // this one has.
    font.setStyleStrategy(QFont::NoFontMerging);
    return presenceIn(font, code, symbolFont);
}

GlyphPresence installedGlyphPresence(const QString& family, int code, bool symbolFont,
                                     const QFont& drawnFont)
{
    // When the name denotes no installed font, drawnFont is really some other font, so its glyphs
    // must not be consulted.
    if (!denotedFamily(family))
        return GlyphPresence::FontNotInstalled;
    return presenceIn(drawnFont, code, symbolFont);
}

QString UnicodeStatus::spokenText() const
{
    if (glyphNote.isEmpty())
        return description;
    // Neither part ends in a full stop, so one is put between them: "U+263A WHITE SMILING FACE.
    // This copy of Wingdings has no glyph for code 74".
    return description + QStringLiteral(". ") + glyphNote;
}

UnicodeStatus unicodeStatus(const QString& family, int code, bool symbolFont,
                            GlyphPresence presence, const QString& glyphFamily)
{
    UnicodeStatus status;
    status.codePoint = unicodeEquivalent(family, code, symbolFont);
    // Set before the early return, so a missing glyph or font is reported even for a code without
    // an equivalent.
    status.glyphNote = glyphNote(family, code, presence);
    if (!status.codePoint) {
        status.description = noUnicodeEquivalentReason(family, code, symbolFont);
        // glyphText and glyphFamily stay empty here, whatever family the caller passed.
        return status;
    }
    status.description = describe(*status.codePoint);
    status.glyphText = textPresentation(*status.codePoint);
    status.glyphFamily = glyphFamily;
    return status;
}

UnicodeStatus installedUnicodeStatus(const QString& family, int code, bool symbolFont)
{
    return unicodeStatus(family, code, symbolFont, installedGlyphPresence(family, code, symbolFont),
                         coveringFamily(family, code, symbolFont));
}

UnicodeStatus installedUnicodeStatus(const QString& family, int code, bool symbolFont,
                                     const QFont& drawnFont)
{
    return unicodeStatus(family, code, symbolFont,
                         installedGlyphPresence(family, code, symbolFont, drawnFont),
                         coveringFamily(family, code, symbolFont));
}

QString accessibleCellName(const QString& family, int code, bool symbolFont)
{
    const QString number = QString::number(code);
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code, symbolFont);
    // A bare number is read out as a figure with nothing to say what it counts.
    if (!codePoint)
        return QCoreApplication::translate("UnicodeStatus", "Code %1").arg(number);
    // Only families outside the table take this path: code 74 of a text font gives "74, J", while
    // a letter from a table font is still read by its name. The length of 1 is needed because a
    // lone code point has no terminating zero.
    if (!hasUnicodeTable(family) && readsAsItself(*codePoint))
        return number + QStringLiteral(", ") + QString::fromUcs4(&*codePoint, 1);
    // Punctuation and blanks arrive here too: code 32 of a text font gives "32, space".
    const QString name = unicodeName(*codePoint).toLower();
    if (name.isEmpty())
        return number + QStringLiteral(", ") + codePointLabel(*codePoint);
    return number + QStringLiteral(", ") + name;
}

QString cellToolTip(const QString& family, int code, bool symbolFont)
{
    QString tip = QCoreApplication::translate("UnicodeStatus", "Code %1").arg(code) +
                  QLatin1Char('\n') + keystrokeLine(code);
    const std::optional<char32_t> codePoint = unicodeEquivalent(family, code, symbolFont);
    tip += QLatin1Char('\n');
    // The last line is present either way: the equivalent, or the reason there is none.
    tip += codePoint ? describe(*codePoint) : noUnicodeEquivalentReason(family, code, symbolFont);
    return tip;
}

} // namespace glyphwell
