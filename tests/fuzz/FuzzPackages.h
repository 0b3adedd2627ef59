#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

#include "core/system/AtomicFile.h"

// The walkers ask the font database whether a family is a symbol font, which needs the
// application object; the targets make one, without a display, on their first input.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// A zip package in an unnamed in-memory file, for the package walkers' fuzz targets.
inline glyphwell::FileDescriptor
packageFile(const std::vector<std::pair<std::string, std::string>>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, 0);
    }
    zip_source_keep(buffer);
    zip_close(archive);
    glyphwell::FileDescriptor file(::memfd_create("package", MFD_CLOEXEC));
    zip_source_open(buffer);
    char piece[4096];
    for (zip_int64_t got; (got = zip_source_read(buffer, piece, sizeof piece)) > 0;)
        glyphwell::writeEveryByte(file.get(), {piece, static_cast<std::size_t>(got)});
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return file;
}

// Whether XML text reads to its end without an error.
inline bool wellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

[[noreturn]] inline void fuzzFault(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}
