/*
 * Builds name and version on the first call; later calls share that object.
 */
#include "core/settings/ProductInfo.h"

namespace glyphwell {

const ProductInfo& productInfo()
{
    static const ProductInfo info{"Glyphwell", "2.23"};
    return info;
}

} // namespace glyphwell
