#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <vector>

namespace glyphwell {

// An XML part of a package, read with QXmlStreamReader and changed by replacing spans of its
// text, so that everything outside the changed spans keeps its bytes: the declaration, the
// namespaces, the other elements, their quoting and white space.
class XmlPart
{
public:
    // UTF-8 (with or without a byte-order mark) or UTF-16 with one. InvalidDocument otherwise.
    XmlPart(const QString& name, const QByteArray& bytes);

    const QString& name() const { return name_; }
    const QString& text() const { return text_; }

    // A reader over the text that refuses document type declarations (and with them every
    // entity beyond XML's own five), so no DTD or external entity is ever read.
    QXmlStreamReader& reader() { return reader_; }
    // The next token, or InvalidDocument naming the part and the reader's complaint.
    QXmlStreamReader::TokenType next();
    // Reads every token to the end, handing each to the function.
    void walk(const std::function<void(QXmlStreamReader::TokenType)>& onToken);
    // Where the token just read began and ended in text().
    qsizetype tokenStart() const { return tokenStart_; }
    qsizetype tokenEnd() const { return tokenEnd_; }
    QString tokenText() const { return text_.mid(tokenStart_, tokenEnd_ - tokenStart_); }

    // Replaces [start, end) with the text; spans must not overlap. Insertions have start == end.
    void replace(qsizetype start, qsizetype end, const QString& replacement);
    bool changed() const { return !edits_.empty(); }
    // The part's bytes with every replacement made, in the part's own encoding.
    QByteArray bytes() const;

private:
    struct Edit
    {
        qsizetype start;
        qsizetype end;
        QString text;
        std::size_t order;
    };

    QString name_;
    QString text_;
    bool utf16_ = false;
    bool bigEndian_ = false;
    QByteArray byteOrderMark_;
    QXmlStreamReader reader_;
    qsizetype tokenStart_ = 0;
    qsizetype tokenEnd_ = 0;
    std::vector<Edit> edits_;
};

// Text escaped for character data and for a double-quoted attribute value.
QString xmlEscapedText(const QString& text);
QString xmlEscapedAttribute(const QString& text);

// A start tag as the reader gives it (its name, namespace declarations and attributes), to be
// written afresh with some attributes changed. Quoting and spacing inside this one tag are the
// only bytes that change.
struct StartTag
{
    QString qualifiedName;
    QXmlStreamNamespaceDeclarations namespaces;
    QXmlStreamAttributes attributes;
    bool selfClosing = false;

    static StartTag fromReader(const QXmlStreamReader& reader, bool selfClosing = false);
    void set(const QString& qualifiedName, const QString& value);
    void remove(const QString& qualifiedName);
    QString value(const QString& qualifiedName) const;
    QString toString() const;
};

} // namespace glyphwell
