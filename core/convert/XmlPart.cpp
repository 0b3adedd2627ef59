/*
 * Decodes one XML file of a package into a QString, steps through its tokens and splices
 * replacement text into it before encoding it again. The reader is fed the same string that text()
 * returns, so the token bounds kept by next() are offsets into it and can go straight into
 * replace(). Replacements are only collected there; bytes() applies them to the untouched text.
 * StartTag and the escaping functions serve to build the replacement text.
 */
#include "core/convert/XmlPart.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "core/convert/InvalidDocument.h"

namespace glyphwell {

XmlPart::XmlPart(const QString& name, const QByteArray& bytes) : name_(name)
{
    // A byte-order mark is taken off here and put back on write: the reader needs none.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        utf16_ = true;
        bigEndian_ = bytes[0] == '\xFE';
        byteOrderMark_ = bytes.left(2);
        // Stateless makes the decoder report a sequence cut off at the end, such as an odd last
        // byte, as an error instead of holding it back for another call.
        QStringDecoder decoder(bigEndian_ ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                               QStringConverter::Flag::Stateless);
        text_ = decoder(bytes.mid(2));
        if (decoder.hasError())
            throw InvalidDocument(name.toStdString() + " is not valid UTF-16");
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            byteOrderMark_ = bytes.left(3);
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text_ = decoder(bytes.mid(byteOrderMark_.size()));
        if (decoder.hasError())
            throw InvalidDocument(name.toStdString() + " is not valid UTF-8");
    }
    reader_.addData(text_);
    reader_.setNamespaceProcessing(true);
}

QXmlStreamReader::TokenType XmlPart::next()
{
    // Tokens lie end to end: each begins where the one before ended, so a wrong end would also
    // shift the next start.
    tokenStart_ = tokenEnd_;
    const QXmlStreamReader::TokenType type = reader_.readNext();
    // With two letters of data at offsets 3 and 4 and the next tag's '<' at 5, the reader stands
    // at 6; the end steps back to 5 and the next token starts there. A raw '<' cannot be data
    // itself, since XML requires it to be escaped.
    tokenEnd_ = reader_.characterOffset();
    // The reader has taken the '<' of the markup after character data by the time it reports
    // the data; that '<' belongs to the next token.
    if (type == QXmlStreamReader::Characters && !reader_.isCDATA() && tokenEnd_ > tokenStart_ &&
        text_[tokenEnd_ - 1] == QLatin1Char('<'))
        --tokenEnd_;
    if (type == QXmlStreamReader::DTD)
        throw InvalidDocument(name_.toStdString() + " has a document type declaration");
    if (type == QXmlStreamReader::Invalid)
        throw InvalidDocument(name_.toStdString() + ": " + reader_.errorString().toStdString() +
                              " (line " + std::to_string(reader_.lineNumber()) + ")");
    return type;
}

void XmlPart::walk(const std::function<void(QXmlStreamReader::TokenType)>& onToken)
{
    // next() runs before the function is called, so the token bounds and the reader describe the
    // token handed over. The end-of-document token is handed over too.
    while (!reader_.atEnd())
        onToken(next());
}

void XmlPart::replace(qsizetype start, qsizetype end, const QString& replacement)
{
    // The number of edits so far serves as this edit's rank, which bytes() needs for edits with
    // the same start.
    edits_.push_back({start, end, replacement, edits_.size()});
}

QByteArray XmlPart::bytes() const
{
    std::vector<Edit> edits = edits_;
    // std::sort does not keep the order of equal elements, so the rank decides between equal
    // starts: A and then B, both inserted at 10, come out as AB.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    QString result;
    result.reserve(text_.size() + text_.size() / 8);
    qsizetype at = 0;
    for (const Edit& edit : edits) {
        // Every offset refers to the original text, so a longer or shorter replacement does not
        // shift the spans after it.
        result += QStringView(text_).mid(at, edit.start - at);
        result += edit.text;
        at = std::max(at, edit.end);
    }
    result += QStringView(text_).mid(at);
    if (!utf16_)
        return byteOrderMark_ + result.toUtf8();
    QStringEncoder encoder(bigEndian_ ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                           QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder(result);
    return byteOrderMark_ + encoded;
}

// The '>' is escaped too because "]]>" may not stand in character data; quotes need no escape
// there.
QString xmlEscapedText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

QString xmlEscapedAttribute(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '"':
            escaped += QStringLiteral("&quot;");
            break;
        // A parser turns a literal tab or line break in an attribute value into a space; a
        // character reference survives.
        case '\t':
            escaped += QStringLiteral("&#9;");
            break;
        case '\n':
            escaped += QStringLiteral("&#10;");
            break;
        case '\r':
            escaped += QStringLiteral("&#13;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The reader must stand on a start element. It reports an empty-element tag as a start and an end,
// so the caller has to say which form was written.
StartTag StartTag::fromReader(const QXmlStreamReader& reader, bool selfClosing)
{
    return {reader.qualifiedName().toString(), reader.namespaceDeclarations(), reader.attributes(),
            selfClosing};
}

// Compares names with their prefix as written. An attribute that is found keeps its place, a new
// one goes last, and no namespace is declared for a new prefix.
void StartTag::set(const QString& name, const QString& value)
{
    for (QXmlStreamAttribute& attribute : attributes) {
        if (attribute.qualifiedName() == name) {
            attribute = QXmlStreamAttribute(name, value);
            return;
        }
    }
    attributes.append(QXmlStreamAttribute(name, value));
}

void StartTag::remove(const QString& name)
{
    attributes.removeIf(
        [&](const QXmlStreamAttribute& attribute) { return attribute.qualifiedName() == name; });
}

QString StartTag::value(const QString& name) const
{
    for (const QXmlStreamAttribute& attribute : attributes)
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    return {};
}

// With namespace processing on, the reader keeps xmlns declarations apart from the attributes, so
// both lists have to be written. It has also resolved the entities in the values, hence the fresh
// escaping.
QString StartTag::toString() const
{
    QString tag = QLatin1Char('<') + qualifiedName;
    for (const QXmlStreamNamespaceDeclaration& declaration : namespaces) {
        tag += declaration.prefix().isEmpty()
                   ? QStringLiteral(" xmlns=\"")
                   : QStringLiteral(" xmlns:") + declaration.prefix().toString() +
                         QStringLiteral("=\"");
        tag += xmlEscapedAttribute(declaration.namespaceUri().toString()) + QLatin1Char('"');
    }
    for (const QXmlStreamAttribute& attribute : attributes)
        tag += QLatin1Char(' ') + attribute.qualifiedName().toString() + QStringLiteral("=\"") +
               xmlEscapedAttribute(attribute.value().toString()) + QLatin1Char('"');
    tag += selfClosing ? QStringLiteral("/>") : QStringLiteral(">");
    return tag;
}

} // namespace glyphwell
