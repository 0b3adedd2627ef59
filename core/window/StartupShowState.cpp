#include "core/window/StartupShowState.h"

namespace glyphwell {

int startupShowStateFromArguments(const QStringList& arguments)
{
    // The first entry is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-iconic"))
            return kShowMinimizedNoActivate;
    }
    return kShowNormal;
}

bool showStateMinimizes(int showState)
{
    return showState == 2 || showState == 6 || showState == 7;
}

} // namespace glyphwell
