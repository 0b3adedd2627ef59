// The printing module: the printing libraries behind PrinterSession, loaded by the program only
// when the user prints.
#include <new>

#include "printing/SystemPrinterSession.h"

extern "C" __attribute__((visibility("default"))) glyphwell::PrinterSession*
glyphwell_printer_session_v1()
{
    try {
        return new glyphwell::SystemPrinterSession();
    } catch (...) {
        return nullptr; // the program reports that no printer could be set up
    }
}
