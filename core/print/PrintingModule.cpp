#include "core/print/PrintingModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

#include "BuildConfig.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

UserError unavailable(const QString& why)
{
    return UserError("Printing is not available: " + why.toStdString());
}

PrinterSessionFactory& sessionFactory()
{
    static PrinterSessionFactory factory;
    return factory;
}

// Whether the file ends before the parts the loader maps from it. The loader maps them whole
// and would fault on reading past the end (a copy cut short, a full disk at installation),
// killing the program rather than failing; a file that is not a library of this machine's kind
// at all is left to the loader, which tells so.
bool endsBeforeItsSegments(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ElfW(Ehdr) header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header) ||
        memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    const quint64 size = quint64(file.size());
    if (header.e_phoff > size || header.e_phnum * sizeof(ElfW(Phdr)) > size - header.e_phoff)
        return true;
    if (!file.seek(qint64(header.e_phoff)))
        return true;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != qint64(sizeof segment))
            return true;
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return true;
    }
    return false;
}

std::unique_ptr<PrinterSession> openSession(const QString& path)
{
    if (endsBeforeItsSegments(path))
        throw unavailable(path + QStringLiteral(" is damaged: it ends before its own contents"));
    // Every symbol is bound now: a module that needs what is missing fails here, with the
    // loader's reason, rather than at a call in the middle of a print.
    const QByteArray file = QFile::encodeName(path);
    void* module = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        throw unavailable(reason ? QString::fromLocal8Bit(reason) : path);
    }
    // A module that serves stays loaded for the sessions it makes; one that does not is let go,
    // so that a good one put at the same path is loaded afresh.
    auto entry = reinterpret_cast<PrinterSessionEntry>(::dlsym(module, kPrinterSessionEntry));
    if (!entry) {
        ::dlclose(module);
        throw unavailable(path + QStringLiteral(" is not a printing module of this version"));
    }
    std::unique_ptr<PrinterSession> session(entry());
    if (!session) {
        ::dlclose(module);
        throw unavailable(path + QStringLiteral(" could not set up a printer"));
    }
    return session;
}

} // namespace

const char* const kPrintingModuleName = GLYPHWELL_PRINTING_MODULE;

QStringList printingModuleCandidates(const QString& programFolder)
{
    const QString name = QString::fromLatin1(kPrintingModuleName);
    const QDir folder(programFolder);
    QStringList candidates = {
        QDir::cleanPath(folder.filePath(name)),
        QDir::cleanPath(
            folder.filePath(QStringLiteral(GLYPHWELL_MODULEDIR_FROM_BINDIR "/") + name)),
        QStringLiteral(GLYPHWELL_INSTALL_MODULEDIR "/") + name,
    };
    // An installed program where the build put it finds the same folder both ways.
    candidates.removeDuplicates();
    return candidates;
}

std::unique_ptr<PrinterSession> openPrinterSessionFrom(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile())
            return openSession(path);
    }
    QStringList folders;
    for (const QString& path : candidates)
        folders << QFileInfo(path).path();
    throw unavailable(
        QStringLiteral("the printing module %1 was not found (looked in %2)")
            .arg(QString::fromLatin1(kPrintingModuleName), folders.join(QStringLiteral(", "))));
}

std::unique_ptr<PrinterSession> openPrinterSession()
{
    if (sessionFactory())
        return sessionFactory()();
    return openPrinterSessionFrom(printingModuleCandidates(QCoreApplication::applicationDirPath()));
}

PrinterSessionFactory overridePrinterSessions(PrinterSessionFactory factory)
{
    PrinterSessionFactory previous = std::move(sessionFactory());
    sessionFactory() = std::move(factory);
    return previous;
}

} // namespace glyphwell
