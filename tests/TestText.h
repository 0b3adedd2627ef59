#pragma once

#include <QString>
#include <string>

// UTF-8 text of a test as the toolkit's string.
inline QString q(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}
