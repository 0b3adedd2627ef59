/*
 * Offers a search field over a list of symbols and reports the one the user chooses. Each change
 * of the text runs search(), which is what fills the model: with index results if the query has
 * words, otherwise with the favourites followed by the recent symbols. The delegate reads symbols
 * and captions straight from that model to draw the rows. The index is built on first need and
 * kept until invalidateIndex() drops it. Focus stays in the field while the arrow keys move the
 * list's selection, and chooseCurrent() turns the current row into the symbolChosen signal.
 */
#include "ui/dialogs/FindSymbolWindow.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"

namespace glyphwell {
namespace {

// The smallest side of a glyph cell; larger text enlarges it, see glyphPixels().
constexpr int kGlyphPixels = 28;
constexpr int kRowPadding = 4;

// Gives family, code, code point label and name, three spaces apart; an empty name is left out
// together with its spaces.
QString rowText(const SymbolSearchResult& symbol)
{
    QString text = symbol.family + QStringLiteral("   ") + QString::number(symbol.code) +
                   QStringLiteral("   ") + codePointLabel(symbol.codePoint);
    if (!symbol.name.isEmpty())
        text += QStringLiteral("   ") + symbol.name;
    return text;
}

SymbolFormat formatOf(const QString& family)
{
    SymbolFormat format;
    format.fontName = family.toStdString();
    return format;
}

} // namespace

// The found symbols as list rows; the text of a row is also its accessible name.
class FoundSymbolsModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // favourites: how many of the first rows are favourites, each list then drawn under its
    // caption (the window's empty state); 0 and no captions for search results.
    void setSymbols(std::vector<SymbolSearchResult> symbols, bool captioned = false,
                    std::size_t favourites = 0)
    {
        // Rows, caption flag and favourite count change inside one reset, so the view never sees
        // captions that belong to other rows. The reset also clears the view's current row, which
        // is why search() sets it again afterwards.
        beginResetModel();
        symbols_ = std::move(symbols);
        captioned_ = captioned;
        favourites_ = favourites;
        endResetModel();
    }
    // The reference follows the model's own list, so the next setSymbols() changes what it shows.
    // Copy an element that must outlive that call.
    const std::vector<SymbolSearchResult>& symbols() const { return symbols_; }
    void setDragContent(std::function<QMimeData*(const SymbolSearchResult&)> content)
    {
        dragContent_ = std::move(content);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QAbstractListModel::flags(index);
        // Rows become draggable only once a content function is set.
        if (index.isValid() && dragContent_)
            flags |= Qt::ItemIsDragEnabled;
        return flags;
    }
    QStringList mimeTypes() const override
    {
        // This is only the announced list; what a drag really carries is whatever the content
        // function puts into its data.
        return {QStringLiteral("text/rtf"), QStringLiteral("text/html"),
                QStringLiteral("text/plain"), QStringLiteral("image/png")};
    }
    // The row the drag started on; the list holds one selection.
    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        // Without a content function or a valid row there is no data, and the view then starts no
        // drag. Otherwise the new object passes to the caller.
        if (!dragContent_ || indexes.isEmpty() || indexes.front().row() >= rowCount({}))
            return nullptr;
        return dragContent_(symbols_[static_cast<std::size_t>(indexes.front().row())]);
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    // Favourites are the first rows: with 3 of them, rows 0 to 2.
    bool isFavourite(int row) const { return static_cast<std::size_t>(row) < favourites_; }

    // The caption drawn above a row: the start of the favourites or of the recent symbols.
    QString captionAbove(int row) const
    {
        // With 3 favourites among 5 symbols, row 0 gets the first caption and row 3 the second.
        // With no favourites, row 0 fails the first test and takes the second caption. With
        // favourites alone, no row index reaches the count, so the second caption never appears.
        if (!captioned_)
            return {};
        if (row == 0 && favourites_ > 0)
            return FindSymbolWindow::tr("Favourites");
        if (static_cast<std::size_t>(row) == favourites_ && favourites_ < symbols_.size())
            return FindSymbolWindow::tr("Recently copied");
        return {};
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list: rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(symbols_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount({}))
            return {};
        const SymbolSearchResult& symbol = symbols_[static_cast<std::size_t>(index.row())];
        // The caption is only painted, so a screen reader would not learn from it that the row is
        // a favourite; the accessible text says so itself.
        if (role == Qt::AccessibleTextRole && isFavourite(index.row()))
            return FindSymbolWindow::tr("Favourite: %1").arg(rowText(symbol));
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return rowText(symbol);
        return {};
    }

private:
    std::vector<SymbolSearchResult> symbols_;
    // Empty until setDragContent() is called, which keeps dragging off.
    std::function<QMimeData*(const SymbolSearchResult&)> dragContent_;
    bool captioned_ = false;
    // The number of leading favourite rows; 0 for search results.
    std::size_t favourites_ = 0;
};

