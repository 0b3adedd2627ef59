// Libraries that a printing module's path may hold instead of the module: one with no printer
// session entry at all, and one whose entry makes no session.
#ifdef WITH_PRINTER_SESSION_ENTRY
namespace glyphwell {
class PrinterSession;
}

extern "C" __attribute__((visibility("default"))) glyphwell::PrinterSession*
glyphwell_printer_session_v1()
{
    return nullptr;
}
#else
extern "C" __attribute__((visibility("default"))) int glyphwell_something_else()
{
    return 0;
}
#endif
