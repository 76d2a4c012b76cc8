// site_root: the build's settings (the pages' root, the version), alone in its file so that
// changing it rebuilds one file.
#include "ui/Unit1.h"

#ifndef KWADRIX_SITE_ROOT
#error "the build sets KWADRIX_SITE_ROOT"
#endif

std::string siteRoot() { return KWADRIX_SITE_ROOT; }

std::string programVersion() { return KWADRIX_VERSION; }
