#pragma once

#include <string>

namespace glyphwell {

// The product's name (also the application title) and version, fixed at start-up.
struct ProductInfo
{
    std::string name;
    std::string version;
};

const ProductInfo& productInfo();

} // namespace glyphwell
