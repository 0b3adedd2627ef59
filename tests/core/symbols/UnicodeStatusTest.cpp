/*
 * Checks what is shown and spoken for a font code, which font is chosen to draw a character, and
 * the picture made of it. The status and cell tests compare fixed texts, handing in the glyph's
 * presence and family as plain arguments. The InstalledFonts and GlyphPicture tests depend on the
 * fonts of the machine. Two references built here judge them: a fresh fontconfig query for each
 * character, and a QPainter drawing in the chosen family. The picture test draws from the file
 * that fontCoveringCharacter names, so it exercises the choice and the drawing together.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <future>
#include <set>
#include <sys/stat.h>

#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontconfigHandles.h"
#include "core/pictures/GlyphPicture.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/symbols/UnicodeStatus.h"
#include "core/system/Windows1252.h"

using namespace glyphwell;

namespace {

// fontconfig's own choice of a covering font, asked with the character in the query: the first
// font of its sort that covers it, plain fonts before colour ones.
QString fontconfigsChoice(char32_t character)
{
    const fontconfig::Pattern pattern(FcPatternCreate());
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
    // The pattern holds its own reference to the set once it is added, so this one is given up
    // here.
    FcCharSetDestroy(wanted);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before the sort: the first applies the configuration's rules,
    // the second fills in the properties that are still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the list untrimmed. Trimming drops fonts that add no new characters, and so
    // could lose a plain font standing behind a colour font that covers the same ones.
    const fontconfig::FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    QString colourFamily;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* charset = nullptr;
        FcChar8* family = nullptr;
        FcBool colour = FcFalse;
        // A font that also covers U+F020 is passed over, even if it has the character: symbol
        // fonts keep their codes at U+F000 plus the code, so 32 lies there. The charset and family
        // fetched here belong to the sorted set and are not freed.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch ||
            !FcCharSetHasChar(charset, character) || FcCharSetHasChar(charset, 0xF020) ||
            FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        // A font that does not state the colour property counts as plain. The first plain font
        // ends the search, even when a colour font stood before it.
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) != FcResultMatch || !colour)
            return name;
        // Only the first colour font is remembered; it is the answer when the walk ends without a
        // plain one. With neither, the name stays empty.
        if (colourFamily.isEmpty())
            colourFamily = name;
    }
    return colourFamily;
}

// The toolkit's drawing of a character as the status line has always placed it: centred on a
// strip of the line's height, in the family alone, on a transparent picture.
QImage drawnByTheToolkit(const QString& family, int pixelSize, char32_t character,
                         const QColor& colour, qreal pixelRatio, int height)
{
    QFont font(family);
    // Without this, Qt would take a missing glyph from another font, and the picture would no
    // longer show what the family itself draws.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(pixelSize);
    const QString text = QString::fromUcs4(&character, 1);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    // The image is measured in device pixels and rounded up, so a part of a pixel is not cut off:
    // height 31 at ratio 1.5 gives 46.5, hence 47 rows.
    QImage image(static_cast<int>(std::ceil(advance * pixelRatio)),
                 static_cast<int>(std::ceil(height * pixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the font size and the rectangle below count in
    // toolkit pixels at every ratio.
    image.setDevicePixelRatio(pixelRatio);
    // A new QImage holds undefined pixels; without the fill the comparison would depend on them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, advance, height), Qt::AlignCenter, text);
    return image;
}

// Tells a real drawing from a blank one by looking for a pixel that is not fully transparent. Two
// blank pictures of the same size are equal, so equality alone would not prove that a glyph was
// drawn.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

TEST(UnicodeStatus, EquivalentNameGlyphAndNote)
{
    // The presence changes the note alone: the equivalent, its name and the family handed in are
    // reported even though Wingdings lacks the glyph. The spoken text joins description and note
    // with a full stop, and is the bare description when the note is empty.
    const UnicodeStatus smiley =
        unicodeStatus("Wingdings", 74, true, GlyphPresence::Missing, "Symbola");
    EXPECT_EQ(smiley.codePoint, std::optional<char32_t>(0x263A));
    EXPECT_EQ(smiley.description, "U+263A WHITE SMILING FACE");
    EXPECT_EQ(smiley.glyphText, QString::fromUtf16(u"\u263A"));
    EXPECT_EQ(smiley.glyphFamily, "Symbola");
    EXPECT_EQ(smiley.glyphNote, "This copy of Wingdings has no glyph for code 74");
    EXPECT_EQ(smiley.spokenText(),
              "U+263A WHITE SMILING FACE. This copy of Wingdings has no glyph for code 74");

    const UnicodeStatus drawn = unicodeStatus("Wingdings", 74, true, GlyphPresence::Drawn, "X");
    EXPECT_EQ(drawn.glyphNote, "");
    EXPECT_EQ(drawn.spokenText(), "U+263A WHITE SMILING FACE");

    EXPECT_EQ(
        unicodeStatus("Wingdings 2", 80, true, GlyphPresence::FontNotInstalled, "X").glyphNote,
        "Wingdings 2 is not installed; another font shows its codes");
}

TEST(UnicodeStatus, WithoutEquivalentTellsWhyAndOffersNoGlyph)
{
    // Presence Drawn and family X are handed in on purpose: both glyph fields must still come out
    // empty, because there is no code point to show.
    const UnicodeStatus none = unicodeStatus("Marlett", 74, true, GlyphPresence::Drawn, "X");
    EXPECT_FALSE(none.codePoint);
    EXPECT_EQ(none.description,
              "Marlett is a symbol font whose codes have no known Unicode equivalents");
    EXPECT_EQ(none.glyphText, "");
    EXPECT_EQ(none.glyphFamily, "");
    // Symbol 240 is the private-use logo: no name, the label alone.
    EXPECT_EQ(unicodeStatus("Symbol", 240, true, GlyphPresence::Drawn, "").description, "U+F8FF");
}

// One cell of a font's table and its two texts. The flag decides how the code is read: 74 is a
// smiling face in the symbol font Wingdings, but the letter J in Liberation Sans.
struct CellCase
{
    const char* family;
    int code;
    bool symbolFont;
    const char* name;
    const char* toolTip;
};

class CellTextTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(CellTextTest, NamesTheCellForAScreenReaderAndTheTooltip)
{
    const CellCase& cell = GetParam();
    EXPECT_EQ(accessibleCellName(cell.family, cell.code, cell.symbolFont), cell.name);
    EXPECT_EQ(cellToolTip(cell.family, cell.code, cell.symbolFont), cell.toolTip);
}

// The keystroke is the character itself for 33, 38 and 74, the word Spacebar for 32, and Alt+0
// with the code for 127 and above, so 233 gives Alt+0233. The spoken name spells out the space and
// the ampersand, where J and é stand as they are. Code 127 and Marlett have no equivalent: their
// name is the number alone and the tooltip gives the reason.
INSTANTIATE_TEST_SUITE_P(
    Fonts, CellTextTest,
    ::testing::Values(
        CellCase{"Wingdings", 74, true, "74, white smiling face",
                 "Code 74\nKeystroke: J\nU+263A WHITE SMILING FACE"},
        CellCase{"Webdings", 33, true, "33, spider", "Code 33\nKeystroke: !\nU+1F577 SPIDER"},
        CellCase{"Wingdings", 252, true, "252, check mark",
                 "Code 252\nKeystroke: Alt+0252\nU+2713 CHECK MARK"},
        CellCase{"Liberation Sans", 74, false, "74, J",
                 "Code 74\nKeystroke: J\nU+004A LATIN CAPITAL LETTER J"},
        CellCase{"Liberation Sans", 233, false, "233, \u00E9",
                 "Code 233\nKeystroke: Alt+0233\nU+00E9 LATIN SMALL LETTER E WITH ACUTE"},
        CellCase{"Liberation Sans", 32, false, "32, space",
                 "Code 32\nKeystroke: Spacebar\nU+0020 SPACE"},
        CellCase{"Liberation Sans", 38, false, "38, ampersand",
                 "Code 38\nKeystroke: &\nU+0026 AMPERSAND"},
        CellCase{"Liberation Sans", 127, false, "127",
                 "Code 127\nKeystroke: Alt+0127\nCode 127 is a control character in Liberation "
                 "Sans, with no Unicode equivalent"},
        CellCase{"Marlett", 74, true, "74",
                 "Code 74\nKeystroke: J\nMarlett is a symbol font whose codes have no known "
                 "Unicode equivalents"},
        CellCase{"Symbol", 240, true, "240, U+F8FF", "Code 240\nKeystroke: Alt+0240\nU+F8FF"}));

// The installed fonts of the tests: Wine's Wingdings draws only some of its codes; Symbola
// covers every equivalent of the table.
TEST(InstalledFonts, FreeTypeTellsWhichCodesTheCopyOfAFontDraws)
{
    // A font that is installed but lacks a glyph must be told apart from one that is not
    // installed, since each has its own note. The lower-case name must find the same font.
    EXPECT_EQ(installedGlyphPresence("Wingdings", 74, true), GlyphPresence::Missing);
    EXPECT_EQ(installedGlyphPresence("Wingdings", 108, true), GlyphPresence::Drawn);
    EXPECT_EQ(installedGlyphPresence("wingdings", 108, true), GlyphPresence::Drawn);
    EXPECT_EQ(installedGlyphPresence("Liberation Sans", 74, false), GlyphPresence::Drawn);
    EXPECT_EQ(installedGlyphPresence("Wingdings 3", 48, true), GlyphPresence::FontNotInstalled);
}

// The fonts are sorted once and walked for each character; the answer must still be the one
// fontconfig gives when asked for that character, for every character a code can stand for.
TEST(InstalledFonts, CoveringFontIsFontconfigsOwnChoiceForEveryEquivalent)
{
    // A set, because several codes can stand for the same character and each comparison costs a
    // full fontconfig sort in the reference.
    std::set<char32_t> characters;
    for (const UnicodeMapping& row : unicodeMappings())
        characters.insert(row.codePoint);
    // The codes of an ordinary font, read as Windows-1252, join the symbol fonts' equivalents.
    for (int code = 32; code <= 255; ++code)
        characters.insert(windows1252ToUnicode(static_cast<unsigned char>(code)));
    characters.insert(0x24EA); // CIRCLED DIGIT ZERO: OpenSymbol sorts first, Symbola is chosen
    for (const char32_t character : characters)
        EXPECT_EQ(familyCoveringCharacter(character), fontconfigsChoice(character))
            << "U+" << std::hex << static_cast<unsigned>(character);
}

TEST(InstalledFonts, CoveringFontNamesItsFace)
{
    // The file and face index are what a drawing needs to open the font without looking up its
    // family. When nothing covers the character, family and file are both empty rather than naming
    // some last resort.
    const CoveringFont symbola = fontCoveringCharacter(0x1F577);
    EXPECT_EQ(symbola.family, "Symbola");
    EXPECT_TRUE(QFile::exists(symbola.file)) << symbola.file.toStdString();
    EXPECT_EQ(symbola.faceIndex, 0);
    EXPECT_FALSE(symbola.colour);
    EXPECT_FALSE(symbola.variable);
    const CoveringFont none = fontCoveringCharacter(0x10FFFD);
    EXPECT_EQ(none.family, "");
    EXPECT_EQ(none.file, "");
}

TEST(InstalledFonts, CoverageFindsAPlainFontForEveryEquivalent)
{
    EXPECT_EQ(familyCoveringCharacter(0x1F577), "Symbola");
    EXPECT_FALSE(familyCoveringCharacter(0x263A).isEmpty());
    EXPECT_FALSE(familyCoveringCharacter(U'J').isEmpty());
    EXPECT_NE(familyCoveringCharacter(U'J'), "Wingdings");
    EXPECT_EQ(familyCoveringCharacter(0x10FFFD), ""); // private use: nothing covers it
    // After the symbol fonts' own ranges were asked for, a letter still comes from a text font.
    familyCoveringCharacter(0xF04A);
    // The results of these two calls are dropped; they are made so that the letter is asked for
    // after them, when anything remembered from them could mislead the choice.
    familyCoveringCharacter(0x25AF);
    for (const char* symbolFont : {"Wingdings", "Webdings", "Symbol", "Marlett", "OpenSymbol"})
        EXPECT_NE(familyCoveringCharacter(U'A'), symbolFont);
}

// The status line's first picture is drawn from the covering font's file on a thread of its own;
// it must be the toolkit's own drawing of the character, pixel for pixel, as are the later ones
// drawn through the toolkit's font database.
TEST(GlyphPicture, FromTheFontFileOnAnotherThreadIsTheToolkitsDrawing)
{
    const QColor colour(0x20, 0x40, 0xC0);
    for (const char32_t character : {U'\U0001F577', U'\u263A', U'\u03B1', U'J', U'\u2211'}) {
        const CoveringFont covering = fontCoveringCharacter(character);
        // drawGlyphPictureFromFile takes a path but no face index, so the comparison holds only
        // for a font that is the first face of its file.
        ASSERT_EQ(covering.faceIndex, 0) << covering.family.toStdString();
        for (const int height : {18, 22, 31}) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                // Gives sizes 14, 18 and 27, each drawn at three ratios; 31 at 1.5 is the case
                // whose height in device pixels is not whole.
                const int pixelSize = height - 4;
                const QImage expected =
                    drawnByTheToolkit(covering.family, pixelSize, character, colour, ratio, height);
                // The explicit launch policy forces a separate thread, where the default could run
                // the call on this one. Waiting for the result at once keeps the drawings from
                // overlapping.
                const GlyphPicture fromFile =
                    std::async(std::launch::async, drawGlyphPictureFromFile, covering.file,
                               pixelSize, character, colour, ratio, height)
                        .get();
                // Set up exactly as in drawnByTheToolkit, so that the raw font made from it and
                // the expected advance belong to the same face and size.
                QFont font(covering.family);
                font.setStyleStrategy(QFont::NoFontMerging);
                font.setPixelSize(pixelSize);
                const GlyphPicture fromDatabase =
                    drawGlyphPicture(QRawFont::fromFont(font), character, colour, ratio, height);
                const std::string where = covering.family.toStdString() + " U+" +
                                          QString::number(character, 16).toStdString() +
                                          " height " + std::to_string(height) + " ratio " +
                                          std::to_string(ratio);
                EXPECT_TRUE(hasInk(fromFile.image)) << where;
                // The advance is in toolkit pixels, so it must not change with the ratio, although
                // the image grows with it.
                EXPECT_EQ(fromFile.advance,
                          QFontMetrics(font).horizontalAdvance(QString::fromUcs4(&character, 1)))
                    << where;
                EXPECT_TRUE(fromFile.image == expected) << where;
                EXPECT_TRUE(fromDatabase.image == expected) << where;
            }
        }
    }
}

TEST(GlyphPicture, NothingIsDrawnFromWhatIsNotAFontFile)
{
    // Five paths that hold no font: text under a font's name, an empty file, a FIFO, a folder and
    // a missing file. Each must give a null image and advance 0, with no exception.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = folder.filePath("notes.ttf");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a font at all\n");
    notes.close();
    const QString empty = folder.filePath("empty.ttf");
    // The temporary QFile closes at the end of the statement and leaves a file of zero length.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString fifo = folder.filePath("fifo.ttf");
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // rather than fail it.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& file : {text, empty, fifo, folder.path(), folder.filePath("missing.ttf")}) {
        const GlyphPicture picture = drawGlyphPictureFromFile(file, 18, U'J', Qt::black, 1.0, 22);
        EXPECT_EQ(picture.advance, 0) << file.toStdString();
        EXPECT_TRUE(picture.image.isNull()) << file.toStdString();
    }
    // A default QRawFont is invalid and must give the same empty result on the path that uses no
    // file.
    EXPECT_EQ(drawGlyphPicture(QRawFont(), U'J', Qt::black, 1.0, 22).advance, 0);
}
