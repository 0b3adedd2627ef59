#include "core/convert/ConversionReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell {
namespace {

QString codeLabel(int code)
{
    if (code < 0)
        return QStringLiteral("no code");
    return QStringLiteral("0x") +
           QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString placeLabel(const DocumentPlace& place)
{
    return place.part + QStringLiteral(", paragraph ") + QString::number(place.paragraph);
}

} // namespace

QString documentFormatName(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Docx:
        return QStringLiteral("DOCX");
    case DocumentFormat::Odt:
        return QStringLiteral("ODT");
    case DocumentFormat::Rtf:
        return QStringLiteral("RTF");
    case DocumentFormat::Html:
        return QStringLiteral("HTML");
    }
    return {};
}

int ConversionReport::convertedCount() const
{
    int count = 0;
    for (const auto& entry : converted)
        count += entry.second.count;
    return count;
}

void ConversionReport::noteConverted(const QString& family, int code, char32_t character,
                                     const QString& font)
{
    Converted& entry = converted[{family, code}];
    entry.character = character;
    entry.font = font;
    ++entry.count;
}

void ConversionReport::noteLeft(const QString& family, int code, char32_t character,
                                const DocumentPlace& place)
{
    left.push_back({family, code, character, place});
}

void ConversionReport::noteFont(const QString& family, bool symbol)
{
    fontsSeen.emplace(family, symbol);
}

std::string reportText(const ConversionReport& report)
{
    QString text;
    const int count = report.convertedCount();
    if (count == 0 && report.left.empty())
        text +=
            QStringLiteral("No symbol-font characters to convert; the document is unchanged.\n");
    else
        text += QStringLiteral("%1 characters converted, %2 left in their symbol fonts.\n")
                    .arg(count)
                    .arg(report.left.size());
    for (const auto& [key, entry] : report.converted)
        text +=
            QStringLiteral("converted: %1 %2 -> %3 in %4 (%5 times)\n")
                .arg(key.first, codeLabel(key.second), codePointLabel(entry.character), entry.font)
                .arg(entry.count);
    for (const ConversionReport::Left& left : report.left)
        text += QStringLiteral("left: %1 %2 at %3\n")
                    .arg(left.family, codeLabel(left.code), placeLabel(left.place));
    QStringList fonts;
    for (const auto& [family, symbol] : report.fontsSeen)
        fonts += symbol ? family + QStringLiteral(" (symbol)") : family;
    if (!fonts.isEmpty())
        text += QStringLiteral("fonts: ") + fonts.join(QStringLiteral(", ")) + QLatin1Char('\n');
    return text.toStdString();
}

std::string reportJson(const ConversionReport& report)
{
    QJsonArray converted;
    for (const auto& [key, entry] : report.converted)
        converted.append(QJsonObject{{"font", key.first},
                                     {"code", key.second},
                                     {"unicode", codePointLabel(entry.character)},
                                     {"newFont", entry.font},
                                     {"count", entry.count}});
    QJsonArray left;
    for (const ConversionReport::Left& entry : report.left)
        left.append(QJsonObject{{"font", entry.family},
                                {"code", entry.code},
                                {"character", codePointLabel(entry.character)},
                                {"part", entry.place.part},
                                {"paragraph", entry.place.paragraph}});
    QJsonArray fonts;
    for (const auto& [family, symbol] : report.fontsSeen)
        fonts.append(QJsonObject{{"name", family}, {"symbol", symbol}});
    const QJsonObject root{{"format", documentFormatName(report.format)},
                           {"changed", report.changed()},
                           {"convertedCount", report.convertedCount()},
                           {"converted", converted},
                           {"left", left},
                           {"fonts", fonts}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace glyphwell