namespace {

// Draws a row: the glyph in its own font, the Unicode equivalent beside it in any font that
// has it when the font lacks the glyph, then the row's text.
class FoundSymbolDelegate : public QStyledItemDelegate
{
public:
    FoundSymbolDelegate(FoundSymbolsModel* model, QObject* parent)
        : QStyledItemDelegate(parent), model_(model)
    {
    }

    // Makes room for two glyph cells beside the text and for a caption above it. With text 16
    // pixels high a cell is 32, so a row is at least 32 + 2 * 4 = 40 high and 2 * (32 + 4) = 72
    // wider than its text; a caption adds 16 + 6 = 22.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int glyphs = glyphPixels(option);
        size.setHeight(std::max(size.height(), glyphs + 2 * kRowPadding) +
                       captionHeight(option, index));
        size.setWidth(size.width() + 2 * (glyphs + kRowPadding));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem captioned = option;
        // The band has the height sizeHint() added for this row. Both take it from
        // captionHeight(), so the remaining area keeps the size of a row without a caption.
        if (const int band = captionHeight(option, index); band > 0) {
            // The caption stands above the row, on the list's ground, in the label's bold.
            const QRect caption(option.rect.left() + kRowPadding, option.rect.top(),
                                option.rect.width() - 2 * kRowPadding, band);
            painter->save();
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                              model_->captionAbove(index.row()));
            painter->restore();
            // The row proper starts below the band, so the selection does not cover the caption.
            captioned.rect.setTop(option.rect.top() + band);
        }
        paintRow(painter, captioned, index);
    }

private:
    int captionHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return model_->captionAbove(index.row()).isEmpty() ? 0 : option.fontMetrics.height() + 6;
    }

    void paintRow(QPainter* painter, const QStyleOptionViewItem& option,
                  const QModelIndex& index) const
    {
        QStyleOptionViewItem row = option;
        // Fills in the row's text and state from the model, which the option passed in does not
        // yet hold.
        initStyleOption(&row, index);
        row.rect = option.rect;
        const SymbolSearchResult& symbol = model_->symbols()[static_cast<std::size_t>(index.row())];
        const int glyphs = glyphPixels(option);
        const QRect glyphCell(option.rect.left() + kRowPadding, option.rect.top() + kRowPadding,
                              glyphs, glyphs);
        // The second cell is reserved even when it stays blank, so that the texts of all rows line
        // up.
        const QRect equivalentCell = glyphCell.translated(glyphs + kRowPadding, 0);

        // The row's background and text come from the style, so selection and dark
        // palettes look as everywhere else; the glyphs use the row's text colour.
        row.rect.setLeft(equivalentCell.right() + 2 * kRowPadding);
        // The option may come without a widget; the application's style then serves.
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        QStyleOptionViewItem background = option;
        background.text.clear();
        // The empty item is drawn over the full width first, so that a selection also lies behind
        // the glyph cells. The text comes next in its narrower area, and the glyphs last, on top
        // of both.
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, option.widget);

        const QColor ink = option.palette.color(
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        painter->save();
        painter->setPen(ink);
        const bool symbolFont = isSymbolFamily(symbol.family);
        // Three quarters of the cell, 24 of 32 pixels, leaves a margin around the glyph.
        const QFont font = symbolFontWithPixelHeight(formatOf(symbol.family), glyphs * 3 / 4);
        const QString glyph = symbolText(symbol.code, symbolFont);
        painter->setFont(font);
        painter->drawText(glyphCell, Qt::AlignCenter, glyph);
        // When the font lacks the character, the first cell cannot be relied on to show it, so the
        // equivalent is drawn beside it in the list's font, where Qt may fall back to other fonts.
        if (!fontHasCharacter(font, glyph)) {
            QFont anyFont = option.font;
            anyFont.setPixelSize(glyphs * 3 / 4);
            painter->setFont(anyFont);
            painter->drawText(equivalentCell, Qt::AlignCenter, textPresentation(symbol.codePoint));
        }
        painter->restore();
    }

