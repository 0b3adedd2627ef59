#include "ui/dialogs/SaveFileDialog.h"

#include "ui/desktop/SaveFileChooser.h"

namespace glyphwell {

bool SaveFileDialog::Execute(QWidget* parent)
{
    SaveRequest request;
    request.fileName = FileName;
    request.filter = Filter;
    request.defaultExtension = DefaultExt;
    const std::optional<QString> chosen = chooseSaveFile(parent, request);
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

} // namespace glyphwell
