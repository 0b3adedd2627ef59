#pragma once

#include <cstddef>
#include <vector>

#include "core/symbols/SymbolFormat.h"

namespace glyphwell {

// The symbols collected to be copied together, in order, each in its own format, with a
// cursor between them and a selection, as a one-line text field edits its characters.
// Positions run from 0 (before the first symbol) to size() (after the last).
class CharactersToCopy
{
public:
    static constexpr std::size_t kLimit = 256; // symbols the line holds

    const std::vector<FormattedSymbol>& symbols() const { return symbols_; }
    std::size_t size() const { return symbols_.size(); }
    bool empty() const { return symbols_.empty(); }

    std::size_t cursor() const { return cursor_; }
    std::size_t anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    std::size_t selectionStart() const { return std::min(cursor_, anchor_); }
    std::size_t selectionEnd() const { return std::max(cursor_, anchor_); }

    // Everything, the cursor at the end.
    void assign(std::vector<FormattedSymbol> symbols);
    // In place of the selection, or at the cursor; the cursor then stands after it. False, and
    // nothing changes, when the line is full.
    bool insert(const FormattedSymbol& symbol);
    // The selection, or the symbol before (backspace) or after (deleteForward) the cursor.
    // False when there was nothing to remove.
    bool backspace();
    bool deleteForward();
    void clear();

    // The cursor to a position (clamped to the line); extend keeps the anchor, so that the
    // symbols between them are selected. Without extend, a move by one from a selection goes
    // to the selection's edge on that side, as text fields do.
    void moveTo(std::size_t position, bool extend);
    void moveBy(int delta, bool extend);
    void selectAll();

private:
    bool removeSelection();

    std::vector<FormattedSymbol> symbols_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
};

} // namespace glyphwell
