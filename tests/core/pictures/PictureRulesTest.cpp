/*
 * Builds symbol pictures in memory and checks the numbers behind them: the rounding of extents,
 * the fitting of the font, and the bytes of the EMF, WMF and BMP forms. Most tests start from
 * checkMark(), which records one Wingdings character for the fixed display kDisplay. They then
 * resize the picture through its pixel setters, encode it and read fields back at fixed offsets
 * with u16At, u32At and i32At. Tests of the fitting swap the real FreeType metrics for
 * FakeMetrics, whose proportions are known, so expected heights can be worked out by hand. The
 * last test paints through QPainter and looks at the pixels.
 */
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <map>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/BmpEncoder.h"
#include "core/pictures/MetafileForm.h"
#include "core/pictures/PicturePlayer.h"
#include "core/pictures/PngEncoder.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSvg.h"
#include "core/pictures/WmfConverter.h"
#include "core/system/MulDiv.h"
#include "core/system/UserError.h"

using namespace glyphwell;

namespace {

const DisplayMetrics kDisplay{1024, 768, 320, 240, 96};
constexpr int kCheckMark = 0xFC; // present in the test fonts' Wingdings

// Copies the bytes instead of casting the pointer, since fields may lie at offsets not aligned for
// the type. The value comes out in the host's byte order, so the expected numbers assume a
// little-endian machine. The caller must make sure that offset + 4 lies within the string.
std::uint32_t u32At(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}
// The same four bytes read as signed, for the coordinates and sizes that the formats store as
// signed numbers.
std::int32_t i32At(const std::string& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(u32At(bytes, offset));
}
// As u32At for two bytes. The result promotes to int in a comparison, so it can be checked against
// plain literals.
std::uint16_t u16At(const std::string& bytes, std::size_t offset)
{
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 2);
    return value;
}

// A rasteriser of known proportions: cell height and advance grow with the requested height.
class FakeMetrics : public FontMetricsSource
{
public:
    // Both factors apply to the requested height: with 1.2 and 0.5 a request of 54 gives a cell of
    // 65 (64.8 rounded) and an advance of 27.
    FakeMetrics(double cellPerHeight, double advancePerHeight)
        : cell_(cellPerHeight), advance_(advancePerHeight)
    {
    }
    // Ignores the character, so a result depends on the height alone.
    CharacterMetrics measure(const FontRequest& request, int) const override
    {
        ++calls;
        // Each call overwrites the request before it, so after a fit this holds the last height
        // that was tried, not the first.
        lastRequest = request;
        CharacterMetrics metrics;
        metrics.cellHeight = int(std::lround(request.height * cell_));
        metrics.advance = int(std::lround(request.height * advance_));
        // Integer division: a cell of 65 has an ascent of 48.
        metrics.ascent = metrics.cellHeight * 3 / 4;
        metrics.emPixels = request.height;
        return metrics;
    }
    mutable int calls = 0;
    // Mutable because measure() is const in the interface, yet the test needs to see what it was
    // asked.
    mutable FontRequest lastRequest;

private:
    double cell_;
    double advance_;
};

// Colours are written 0xRRGGBB here; the metafile tests expect them turned round into COLORREF
// order.
SymbolFormat wingdings(Rgb color = 0, bool bold = false, bool italic = false, int size = 14)
{
    SymbolFormat format;
    format.fontName = "Wingdings";
    format.color = color;
    format.bold = bold;
    format.italic = italic;
    format.size = size;
    return format;
}

// Uses the real FreeType metrics, so exact glyph sizes depend on the installed font. Tests built
// on it therefore check advances against limits or against the recording, not against fixed
// numbers.
std::unique_ptr<SymbolPicture> checkMark(const SymbolFormat& format = wingdings(),
                                         const DisplayMetrics& display = kDisplay)
{
    return buildSymbolPicture(format, kCheckMark, display, freeTypeFontMetrics());
}

// The record types of an enhanced metafile, walked by their sizes.
std::vector<std::uint32_t> emfRecordTypes(const std::string& emf)
{
    std::vector<std::uint32_t> types;
    // Each record opens with its type and its size in bytes, eight bytes in all, so the walk stops
    // when fewer than eight are left.
    for (std::size_t at = 0; at + 8 <= emf.size();) {
        types.push_back(u32At(emf, at));
        const std::uint32_t size = u32At(emf, at + 4);
        // A size of zero would keep the walk in place for good, and one that is not a multiple of
        // four cannot be an EMF record. The type is already in the list by then, so a broken
        // record shows up as the last entry and fails the comparison.
        if (size < 8 || size % 4 != 0)
            break;
        at += size;
    }
    return types;
}

