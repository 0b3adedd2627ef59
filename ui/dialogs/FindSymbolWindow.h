#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/symbols/SymbolSearch.h"

class QLabel;
class QLineEdit;
class QListView;
class QMimeData;

namespace glyphwell {

class FoundSymbolsModel;

// The Find Symbol window: a search field over the symbol fonts' Unicode names and keywords,
// and the matching symbols, each drawn in its own font. Choosing one (Enter, a double click)
// reports it and leaves the window open; Escape closes it. With the field empty it lists the
// symbols the user copied last.
class FindSymbolWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FindSymbolWindow(QWidget* parent = nullptr);
    ~FindSymbolWindow() override;

    // Where the searchable symbols come from; asked again after invalidateIndex().
    void setIndexBuilder(std::function<SymbolSearchIndex()> build);
    // What a row dragged out of the window carries; without it rows are not dragged.
    void setDragContent(std::function<QMimeData*(const SymbolSearchResult&)> content);
    void invalidateIndex();
    // What the window lists while the field is empty: the favourites, in their order, above
    // the recently copied symbols, newest first, each list under its caption.
    void setFavouriteSymbols(std::vector<SymbolSearchResult> favourites);
    void setRecentSymbols(std::vector<SymbolSearchResult> recent);

    // The rows shown now, best first.
    const std::vector<SymbolSearchResult>& shownSymbols() const;

Q_SIGNALS:
    void symbolChosen(const QString& family, int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void search(bool keepCurrent);
    void chooseCurrent();
    void updateSummary();

    QLineEdit* searchField_ = nullptr;
    QListView* resultsView_ = nullptr;
    QLabel* summary_ = nullptr;
    FoundSymbolsModel* model_ = nullptr;
    std::function<SymbolSearchIndex()> buildIndex_;
    std::optional<SymbolSearchIndex> index_;
    std::vector<SymbolSearchResult> favourites_;
    std::vector<SymbolSearchResult> recent_;
};

} // namespace glyphwell
