#include "core/system/ProgramModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

#include "BuildConfig.h"

namespace glyphwell {
namespace {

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

} // namespace

QStringList programModuleCandidates(const QString& programFolder, const QString& fileName)
{
    const QDir folder(programFolder);
    QStringList candidates = {
        QDir::cleanPath(folder.filePath(fileName)),
        QDir::cleanPath(
            folder.filePath(QStringLiteral(GLYPHWELL_MODULEDIR_FROM_BINDIR "/") + fileName)),
        QStringLiteral(GLYPHWELL_INSTALL_MODULEDIR "/") + fileName,
    };
    // An installed program where the build put it finds the same folder both ways.
    candidates.removeDuplicates();
    return candidates;
}

QString findProgramModule(const QStringList& candidates, const QString& module)
{
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile())
            return path;
    }
    QStringList folders;
    for (const QString& path : candidates)
        folders << QFileInfo(path).path();
    throw ModuleUnavailable(QStringLiteral("the %1 was not found (looked in %2)")
                                .arg(module, folders.join(QStringLiteral(", "))));
}

ProgramModule::ProgramModule(const QString& path)
{
    if (endsBeforeItsSegments(path))
        throw ModuleUnavailable(path +
                                QStringLiteral(" is damaged: it ends before its own contents"));
    const QByteArray file = QFile::encodeName(path);
    handle_ = ::dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = ::dlerror();
        throw ModuleUnavailable(reason ? QString::fromLocal8Bit(reason) : path);
    }
}

ProgramModule::~ProgramModule()
{
    // One that did not serve is let go, so that a good one put at the same path is loaded
    // afresh.
    if (!kept_)
        ::dlclose(handle_);
}

void* ProgramModule::entry(const char* name) const
{
    return ::dlsym(handle_, name);
}

} // namespace glyphwell
