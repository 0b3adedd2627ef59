/*
 * Turns a fixture folder into a zip package and reads a package back for comparison. folderEntries
 * loads the files into memory in a fixed order, writePackage hands those buffers to libzip, and
 * storedEntries lists what an archive holds, taking each entry through readEntry twice: as
 * compressed bytes and expanded. The entry list must outlive the writePackage call, because libzip
 * reads the buffers without copying them.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <string>
#include <vector>
#include <zip.h>

#include "tests/TestFiles.h"

// Zip packages for the tests, made with libzip from a fixture folder: the first entry (a
// package's mimetype, or [Content_Types].xml) stored or deflated as a package wants it.
struct PackageEntry
{
    std::string name;
    std::string bytes;
    bool stored = false;
};

inline std::vector<PackageEntry> folderEntries(const QString& folder, const QString& first)
{
    std::vector<PackageEntry> entries;
    // Hidden files are asked for because a package can hold names that start with a dot, such as
    // _rels/.rels, which the iterator would otherwise skip.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        entries.push_back(
            {QDir(folder).relativeFilePath(path).toStdString(), slurp(path.toStdString()), false});
    }
    // Sorting makes the result independent of the order in which the file system lists files. With
    // first = "mimetype", the files content.xml, mimetype and META-INF/manifest.xml come out as
    // mimetype, META-INF/manifest.xml, content.xml, since names compare by byte and 'M' is below
    // 'c'.
    std::sort(entries.begin(), entries.end(), [&](const PackageEntry& a, const PackageEntry& b) {
        const bool aFirst = a.name == first.toStdString();
        const bool bFirst = b.name == first.toStdString();
        return aFirst != bFirst ? aFirst : a.name < b.name;
    });
    if (first == QLatin1String("mimetype") && !entries.empty())
        entries.front().stored = true;
    return entries;
}

inline bool writePackage(const QString& path, const std::vector<PackageEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const PackageEntry& entry : entries) {
        // The last argument, 0, leaves the buffer with the caller: libzip neither copies nor frees
        // it, and reads it only during zip_close.
        zip_source_t* source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        if (index < 0)
            return false;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // One fixed time for each entry keeps the clock out of the package, so writing the same
        // entries again gives equal times.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 1262347200, 0);
    }
    // The file is written here, so a failure to compress or to write shows up only in this result.
    return zip_close(archive) == 0;
}

// An entry as the package stores it: name, method, time and its compressed bytes.
struct StoredEntry
{
    std::string name;
    int method = 0;
    time_t mtime = 0;
    std::string compressed;
    std::string expanded;

    // expanded takes no part: entries with equal content but different compressed bytes are
    // unequal.
    bool operator==(const StoredEntry& other) const
    {
        return name == other.name && method == other.method && mtime == other.mtime &&
               compressed == other.compressed;
    }
};

// size must fit the form that flags selects: the compressed size with ZIP_FL_COMPRESSED, the full
// size with 0. A short read trims the result and a failed read gives an empty string.
inline std::string readEntry(zip_t* archive, zip_uint64_t index, zip_flags_t flags,
                             zip_uint64_t size)
{
    std::string bytes(size, '\0');
    zip_file_t* file = zip_fopen_index(archive, index, flags);
    if (!file)
        return "<unreadable>";
    const zip_int64_t got = zip_fread(file, bytes.data(), size);
    zip_fclose(file);
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return bytes;
}

inline std::vector<StoredEntry> storedEntries(const QString& path)
{
    std::vector<StoredEntry> entries;
    int error = 0;
    zip_t* archive = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t status;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &status);
        const auto index = static_cast<zip_uint64_t>(i);
        entries.push_back({status.name, status.comp_method, status.mtime,
                           readEntry(archive, index, ZIP_FL_COMPRESSED, status.comp_size),
                           readEntry(archive, index, 0, status.size)});
    }
    // Closes the archive without writing anything back. The names were copied into the entries
    // before this, as libzip's own strings end with the archive.
    zip_discard(archive);
    return entries;
}
