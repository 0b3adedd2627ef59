#pragma once

#include <string>

namespace glyphwell::cli {

// A bar on stderr for work through many fonts, drawn over itself on one line, and only where
// somebody watches it: on a pipe or in a log it writes nothing.
class ProgressBar
{
public:
    explicit ProgressBar(int total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // done of the total, with what is being worked on; done may be a fraction of the next.
    void show(double done, const std::string& label);
    // Ends the bar's line, so that what follows starts on a line of its own.
    void finish();

private:
    int total_;
    bool visible_;
    bool drawn_ = false;
};

} // namespace glyphwell::cli
