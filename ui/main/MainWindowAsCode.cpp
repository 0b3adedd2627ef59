/*
 * Builds and serves a menu that copies the selected symbol as source text, such as HTML or a LaTeX
 * command. One action is made per table row when the commands are connected, and it carries its
 * form as data. The texts are worked out anew from the current selection each time the menu opens,
 * and once more when an item is triggered, so no change of selection has to be tracked here.
 */
#include <QAction>
#include <QMenu>

#include "core/pictures/SymbolAsCode.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/Clipboard.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"

namespace glyphwell {
namespace {

struct CodeItem
{
    CodeForm form;
    const char* name;
    const char* caption;
};
// The rows appear in the menu in this order.
constexpr CodeItem kCodeItems[] = {
    {CodeForm::CodePoint, "AsCodePoint1", "Unicode Code Point"},
    {CodeForm::Html, "AsHtml1", "HTML"},
    {CodeForm::CCppPython, "AsCCppPython1", "C, C++, Python"},
    {CodeForm::JavaJsonJs, "AsJavaJson1", "Java, JavaScript, JSON"},
    {CodeForm::LatexPifont, "AsLatexPifont1", "LaTeX, pifont (pdfLaTeX)"},
    {CodeForm::LatexFontspec, "AsLatexFontspec1", "LaTeX, fontspec (XeLaTeX, LuaLaTeX)"},
};

// The item's caption without what it would copy.
constexpr char kCaption[] = "glyphwellCaption";

// A menu caption shows "&" as a mnemonic unless it is doubled.
QString menuText(QString text)
{
    // "&#960;" becomes "&&#960;", which the menu draws with a single ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Call this only after symbolAsCode has given nothing: it finds the reason by elimination and
// never says that a form is possible.
QString whyNone(CodeForm form, const QString& family, int code, bool symbolFont)
{
    switch (form) {
    case CodeForm::LatexPifont:
        return QStringLiteral("pifont has the characters of Symbol only");
    default:
        break;
    }
    // A missing equivalent is ruled out first, which leaves the font's name as the remaining
    // reason.
    if (!unicodeEquivalent(family, code, symbolFont))
        return noUnicodeEquivalentReason(family, code, symbolFont);
    return QStringLiteral("fontspec takes no name with a brace, a backslash or a per cent sign");
}

} // namespace

void MainWindow::connectAsCodeCommands()
{
    // QMenu shows no tool tips by default, and a disabled item gives its reason there.
    asCodeMenu_->setToolTipsVisible(true);
    for (const CodeItem& entry : kCodeItems) {
        QAction* action = asCodeMenu_->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setData(static_cast<int>(entry.form));
        // fillAsCodeMenu overwrites the action's text, so the bare caption is kept apart;
        // otherwise each opening would append to the previous text.
        action->setProperty(kCaption, action->text());
        connect(action, &QAction::triggered, this,
                [this, action] { runGuarded([this, action] { copySymbolAsCode(action); }); });
    }
    connect(asCodeMenu_, &QMenu::aboutToShow, this,
            [this] { guarded(&MainWindow::fillAsCodeMenu); });
}

// Each item shows what it would copy, or is disabled with the reason in its hint.
void MainWindow::fillAsCodeMenu()
{
    const QString family = QString::fromStdString(symbolFormat().fontName);
    const bool symbolFont = isSymbolFamily(family);
    const int code = selectedCode();
    // Each action in this menu must hold a CodeForm: toInt gives 0 for missing data, which would
    // be cast to a form too.
    for (QAction* action : asCodeMenu_->actions()) {
        const auto form = static_cast<CodeForm>(action->data().toInt());
        const std::optional<QString> text =
            code >= kFirstCode ? symbolAsCode(form, family, code, symbolFont) : std::nullopt;
        action->setEnabled(text.has_value());
        const QString caption = form == CodeForm::LatexFontspec && fontspecNeedsLuaLatex(symbolFont)
                                    ? QStringLiteral("LaTeX, fontspec (LuaLaTeX)")
                                    : action->property(kCaption).toString();
        // QMenu draws what follows the tab in its shortcut column.
        action->setText(caption + (text ? QLatin1Char('\t') + menuText(*text) : QString()));
        const QString hint = text                 ? *text
                             : code >= kFirstCode ? whyNone(form, family, code, symbolFont)
                                                  : QString();
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
}

// Only the form is taken from the item. Its visible text has a caption and doubled ampersands, so
// the code is computed again.
void MainWindow::copySymbolAsCode(QAction* item)
{
    const int code = selectedCode();
    if (code < kFirstCode)
        return;
    const QString family = QString::fromStdString(symbolFormat().fontName);
    const std::optional<QString> text = symbolAsCode(static_cast<CodeForm>(item->data().toInt()),
                                                     family, code, isSymbolFamily(family));
    if (!text)
        return;
    // The symbol is remembered last, so the early returns above leave that record alone.
    systemClipboard().replaceContent({{"text/plain", text->toUtf8().toStdString()}});
    rememberCopiedSymbol();
}

} // namespace glyphwell
