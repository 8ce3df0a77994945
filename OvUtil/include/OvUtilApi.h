// Export macros of OvUtil.dll, shared by every header of the library's interface.
#pragma once

#if defined(OVUTIL_BUILD)
#  define OVUTIL_API __declspec(dllexport)
#elif defined(OVUTIL_STATIC)
#  define OVUTIL_API
#else
#  define OVUTIL_API __declspec(dllimport)
#endif

// Flat functions keep their plain C names so that callers can bind them by name.
#define OVUTIL_CAPI extern "C" OVUTIL_API
