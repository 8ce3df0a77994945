// Export switch of WinMakro.dll: its classes and functions are exported when the library (or a
// program that links the library's objects, as its test program does) is built, imported by
// every other module.
#pragma once

#ifdef WINMAKRO_BUILD
#  define WINMAKRO_API __declspec(dllexport)
#else
#  define WINMAKRO_API __declspec(dllimport)
#endif
