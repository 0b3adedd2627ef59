#pragma once

#include <QString>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace glyphwell {

enum class DocumentFormat { Docx, Odt, Rtf, Html };

// "DOCX", "ODT", "RTF", "HTML".
QString documentFormatName(DocumentFormat format);

// Where a character stands: the part of the document (a zip entry, or the text's destination in
// RTF) and the paragraph within it, counted from 1.
struct DocumentPlace
{
    QString part;
    int paragraph = 0;
};

// What a conversion did, for the companion's report and the window's summary.
struct ConversionReport
{
    struct Converted
    {
        char32_t character = 0;
        QString font; // the font the character now has
        int count = 0;
    };
    struct Left
    {
        QString family;
        int code = -1; // -1 for a character that stands for no code of 32 to 255
        char32_t character = 0;
        DocumentPlace place;
    };

    DocumentFormat format = DocumentFormat::Docx;
    // By symbol family, then code.
    std::map<std::pair<QString, int>, Converted> converted;
    std::vector<Left> left;
    // Every family the document names, and whether it was taken for a symbol font.
    std::map<QString, bool> fontsSeen;

    int convertedCount() const;
    bool changed() const { return !converted.empty(); }

    void noteConverted(const QString& family, int code, char32_t character, const QString& font);
    void noteLeft(const QString& family, int code, char32_t character, const DocumentPlace& place);
    void noteFont(const QString& family, bool symbol);
};

// The report as lines of text for a terminal, each ending in a line break.
std::string reportText(const ConversionReport& report);

// The same as one JSON object.
std::string reportJson(const ConversionReport& report);

} // namespace glyphwell
