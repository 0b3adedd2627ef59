// Any bytes as a DOCX's document part (or, by the first byte, its numbering or styles part):
// the walker refuses what is not well-formed XML and otherwise never fails, and a part it
// changes is still well-formed XML.
#include <cstdint>
#include <string>

#include "core/convert/InvalidDocument.h"
#include "core/convert/PackageConverters.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/ZipPackage.h"
#include "tests/fuzz/FuzzPackages.h"

using namespace glyphwell;

namespace {

const std::string kTypes =
    "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
    "content-types\"><Override PartName=\"/word/document.xml\" ContentType=\"application/"
    "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/><Override "
    "PartName=\"/word/numbering.xml\" ContentType=\"application/vnd.openxmlformats-"
    "officedocument.wordprocessingml.numbering+xml\"/><Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";
const std::string kDocument =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p><w:r><w:rPr><w:rStyle w:val=\"S\"/></w:rPr><w:t>J</w:t></w:r></w:p></w:body>"
    "</w:document>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    if (size == 0)
        return 0;
    const char* parts[] = {"word/document.xml", "word/numbering.xml", "word/styles.xml"};
    const std::string part = parts[data[0] % 3];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::pair<std::string, std::string>> entries{{"[Content_Types].xml", kTypes}};
    if (part != "word/document.xml")
        entries.push_back({"word/document.xml", kDocument});
    entries.push_back({part, input});
    const FileDescriptor file = packageFile(entries);
    try {
        ZipPackage package(file.get());
        SymbolTextConverter converter(DocumentFormat::Docx, QStringLiteral("Symbola"));
        convertDocxPackage(package, converter, [](double) { return true; });
        // A part the reader of bytes refuses (an unknown encoding, say) stays refused.
        if (converter.report().changed() && wellFormed(QByteArray::fromStdString(input))) {
            const FileDescriptor written(package.writeToTemporaryFile([](double) { return true; }));
            ZipPackage result(written.get());
            for (std::int64_t i = 0; i < result.entryCount(); ++i)
                if (result.entryName(i).endsWith(QLatin1String(".xml")) &&
                    !wellFormed(result.read(i)))
                    fuzzFault("a converted part is not well-formed",
                              result.entryName(i).toStdString());
        }
    } catch (const InvalidDocument&) {
    }
    return 0;
}
