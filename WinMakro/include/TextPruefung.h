// Checks of window texts that come from outside (definition, position, pattern and polygon
// files, buffers of other libraries) before any of their values is used: every value that the
// readers take as numbers must be numbers, so that a damaged line is reported instead of being
// read as 0.
#pragma once
#include "IniFile.h"

// True when every comma-separated piece of the value is a number (blanks around it allowed).
WINMAKRO_API bool IstZahlenListe(const CString& value);

// Checks every key line whose key isTextKey does not accept; on the first bad line error names
// it ("line <n>: "<text>"") and the result is false.
WINMAKRO_API bool ZahlenPruefen(const CIniFile& text, bool (*isTextKey)(const CString& key), CString& error);

// The checks of a window definition text: numbers where numbers belong, and a frame section with
// its thickness and both corner nodes.
WINMAKRO_API bool DefinitionPruefen(CIniFile& text, CString& error);
