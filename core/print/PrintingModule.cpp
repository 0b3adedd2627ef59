/*
 * Opens print sessions from a module loaded at run time, or from a factory put in its place. The
 * candidates lead to one module file, its entry point is looked up by name, and the session that
 * entry makes goes to the caller. Failures along this path travel as ModuleUnavailable and leave
 * as a UserError.
 */
#include "core/print/PrintingModule.h"

#include <QCoreApplication>

#include "BuildConfig.h"
#include "core/system/ProgramModule.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

UserError unavailable(const QString& why)
{
    return UserError("Printing is not available: " + why.toStdString());
}

// Holds the one override that openPrinterSession reads and overridePrinterSessions swaps; while it
// is empty, the module is used.
PrinterSessionFactory& sessionFactory()
{
    static PrinterSessionFactory factory;
    return factory;
}

std::unique_ptr<PrinterSession> openSession(const QString& path)
{
    ProgramModule module(path);
    auto entry = reinterpret_cast<PrinterSessionEntry>(module.entry(kPrinterSessionEntry));
    if (!entry)
        throw ModuleUnavailable(path + QStringLiteral(" is not a printing module of this version"));
    // The raw pointer gets its owner at once, so a later throw still frees the session.
    std::unique_ptr<PrinterSession> session(entry());
    if (!session)
        throw ModuleUnavailable(path + QStringLiteral(" could not set up a printer"));
    // A module that serves stays loaded for the sessions it makes.
    module.keep();
    return session;
}

} // namespace

const char* const kPrintingModuleName = GLYPHWELL_PRINTING_MODULE;

QStringList printingModuleCandidates(const QString& programFolder)
{
    return programModuleCandidates(programFolder, QString::fromLatin1(kPrintingModuleName));
}

std::unique_ptr<PrinterSession> openPrinterSessionFrom(const QStringList& candidates)
{
    try {
        return openSession(
            findProgramModule(candidates, QStringLiteral("printing module ") +
                                              QString::fromLatin1(kPrintingModuleName)));
    } catch (const ModuleUnavailable& error) {
        throw unavailable(error.reason());
    }
}

std::unique_ptr<PrinterSession> openPrinterSession()
{
    if (sessionFactory())
        return sessionFactory()();
    return openPrinterSessionFrom(printingModuleCandidates(QCoreApplication::applicationDirPath()));
}

PrinterSessionFactory overridePrinterSessions(PrinterSessionFactory factory)
{
    // Moving out leaves the stored factory in an unspecified state, so the assignment below must
    // follow.
    PrinterSessionFactory previous = std::move(sessionFactory());
    sessionFactory() = std::move(factory);
    return previous;
}

} // namespace glyphwell
