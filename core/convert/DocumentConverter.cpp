#include "core/convert/DocumentConverter.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/convert/InvalidDocument.h"
#include "core/convert/PackageConverters.h"
#include "core/convert/SymbolTextConverter.h"
#include "core/convert/TextConverters.h"
#include "core/convert/ZipPackage.h"
#include "core/system/AtomicFile.h"
#include "core/system/FileWriter.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

// A text document larger than this is not one a word processor wrote.
constexpr off_t kLargestTextDocument = off_t(1) << 30;
constexpr std::size_t kSniffedBytes = 1024;

class InputFile
{
public:
    explicit InputFile(const QString& name)
    {
        fd_ = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            throw UserError("Cannot open file " + name.toStdString() + ": " + std::strerror(errno));
        if (::fstat(fd_, &status_) != 0 || !S_ISREG(status_.st_mode)) {
            ::close(fd_);
            throw UserError(name.toStdString() + " is not a regular file");
        }
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int descriptor() const { return fd_; }
    const struct stat& status() const { return status_; }

    std::string read(std::size_t most) const
    {
        std::string bytes(std::min<std::size_t>(most, static_cast<std::size_t>(status_.st_size)),
                          '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got =
                ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw UserError("Cannot read the document: " + std::string(std::strerror(errno)));
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

private:
    int fd_ = -1;
    struct stat status_
    {
    };
};

// The whole of an open file as bytes the file writer can take, mapped rather than read: a large
// package (its pictures) is then never copied into the program's own memory, only paged
// through from the system's cache of the file.
class MappedFile
{
public:
    explicit MappedFile(int fd)
    {
        struct stat status
        {
        };
        if (::fstat(fd, &status) != 0)
            throw UserError("Cannot read the converted document: " +
                            std::string(std::strerror(errno)));
        size_ = static_cast<std::size_t>(status.st_size);
        if (size_ == 0)
            return;
        void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
        if (mapped == MAP_FAILED)
            throw UserError("Cannot read the converted document: " +
                            std::string(std::strerror(errno)));
        data_ = static_cast<const char*>(mapped);
        ::madvise(mapped, size_, MADV_SEQUENTIAL);
    }
    ~MappedFile()
    {
        if (data_)
            ::munmap(const_cast<char*>(data_), size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {data_ ? data_ : "", size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

enum class Kind { Zip, Rtf, Html, Unknown };

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// HTML by what it begins with (after a byte-order mark, white space and comments): a doctype,
// or one of the elements a page starts with.
bool looksLikeHtml(std::string_view head)
{
    if (head.substr(0, 3) == "\xEF\xBB\xBF")
        head.remove_prefix(3);
    for (;;) {
        while (!head.empty() && std::isspace(static_cast<unsigned char>(head.front())))
            head.remove_prefix(1);
        if (head.substr(0, 4) != "<!--")
            break;
        const std::size_t end = head.find("-->");
        if (end == std::string_view::npos)
            return false;
        head.remove_prefix(end + 3);
    }
    if (startsWithNoCase(head, "<?xml")) {
        const std::size_t end = head.find("?>");
        if (end == std::string_view::npos)
            return false;
        return looksLikeHtml(head.substr(end + 2));
    }
    for (const char* start : {"<!doctype html", "<html", "<head", "<body", "<meta", "<title"})
        if (startsWithNoCase(head, start))
            return true;
    return false;
}

Kind kindOf(const std::string& head)
{
    if (head.compare(0, 4, "PK\x03\x04") == 0 || head.compare(0, 4, "PK\x05\x06") == 0)
        return Kind::Zip;
    if (head.compare(0, 5, "{\\rtf") == 0)
        return Kind::Rtf;
    if (looksLikeHtml(head))
        return Kind::Html;
    return Kind::Unknown;
}

bool sameFile(const QString& output, const struct stat& inputStatus)
{
    struct stat outputStatus
    {
    };
    if (::stat(QFile::encodeName(output).constData(), &outputStatus) != 0)
        return false;
    return outputStatus.st_dev == inputStatus.st_dev && outputStatus.st_ino == inputStatus.st_ino;
}

[[noreturn]] void invalid(const QString& input, DocumentFormat format, const InvalidDocument& error)
{
    throw UserError(input.toStdString() + " is not a valid " +
                    documentFormatName(format).toStdString() + " file: " + error.what());
}

DocumentFormat packageFormat(const ZipPackage& package)
{
    if (package.find(QStringLiteral("mimetype")))
        return DocumentFormat::Odt;
    return DocumentFormat::Docx;
}

// The format a damaged zip would have been, as far as its name tells.
DocumentFormat guessedPackageFormat(const QString& input)
{
    return QFileInfo(input).suffix().compare(QLatin1String("odt"), Qt::CaseInsensitive) == 0
               ? DocumentFormat::Odt
               : DocumentFormat::Docx;
}

ConversionReport convertPackage(const DocumentConversion& conversion, const InputFile& file,
                                const std::function<bool(double)>& keepGoing)
{
    DocumentFormat format = guessedPackageFormat(conversion.input);
    std::unique_ptr<ZipPackage> package;
    try {
        package = std::make_unique<ZipPackage>(file.descriptor());
        format = packageFormat(*package);
        if (format == DocumentFormat::Docx && !package->find(QStringLiteral("[Content_Types].xml")))
            throw UserError(conversion.input.toStdString() +
                            " is not a DOCX, ODT, RTF or HTML file");
        SymbolTextConverter converter(format, conversion.font);
        const auto walkProgress = [&](double done) { return keepGoing(done * 0.5); };
        if (format == DocumentFormat::Odt)
            convertOdtPackage(*package, converter, walkProgress);
        else
            convertDocxPackage(*package, converter, walkProgress);
        if (!keepGoing(0.5))
            throw ConversionCancelled();
        if (!converter.report().changed()) {
            if (!conversion.inPlace)
                writeFileAtomically(conversion.output, MappedFile(file.descriptor()).bytes());
            return converter.report();
        }
        const FileDescriptor written(package->writeToTemporaryFile(
            [&](double done) { return keepGoing(0.5 + done * 0.5); }));
        writeFileAtomically(conversion.output, MappedFile(written.get()).bytes());
        return converter.report();
    } catch (const InvalidDocument& error) {
        invalid(conversion.input, format, error);
    }
}

ConversionReport convertText(const DocumentConversion& conversion, const InputFile& file,
                             DocumentFormat format, const std::function<bool(double)>& keepGoing)
{
    if (file.status().st_size > kLargestTextDocument)
        invalid(conversion.input, format, InvalidDocument("it is larger than 1 GiB"));
    const std::string bytes = file.read(static_cast<std::size_t>(file.status().st_size));
    SymbolTextConverter converter(format, conversion.font);
    std::string converted;
    try {
        converted = format == DocumentFormat::Rtf
                        ? convertRtfDocument(bytes, converter,
                                             [&](double done) { return keepGoing(done * 0.9); })
                        : convertHtmlDocument(bytes, converter);
    } catch (const InvalidDocument& error) {
        invalid(conversion.input, format, error);
    }
    if (!keepGoing(0.9))
        throw ConversionCancelled();
    if (!conversion.inPlace || converter.report().changed())
        writeFileAtomically(conversion.output, converted);
    return converter.report();
}

} // namespace

ConversionReport convertDocument(const DocumentConversion& request)
{
    DocumentConversion conversion = request;
    if (conversion.inPlace)
        conversion.output = conversion.input;
    const std::function<bool(double)> keepGoing =
        conversion.keepGoing ? conversion.keepGoing : [](double) { return true; };
    const InputFile file(conversion.input);
    if (!conversion.inPlace && sameFile(conversion.output, file.status()))
        throw UserError("The output " + conversion.output.toStdString() +
                        " is the input; name another file, or convert in place");
    switch (kindOf(file.read(kSniffedBytes))) {
    case Kind::Zip:
        return convertPackage(conversion, file, keepGoing);
    case Kind::Rtf:
        return convertText(conversion, file, DocumentFormat::Rtf, keepGoing);
    case Kind::Html:
        return convertText(conversion, file, DocumentFormat::Html, keepGoing);
    case Kind::Unknown:
        break;
    }
    throw UserError(conversion.input.toStdString() + " is not a DOCX, ODT, RTF or HTML file");
}

} // namespace glyphwell
