/*
 * Passes the stored name, filter and extension to chooseSaveFile; when no name comes back, the
 * earlier one stays for the next use.
 */
#include "ui/dialogs/SaveFileDialog.h"

#include "ui/desktop/SaveFileChooser.h"

namespace glyphwell {

bool SaveFileDialog::execute(QWidget* parent)
{
    SaveRequest request;
    request.fileName = fileName;
    request.filter = filter;
    request.defaultExtension = defaultExt;
    const std::optional<QString> chosen = chooseSaveFile(parent, request);
    if (!chosen)
        return false;
    fileName = *chosen;
    return true;
}

} // namespace glyphwell
