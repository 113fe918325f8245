/*
 * Exports symbols when building the library and imports them for its users.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(CONTROLSVARNOK_LIBRARY)
#define CONTROLSVARNOK_EXPORT Q_DECL_EXPORT
#else
#define CONTROLSVARNOK_EXPORT Q_DECL_IMPORT
#endif
