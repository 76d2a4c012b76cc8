// win32_api: windows.h for the Windows front end, less the macros that take the names of the
// port's own calls (TextOut would turn Canvas::TextOut into TextOutW where windows.h is seen).
#pragma once

#include <windows.h>

#undef TextOut
