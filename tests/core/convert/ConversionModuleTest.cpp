#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/convert/ConversionModule.h"
#include "core/convert/DocumentConverter.h"
#include "core/convert/InvalidDocument.h"
#include "core/system/UserError.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

const QString kData = QStringLiteral(GLYPHWELL_TEST_DATA "/convert");
const QString kBuiltModule = QStringLiteral(GLYPHWELL_BUILT_CONVERSION_MODULE);

// The message of the UserError that converting through the candidates raises; empty when the
// conversion went through.
QString failure(const QStringList& candidates, const DocumentConversion& conversion)
{
    try {
        convertDocumentThroughModule(candidates, conversion);
    } catch (const UserError& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

DocumentConversion conversionIn(const QTemporaryDir& folder, const QString& fixture)
{
    DocumentConversion conversion;
    conversion.input = kData + '/' + fixture;
    conversion.output = folder.filePath(QStringLiteral("out-") + fixture);
    conversion.font = QStringLiteral("Symbola");
    return conversion;
}

} // namespace

// What may lie where the module is looked for, and what the user reads for each; the module
// put in place afterwards serves, as nothing that failed is remembered. Runs before any test
// here loads the module, which then stays loaded.
TEST(ConversionModule, OneThatCannotServeIsReportedAndTheNextTryFindsTheGoodOne)
{
    struct Case
    {
        const char* what;
        const char* expected; // a pattern; DIR is the candidates' folder
    };
    const char* damaged = "DIR/glyphwell-convert\\.so is damaged: it ends before its own contents";
    const Case cases[] = {
        {"nothing", "the document conversion module glyphwell-convert\\.so was not found "
                    "\\(looked in DIR, DIR/installed\\)"},
        {"text", "DIR/glyphwell-convert\\.so: .*"},
        {"cut short", damaged},
        {GLYPHWELL_OTHER_MODULE,
         "DIR/glyphwell-convert\\.so is not a document conversion module of this version"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("glyphwell-convert.so"));
        const QString what = QString::fromLatin1(c.what);
        if (what == "text") {
            spill(path.toStdString(), "not a library\n");
        } else if (what == "cut short") {
            // Its first page only: what the loader maps of a module runs past it.
            spill(path.toStdString(), fileBytes(kBuiltModule).left(4096).toStdString());
        } else if (what != "nothing") {
            ASSERT_TRUE(QFile::copy(what, path));
        }
        const QStringList candidates = {path, folder.filePath("installed/glyphwell-convert.so")};
        const QString pattern = "Document conversion is not available: " +
                                QString::fromLatin1(c.expected)
                                    .replace("DIR", QRegularExpression::escape(folder.path()));
        const QString message = failure(candidates, conversionIn(folder, "symbols.rtf"));
        EXPECT_TRUE(QRegularExpression("^" + pattern + "$").match(message).hasMatch())
            << message.toStdString() << " -- " << pattern.toStdString();
        EXPECT_FALSE(QFile::exists(folder.filePath("out-symbols.rtf"))) << c.what;
    }
    QTemporaryDir folder;
    EXPECT_EQ(
        failure({folder.filePath("absent.so"), kBuiltModule}, conversionIn(folder, "symbols.rtf")),
        QString());
}

// Through the module a conversion writes what the converter linked in writes, reports the same,
// and fails or stops with the same error.
TEST(ConversionModule, ConvertsAsTheLinkedConverterDoes)
{
    for (const char* fixture : {"symbols.rtf", "symbols.html", "plain.rtf"}) {
        QTemporaryDir viaModule;
        QTemporaryDir linked;
        const ConversionReport fromModule =
            convertDocumentThroughModule({kBuiltModule}, conversionIn(viaModule, fixture));
        const ConversionReport direct = convertDocument(conversionIn(linked, fixture));
        EXPECT_EQ(reportText(fromModule), reportText(direct)) << fixture;
        EXPECT_EQ(fileBytes(viaModule.filePath(QStringLiteral("out-") + fixture)),
                  fileBytes(linked.filePath(QStringLiteral("out-") + fixture)))
            << fixture;
    }

    QTemporaryDir folder;
    DocumentConversion notADocument = conversionIn(folder, "symbols.rtf");
    notADocument.input = kData + QStringLiteral("/docx-symbols/word/document.xml");
    std::string expected;
    try {
        convertDocument(notADocument);
    } catch (const UserError& error) {
        expected = error.what();
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(failure({kBuiltModule}, notADocument).toStdString(), expected);

    DocumentConversion cancelled = conversionIn(folder, "symbols.rtf");
    cancelled.keepGoing = [](double) { return false; };
    EXPECT_THROW(convertDocumentThroughModule({kBuiltModule}, cancelled), ConversionCancelled);
    EXPECT_FALSE(QFile::exists(cancelled.output));
}
