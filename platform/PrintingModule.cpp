/*
 * Finds the printing module at run time, loads it and has its entry function create a printer
 * session. An installed override is asked first and bypasses the search. Otherwise the candidate
 * paths are tried in order, and the first one that is a file decides the outcome: it yields a
 * session or an error for the user, and later candidates are not tried after a failure.
 */
#include "platform/PrintingModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

#include "BuildConfig.h"
#include "platform/UserError.h"

namespace glyphwell {
namespace {

UserError unavailable(const QString& why)
{
    return UserError("Printing is not available: " + why.toStdString());
}

// Holds the override, empty until one is installed. A function-local static exists from its first
// use, whatever the order of static initialisation.
PrinterSessionFactory& sessionFactory()
{
    static PrinterSessionFactory factory;
    return factory;
}

PrinterSessionEntry loadEntry(const QString& path)
{
    // Every symbol is bound now: a module that needs what is missing fails here, with the
    // loader's reason, rather than at a call in the middle of a print.
    const QByteArray file = QFile::encodeName(path);
    // After a successful load the handle is deliberately not closed here, because the returned
    // entry points into the module's code. Loading it again only raises the loader's reference
    // count.
    void* module = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = ::dlerror();
        throw unavailable(reason ? QString::fromLocal8Bit(reason) : path);
    }
    auto entry = reinterpret_cast<PrinterSessionEntry>(::dlsym(module, kPrinterSessionEntry));
    if (!entry) {
        ::dlclose(module);
        throw unavailable(path + QStringLiteral(" is not a printing module of this version"));
    }
    return entry;
}

} // namespace

const char* const kPrintingModuleName = GLYPHWELL_PRINTING_MODULE;

// The order is the search order: beside the program, then the module folder relative to it, then
// the fixed install folder.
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
        if (!QFileInfo(path).isFile())
            continue;
        // The unique_ptr takes ownership of what the entry returns; null means that the module
        // could not make a session.
        std::unique_ptr<PrinterSession> session(loadEntry(path)());
        if (!session)
            throw unavailable(path + QStringLiteral(" could not set up a printer"));
        return session;
    }
    // Only the folders are listed, since each candidate ends in the same file name.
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

// Returns the previous factory so that the caller can put it back; an empty factory restores the
// search for the module.
PrinterSessionFactory overridePrinterSessions(PrinterSessionFactory factory)
{
    PrinterSessionFactory previous = std::move(sessionFactory());
    sessionFactory() = std::move(factory);
    return previous;
}

} // namespace glyphwell
