#pragma once

#include <QtGlobal>

#if defined(VISAGEL_LIBRARY)
/* Exports the class while the library is built, otherwise imports it. */
#define VISAGEL_EXPORT Q_DECL_EXPORT
#else
#define VISAGEL_EXPORT Q_DECL_IMPORT
#endif
