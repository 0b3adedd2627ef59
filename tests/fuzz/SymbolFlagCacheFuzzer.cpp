// The font cache reader given any file: nothing crashes, and whatever it accepts writes back as a
// file it reads as the same entries.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/fonts/SymbolFlagCache.h"

using namespace glyphwell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<SymbolFlagCache::Entries> entries = SymbolFlagCache::parse(text);
    if (!entries)
        return 0;
    const std::string written = SymbolFlagCache::serialize(*entries);
    const std::optional<SymbolFlagCache::Entries> again = SymbolFlagCache::parse(written);
    if (!again || *again != *entries) {
        std::fprintf(stderr, "an accepted cache does not read back the same\n");
        std::abort();
    }
    return 0;
}
