// What Qt 5.15's qsvggenerator.h needs of its module's global header: the
// export macro of the library that holds the generator.
#pragma once

#include <QtGui/qtguiglobal.h>

#if defined(VIEWER_BUILDING_SVG_GENERATOR)
#define Q_SVG_EXPORT Q_DECL_EXPORT
#else
#define Q_SVG_EXPORT Q_DECL_IMPORT
#endif
