/*
 * Converts documents through convertDocument and compares the files that come out, the report and
 * the error messages with fixtures. DOCX and ODT inputs are packed from fixture folders into a
 * temporary folder when a test runs, while RTF and HTML fixtures are read or copied as they stand.
 * Packages are then reopened entry by entry, so a test can tell a converted part from one copied
 * as stored. The later tests cover refusals and cancellation, where the error matters as much as
 * the absence of any output file.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/convert/DocumentConverter.h"
#include "core/convert/InvalidDocument.h"
#include "core/system/UserError.h"
#include "tests/TestFiles.h"
#include "tests/core/convert/Packages.h"

using namespace glyphwell;

namespace {

const QString kData = QStringLiteral(GLYPHWELL_TEST_DATA "/convert");

// Each test gets a fixture object, and so a temporary folder, of its own; files with the same name
// in two tests do not meet.
class DocumentConvertTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return folder_.filePath(name); }

    // Packs a fixture folder into an archive with the entry named first at its head. The order
    // matters: ODT wants mimetype there, and some tests below change or erase the front entry.
    QString package(const QString& fixture, const QString& name, const QString& first)
    {
        const QString file = path(name);
        // The test goes on after a failed write, and the conversion then fails on the file as
        // well; this line shows the cause.
        EXPECT_TRUE(writePackage(file, folderEntries(kData + '/' + fixture, first)));
        return file;
    }

    // The package is named after its fixture, so two different fixtures can lie side by side in
    // one test.
    QString docx(const QString& fixture = QStringLiteral("docx-symbols"))
    {
        return package(fixture, fixture + QStringLiteral(".docx"),
                       QStringLiteral("[Content_Types].xml"));
    }

    QString odt(const QString& fixture = QStringLiteral("odt-symbols"))
    {
        return package(fixture, fixture + QStringLiteral(".odt"), QStringLiteral("mimetype"));
    }

    // The font is forced to Symbola by default, so the expected files do not depend on which other
    // fonts are installed. An empty font leaves the choice to the converter.
    ConversionReport convert(const QString& input, const QString& output,
                             const QString& font = QStringLiteral("Symbola"))
    {
        DocumentConversion conversion;
        conversion.input = input;
        conversion.output = output;
        conversion.font = font;
        return convertDocument(conversion);
    }

    // The message of the UserError a conversion raises; empty when it raises none.
    std::string failure(const QString& input, const QString& output)
    {
        // Only a UserError becomes text; any other exception leaves this method and fails the
        // test.
        try {
            convert(input, output);
        } catch (const UserError& error) {
            return error.what();
        }
        return {};
    }

    // The folder and all that is in it are removed when the test ends.
    QTemporaryDir folder_;
};

std::string expected(const char* name)
{
    return slurp((kData + QStringLiteral("/expected/") + QLatin1String(name)).toStdString());
}

// The result points into the vector and is valid only as long as the vector lives unchanged. It is
// null when no entry has the name; of two entries with one name the first is found.
const StoredEntry* entryNamed(const std::vector<StoredEntry>& entries, const std::string& name)
{
    for (const StoredEntry& entry : entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

TEST_F(DocumentConvertTest, docxPartsAreConvertedAndTheOtherEntriesCopiedAsStored)
{
    const QString input = docx();
    const ConversionReport report = convert(input, path("out.docx"));
    EXPECT_EQ(report.format, DocumentFormat::Docx);
    const std::vector<StoredEntry> before = storedEntries(input);
    const std::vector<StoredEntry> after = storedEntries(path("out.docx"));
    // Stops the test when the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(before.size(), after.size());
    // The parts that hold symbol characters in this fixture. An entry missing from this set must
    // come out equal to its original.
    const std::set<std::string> changed{"word/document.xml",  "word/numbering.xml",
                                        "word/header1.xml",   "word/footer1.xml",
                                        "word/footnotes.xml", "word/comments.xml"};
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].name, after[i].name) << "the order of the entries changed";
        // Method and time are kept even for converted parts; only their contents may differ.
        EXPECT_EQ(before[i].method, after[i].method) << before[i].name;
        EXPECT_EQ(before[i].mtime, after[i].mtime) << before[i].name;
        // For the untouched entries the whole stored entry is compared, for the others it is
        // enough here that the text changed.
        if (!changed.count(before[i].name))
            EXPECT_TRUE(before[i] == after[i]) << before[i].name << " was not copied as it was";
        else
            EXPECT_NE(before[i].expanded, after[i].expanded)
                << before[i].name << " was not converted";
    }
    // The exact text of each converted part is checked against its own file: document.xml against
    // docx-document.xml, and so on.
    for (const char* part : {"document.xml", "numbering.xml", "header1.xml", "footer1.xml",
                             "footnotes.xml", "comments.xml"})
        EXPECT_EQ(entryNamed(after, std::string("word/") + part)->expanded,
                  expected((QStringLiteral("docx-") + part).toLatin1().constData()))
            << part;
}

TEST_F(DocumentConvertTest, theReportListsConvertedAndLeftCharactersAndTheFonts)
{
    // Converted characters are keyed by font family and code, so equal codes of two fonts stay
    // apart and repeated ones are counted: the two J give one entry with count 2.
    const ConversionReport report = convert(docx(), path("out.docx"));
    // Two J (Wingdings smiley), one each of the rest.
    EXPECT_EQ(report.converted.at({QStringLiteral("Wingdings"), 0x4A}).count, 2);
    EXPECT_EQ(report.converted.at({QStringLiteral("Wingdings"), 0xFC}).character, U'\u2713');
    EXPECT_EQ(report.converted.at({QStringLiteral("Symbol"), 0xB7}).character, U'\u2022');
    // The entry also names the font that the converted character was given.
    EXPECT_EQ(report.converted.at({QStringLiteral("Wingdings 3"), 0xC6}).font,
              QStringLiteral("Symbola"));
    // Marlett has no known equivalents, so its character stays as it was and is listed with its
    // part and paragraph, where the user can find it.
    ASSERT_EQ(report.left.size(), 1u);
    EXPECT_EQ(report.left[0].family, QStringLiteral("Marlett"));
    EXPECT_EQ(report.left[0].code, 0x61);
    EXPECT_EQ(report.left[0].place.part, QStringLiteral("word/document.xml"));
    EXPECT_EQ(report.left[0].place.paragraph, 7);
    // The value tells whether the family is a symbol font: true for Wingdings, false for the text
    // font, which is listed all the same.
    EXPECT_TRUE(report.fontsSeen.at(QStringLiteral("Wingdings")));
    EXPECT_FALSE(report.fontsSeen.at(QStringLiteral("Liberation Serif")));
    const std::string text = reportText(report);
    EXPECT_NE(text.find("left: Marlett 0x61 at word/document.xml, paragraph 7"), std::string::npos)
        << text;
    // The JSON form carries the same finding as the check mark above, with the character written
    // as U+2713.
    const std::string json = reportJson(report);
    EXPECT_NE(json.find("\"unicode\": \"U+2713\""), std::string::npos) << json;
}

// OpenDocument wants the mimetype entry first and uncompressed, so that a reader can tell the type
// from the first bytes of the file. Rewriting the package must not move or compress it.
TEST_F(DocumentConvertTest, odtKeepsItsMimetypeFirstAndStored)
{
    const QString input = odt();
    convert(input, path("out.odt"));
    const std::vector<StoredEntry> before = storedEntries(input);
    const std::vector<StoredEntry> after = storedEntries(path("out.odt"));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().name, "mimetype");
    EXPECT_EQ(after.front().method, ZIP_CM_STORE);
    EXPECT_TRUE(before.front() == after.front());
    // The manifest lists the parts by name, and as none is added or removed it can be copied as it
    // is.
    EXPECT_TRUE(*entryNamed(before, "META-INF/manifest.xml") ==
                *entryNamed(after, "META-INF/manifest.xml"));
    EXPECT_EQ(entryNamed(after, "content.xml")->expanded, expected("odt-content.xml"));
    EXPECT_EQ(entryNamed(after, "styles.xml")->expanded, expected("odt-styles.xml"));
}

// The whole output is compared, so a change outside the symbol characters, such as a different
// line end or spacing, fails too.
TEST_F(DocumentConvertTest, rtfAndHtmlAreConvertedByteForByte)
{
    const struct
    {
        const char* input;
        const char* output;
        DocumentFormat format;
    } cases[] = {{"symbols.rtf", "rtf-symbols.rtf", DocumentFormat::Rtf},
                 {"list-table.rtf", "rtf-list-table.rtf", DocumentFormat::Rtf},
                 {"symbols.html", "html-symbols.html", DocumentFormat::Html},
                 {"windows-1252.html", "html-windows-1252.html", DocumentFormat::Html}};
    for (const auto& c : cases) {
        // The output takes the name of the expected file, so the cases do not overwrite one
        // another.
        const QString out = path(QString::fromLatin1(c.output));
        const ConversionReport report = convert(kData + '/' + QLatin1String(c.input), out);
        EXPECT_EQ(report.format, c.format) << c.input;
        EXPECT_EQ(slurp(out.toStdString()), expected(c.output)) << c.input;
    }
}

// This holds for packages too: the archive itself must be the same bytes, not merely hold the same
// parts.
TEST_F(DocumentConvertTest, aDocumentWithoutSymbolFontsComesOutByteIdentical)
{
    const QString inputs[] = {docx(QStringLiteral("docx-plain")), odt(QStringLiteral("odt-plain")),
                              kData + QStringLiteral("/plain.rtf"),
                              kData + QStringLiteral("/plain.html")};
    for (const QString& input : inputs) {
        // One name serves all four inputs, so each conversion after the first also replaces an
        // existing file. It has no extension, which the converter must not need.
        const QString out = path(QStringLiteral("plain-out"));
        const ConversionReport report = convert(input, out);
        // Nothing converted and nothing left: no symbol font was used, as opposed to one whose
        // characters could not be converted.
        EXPECT_FALSE(report.changed()) << input.toStdString();
        EXPECT_TRUE(report.left.empty()) << input.toStdString();
        EXPECT_EQ(slurp(out.toStdString()), slurp(input.toStdString())) << input.toStdString();
        EXPECT_NE(reportText(report).find("the document is unchanged"), std::string::npos);
    }
}

// Inserted styles name their namespaces themselves where the document's root does not.
TEST_F(DocumentConvertTest, anOdtWithoutTheStyleNamespaceStaysWellFormed)
{
    // The package starts as the plain fixture, and two of its parts are then replaced in memory
    // before it is written.
    std::vector<PackageEntry> entries =
        folderEntries(kData + QStringLiteral("/odt-plain"), QStringLiteral("mimetype"));
    // The new content.xml binds the text namespace to the prefix t and declares no style
    // namespace. The new styles.xml comes from the symbol fixture, since the paragraph names its
    // style Ticks.
    for (PackageEntry& entry : entries)
        if (entry.name == "content.xml")
            entry.bytes = "<office:document-content "
                          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                          "xmlns:t=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:"
                          "automatic-styles/>"
                          "<office:body><office:text><t:p "
                          "t:style-name=\"Ticks\">J</t:p></office:text></office:body>"
                          "</office:document-content>";
        else if (entry.name == "styles.xml")
            entry.bytes = slurp((kData + QStringLiteral("/odt-symbols/styles.xml")).toStdString());
    ASSERT_TRUE(writePackage(path("bare.odt"), entries));
    convert(path("bare.odt"), path("bare-out.odt"));
    // The temporary vector lives until the end of this statement, and by then the text has been
    // copied into content.
    const std::string content =
        entryNamed(storedEntries(path("bare-out.odt")), "content.xml")->expanded;
    QXmlStreamReader reader(QByteArray::fromStdString(content));
    // atEnd is also true after an error, so the loop stops at the first one. A prefix used without
    // a declaration counts as such an error.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << content;
    // The inserted span must use the document's own prefix t. The J has become U+263A, the bytes
    // E2 98 BA.
    EXPECT_NE(content.find("<t:span t:style-name=\"GlyphwellUnicode1\">\xE2\x98\xBA</t:span>"),
              std::string::npos)
        << content;
}

// The converter must look into the file: here an RTF text is named .docx and a DOCX package is
// named .html, and both are converted as what they are.
TEST_F(DocumentConvertTest, theFormatComesFromTheContentNotTheName)
{
    QFile::copy(kData + QStringLiteral("/symbols.rtf"), path("letter.docx"));
    EXPECT_EQ(convert(path("letter.docx"), path("out.rtf")).format, DocumentFormat::Rtf);
    QFile::copy(docx(), path("letter.html"));
    EXPECT_EQ(convert(path("letter.html"), path("out.docx")).format, DocumentFormat::Docx);
}

// Swaps the main part of a sound DOCX and leaves the other entries alone, so a refusal can only
// come from the text given here.
std::vector<PackageEntry> docxWithDocument(const std::string& document)
{
    std::vector<PackageEntry> entries =
        folderEntries(kData + QStringLiteral("/docx-plain"), QStringLiteral("[Content_Types].xml"));
    for (PackageEntry& entry : entries)
        if (entry.name == "word/document.xml")
            entry.bytes = document;
    return entries;
}

TEST_F(DocumentConvertTest, damagedOrHostileFilesAreRefusedAndNothingIsWritten)
{
    const QString good = docx(QStringLiteral("docx-plain"));
    const std::string goodBytes = slurp(good.toStdString());
    // Both helpers return the full path, so a case can build its file in the same line that states
    // the expected message.
    const auto makeFile = [&](const QString& name, const std::string& bytes) {
        spill(path(name).toStdString(), bytes);
        return path(name);
    };
    const auto makePackage = [&](const QString& name, const std::vector<PackageEntry>& entries) {
        EXPECT_TRUE(writePackage(path(name), entries));
        return path(name);
    };
    std::vector<PackageEntry> bomb =
        folderEntries(kData + QStringLiteral("/docx-plain"), QStringLiteral("[Content_Types].xml"));
    // Eight mebibytes of zeros compress to a few kilobytes, far beyond the ratio of 100 to 1 named
    // in the message.
    bomb.push_back({"word/media/zeros.bin", std::string(8 << 20, '\0'), false});
    std::vector<PackageEntry> noTypes = docxWithDocument("<w:document/>");
    // The front entry is [Content_Types].xml, put there by docxWithDocument. Without it the
    // archive is no longer taken for a DOCX at all, hence the general message and not the one for
    // an invalid DOCX.
    noTypes.erase(noTypes.begin());
    std::vector<PackageEntry> notText =
        folderEntries(kData + QStringLiteral("/odt-plain"), QStringLiteral("mimetype"));
    // The front entry is mimetype; it now names a spreadsheet, which is OpenDocument but not a
    // text.
    notText.front().bytes = "application/vnd.oasis.opendocument.spreadsheet";

    // Each message is a part of the full text. The cut packages lose the directory at the end of
    // the archive but are still recognised by their beginning. In the RTF cases the 20000 open
    // groups must be refused for their depth, not for being unclosed.
    const struct
    {
        QString input;
        const char* message;
    } cases[] = {
        {makeFile("cut.docx", goodBytes.substr(0, goodBytes.size() / 2)),
         "is not a valid DOCX file: "},
        {makeFile("cut.odt", goodBytes.substr(0, 200)), "is not a valid ODT file: "},
        {makePackage("bomb.docx", bomb), "would expand to more than 100 times its stored size"},
        {makePackage("dtd.docx",
                     docxWithDocument("<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY e SYSTEM "
                                      "\"file:///etc/passwd\">]><w:document>&e;</w:document>")),
         "is not a valid DOCX file: word/document.xml has a document type declaration"},
        {makePackage("broken.docx",
                     docxWithDocument("<w:document xmlns:w=\"x\"><w:body></w:document>")),
         "is not a valid DOCX file: word/document.xml: "},
        {makePackage("types.docx", noTypes), "is not a DOCX, ODT, RTF or HTML file"},
        {makePackage("sheet.odt", notText),
         "is not a valid ODT file: it is not an OpenDocument text"},
        {makeFile("text.docx", "Just some words.\n"), "is not a DOCX, ODT, RTF or HTML file"},
        {makeFile("open.rtf", "{\\rtf1 {\\f0 unfinished"),
         "is not a valid RTF file: its groups are not closed"},
        {makeFile("deep.rtf", "{\\rtf1 " + std::string(20000, '{')),
         "is not a valid RTF file: its groups are nested too deeply"},
    };
    for (const auto& c : cases) {
        // The same name serves every case, which works because no refused conversion may create
        // it.
        const QString out = path(QStringLiteral("refused-out"));
        const std::string message = failure(c.input, out);
        EXPECT_NE(message.find(c.message), std::string::npos)
            << c.input.toStdString() << ": " << message;
        // Position 0: the message starts with the path of the input, so the user knows which file
        // is meant.
        EXPECT_EQ(message.find(c.input.toStdString()), 0u) << message;
        EXPECT_FALSE(QFile::exists(out)) << c.input.toStdString();
    }
    // Counts the files whose names begin with a dot, after all the refusals, so one left by any of
    // them is found.
    EXPECT_EQ(QDir(folder_.path())
                  .entryList(QStringList{QStringLiteral(".*")}, QDir::Files | QDir::Hidden)
                  .size(),
              0)
        << "a temporary file was left beside the output";
}

// Twelve entries that each claim 99 times their stored size, 1.2 GiB in all: each passes the
// ratio, their sum does not. The sizes are set in both headers of each entry, as a hostile
// file would have them; nothing is expanded before the refusal.
TEST_F(DocumentConvertTest, entriesThatWouldExpandPastOneGibibyteInAllAreRefused)
{
    std::vector<PackageEntry> entries =
        folderEntries(kData + QStringLiteral("/docx-plain"), QStringLiteral("[Content_Types].xml"));
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::uint32_t seed = 27;
    // Twelve times 99 MiB is 1188 MiB, past the limit of 1024 MiB, though no single entry exceeds
    // the ratio of 100.
    for (int i = 0; i < 12; ++i) {
        std::string noise(1 << 20, '\0');
        for (char& c : noise) {
            // The product wraps around at 32 bits, which is defined for unsigned numbers. The
            // letter is taken from the upper bits because the low bits of such a generator repeat
            // after few steps.
            seed = seed * 1103515245u + 12345u;
            c = static_cast<char>('a' + (seed >> 16) % 26); // letters: never a zip signature
        }
        entries.push_back({"word/media/noise" + std::to_string(i) + ".bin", noise, true});
    }
    ASSERT_TRUE(writePackage(path("large.docx"), entries));
    std::string bytes = slurp(path("large.docx").toStdString());
    // Overwrites the four bytes of a size field, low byte first, as zip stores its numbers.
    const auto claim = [&](std::size_t at) {
        // 99 MiB, claimed for an entry that really holds 1 MiB.
        const std::uint32_t size = 99u << 20;
        for (int b = 0; b < 4; ++b)
            bytes[at + b] = static_cast<char>((size >> (8 * b)) & 0xFF);
    };
    // Local headers: the signature is followed by the expanded size at offset 22 and the name at
    // offset 30. The name is checked so that the other entries keep their true sizes.
    for (std::size_t at = bytes.find("PK\x03\x04"); at != std::string::npos;
         at = bytes.find("PK\x03\x04", at + 4))
        if (bytes.compare(at + 30, 10, "word/media") == 0)
            claim(at + 22);
    // The central directory repeats the sizes, with the expanded size at offset 24 and the name at
    // 46. Both places must agree, or the file could be refused for the contradiction and not for
    // its total.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
         at = bytes.find("PK\x01\x02", at + 4))
        if (bytes.compare(at + 46, 10, "word/media") == 0)
            claim(at + 24);
    spill(path("large.docx").toStdString(), bytes);
    const std::string message = failure(path("large.docx"), path("large-out.docx"));
    // The message must be the one about the sum; the one about the ratio would mean that a single
    // entry had been refused.
    EXPECT_NE(message.find("is not a valid DOCX file: its entries would expand past 1 GiB"),
              std::string::npos)
        << message;
    EXPECT_FALSE(QFile::exists(path("large-out.docx")));
}

TEST_F(DocumentConvertTest, theInputIsNeverTheOutputUnlessInPlace)
{
    const QString input = path("letter.rtf");
    QFile::copy(kData + QStringLiteral("/symbols.rtf"), input);
    const std::string original = slurp(input.toStdString());
    // A hard link is a second name for the same file with no link to resolve, so comparing paths
    // cannot reveal it.
    ASSERT_EQ(::link(input.toLocal8Bit().constData(), path("hard.rtf").toLocal8Bit().constData()),
              0);
    ASSERT_EQ(
        ::symlink(input.toLocal8Bit().constData(), path("soft.rtf").toLocal8Bit().constData()), 0);
    // Four ways to name one file: the same path, a hard link, a symbolic link and a path with a
    // needless dot.
    for (const QString& output :
         {input, path("hard.rtf"), path("soft.rtf"), folder_.path() + "/./letter.rtf"}) {
        EXPECT_NE(failure(input, output).find("is the input"), std::string::npos)
            << output.toStdString();
        // Checked after each refusal, since opening the output for writing would already have
        // emptied the input.
        EXPECT_EQ(slurp(input.toStdString()), original);
    }
    // In place the output is left unset; the flag is what permits the input to be replaced.
    DocumentConversion inPlace;
    inPlace.input = input;
    inPlace.inPlace = true;
    inPlace.font = QStringLiteral("Symbola");
    convertDocument(inPlace);
    EXPECT_EQ(slurp(input.toStdString()), expected("rtf-symbols.rtf"));
}

TEST_F(DocumentConvertTest, aCancelledConversionLeavesNoFile)
{
    const QString inputs[] = {docx(), odt(), kData + QStringLiteral("/symbols.rtf")};
    // At 0.0 the first progress call already says stop; 0.5 and 0.75 let the work go on until that
    // share is reported. Progress must therefore reach at least 0.75 for each format, or nothing
    // would be thrown and the test would fail.
    for (const double stopAt : {0.0, 0.5, 0.75}) {
        for (const QString& input : inputs) {
            DocumentConversion conversion;
            conversion.input = input;
            conversion.output = path("cancelled");
            // Returning false asks the converter to stop; it answers with ConversionCancelled and
            // not with a normal return.
            conversion.keepGoing = [&](double done) { return done < stopAt; };
            EXPECT_THROW(convertDocument(conversion), ConversionCancelled)
                << input.toStdString() << stopAt;
            EXPECT_FALSE(QFile::exists(path("cancelled")));
        }
    }
}

// The addition goes before the last dot only: report.v2.odt keeps its .v2 in the name. Without an
// extension it goes at the end.
TEST_F(DocumentConvertTest, theConvertedCopyIsNamedBesideTheDocument)
{
    EXPECT_EQ(unicodeDocumentName(QStringLiteral("/home/a/Letter.docx")),
              QStringLiteral("/home/a/Letter (Unicode).docx"));
    EXPECT_EQ(unicodeDocumentName(QStringLiteral("/home/a/report.v2.odt")),
              QStringLiteral("/home/a/report.v2 (Unicode).odt"));
    EXPECT_EQ(unicodeDocumentName(QStringLiteral("/home/a/README")),
              QStringLiteral("/home/a/README (Unicode)"));
}

TEST_F(DocumentConvertTest, withoutAForcedFontEachCharacterGetsAFontThatCoversIt)
{
    // The braces pass an empty font name, which replaces the default Symbola and leaves the choice
    // to the converter.
    const ConversionReport report =
        convert(kData + QStringLiteral("/symbols.rtf"), path("out.rtf"), {});
    // The key is the pair of family and code; the family is shown when a character was left
    // without a font.
    for (const auto& [key, entry] : report.converted)
        EXPECT_FALSE(entry.font.isEmpty()) << key.first.toStdString();
    // Symbola is the one font of the test set with the Wingdings 3 arrows.
    EXPECT_EQ(report.converted.at({QStringLiteral("Wingdings 3"), 0xC6}).font,
              QStringLiteral("Symbola"));
}

} // namespace
