// A JPEG file written row by row: the writer the program uses for previews and screenshots.
// It is built on the Windows Imaging Component, which holds the JPEG coder on this platform.
#pragma once
#include <windows.h>
#include <cstdint>

// An open JPEG file; 0 is none. It is an id in the writer's own table, never an address.
using tJpegDatei = intptr_t;

// Creates (overwrites) a JPEG file of that size with the quality 0..100 (values outside are
// limited). The coder offers no progressive encoding, so `progressiv` gives a baseline file.
// 0 when the file or the coder cannot be made.
tJpegDatei zv3CreateJpegFile(const char* dateiname, int32_t qualitaet, int32_t breite, int32_t hoehe,
                             bool progressiv);
// Writes the next row, from the top down: `breite` colours, red, green and blue bytes taken in
// that order. Answers 1; 0 for an unknown file, a row past the last, or a coder failure.
int32_t zv3WriteJpegLine(tJpegDatei datei, const COLORREF* zeile);
// Finishes and closes the file. A file with rows missing is not a picture and is removed.
void zv3CloseJpegFile(tJpegDatei datei);