// Gives the first record of the type, which matters for 37, found twice in these files, and npos
// if there is none. It steps by the size fields unchecked, so it needs a metafile whose records
// are well formed.
std::size_t emfRecordOffset(const std::string& emf, std::uint32_t type)
{
    for (std::size_t at = 0; at + 8 <= emf.size(); at += u32At(emf, at + 4)) {
        if (u32At(emf, at) == type)
            return at;
    }
    return std::string::npos;
}

} // namespace

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. The product 100000 * 100000 does
// not fit in 32 bits though the quotient does, and a zero divisor answers -1.
TEST(MulDiv, RoundsToNearestWithWideIntermediate)
{
    EXPECT_EQ(mulDiv(75, 32000, 1024), 2344); // 2343.75
    EXPECT_EQ(mulDiv(2344, 1024, 32000), 75);
    EXPECT_EQ(mulDiv(105, 32000, 1024), 3281); // 3281.25
    EXPECT_EQ(mulDiv(5, 1, 2), 3);
    EXPECT_EQ(mulDiv(-5, 1, 2), -3);
    EXPECT_EQ(mulDiv(100000, 100000, 1000), 10000000);
    EXPECT_EQ(mulDiv(1, 1, 0), -1);
}

// Without a recording there is no display to convert with, so pixel sizes are only held and the
// extent stays 0. Attaching replaces them with the recording's frame: the height of 60 gives way
// to 1500 * 768 / 24000 = 48, while the width comes back as 75 because 2344 * 1024 / 32000 rounds
// to it.
TEST(SymbolPicture, PendingSizesUntilARecordingIsAttached)
{
    SymbolPicture picture;
    picture.setPixelWidth(75);
    picture.setPixelHeight(60);
    EXPECT_EQ(picture.pixelWidth(), 75);
    EXPECT_EQ(picture.pixelHeight(), 60);
    EXPECT_EQ(picture.extentWidth, 0);

    auto recording = std::make_shared<SymbolRecording>();
    recording->display = kDisplay;
    recording->frame = {0, 0, 2344, 1500};
    picture.attach(recording);
    EXPECT_EQ(picture.extentWidth, 2344);
    EXPECT_EQ(picture.extentHeight, 1500);
    EXPECT_EQ(picture.pixelWidth(), 75);
    EXPECT_EQ(picture.pixelHeight(), 48);
}

TEST(SymbolPicture, ExtentFollowsTheReferenceDisplayAndPixelSizesRoundTrip)
{
    const auto picture = checkMark();
    EXPECT_EQ(picture->extentWidth, 2344);
    EXPECT_EQ(picture->extentHeight, 2344); // 75 * 24000 / 768
    EXPECT_EQ(picture->pixelWidth(), 75);

    SymbolPicture second = *picture; // a further holder: its own extent, the same recording
    // A pixel is 31.25 units wide, so rounding an extent to a whole unit shifts it by at most
    // 0.016 of a pixel, and converting back lands on the same number.
    for (int pixels = 25; pixels <= 315; pixels += 10) {
        picture->setPixelWidth(pixels);
        picture->setPixelHeight(pixels);
        EXPECT_EQ(picture->pixelWidth(), pixels);
        EXPECT_EQ(picture->pixelHeight(), pixels);
    }
    // Resizing the first picture must change neither the copy's extent nor the bytes of the
    // recording that both use.
    EXPECT_EQ(second.extentWidth, 2344);
    EXPECT_EQ(second.emfBytes(), picture->emfBytes());
}

TEST(SymbolPicture, DisplayWithoutSizeIsOutOfResources)
{
    DisplayMetrics none = kDisplay;
    // One missing dimension is enough, since the conversion to millimetres has nothing to work
    // with.
    none.widthMillimetres = 0;
    try {
        checkMark(wingdings(), none);
        // Reached only if no exception came. An exception of another type passes the handler, and
        // GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Out of system resources");
    }
}

// One fit: the two FakeMetrics factors, the slant, and the height the fit must end at when it
// starts from 75.
struct FitCase
{
    const char* name;
    double cellPerHeight;
    double advancePerHeight;
    bool italic;
    int fittedHeight;
};

// Empty on purpose: it only ties the parameter type to the suite. The instantiated tests run as
// KnownMetrics/FontFit, apart from the plain FontFit test further down.
class FontFit : public ::testing::TestWithParam<FitCase>
{
};

// The limits are a cell of 65 (75 for italic) and an advance of 60, checked by measuring the
// fitted request once more.
TEST_P(FontFit, LowersTheHeightUntilTheCharacterFits)
{
    const FitCase& c = GetParam();
    const FakeMetrics metrics(c.cellPerHeight, c.advancePerHeight);
    // The closing 65 is the character code, which the fake ignores; it is not the height limit of
    // the same value.
    const FontRequest fitted = fitSymbolFont(metrics, {"Fake", 75, 400, c.italic}, 65);
    EXPECT_EQ(fitted.height, c.fittedHeight);
    if (c.fittedHeight == 1)
        return; // the fit gives up at the smallest height, fitting or not
    const CharacterMetrics at = metrics.measure(fitted, 65);
    EXPECT_LE(at.cellHeight, c.italic ? 75 : 65);
    EXPECT_LE(at.advance, 60);
}

