#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

struct zip;

namespace glyphwell {

// A zip package (DOCX, ODT) read through libzip from an open file, with some entries replaced.
// Written out, every other entry is copied as it is stored (its compressed bytes, name, place in
// the order, method, times and extra fields), never expanded.
class ZipPackage
{
public:
    // Refuses, with InvalidDocument, a damaged archive and one whose entries would expand to
    // more than 100 times their stored size or past 1 GiB in all.
    explicit ZipPackage(int inputDescriptor);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    std::int64_t entryCount() const;
    QString entryName(std::int64_t index) const;
    // The index of an entry by name, letter case aside, as package part names are compared.
    std::optional<std::int64_t> find(const QString& name) const;
    // The entry's bytes, expanded; InvalidDocument when they cannot be read or are longer than
    // the entry claims.
    QByteArray read(std::int64_t index) const;

    // The entry gets new bytes, stored with its old compression method and time.
    void replace(std::int64_t index, const QByteArray& bytes);

    // The package with its replacements, in an unnamed temporary file whose descriptor the
    // caller then owns. keepGoing is asked now and then (with the share done, 0 to 1); false
    // stops the writing with ConversionCancelled.
    int writeToTemporaryFile(const std::function<bool(double)>& keepGoing);

    struct Source;

private:
    [[noreturn]] void fail(const char* what) const;

    std::unique_ptr<Source> source_;
    zip* archive_ = nullptr;
    std::list<QByteArray> replacements_;
};

} // namespace glyphwell
