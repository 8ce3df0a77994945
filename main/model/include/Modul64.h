// Libraries the program loads by name from folders the user fills (door extensions, previews)
// must be 64-bit Windows modules: anything else is refused before LoadLibrary ever sees it, so
// a stray 32-bit or damaged file never runs code in the program.
#pragma once

// True when the file at `pfad` carries a PE header for x64 with a 64-bit optional header.
bool Modul64Bit(const char* pfad);