// Each expected height is the largest that fits. For "tall", 55 gives 1.2 * 55 = 66, over 65, so
// the fit ends at 54; for "wide", 51 gives an advance of 61, over 60, so it ends at 50.
// "neverFits" still has a cell of 100 at height 1. The names become part of the test names, so
// they must be letters and digits without spaces.
INSTANTIATE_TEST_SUITE_P(
    KnownMetrics, FontFit,
    ::testing::Values(
        // An ordinary cell is as tall as asked: 75 is over 65.
        FitCase{"ordinary", 1.0, 0.5, false, 65},
        FitCase{"tall", 1.2, 0.5, false, 54}, // 1.2 * 54 = 64.8
        FitCase{"wide", 1.0, 1.2, false, 50}, // height 65, then width 1.2 * 50 = 60
        FitCase{"italicKeepsStart", 1.0, 0.5, true, 75},
        FitCase{"italicTall", 1.1, 0.5, true, 68}, // 1.1 * 68 = 74.8
        FitCase{"italicWide", 1.0, 1.0, true, 60}, FitCase{"neverFits", 100.0, 100.0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A face name of 40 characters is cut to 31, because the logical font has room for 32 units
// including the terminator. The cut must show both in the request for metrics and in the record,
// or the measured font could differ from the drawn one.
TEST(FontFit, RequestCarriesFaceWeightAndItalic)
{
    const FakeMetrics metrics(1.0, 0.5);
    SymbolFormat format = wingdings(0, true, false);
    format.fontName = std::string(40, 'F');
    const auto picture = buildSymbolPicture(format, 65, kDisplay, metrics);
    EXPECT_EQ(metrics.lastRequest.faceName, std::string(31, 'F'));
    EXPECT_EQ(metrics.lastRequest.weight, 700);
    EXPECT_FALSE(metrics.lastRequest.italic);

    const std::string& emf = picture->emfBytes();
    // Record 82 creates the font. Its logical font begins 12 bytes in, after type, size and
    // handle, and the face name 28 bytes further on.
    const std::size_t font = emfRecordOffset(emf, 82);
    ASSERT_NE(font, std::string::npos);
    EXPECT_EQ(i32At(emf, font + 12), 65);  // Height
    EXPECT_EQ(i32At(emf, font + 28), 700); // Weight
    EXPECT_EQ(u16At(emf, font + 12 + 28 + 30 * 2), 'F');
    EXPECT_EQ(u16At(emf, font + 12 + 28 + 31 * 2), 0); // 31 characters and the terminator
}

TEST(FreeTypeMetrics, PositiveHeightNamesTheCellHeight)
{
    for (const char* family : {"Wingdings", "Liberation Sans", "Symbol"}) {
        for (const int height : {10, 65, 75}) {
            const CharacterMetrics metrics =
                freeTypeFontMetrics().measure({family, height, 400, false}, kCheckMark);
            // One pixel of slack covers the rounding of the scaled ascent and descent.
            EXPECT_NEAR(metrics.cellHeight, height, 1) << family << " " << height;
            EXPECT_GT(metrics.advance, 0) << family;
            // The cell holds ascent plus descent, which for these fonts exceeds the em, so the em
            // must come out smaller than the requested height.
            EXPECT_LT(metrics.emPixels, height) << family;
        }
    }
    EXPECT_TRUE(freeTypeFontMetrics().measure({"Wingdings", 75, 400, false}, 0xFC).symbolFont);
    EXPECT_FALSE(
        freeTypeFontMetrics().measure({"Liberation Sans", 75, 400, false}, 'W').symbolFont);
    // Cell height in font units is 1854 + 434 = 2288, so 75 pixels of cell leave an em of about
    // 67.13.
    EXPECT_DOUBLE_EQ(emForCellHeight(75, 2048, 1854, 434), 75.0 * 2048 / 2288);
}

// The size in the format is left out of the recording: 8 and 72 give the same bytes. The non-bold
// picture must differ, which shows that the comparison can tell formats apart.
TEST(SymbolPicture, DoesNotDependOnTheDisplaySize)
{
    const std::string small = checkMark(wingdings(0x123456, true, false, 8))->emfBytes();
    EXPECT_EQ(small, checkMark(wingdings(0x123456, true, false, 72))->emfBytes());
    EXPECT_NE(small, checkMark(wingdings(0x123456, false, false, 8))->emfBytes());
}

TEST(EmfForm, HeaderDescribesFrameAndReferenceDisplay)
{
    const std::string emf = checkMark()->emfBytes();
    enum class Width { U16, U32, I32 };
    struct Field
    {
        std::size_t offset;
        Width width;
        std::int64_t value;
        const char* name;
    };
    // The bounds count pixels inclusively, so 75 pixels end at 74, while the frame is in
    // hundredths of a millimetre and ends at 2344. The byte and record counts are compared with
    // the string's length and with a separate walk of the records, so a record added without
    // updating the header fails here.
    const Field fields[] = {
        {0, Width::U32, 1, "iType: EMR_HEADER"},
        {4, Width::U32, 108, "nSize: with szlMicrometers"},
        // Bounds cover the whole 75-pixel frame, inclusive.
        {8, Width::I32, 0, "rclBounds.left"},
        {12, Width::I32, 0, "rclBounds.top"},
        {16, Width::I32, 74, "rclBounds.right"},
        {20, Width::I32, 74, "rclBounds.bottom"},
        {24, Width::I32, 0, "rclFrame.left"},
        {28, Width::I32, 0, "rclFrame.top"},
        {32, Width::I32, 2344, "rclFrame.right"},
        {36, Width::I32, 2344, "rclFrame.bottom"},
        {40, Width::U32, 0x464D4520, "dSignature"},
        {44, Width::U32, 0x10000, "nVersion"},
        {48, Width::U32, std::int64_t(emf.size()), "nBytes"},
        {52, Width::U32, std::int64_t(emfRecordTypes(emf).size()), "nRecords"},
        {56, Width::U16, 2, "nHandles: the metafile and one font"},
        {60, Width::U32, 0, "nDescription: none"},
        {72, Width::I32, 1024, "szlDevice.cx"},
        {76, Width::I32, 768, "szlDevice.cy"},
        {80, Width::I32, 320, "szlMillimeters.cx"},
        {84, Width::I32, 240, "szlMillimeters.cy"},
        {100, Width::I32, 320000, "szlMicrometers.cx"},
        {104, Width::I32, 240000, "szlMicrometers.cy"},
    };
    for (const Field& field : fields) {
        const std::int64_t actual = field.width == Width::U16   ? u16At(emf, field.offset)
                                    : field.width == Width::U32 ? u32At(emf, field.offset)
                                                                : i32At(emf, field.offset);
        EXPECT_EQ(actual, field.value) << field.offset << " " << field.name;
    }
}

TEST(EmfForm, RecordsDrawOneTransparentCharacterAtTheOrigin)
{
    const std::string emf = checkMark(wingdings(0x102030, false, true))->emfBytes();
    // In order: header, background mode, create font, select it, text colour, text, select again,
    // delete font, end. The second select comes before the delete because GDI does not delete an
    // object that is still selected.
    const std::vector<std::uint32_t> expected{1, 18, 82, 37, 24, 84, 37, 40, 14};
    EXPECT_EQ(emfRecordTypes(emf), expected);

    EXPECT_EQ(u32At(emf, emfRecordOffset(emf, 18) + 8), 1u); // TRANSPARENT
    const std::size_t font = emfRecordOffset(emf, 82);
    EXPECT_EQ(u32At(emf, font + 4), 332u); // the full 320-byte logical font
    EXPECT_EQ(u32At(emf, font + 8), 1u);
    EXPECT_EQ(i32At(emf, font + 12), 75); // italic keeps the start height
    EXPECT_EQ(i32At(emf, font + 16), 0);  // width
    EXPECT_EQ(i32At(emf, font + 28), 400);
    EXPECT_EQ(emf[font + 32], 1); // italic
    EXPECT_EQ(emf[font + 35], 2); // SYMBOL_CHARSET: Wingdings is a symbol font
    EXPECT_EQ(u16At(emf, font + 40), 'W');
    EXPECT_EQ(u16At(emf, font + 104), 'W');                         // full name
    EXPECT_EQ(u32At(emf, emfRecordOffset(emf, 24) + 8), 0x302010u); // COLORREF order

    const std::size_t text = emfRecordOffset(emf, 84);
    EXPECT_EQ(i32At(emf, text + 36), 0); // reference point
    EXPECT_EQ(i32At(emf, text + 40), 0);
    EXPECT_EQ(u32At(emf, text + 44), 1u); // one character
    EXPECT_EQ(u32At(emf, text + 52), 0u); // no clipping or opaque box
    // The string and advance offsets stored in the text record count from the record's own start,
    // hence the added text.
    EXPECT_EQ(u16At(emf, text + u32At(emf, text + 48)), 0xFC);
    const std::int32_t advance = i32At(emf, text + u32At(emf, text + 72));
    // The upper limit is the fit's advance limit; the lower one catches a missing or empty glyph.
    EXPECT_GT(advance, 20);
    EXPECT_LE(advance, 60);
    EXPECT_EQ(u32At(emf, emfRecordOffset(emf, 14) + 16), 20u); // nSizeLast
}

// A saved EMF carries the chosen size in its frame and bounds, and stretches the recording's
// 75-pixel drawing onto it; the recording (the clipboard's EMF) keeps its own frame, and at
// that frame's size the file is the recording byte for byte.
TEST(EmfForm, SavedAtAChosenSizeCarriesItInTheFrame)
{
    // Taken from the same picture before resizing, so the last checks can prove that saving left
    // the recording alone.
    const auto picture = checkMark();
    const std::string recorded = picture->emfBytes();
    picture->setPixelWidth(315);
    picture->setPixelHeight(105);
    const std::string emf = metafileFormBytes(*picture, QStringLiteral("x.emf"));
    // A pixel is 31.25 hundredths of a millimetre: 315 pixels give 9843.75, so 9844, and 105 give
    // 3281.25, so 3281.
    EXPECT_EQ(i32At(emf, 16), 314);                     // rclBounds.right
    EXPECT_EQ(i32At(emf, 20), 104);                     // rclBounds.bottom
    EXPECT_EQ(i32At(emf, 32), 9844);                    // rclFrame.right: 315 px of 1024 on 320 mm
    EXPECT_EQ(i32At(emf, 36), 3281);                    // rclFrame.bottom: 105 px of 768 on 240 mm
    EXPECT_EQ(u32At(emf, 48), emf.size());              // nBytes
    EXPECT_EQ(u32At(emf, 52), u32At(recorded, 52) + 3); // nRecords
    // SETMAPMODE MM_ANISOTROPIC, SETWINDOWEXTEX 75 x 75, SETVIEWPORTEXTEX 315 x 105.
    const std::string stretch("\x11\0\0\0\x0c\0\0\0\x08\0\0\0"
                              "\x09\0\0\0\x10\0\0\0\x4b\0\0\0\x4b\0\0\0"
                              "\x0b\0\0\0\x10\0\0\0\x3b\x01\0\0\x69\0\0\0",
                              44);
    // The three records take 12 + 16 + 16 = 44 bytes and come straight after the 108-byte header,
    // since the mapping must be set before anything is drawn.
    EXPECT_EQ(emf.substr(108, 44), stretch);
    EXPECT_EQ(emf.substr(0, 8), recorded.substr(0, 8));
    EXPECT_EQ(emf.substr(40, 8), recorded.substr(40, 8)); // signature, version
    // From byte 56 on nothing but the inserted records may differ: the rest of the header and all
    // the drawing records are the recording's own.
    EXPECT_EQ(emf.substr(56), recorded.substr(56, 52) + stretch + recorded.substr(108));

    EXPECT_EQ(picture->emfBytes(), recorded);
    EXPECT_EQ(i32At(recorded, 32), 2344);
    // Back at the recording's own size there is nothing to stretch, so the three records must be
    // gone as well.
    picture->setPixelWidth(75);
    picture->setPixelHeight(75);
    EXPECT_EQ(metafileFormBytes(*picture, QStringLiteral("x.emf")), recorded);
}

// A stand-in's picture names the covering family and the Unicode character, in the default
// set: a character beyond the basic plane as its two UTF-16 units, each with its advance.
TEST(EmfForm, StandInsNameTheirFontAndCharacter)
{
    struct Case
    {
        char32_t character;
        std::vector<std::uint16_t> units;
    };
    // The second character splits as 0x1F5F9 - 0x10000 = 0xF5F9: the upper bits 0x3D give 0xD83D
    // and the lower ten, 0x1F9, give 0xDDF9.
    for (const Case& c : {Case{0x263A, {0x263A}}, Case{0x1F5F9, {0xD83D, 0xDDF9}}}) {
        const StandIn standIn{c.character, QStringLiteral("Symbola")};
        const auto picture =
            buildStandInPicture(wingdings(0x102030), 74, standIn, kDisplay, freeTypeFontMetrics());
        const std::string& emf = picture->emfBytes();
        const std::size_t font = emfRecordOffset(emf, 82);
        EXPECT_EQ(emf[font + 35], 1); // DEFAULT_CHARSET: Symbola is a text font
        EXPECT_EQ(u16At(emf, font + 40), 'S');
        EXPECT_EQ(u16At(emf, font + 40 + 2 * 6), 'a');
        const std::size_t text = emfRecordOffset(emf, 84);
        ASSERT_EQ(u32At(emf, text + 44), c.units.size());
        const std::uint32_t string = u32At(emf, text + 48);
        const std::uint32_t dx = u32At(emf, text + 72);
        // The advances are 32-bit values, so they start on a multiple of four. A string of one
        // unit takes two bytes and needs padding before them.
        EXPECT_EQ(dx % 4, 0u);
        EXPECT_GE(dx, string + 2 * c.units.size());
        for (std::size_t i = 0; i < c.units.size(); ++i)
            EXPECT_EQ(u16At(emf, text + string + 2 * i), c.units[i]);
        EXPECT_GT(i32At(emf, text + dx), 20); // Symbola's glyph, fitted into the frame
        EXPECT_EQ(u32At(emf, text + 4), dx + 4 * c.units.size()); // the record ends there
        EXPECT_EQ(u32At(emf, emfRecordOffset(emf, 24) + 8), 0x302010u);
        // Drawn from Symbola's outline, not Wingdings' box.
        EXPECT_NE(svgBytes(*picture, freeTypeFontMetrics()).find("<path"), std::string::npos);
    }
    const StandIn smiley{0x263A, QStringLiteral("Symbola")};
    const auto picture =
        buildStandInPicture(wingdings(), 74, smiley, kDisplay, freeTypeFontMetrics());
    picture->setPixelWidth(105);
    picture->setPixelHeight(105);
    // The extension asks for the WMF form, whose text record holds the character as a byte, and
    // 0x263A does not fit in one. The save has to fail with a message for the user instead of
    // writing another character.
    EXPECT_THROW(metafileFormBytes(*picture, QStringLiteral("/tmp/x.wmf")), UserError);
}

TEST(WmfForm, PlaceableHeaderAtTheChosenSize)
{
    const auto picture = checkMark();
    picture->setPixelWidth(105);
    picture->setPixelHeight(105);
    const std::string wmf = metafileFormBytes(*picture, QStringLiteral("/tmp/x.Wmf"));
    EXPECT_EQ(u32At(wmf, 0), 0x9AC6CDD7u);
    EXPECT_EQ(u16At(wmf, 4), 0);
    EXPECT_EQ(u16At(wmf, 6), 0);
    EXPECT_EQ(u16At(wmf, 8), 0);
    EXPECT_EQ(u16At(wmf, 10), 3281);
    EXPECT_EQ(u16At(wmf, 12), 3281);
    // Units per inch: 2540 makes the box's unit a hundredth of a millimetre, the same as the
    // picture's extent.
    EXPECT_EQ(u16At(wmf, 14), 2540);
    EXPECT_EQ(u32At(wmf, 16), 0u);
    // The checksum is the XOR of the ten words before it. The equal right and bottom cancel out
    // and the zeros add nothing, which leaves 0xCDD7 ^ 0x9AC6 ^ 2540 = 0x5EFD.
    EXPECT_EQ(u16At(wmf, 20), 0x5EFD);
}

// The records of a Windows metafile (without its placeable header), walked by their sizes:
// the offset of the last record of each function.
std::map<std::uint16_t, std::size_t>
wmfRecordOffsets(const std::string& wmf, std::vector<std::uint16_t>* functions = nullptr,
                 std::uint32_t* largest = nullptr)
{
    std::map<std::uint16_t, std::size_t> at;
    // The standard header takes 18 bytes. Sizes in this format count 16-bit words, and the
    // smallest record is three words: a 32-bit size and the function.
    for (std::size_t offset = 18; offset + 6 <= wmf.size();) {
        const std::uint32_t words = u32At(wmf, offset);
        if (words < 3)
            break;
        if (functions)
            functions->push_back(u16At(wmf, offset + 4));
        // Only ever raised, so the caller has to start it at zero.
        if (largest)
            *largest = std::max(*largest, words);
        at[u16At(wmf, offset + 4)] = offset;
        offset += words * 2;
    }
    return at;
}

TEST(WmfForm, MetafileHeaderAndRecordsAgree)
{
    const auto picture = checkMark(wingdings(0x0000FF, true));
    // The placeable header is 22 bytes long; cutting it off makes the offsets below those of the
    // plain metafile.
    const std::string wmf = placeableWmf(*picture).substr(22);
    EXPECT_EQ(u16At(wmf, 0), 1);
    EXPECT_EQ(u16At(wmf, 2), 9);
    EXPECT_EQ(u16At(wmf, 4), 0x0300);
    EXPECT_EQ(u32At(wmf, 6) * 2, wmf.size());
    EXPECT_EQ(u16At(wmf, 10), 1); // one font at a time

    std::vector<std::uint16_t> functions;
    std::uint32_t largest = 0;
    auto at = wmfRecordOffsets(wmf, &functions, &largest);
    const std::vector<std::uint16_t> expected{0x0103, 0x020B, 0x020C, 0x0102, 0x02FB,
                                              0x012D, 0x0209, 0x0A32, 0x01F0, 0x0000};
    EXPECT_EQ(functions, expected);
    // The header states the size in words of the largest record, which must match what the walk
    // found.
    EXPECT_EQ(u32At(wmf, 12), largest);
    EXPECT_EQ(u16At(wmf, at[0x0103] + 6), 8); // MM_ANISOTROPIC
    // The window is the bounding box, in its hundredths of a millimetre: 75 pixels of a
    // display of 1024 pixels in 320 mm.
    EXPECT_EQ(u16At(wmf, at[0x020C] + 6), 2344); // window extent: height, then width
    EXPECT_EQ(u16At(wmf, at[0x020C] + 8), 2344);
    EXPECT_EQ(u16At(wmf, at[0x0102] + 6), 1); // TRANSPARENT
    EXPECT_EQ(u16At(wmf, at[0x02FB] + 14), 700);
    EXPECT_EQ(wmf.substr(at[0x02FB] + 24, 10), std::string("Wingdings\0", 10));
    // Blue 0x0000FF turns into 0xFF0000, because a COLORREF keeps red in its lowest byte.
    EXPECT_EQ(u32At(wmf, at[0x0209] + 6), 0xFF0000u);
    const std::size_t text = at[0x0A32];
    EXPECT_EQ(u16At(wmf, text + 6), 0); // y
    EXPECT_EQ(u16At(wmf, text + 8), 0); // x
    EXPECT_EQ(u16At(wmf, text + 10), 1);
    // The cast keeps 0xFC from reading as a negative number where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(wmf[text + 14]), 0xFC);
    EXPECT_GT(u16At(wmf, text + 16), 0); // the advance array
}

// Readers that size a placeable metafile by its window extent (LibreOffice) must see the
// chosen size, so the window is the bounding box and the drawing is scaled into it.
TEST(WmfForm, WindowIsTheBoundingBoxAndTheDrawingScalesIntoIt)
{
    const auto picture = checkMark();
    const auto& records = picture->recording()->records;
    const auto font = std::find_if(records.begin(), records.end(), [](const PictureRecord& r) {
        return std::holds_alternative<record::CreateFont>(r);
    });
    const auto text = std::find_if(records.begin(), records.end(), [](const PictureRecord& r) {
        return std::holds_alternative<record::TextOut>(r);
    });
    ASSERT_NE(font, records.end());
    ASSERT_NE(text, records.end());
    // Height and advance as recorded for the 75-pixel frame, the base that every size below is
    // scaled from.
    const int fontHeight = std::get<record::CreateFont>(*font).font.height;
    const int advance = std::get<record::TextOut>(*text).advance;
    for (const int size : {25, 105, 315}) {
        picture->setPixelWidth(size);
        picture->setPixelHeight(size);
        const std::string file = placeableWmf(*picture);
        const std::string wmf = file.substr(22);
        auto at = wmfRecordOffsets(wmf);
        const int boxRight = u16At(file, 10);
        const int boxBottom = u16At(file, 12);
        EXPECT_EQ(boxRight, picture->extentWidth) << size;
        EXPECT_EQ(u16At(wmf, at[0x020C] + 6), boxBottom) << size;
        EXPECT_EQ(u16At(wmf, at[0x020C] + 8), boxRight) << size;
        // The recording's 75-pixel frame becomes the box: the font and the advance grow by
        // box / 75.
        EXPECT_EQ(u16At(wmf, at[0x02FB] + 6), mulDiv(fontHeight, boxBottom, 75)) << size;
        // At 105 pixels the box is 3281 wide, so a recorded advance of 60 would be written as 60 *
        // 3281 / 75 = 2625 (2624.8 rounded).
        EXPECT_EQ(u16At(wmf, at[0x0A32] + 16), mulDiv(advance, boxRight, 75)) << size;
    }
    // A box past the window's 16 signed bits leaves the window in the frame's pixels.
    picture->setPixelWidth(200000);
    // 200000 pixels come to 6250000 units, far over 32767. The font height must then stay unscaled
    // too, or it would no longer match a window of 75.
    picture->setPixelHeight(200000);
    const std::string wmf = placeableWmf(*picture).substr(22);
    auto at = wmfRecordOffsets(wmf);
    EXPECT_EQ(u16At(wmf, at[0x020C] + 6), 75);
    EXPECT_EQ(u16At(wmf, at[0x020C] + 8), 75);
    EXPECT_EQ(u16At(wmf, at[0x02FB] + 6), fontHeight);
}

TEST(MetafileForms, SymbolFontsCarryTheSymbolCharacterSet)
{
    // 2 is the symbol set and 1 the default set. Both forms must carry the same choice, at byte 19
    // of the WMF font record and byte 35 of the EMF one.
    for (const auto& [family, charset] :
         {std::pair<const char*, int>{"Wingdings", 2}, {"Liberation Sans", 1}}) {
        SymbolFormat format = wingdings();
        format.fontName = family;
        const auto picture = checkMark(format);
        const std::string wmf = placeableWmf(*picture).substr(22);
        EXPECT_EQ(static_cast<unsigned char>(wmf[wmfRecordOffsets(wmf)[0x02FB] + 19]), charset)
            << family;
        // The enhanced metafile's text is UTF-16, but its readers still choose the drawing
        // font by the record's set: with the default set they draw a Latin letter.
        const std::string& emf = picture->emfBytes();
        EXPECT_EQ(static_cast<unsigned char>(emf[emfRecordOffset(emf, 82) + 12 + 23]), charset)
            << family;
    }
}

// A file name and whether it must lead to the WMF form.
struct NameCase
{
    const char* name;
    bool wmf;
};

class MetafileName : public ::testing::TestWithParam<NameCase>
{
};

// Checks the name test and the encoder together, so the two cannot disagree about a name. In the
// EMF case the frame also shows the chosen size: 305 * 31.25 = 9531.25, so 9531.
TEST_P(MetafileName, ExtensionChoosesTheForm)
{
    EXPECT_EQ(hasWmfExtension(QString::fromUtf8(GetParam().name)), GetParam().wmf);
    const auto picture = checkMark();
    picture->setPixelWidth(305);
    picture->setPixelHeight(305);
    const std::string bytes = metafileFormBytes(*picture, QString::fromUtf8(GetParam().name));
    if (GetParam().wmf) {
        EXPECT_EQ(u32At(bytes, 0), 0x9AC6CDD7u);
    } else {
        EXPECT_EQ(u32At(bytes, 0), 1u);    // EMR_HEADER
        EXPECT_EQ(i32At(bytes, 32), 9531); // rclFrame.right: 305 pixels
    }
}

// Only the last extension of the last path component counts, in any case and with either kind of
// slash: "dir.wmf/name" has none. Names with another extension or with none get the EMF form.
INSTANTIATE_TEST_SUITE_P(Names, MetafileName,
                         ::testing::Values(NameCase{"a.wmf", true}, NameCase{"a.Wmf", true},
                                           NameCase{"C:\\x\\A.WMF", true}, NameCase{"a.emf", false},
                                           NameCase{"a.txt", false}, NameCase{"a.wmf.emf", false},
                                           NameCase{"dir.wmf/name", false},
                                           NameCase{"dir.wmf\\name", false},
                                           NameCase{"noextension", false}));

TEST(BitmapForm, BlackIsOneBitPerPixel)
{
    const auto picture = checkMark();
    picture->setPixelWidth(25);
    picture->setPixelHeight(25);
    const std::string bmp = bitmapFormBytes(*picture, 0x000000);
    // A row of 25 one-bit pixels is padded to 4 bytes, so the pixels take 100. Before them come 14
    // + 40 bytes of headers and two colours of 4 bytes, 62 in all.
    ASSERT_EQ(bmp.size(), 162u);
    EXPECT_EQ(u16At(bmp, 0), 0x4D42);
    EXPECT_EQ(u32At(bmp, 2), 162u);
    EXPECT_EQ(u32At(bmp, 10), 62u);
    EXPECT_EQ(u32At(bmp, 14), 40u);
    EXPECT_EQ(i32At(bmp, 18), 25);
    EXPECT_EQ(i32At(bmp, 22), 25);
    EXPECT_EQ(u16At(bmp, 26), 1);
    EXPECT_EQ(u16At(bmp, 28), 1);
    EXPECT_EQ(u32At(bmp, 30), 0u);
    EXPECT_EQ(u32At(bmp, 34), 100u);
    for (std::size_t offset : {38u, 42u, 46u, 50u})
        EXPECT_EQ(u32At(bmp, offset), 0u);
    // Entry 0 is black and entry 1 white, so a cleared bit is an inked pixel.
    EXPECT_EQ(u32At(bmp, 54), 0x000000u);
    EXPECT_EQ(u32At(bmp, 58), 0xFFFFFFu);

    const QImage image = QImage::fromData(QByteArray::fromStdString(bmp));
    ASSERT_FALSE(image.isNull());
    int black = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++black;
                // The cell sits in the top-left corner: at most 60 of 75 across.
                EXPECT_LT(x, 21);
            }
        }
    }
    EXPECT_GT(black, 20);
    EXPECT_EQ(qGray(image.pixel(24, 24)), 255); // white background below and right
}

