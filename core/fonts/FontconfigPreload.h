#pragma once

#include <future>

namespace glyphwell {

// Loads fontconfig's configuration and its list of fonts on a thread of its own. Started before
// the toolkit connects to the display, which needs no fonts, it runs alongside that connection;
// the toolkit's first font then finds fontconfig ready instead of loading it on the spot, which
// costs milliseconds (tens of them on a machine with thousands of fonts).
class FontconfigPreload
{
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload&) = delete;
    FontconfigPreload& operator=(const FontconfigPreload&) = delete;

    // Returns once the loading has ended. Before anything else asks fontconfig: two threads
    // loading it at once would each load it in full.
    void wait();

private:
    std::future<void> loading_;
};

} // namespace glyphwell
