// Any bytes as an ODT's content.xml (or, by the first byte, its styles.xml): the walker refuses
// what is not well-formed XML and otherwise never fails, and a part it changes is still
// well-formed XML.
#include <cstdint>
#include <string>

#include "core/convert/InvalidDocument.h"
#include "core/convert/PackageConverters.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/ZipPackage.h"
#include "tests/fuzz/FuzzPackages.h"

using namespace glyphwell;

namespace {

const std::string kContent =
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:automatic-styles/>"
    "<office:body><office:text><text:p text:style-name=\"Ticks\">J</text:p></office:text>"
    "</office:body></office:document-content>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    if (size == 0)
        return 0;
    const bool styles = data[0] & 1;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const FileDescriptor file =
        packageFile({{"mimetype", "application/vnd.oasis.opendocument.text"},
                     {"content.xml", styles ? kContent : input},
                     {"styles.xml", styles ? input : std::string("<a/>")}});
    try {
        ZipPackage package(file.get());
        SymbolTextConverter converter(DocumentFormat::Odt, QStringLiteral("Symbola"));
        convertOdtPackage(package, converter, [](double) { return true; });
        // A part the reader of bytes refuses (an unknown encoding, say) stays refused.
        if (converter.report().changed() && wellFormed(QByteArray::fromStdString(input))) {
            const FileDescriptor written(package.writeToTemporaryFile([](double) { return true; }));
            ZipPackage result(written.get());
            for (const char* name : {"content.xml", "styles.xml"})
                if (!wellFormed(result.read(*result.find(QLatin1String(name)))))
                    fuzzFault("a converted part is not well-formed", name);
        }
    } catch (const InvalidDocument&) {
    }
    return 0;
}
