/*
 * Lets symbols be dragged out of the grid and the large preview, and takes drops on the grid and
 * on the line of characters to copy. Both sources end in dragSymbol, which gets its data and
 * pointer image from symbolMimeData. The grid reports a drag by signal, while for the preview an
 * event filter recognises one from the mouse press and the moves after it. A drop on the grid
 * selects a character; a drop on the line adds symbols.
 */
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "core/fonts/FontCoverage.h"
#include "core/fonts/FontMetrics.h"
#include "core/pictures/PngEncoder.h"
#include "core/pictures/SymbolPicture.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/system/DisplayMetrics.h"
#include "core/text/SymbolTransfer.h"
#include "ui/kit/Shell.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/CharactersToCopyLine.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

constexpr int kPreviewBoxPixels = 96; // the preview's box, in design pixels

// An empty optional means the entry is absent, which differs from one that is present but has no
// bytes.
std::optional<std::string> symbolEntryOf(const QMimeData* data)
{
    const QString type = QString::fromLatin1(kSymbolMimeType);
    if (!data->hasFormat(type))
        return std::nullopt;
    return data->data(type).toStdString();
}

} // namespace

// The caller must take ownership of the result, as QDrag::setMimeData does. dragPixmap may be null
// if no pointer image is wanted.
QMimeData* MainWindow::symbolMimeData(const FormattedSymbol& symbol, QPixmap* dragPixmap)
{
    const QString family = QString::fromStdString(symbol.format.fontName);
    const bool symbolFont = isSymbolFamily(family);
    // Stays empty when the symbol has no Unicode equivalent.
    QString glyphFamily;
    if (const auto codePoint = unicodeEquivalent(family, symbol.code, symbolFont))
        glyphFamily = familyCoveringCharacter(*codePoint);
    auto* data = new QMimeData;
    for (const ClipboardItem& item : symbolTransferItems(symbol, symbolFont, glyphFamily))
        data->setData(QString::fromStdString(item.mimeType), QByteArray::fromStdString(item.bytes));
    // The picture at the preview's size, which is also what the pointer carries.
    std::unique_ptr<SymbolPicture> picture = buildSymbolPicture(
        symbol.format, symbol.code, currentDisplayMetrics(), freeTypeFontMetrics());
    picture->setPixelWidth(designScaled(kPreviewBoxPixels));
    picture->setPixelHeight(designScaled(kPreviewBoxPixels));
    const QByteArray png = QByteArray::fromStdString(pngBytes(*picture));
    data->setData(QStringLiteral("image/png"), png);
    // Decoding the same PNG saves a second drawing and keeps the pointer's image equal to the one
    // handed over.
    if (dragPixmap)
        dragPixmap->loadFromData(png, "PNG");
    return data;
}

void MainWindow::dragSymbol(const FormattedSymbol& symbol, QWidget* source)
{
    QPixmap pixmap;
    // Not deleted here: Qt disposes of a QDrag itself once the drag is over.
    auto* drag = new QDrag(source);
    drag->setMimeData(symbolMimeData(symbol, &pixmap));
    // If the PNG could not be decoded, the drag goes ahead with the default pointer. Otherwise the
    // image is held by its centre, at (48, 48) for 96 by 96 pixels.
    if (!pixmap.isNull()) {
        drag->setPixmap(pixmap);
        drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }
    // Copy is the sole action offered, so a target cannot ask for the symbol to be moved away.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void MainWindow::connectDragCommands()
{
    connect(symbolGrid_, &SymbolListBox::dragRequested, this, [this](int index) {
        runGuarded([&] {
            dragSymbol(FormattedSymbol{symbolFormat(), codeOfIndex(index)}, symbolGrid_);
        });
    });
    connect(symbolGrid_, &SymbolListBox::dropped, this,
            [this](const QMimeData* data) { runGuarded([&] { dropOnGrid(data->text()); }); });
    connect(composeLine_, &CharactersToCopyLine::dropped, this, [this](const QMimeData* data) {
        runGuarded([&] {
            for (const FormattedSymbol& symbol :
                 symbolsOfDrop(symbolEntryOf(data), data->text(), symbolFormat(),
                               symbolGrid_->fontIsSymbolFamily()))
                composeLine_->addSymbol(symbol);
        });
    });
    // The preview drags the symbol of the last refresh, which it shows.
    bigPreview_->installEventFilter(this);
}

void MainWindow::dropOnGrid(const QString& text)
{
    // UCS-4 keeps a character beyond U+FFFF whole instead of splitting it into surrogates. Only
    // the first character counts: dropping "ab" looks for "a".
    const QList<uint> characters = text.toUcs4();
    if (characters.isEmpty())
        return;
    const auto code = codeOfCharacter(QString::fromStdString(symbolFormat().fontName),
                                      symbolGrid_->fontIsSymbolFamily(), characters.front());
    // A character the current font has no code for leaves the selection as it was.
    if (!code)
        return;
    symbolGrid_->setSelectedIndex(indexOfCode(*code));
    refreshSelection();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bigPreview_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonPress) {
            // (-1, -1) means that no drag can start; a press with another button sets it too. With
            // a start distance of 10, moving 6 right and 4 down from the press is just enough.
            previewPressedAt_ =
                mouse->button() == Qt::LeftButton ? mouse->position().toPoint() : QPoint(-1, -1);
        } else if ((mouse->buttons() & Qt::LeftButton) && previewPressedAt_.x() >= 0 &&
                   (mouse->position().toPoint() - previewPressedAt_).manhattanLength() >=
                       QApplication::startDragDistance() &&
                   lastPreviewCode_ >= kFirstCode) {
            // Cleared before the drag starts, so later moves cannot start another one without a
            // new press.
            previewPressedAt_ = QPoint(-1, -1);
            runGuarded([&] {
                dragSymbol(FormattedSymbol{lastPreviewFormat_, lastPreviewCode_}, bigPreview_);
            });
            return true;
        }
    }
    // Presses and shorter moves are passed on, so the preview still receives them.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace glyphwell
