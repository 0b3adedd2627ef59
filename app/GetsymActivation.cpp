#include "app/Getsym.h"

// First activation: not built yet beyond clearing the flag.

namespace glyphwell {

void TMainForm::FormActivate()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;
}

} // namespace glyphwell
