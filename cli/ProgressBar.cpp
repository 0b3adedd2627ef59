/*
 * Redraws one stderr line for each call of show() and ends it with a newline in finish() or the
 * destructor; drawn_ tells finish() whether a line is open.
 */
#include "cli/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace glyphwell::cli {
namespace {

constexpr int kBarWidth = 30;

} // namespace

ProgressBar::ProgressBar(int total)
    : total_(std::max(total, 1)), visible_(isatty(STDERR_FILENO) == 1)
{
}

ProgressBar::~ProgressBar()
{
    finish();
}

void ProgressBar::show(double done, const std::string& label)
{
    if (!visible_)
        return;
    // With a total of 4 and done at 1.5 the share is 0.375: 11.25 cells round to 11 of 30, and the
    // count reads 1/4.
    const double share = std::clamp(done / total_, 0.0, 1.0);
    const int filled = static_cast<int>(std::lround(share * kBarWidth));
    const std::string bar =
        std::string(std::size_t(filled), '#') + std::string(std::size_t(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r\033[K[%s] %d/%d %s", bar.c_str(), static_cast<int>(std::floor(done)),
                 total_, label.c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressBar::finish()
{
    if (!drawn_)
        return;
    std::fputs("\n", stderr);
    drawn_ = false;
}

} // namespace glyphwell::cli