private:
    static int glyphPixels(const QStyleOptionViewItem& option)
    {
        // Twice the text height, but at least the minimum: text 16 high gives 32, text 12 high
        // gives 28.
        return std::max(kGlyphPixels, option.fontMetrics.height() * 2);
    }

    static bool fontHasCharacter(const QFont& font, const QString& text)
    {
        // Decoding to UCS-4 counts a surrogate pair as one character. Only the first one is
        // checked, and empty text counts as missing.
        const QList<uint> characters = text.toUcs4();
        return !characters.isEmpty() && QRawFont::fromFont(font).supportsCharacter(characters[0]);
    }

    // Not owned; the window creates the model and is its parent.
    FoundSymbolsModel* model_;
};

} // namespace

// Qt::Window makes this a window of its own even when it has a parent.
FindSymbolWindow::FindSymbolWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindSymbolWindow"));
    setWindowTitle(QStringLiteral("Find Symbol"));

    searchField_ = new QLineEdit(this);
    searchField_->setObjectName(QStringLiteral("FindSymbolField"));
    searchField_->setPlaceholderText(QStringLiteral("Words of the symbol's name: hand, tele..."));
    searchField_->setClearButtonEnabled(true);
    searchField_->setAccessibleName(QStringLiteral("Find"));
    // Lets the window see the field's keys first, so that eventFilter() can pass the list keys on.
    searchField_->installEventFilter(this);

    model_ = new FoundSymbolsModel(this);
    resultsView_ = new QListView(this);
    resultsView_->setObjectName(QStringLiteral("FindSymbolResults"));
    resultsView_->setModel(model_);
    // A view does not take ownership of its delegate, so the view is also made its parent.
    resultsView_->setItemDelegate(new FoundSymbolDelegate(model_, resultsView_));
    // The rows that begin the favourites and the recent symbols carry their list's caption.
    resultsView_->setUniformItemSizes(false);
    resultsView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsView_->setAccessibleName(QStringLiteral("Symbols found"));
    // Enter or a double click in the list lands here; Enter in the field arrives through
    // returnPressed below. Both choose the current row.
    connect(resultsView_, &QListView::activated, this, [this] { chooseCurrent(); });

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("FindSymbolSummary"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchField_);
    layout->addWidget(resultsView_, 1);
    layout->addWidget(summary_);
    // Giving focus to the window puts it in the search field.
    setFocusProxy(searchField_);
    resize(520, 420);

    connect(searchField_, &QLineEdit::textChanged, this, [this] { search(false); });
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { chooseCurrent(); });
}

FindSymbolWindow::~FindSymbolWindow() = default;

void FindSymbolWindow::setIndexBuilder(std::function<SymbolSearchIndex()> build)
{
    buildIndex_ = std::move(build);
    // An index from the former builder must not survive. The new one is called at once only if a
    // query is showing, otherwise at the first query.
    invalidateIndex();
}

void FindSymbolWindow::setDragContent(std::function<QMimeData*(const SymbolSearchResult&)> content)
{
    model_->setDragContent(std::move(content));
    // The view's drag support stays off until there is content to carry.
    resultsView_->setDragEnabled(true);
    resultsView_->setDragDropMode(QAbstractItemView::DragOnly);
    resultsView_->setDefaultDropAction(Qt::CopyAction);
}

void FindSymbolWindow::invalidateIndex()
{
    index_.reset();
    // With a query showing, the search runs again right away and keeps the reached row. With no
    // words in the field the list does not use the index, so rebuilding can wait.
    if (!searchWords(searchField_->text()).isEmpty())
        search(true);
}

void FindSymbolWindow::setFavouriteSymbols(std::vector<SymbolSearchResult> favourites)
{
    favourites_ = std::move(favourites);
    // The new list shows at once only if the field holds no words. During a query it is just
    // stored, and search() picks it up when the field is cleared.
    if (searchWords(searchField_->text()).isEmpty())
        search(true);
}

