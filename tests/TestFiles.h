#pragma once

#include <QByteArray>
#include <QString>
#include <fstream>
#include <sstream>
#include <string>

// Whole-file reads and writes for tests that compare bytes.
inline std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void spill(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The bytes of a file, for tests that compare a saved file with what it should hold; a file
// that cannot be read gives a text no saved file holds, so the comparison fails.
inline QByteArray fileBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in)
        return QByteArrayLiteral("<unreadable>");
    return QByteArray::fromStdString(slurp(path.toStdString()));
}
