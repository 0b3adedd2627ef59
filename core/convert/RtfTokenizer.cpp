/*
 * Walks the RTF bytes once from front to back, giving one token per call to next(). The byte at
 * position_ picks the token kind, and position_ then moves on by the token's length. Besides the
 * position, the state carried between calls is pendingBinary_, set by a \bin control word and used
 * up by the following call. Words are views into the input, so the bytes must outlive the tokens.
 */
#include "core/convert/RtfTokenizer.h"

#include <algorithm>

namespace glyphwell {
namespace {

// Longer names and numbers are not RTF; the grammar's limits keep a hostile file from making
// numbers overflow.
constexpr std::size_t kMostLetters = 32;
constexpr std::size_t kMostDigits = 10;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Expects a backslash at position_ with a letter after it, which next() checks. It fills in the
// token but leaves position_ alone: for "\fs24 Hi" the word is "fs", the parameter 24 and the
// length 6, closing space included.
void RtfTokenizer::controlWord(RtfToken& token)
{
    std::size_t at = position_ + 1;
    while (at < bytes_.size() && at - position_ - 1 < kMostLetters && isLetter(bytes_[at]))
        ++at;
    token.kind = RtfToken::Kind::ControlWord;
    token.word = bytes_.substr(position_ + 1, at - position_ - 1);
    std::size_t digitsStart = at;
    // A hyphen counts as a sign only before a digit; in "\b-x" it stays behind and begins the next
    // token as text.
    if (at < bytes_.size() && bytes_[at] == '-' && at + 1 < bytes_.size() &&
        isDigit(bytes_[at + 1]))
        ++at;
    const std::size_t numberStart = at;
    while (at < bytes_.size() && at - numberStart < kMostDigits && isDigit(bytes_[at]))
        ++at;
    // Without digits the parameter stays empty, which keeps "\b" distinct from "\b0".
    if (at > numberStart) {
        long value = 0;
        for (std::size_t i = numberStart; i < at; ++i)
            value = value * 10 + (bytes_[i] - '0');
        token.parameter = bytes_[digitsStart] == '-' ? -value : value;
    }
    if (at < bytes_.size() && bytes_[at] == ' ')
        ++at;
    token.length = at - position_;
    if (token.word == "bin" && token.parameter && *token.parameter > 0)
        pendingBinary_ = static_cast<std::size_t>(*token.parameter);
}

bool RtfTokenizer::next(RtfToken& token)
{
    if (position_ >= bytes_.size())
        return false;
    token = RtfToken{};
    token.offset = position_;
    // Must come before the byte is looked at: after "\bin3 " the bytes "{}}" are one Binary token,
    // not three group marks.
    if (pendingBinary_ > 0) {
        token.kind = RtfToken::Kind::Binary;
        token.length = std::min(pendingBinary_, bytes_.size() - position_);
        pendingBinary_ = 0;
        position_ += token.length;
        return true;
    }
    const char c = bytes_[position_];
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? RtfToken::Kind::GroupStart : RtfToken::Kind::GroupEnd;
        token.length = 1;
    } else if (c == '\r' || c == '\n') {
        token.kind = RtfToken::Kind::LineBreak;
        token.length = 1;
    } else if (c == '\\') {
        if (position_ + 1 < bytes_.size() && isLetter(bytes_[position_ + 1])) {
            controlWord(token);
        } else if (position_ + 3 < bytes_.size() && bytes_[position_ + 1] == '\'' &&
                   hexValue(bytes_[position_ + 2]) >= 0 && hexValue(bytes_[position_ + 3]) >= 0) {
            token.kind = RtfToken::Kind::HexByte;
            token.byte = static_cast<unsigned char>(hexValue(bytes_[position_ + 2]) * 16 +
                                                    hexValue(bytes_[position_ + 3]));
            token.length = 4;
        } else {
            token.kind = RtfToken::Kind::ControlSymbol;
            token.length = std::min<std::size_t>(2, bytes_.size() - position_);
            token.word = bytes_.substr(position_ + 1, token.length - 1);
        }
    } else {
        // The first byte is already known to be no delimiter, so the run is never empty and
        // position_ moves on.
        std::size_t at = position_;
        while (at < bytes_.size() && bytes_[at] != '\\' && bytes_[at] != '{' && bytes_[at] != '}' &&
               bytes_[at] != '\r' && bytes_[at] != '\n')
            ++at;
        token.kind = RtfToken::Kind::Text;
        token.length = at - position_;
    }
    position_ += token.length;
    return true;
}

} // namespace glyphwell