void FindSymbolWindow::setRecentSymbols(std::vector<SymbolSearchResult> recent)
{
    recent_ = std::move(recent);
    // As for the favourites, a running query is left undisturbed.
    if (searchWords(searchField_->text()).isEmpty())
        search(true);
}

const std::vector<SymbolSearchResult>& FindSymbolWindow::shownSymbols() const
{
    return model_->symbols();
}

void FindSymbolWindow::search(bool keepCurrent)
{
    // After a rebuild of the index the row the user had reached stays current; a new query
    // starts at its best result.
    const QModelIndex previous = resultsView_->currentIndex();
    std::optional<SymbolSearchResult> reached;
    // The symbol is copied, not its row number: setSymbols() replaces the list, and the symbol may
    // come back in another row or not at all.
    if (keepCurrent && previous.isValid())
        reached = model_->symbols()[static_cast<std::size_t>(previous.row())];
    const QString query = searchField_->text();
    if (searchWords(query).isEmpty()) {
        std::vector<SymbolSearchResult> rows = favourites_;
        rows.insert(rows.end(), recent_.begin(), recent_.end());
        // The favourite count tells the model where the recent symbols begin, and with that where
        // the second caption goes.
        model_->setSymbols(std::move(rows), true, favourites_.size());
    } else {
        // Built on the first query and reused for later ones. Without a builder an empty index
        // stands in, and it too is kept until invalidateIndex().
        if (!index_)
            index_ = buildIndex_ ? buildIndex_() : SymbolSearchIndex();
        // The defaults for captions and favourites apply here, so results carry neither.
        model_->setSymbols(index_->find(query, installedSymbolShown));
    }
    // The first row is current unless the reached symbol is found again.
    int current = 0;
    if (reached) {
        const auto& shown = model_->symbols();
        for (std::size_t row = 0; row < shown.size(); ++row) {
            // Family and code together identify a symbol. If it is both a favourite and a recent
            // symbol, the first match wins, which is the favourite.
            if (shown[row].family == reached->family && shown[row].code == reached->code) {
                current = static_cast<int>(row);
                break;
            }
        }
    }
    // An empty list gets no current row, and chooseCurrent() then does nothing.
    if (model_->rowCount({}) > 0)
        resultsView_->setCurrentIndex(model_->index(current));
    updateSummary();
}

// Relies on the model being filled already, so search() calls it last. With no words in the field
// it names the lists on show; otherwise it counts the results.
void FindSymbolWindow::updateSummary()
{
    const int count = model_->rowCount({});
    if (searchWords(searchField_->text()).isEmpty()) {
        if (count == 0)
            summary_->setText(tr("Symbols you copy and mark as favourites are listed here"));
        else if (favourites_.empty())
            summary_->setText(QStringLiteral("Recently copied"));
        else if (recent_.empty())
            summary_->setText(tr("Favourites"));
        else
            summary_->setText(tr("Favourites and recently copied"));
        return;
    }
    summary_->setText(count == 0   ? QStringLiteral("No symbol found")
                      : count == 1 ? QStringLiteral("1 symbol")
                                   : QStringLiteral("%1 symbols").arg(count));
}

void FindSymbolWindow::chooseCurrent()
{
    const QModelIndex current = resultsView_->currentIndex();
    if (!current.isValid())
        return;
    // A copy, because a receiver of the signal may call setRecentSymbols(), which can replace the
    // model's list while the signal's arguments are still in use.
    const SymbolSearchResult symbol = model_->symbols()[static_cast<std::size_t>(current.row())];
    Q_EMIT symbolChosen(symbol.family, symbol.code);
}

bool FindSymbolWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchField_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The field has no use for these; the results list moves its selection.
            QApplication::sendEvent(resultsView_, event);
            // Consumed here, so the field does not handle the key as well. Left, Right, Home and
            // End are not in the list and still move the text cursor.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindSymbolWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape pressed in a child arrives here when that child leaves it unhandled.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindSymbolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    searchField_->setFocus();
    // With the old query selected, typing replaces it.
    searchField_->selectAll();
    // Searches again each time the window is shown, so the list is filled even before any typing,
    // and starts at the first row.
    search(false);
}

} // namespace glyphwell
