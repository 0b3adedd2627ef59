#include "core/fonts/FontconfigPreload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace glyphwell {

FontconfigPreload::FontconfigPreload()
{
    try {
        loading_ = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the toolkit loads fontconfig itself, as it would anyway.
    }
}

FontconfigPreload::~FontconfigPreload()
{
    wait();
}

void FontconfigPreload::wait()
{
    if (loading_.valid())
        loading_.get();
}

} // namespace glyphwell
