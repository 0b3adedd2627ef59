#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace glyphwell {

// A part of the program whose libraries are a cost at every start lives in a module of its own
// (a shared object beside the program), opened with dlopen only when the user first needs it:
// printing, the document conversion.

// Why a module cannot serve, for its user's error ("Printing is not available: <reason>").
class ModuleUnavailable : public std::runtime_error
{
public:
    explicit ModuleUnavailable(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString reason() const { return QString::fromStdString(what()); }
};

// Where a module of this file name is looked for, in this order: beside the program (the build
// tree, a folder of its own), the installed module folder relative to the program (an installed
// tree, wherever it was put), and the folder the build installs it in.
QStringList programModuleCandidates(const QString& programFolder, const QString& fileName);

// The first candidate that is a file. Raises ModuleUnavailable "the <module> was not found
// (looked in <folders>)" when there is none; module names it: "printing module x.so".
QString findProgramModule(const QStringList& candidates, const QString& module);

// A module opened with every symbol bound, so that one that needs what is missing fails here,
// with the loader's reason, rather than at a call in the middle of the work. It is closed again
// with this object unless kept.
class ProgramModule
{
public:
    // Raises ModuleUnavailable with the loader's reason, or "<path> is damaged: it ends before
    // its own contents" for a file cut short, which the loader would fault on rather than refuse.
    explicit ProgramModule(const QString& path);
    ~ProgramModule();
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // The address of an exported function; null when the module has none of that name.
    void* entry(const char* name) const;
    // Leaves the module loaded for the rest of the run: what it made lives on in the program.
    void keep() { kept_ = true; }

private:
    void* handle_ = nullptr;
    bool kept_ = false;
};

} // namespace glyphwell
