#pragma once

#include <string>

// The families tests/renamed_fonts.py adds to the test fonts, renamed copies of Wingdings and
// Webdings.
inline std::string longSymbolFamily()
{
    std::string name = "Glyphwell Long Symbol Family";
    for (int part = 1; name.size() < 200; ++part)
        name += " Part " + std::to_string(part);
    return name.substr(0, 200);
}

inline const std::string kHebrewSymbolFamily = "\xD7\xA1\xD7\x9E\xD7\x9C\xD7\x99\xD7\x9D Sym";
