/*
 * Checks the picture forms of a symbol, from glyph outline to files on disk. The SVG text is
 * pinned against a stub font with known outline points, so its numbers can be worked out by hand;
 * the other tests go through freeTypeFontMetrics() and depend on the installed test fonts.
 * pictureAt builds the pictures that the renderers take, while contours, signedArea and
 * inkedPixels reduce results to comparable numbers. The sheet tests write into temporary folders
 * and compare what they find with codesWithGlyphs, whose ascending order the stop-at-first-error
 * test relies on.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/fonts/FontMetrics.h"
#include "core/pictures/PictureFiles.h"
#include "core/pictures/PicturePlayer.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/SymbolSheet.h"
#include "core/pictures/SymbolSvg.h"
#include "core/system/UserError.h"

using namespace glyphwell;

namespace {

const DisplayMetrics kDisplay{1024, 768, 320, 240, 96};
// Decimal 252, the number in the file name that the sheet test looks for.
constexpr int kCheckMark = 0xFC;
constexpr int kRing = 0xA1;        // a circle with a round hole in the test fonts' Wingdings
constexpr int kBlackSquare = 0x6E; // a filled square
constexpr int kHollowSquare = 0x6F;

using Verb = GlyphOutline::Verb;

// A font whose character fits at the start height and whose outline is a square with a
// square hole, one side of the hole curved.
class SquareFont : public FontMetricsSource
{
public:
    CharacterMetrics measure(const FontRequest& request, int) const override
    {
        CharacterMetrics metrics;
        metrics.cellHeight = 60;
        metrics.ascent = 48;
        metrics.advance = 50;
        // The em is the requested height itself, so a test can tell from lastEm which height was
        // chosen.
        metrics.emPixels = request.height;
        return metrics;
    }
    GlyphOutline outline(const FontRequest& request, int code, double emPixels) const override
    {
        // The request and em are recorded before the early return for the space, so they describe
        // the latest call even when it yields no contours. They are mutable because the interface
        // makes this method const.
        lastRequest = request;
        lastEm = emPixels;
        GlyphOutline outline;
        outline.evenOddFill = evenOdd;
        if (code == ' ')
            return outline;
        // The verbs consume the points in order: one for a move or line, two for a quadratic
        // curve, three for a cubic, none for a close. That makes 4 + 8 = 12 points here, and a
        // change to one list needs the matching change in the other.
        outline.verbs = {Verb::MoveTo, Verb::LineTo,  Verb::LineTo, Verb::LineTo,
                         Verb::Close,  Verb::MoveTo,  Verb::LineTo, Verb::QuadTo,
                         Verb::LineTo, Verb::CubicTo, Verb::Close};
        outline.points = {{0, -40}, {40, -40}, {40, 0},   {0, 0},    {10, -30}, {10, -10},
                          {20, -5}, {30, -10}, {30, -10}, {30, -20}, {30, -25}, {30, -30}};
        return outline;
    }
    bool evenOdd = false;
    mutable FontRequest lastRequest;
    mutable double lastEm = 0;
};

// Width and height get the same pixel count, so the picture is square. A test with a stub font has
// to pass that same font to svgBytes too, since the outline is asked for there.
std::unique_ptr<SymbolPicture> pictureAt(int pixels, const SymbolFormat& format, int code,
                                         const FontMetricsSource& fonts = freeTypeFontMetrics())
{
    auto picture = buildSymbolPicture(format, code, kDisplay, fonts);
    picture->setPixelWidth(pixels);
    picture->setPixelHeight(pixels);
    return picture;
}

SymbolFormat wingdings(bool bold = false, bool italic = false, Rgb color = 0)
{
    // The font name stays at the default of SymbolFormat, which the tests expect to be Wingdings.
    SymbolFormat format;
    format.bold = bold;
    format.italic = italic;
    format.color = color;
    return format;
}

// Twice the signed area of a contour's on-curve points; the sign is its direction.
double signedArea(const std::vector<GlyphOutline::Point>& contour)
{
    // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, and the
    // reverse order gives -2. The modulo joins the last point to the first, so the contour need
    // not repeat its start.
    double area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const auto& a = contour[i];
        const auto& b = contour[(i + 1) % contour.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::vector<GlyphOutline::Point>> contours(const GlyphOutline& outline)
{
    std::vector<std::vector<GlyphOutline::Point>> result;
    std::size_t next = 0;
    for (const Verb verb : outline.verbs) {
        // The number of points the verb uses up; a close uses none.
        const int count = verb == Verb::MoveTo || verb == Verb::LineTo ? 1
                          : verb == Verb::QuadTo                       ? 2
                          : verb == Verb::CubicTo                      ? 3
                                                                       : 0;
        if (verb == Verb::MoveTo)
            result.emplace_back();
        // Only the last point of a verb lies on the curve; the ones before it are control points
        // and are skipped. The outline has to begin with a MoveTo, or there would be no contour to
        // append to.
        if (count > 0)
            result.back().push_back(outline.points[next + count - 1]);
        next += count;
    }
    return result;
}

int inkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        // A pixel counts as inked from half opacity up, so faint antialiased edges do not add to
        // the total.
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) >= 128;
    }
    return inked;
}

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened gives an empty array, which shows up as a mismatch in the
    // comparison with the expected bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SvgForm, WorkedExampleOfOneOutlineAtTheChosenSize)
{
    SquareFont font;
    SymbolFormat format = wingdings(true, false, 0x12AB0F);
    const auto picture = pictureAt(105, format, 'A', font);
    // The outline is scaled by 1.4 and moved down by the ascent of 48. The corner (0, -40) becomes
    // y = (48 - 40) * 1.4 = 11.2, the baseline becomes 48 * 1.4 = 67.2, and the width of 40
    // becomes 56.
    const std::string d = "M 0 11.2 L 56 11.2 L 56 67.2 L 0 67.2 Z M 14 25.2 L 14 53.2 "
                          "Q 28 60.2 42 53.2 L 42 53.2 C 42 39.2 42 32.2 42 25.2 Z";
    EXPECT_EQ(svgBytes(*picture, font),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"105\" "
              "height=\"105\" viewBox=\"0 0 105 105\">\n"
              "<path fill=\"#12AB0F\" fill-rule=\"nonzero\" d=\"" +
                  d + "\"/>\n</svg>\n");
    // The outline of the fitted font: the start height fits, and its em is the one measured.
    EXPECT_EQ(font.lastRequest, (FontRequest{"Wingdings", 75, 700, false}));
    EXPECT_EQ(font.lastEm, 75);

    // The same picture now gives another fill rule, because the rule comes from the outline and
    // not from the recorded picture.
    font.evenOdd = true;
    EXPECT_NE(svgBytes(*picture, font).find("fill-rule=\"evenodd\""), std::string::npos);
    // The stub returns no verbs for a space, so the SVG has its size and view box but no path
    // element.
    const std::string space = svgBytes(*pictureAt(25, format, ' ', font), font);
    EXPECT_EQ(space.find("<path"), std::string::npos);
    EXPECT_NE(space.find("width=\"25\" height=\"25\" viewBox=\"0 0 25 25\""), std::string::npos);
}

TEST(SvgForm, PictureWithoutRecordingIsOutOfResources)
{
    // Default constructed and not built by buildSymbolPicture, so it holds nothing to draw.
    SymbolPicture empty;
    EXPECT_THROW(svgBytes(empty, freeTypeFontMetrics()), UserError);
}

TEST(GlyphOutlines, HolesWindTheOtherWayThanTheirOutline)
{
    // With a nonzero fill a hole stays empty only if its contour cancels the winding of the outer
    // one, hence the two areas need opposite signs. Their sizes do not matter, so joining the
    // curve points of the ring by straight lines is good enough.
    for (const int code : {kRing, kHollowSquare}) {
        const GlyphOutline outline =
            freeTypeFontMetrics().outline({"Wingdings", 65, 400, false}, code, 60);
        const auto parts = contours(outline);
        // Fatal, since the next check indexes both contours.
        ASSERT_EQ(parts.size(), 2u) << code;
        EXPECT_LT(signedArea(parts[0]) * signedArea(parts[1]), 0) << code;
        EXPECT_FALSE(outline.evenOddFill);
    }
}

TEST(GlyphOutlines, SynthesisedStylesWhereTheFamilyHasNone)
{
    const FontMetricsSource& fonts = freeTypeFontMetrics();
    auto width = [&](const FontRequest& request, int code) {
        // Extremes beyond any coordinate, so the first point replaces both. Control points count
        // too, which is enough for comparing widths at the same em of 60.
        double left = 1e9, right = -1e9;
        for (const auto& p : fonts.outline(request, code, 60).points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        return right - left;
    };
    // Wingdings has one face: bold widens it, italic slants it (wider at the same height).
    const double plain = width({"Wingdings", 65, 400, false}, kBlackSquare);
    EXPECT_GT(width({"Wingdings", 65, 700, false}, kBlackSquare), plain + 1);
    EXPECT_GT(width({"Wingdings", 65, 400, true}, kBlackSquare), plain + 5);
    // A family with an italic face of its own draws it as designed: another outline, where a
    // slant would keep the number of points.
    const auto points = [&](int weight, bool italic) {
        return fonts.outline({"Liberation Serif", 65, weight, italic}, 'a', 60).points.size();
    };
    // Comparing point counts tells a designed italic from a slanted regular, since a slant moves
    // points without adding or removing them.
    EXPECT_NE(points(400, false), points(400, true));
}

TEST(Player, BoldOfAFamilyWithoutBoldFaceShowsInTheBitmapForms)
{
    const int plain = inkedPixels(renderPicture(*pictureAt(315, wingdings(), kCheckMark)));
    const int bold = inkedPixels(renderPicture(*pictureAt(315, wingdings(true), kCheckMark)));
    // Bold must add more than a tenth of ink: with 1000 plain pixels it needs at least 1101.
    EXPECT_GT(bold, plain * 11 / 10);
}

TEST(PngForm, EightBitRgbaOnTransparentInTheColour)
{
    const std::string png = pngBytes(*pictureAt(315, wingdings(false, false, 0x3366CC), kRing));
    // Guards the fixed offsets read below, the last of which is 25. A PNG starts with an 8 byte
    // signature and a 4 byte chunk length, so the chunk type is at 12, the width at 16 and the
    // height at 20.
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The length of 8 is given because the text contains zero bytes, at which a plain C string
    // would end. Big-endian 0x013B is 256 + 59 = 315.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x3B\0\0\x01\x3B", 8)); // 315 x 315
    EXPECT_EQ(png[24], 8);                                                    // bits per channel
    EXPECT_EQ(png[25], 6);                                                    // RGBA
    const QImage image = QImage::fromData(QByteArray::fromStdString(png));
    EXPECT_EQ(qAlpha(image.pixel(314, 314)), 0);
    // The ring keeps its hole; its rim is the colour.
    QRect inked;
    // Unites the fully opaque pixels into one bounding box. Partly covered edge pixels are left
    // out, as their colour need not come back exactly.
    for (int y = 0; y < 315; ++y)
        for (int x = 0; x < 315; ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    // The middle of the ring's bounding box falls inside the hole, and the leftmost column at that
    // height falls on the rim.
    EXPECT_EQ(qAlpha(image.pixel(inked.center())), 0);
    EXPECT_EQ(image.pixel(inked.left(), inked.center().y()), qRgb(0x33, 0x66, 0xCC));
}

TEST(SymbolSheet, FileNamesAndForms)
{
    struct Case
    {
        const char* font;
        int code;
        PictureForm form;
        const char* name;
    };
    // Codes are padded to three digits, so that files sort by name in code order. Slashes and
    // backslashes become underscores, and so do the dots of "..", which would otherwise name the
    // parent folder.
    for (const Case& c : {Case{"Wingdings", 74, PictureForm::Svg, "Wingdings-074.svg"},
                          Case{"Wingdings 2", 255, PictureForm::Png, "Wingdings 2-255.png"},
                          Case{"a/b\\c", 32, PictureForm::Bmp, "a_b_c-032.bmp"},
                          Case{"..", 100, PictureForm::Emf, "__-100.emf"},
                          Case{"Ünïcode", 200, PictureForm::Wmf, "Ünïcode-200.wmf"}}) {
        EXPECT_EQ(sheetFileName(c.font, c.code, c.form).toStdString(), c.name);
        EXPECT_EQ(pictureFormNamed(pictureFormExtension(c.form)), c.form);
    }
    // Form names are matched with their case, so the upper case spelling is unknown.
    EXPECT_EQ(pictureFormNamed("SVG"), std::nullopt);
    EXPECT_EQ(pictureFormNamed("gif"), std::nullopt);
}

TEST(SymbolSheet, CodesWithAGlyphOfTheFontsOwn)
{
    const std::vector<int> wingdingsCodes = codesWithGlyphs(wingdings(), freeTypeFontMetrics());
    EXPECT_TRUE(std::is_sorted(wingdingsCodes.begin(), wingdingsCodes.end()));
    for (const int code : {kCheckMark, kRing, kBlackSquare})
        EXPECT_NE(std::find(wingdingsCodes.begin(), wingdingsCodes.end(), code),
                  wingdingsCodes.end());
    // This face has no glyph of its own at 'A', so a substitute from elsewhere must not put the
    // code in the list.
    EXPECT_EQ(std::find(wingdingsCodes.begin(), wingdingsCodes.end(), 'A'), wingdingsCodes.end());

    SymbolFormat text;
    text.fontName = "Liberation Sans";
    const std::vector<int> textCodes = codesWithGlyphs(text, freeTypeFontMetrics());
    EXPECT_NE(std::find(textCodes.begin(), textCodes.end(), 'A'), textCodes.end());
    EXPECT_NE(std::find(textCodes.begin(), textCodes.end(), 0x80), textCodes.end()); // euro
    EXPECT_GT(textCodes.size(), wingdingsCodes.size());
}

TEST(SymbolSheet, WritesEveryGlyphInTheForm)
{
    QTemporaryDir dir;
    SheetRequest request;
    request.form = PictureForm::Svg;
    request.pixels = 45;
    request.display = kDisplay;
    // None of these three nested folders exists yet; writing the sheet has to create them.
    request.folder = dir.filePath(QStringLiteral("made/for/it"));
    std::vector<int> told;
    const int written = writeSymbolSheet(
        request, freeTypeFontMetrics(), [&](int done, int total, const QString& path) {
            // The callback runs after the file is in place, so the path it gets can be opened at
            // once.
            told.push_back(done);
            EXPECT_TRUE(QFile::exists(path));
            EXPECT_EQ(total, int(codesWithGlyphs(request.format, freeTypeFontMetrics()).size()));
        });
    const QStringList files = QDir(request.folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, files.size());
    EXPECT_EQ(int(told.size()), written);
    ASSERT_TRUE(files.contains(QStringLiteral("Wingdings-252.svg")));
    // A sheet file is byte for byte what svgBytes gives for the same symbol at the same size.
    EXPECT_EQ(
        fileBytes(QDir(request.folder).filePath(QStringLiteral("Wingdings-252.svg"))).toStdString(),
        svgBytes(*pictureAt(45, wingdings(), kCheckMark), freeTypeFontMetrics()));
}

TEST(SymbolSheet, StopsAtTheFirstFileItCannotWrite)
{
    QTemporaryDir dir;
    SheetRequest request;
    request.form = PictureForm::Png;
    request.display = kDisplay;
    request.folder = dir.path();
    // A folder where the ring's file should go: it and everything after it stay unwritten.
    const QString blocked = dir.filePath(sheetFileName("Wingdings", kRing, PictureForm::Png));
    // A folder with the same name makes creating the file fail, whatever the user's rights.
    ASSERT_TRUE(QDir().mkdir(blocked));
    try {
        writeSymbolSheet(request, freeTypeFontMetrics());
        FAIL() << "no error";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + blocked.toStdString());
    }
    const std::vector<int> codes = codesWithGlyphs(request.format, freeTypeFontMetrics());
    // Codes are written in ascending order, so exactly those below 0xA1 have files. The blocking
    // folder is not counted, because only plain files are listed.
    const auto before = std::count_if(codes.begin(), codes.end(), [](int c) { return c < kRing; });
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files.size(), before);
    for (const QString& file : files)
        EXPECT_FALSE(QImage(dir.filePath(file)).isNull()) << file.toStdString(); // whole

    // A plain file stands where the folder should be, so the folder cannot be made. It is created
    // after the count above, which it would otherwise change.
    QFile inTheWay(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    request.folder = inTheWay.fileName();
    EXPECT_THROW(writeSymbolSheet(request, freeTypeFontMetrics()), UserError);
}