TEST(BitmapForm, AnyOtherColourIs24BitsWithoutColourTable)
{
    // One step away from black: only exactly 0x000000 may take the one-bit form, since its two
    // colours could not show this one.
    const auto picture = checkMark(wingdings(0x000001));
    picture->setPixelWidth(315);
    picture->setPixelHeight(315);
    const std::string bmp = bitmapFormBytes(*picture, 0x000001);
    // A row is 315 * 3 = 945 bytes, padded to 948. With 315 rows and 54 bytes of headers that
    // makes 298674.
    ASSERT_EQ(bmp.size(), 298674u);
    EXPECT_EQ(u32At(bmp, 2), 298674u);
    EXPECT_EQ(u32At(bmp, 10), 54u);
    EXPECT_EQ(u16At(bmp, 28), 24);
    EXPECT_EQ(u32At(bmp, 34), 948u * 315);
    const QImage image = QImage::fromData(QByteArray::fromStdString(bmp));
    ASSERT_EQ(image.size(), QSize(315, 315));
    EXPECT_EQ(image.pixel(0, 314), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(314, 0), qRgb(255, 255, 255));
}

TEST(Player, FrameFillsTheRectangleAndLeavesTheRestTransparent)
{
    const auto picture = checkMark(wingdings(0xFF0000));
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this the search for ink could find
    // leftovers.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        drawPicture(painter, *picture, 50, 50, 150, 150);
    }
    QRect inked;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GE(inked.left(), 50);
    EXPECT_GE(inked.top(), 50);
    // The rectangle is 100 pixels wide for a 75-pixel frame, so the limits become 50 + 80 = 130 to
    // the right and 50 + 86 = 136 at the bottom.
    EXPECT_LE(inked.right(), 50 + 100 * 60 / 75); // the width limit, scaled
    EXPECT_LE(inked.bottom(), 50 + 100 * 65 / 75);
    // In a premultiplied image pure red has a red value equal to its alpha, whether the pixel is
    // covered fully, partly or not at all.
    EXPECT_EQ(qRed(image.pixel(inked.center())), qAlpha(image.pixel(inked.center())));
    EXPECT_EQ(renderPicture(*picture).size(), QSize(75, 75));
}
