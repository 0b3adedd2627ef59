/*
 * Edits a line of symbols by means of two positions, the cursor and the anchor, whose span is the
 * selection; they are equal when nothing is selected. Each operation leaves both between 0 and the
 * number of symbols, which the iterator arithmetic relies on.
 */
#include "core/symbols/CharactersToCopy.h"

#include <algorithm>

namespace glyphwell {

void CharactersToCopy::assign(std::vector<FormattedSymbol> symbols)
{
    symbols_ = std::move(symbols);
    if (symbols_.size() > kLimit)
        symbols_.resize(kLimit);
    cursor_ = anchor_ = symbols_.size();
}

bool CharactersToCopy::insert(const FormattedSymbol& symbol)
{
    // Room is counted as if the selection were already gone: a full line of 256 with two selected
    // counts as 254 and takes the symbol.
    if (symbols_.size() - (selectionEnd() - selectionStart()) >= kLimit)
        return false;
    removeSelection();
    symbols_.insert(symbols_.begin() + static_cast<std::ptrdiff_t>(cursor_), symbol);
    cursor_ = anchor_ = cursor_ + 1;
    return true;
}

bool CharactersToCopy::removeSelection()
{
    if (!hasSelection())
        return false;
    const std::size_t start = selectionStart();
    symbols_.erase(symbols_.begin() + static_cast<std::ptrdiff_t>(start),
                   symbols_.begin() + static_cast<std::ptrdiff_t>(selectionEnd()));
    cursor_ = anchor_ = start;
    return true;
}

bool CharactersToCopy::backspace()
{
    if (removeSelection())
        return true;
    if (cursor_ == 0)
        return false;
    symbols_.erase(symbols_.begin() + static_cast<std::ptrdiff_t>(cursor_) - 1);
    cursor_ = anchor_ = cursor_ - 1;
    return true;
}

bool CharactersToCopy::deleteForward()
{
    if (removeSelection())
        return true;
    if (cursor_ >= symbols_.size())
        return false;
    // The cursor stays, as the following symbol moves into its place; the anchor equals it here,
    // since there was no selection.
    symbols_.erase(symbols_.begin() + static_cast<std::ptrdiff_t>(cursor_));
    return true;
}

void CharactersToCopy::clear()
{
    symbols_.clear();
    cursor_ = anchor_ = 0;
}

void CharactersToCopy::moveTo(std::size_t position, bool extend)
{
    cursor_ = std::min(position, symbols_.size());
    if (!extend)
        anchor_ = cursor_;
}

void CharactersToCopy::moveBy(int delta, bool extend)
{
    // Larger steps skip this and count from the cursor.
    if (!extend && hasSelection() && (delta == 1 || delta == -1)) {
        moveTo(delta < 0 ? selectionStart() : selectionEnd(), false);
        return;
    }
    // Signed arithmetic lets the target go below zero, where an unsigned position would wrap to a
    // huge one: cursor 2 moved by -5 gives -3, then 0.
    const long long target = static_cast<long long>(cursor_) + delta;
    moveTo(static_cast<std::size_t>(std::max(0LL, target)), extend);
}

void CharactersToCopy::selectAll()
{
    anchor_ = 0;
    cursor_ = symbols_.size();
}

} // namespace glyphwell
