/*
 * Checks the Windows-1252 conversion both ways, unassigned bytes included.
 */
#include <gtest/gtest.h>

#include "core/system/Windows1252.h"

using namespace glyphwell;

TEST(Windows1252, HighControlsMapToTheirTypographicCharacters)
{
    EXPECT_EQ(windows1252ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(windows1252ToUnicode(0x99), u'\u2122');
    EXPECT_EQ(windows1252ToUnicode(0x81), u'\u0081'); // unassigned
    EXPECT_EQ(windows1252ToUnicode(0xE9), u'\u00E9');
}

TEST(Windows1252, RoundTripsEveryByte)
{
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(unicodeToWindows1252(windows1252ToUnicode(static_cast<unsigned char>(byte))),
                  byte);
    EXPECT_EQ(unicodeToWindows1252(U'\u4E2D'), -1);
    // What has no byte becomes a question mark in a string, but -1 alone. The literal is split
    // because \x80b would read as one escape.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a\u20ACb\u4E2D")), std::string("a\x80"
                                                                              "b?"));
}
