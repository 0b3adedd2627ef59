#pragma once

#include <QString>
#include <QStringList>

namespace glyphwell {

// Reads an INI text the way the Windows profile-string functions read System.Ini and Win.Ini:
// section and key names are case-blind, the first matching section and key win, names and
// values are trimmed, a value in matching quotes loses them, and lines starting with ';' are
// comments.
class PrivateProfile
{
public:
    explicit PrivateProfile(const QString& text);

    // The key names of a section in file order; a missing section has none. Like the
    // functions' 8192-byte key list, keys that no longer fit (each takes its length and a
    // terminator, the list a final terminator) are left out.
    QStringList keys(const QString& section, int listBytes = 8192) const;

    // A key's value, at most maxChars characters; the default when the key is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = {},
                  int maxChars = 1023) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };
    const Section* find(const QString& section) const;

    QList<Section> sections_;
};

} // namespace glyphwell
