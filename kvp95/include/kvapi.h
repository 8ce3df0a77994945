// The engine's export macros, in one place: the DLL and the test exe (OVVISU_BUILD) export,
// every other user imports. KV_API and OVVISU_API name the same thing; both are kept because
// the headers grew up with one each.
#pragma once

#ifdef OVVISU_BUILD
#  define OVVISU_API extern "C" __declspec(dllexport)
#else
#  define OVVISU_API extern "C" __declspec(dllimport)
#endif
#define KV_API OVVISU_API
