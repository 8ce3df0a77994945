// The symbol palette of a multi-symbol button: a small pop-up grid of the button's symbols that
// opens under the mouse; the symbol under the cursor is the selection.
#pragma once
#include <windows.h>
#include <cstdint>

class tMultiknopf;

// The grid of a palette: columns, rows, cell size and the window size.
struct tPalettenRaster {
  int Spalten = 1, Zeilen = 1;
  int ZelleBreite = 0, ZelleHoehe = 0;
  int Breite = 0, Hoehe = 0;
};
// `spaltenGrenze` is the button's column count (0: none); `seite` the bar's edge (2 left, 3 right
// lay the grid out with columns and rows exchanged).
tPalettenRaster SymbolpalettenRaster(int anzahl, int spaltenGrenze, uint8_t seite, int symbolBreite, int symbolHoehe);
// The palette's top left corner in screen coordinates for a button at `knopf` (screen): under a
// top bar, to the right of a left bar; moved up so that it ends above the work area's bottom.
POINT SymbolpalettenOrt(const RECT& knopf, uint8_t seite, int hoehe, const RECT& arbeitsbereich);

class tSymbolpalette {
 public:
  tSymbolpalette(tMultiknopf* knopf, HWND wirt, int spalten, int aktuell, int anzahl, int symbolBreite,
                 int symbolHoehe, HBITMAP streifen, uint8_t seite, const RECT& knopfImWirt);
  ~tSymbolpalette();
  tSymbolpalette(const tSymbolpalette&) = delete;
  tSymbolpalette& operator=(const tSymbolpalette&) = delete;

  HWND Fenster() const { return fenster_; }
  int Auswahl() const { return auswahl_; }  // the number of symbols when none
  int Anzahl() const { return anzahl_; }
  const tPalettenRaster& Raster() const { return raster_; }
  // Follows a point given in the host's client coordinates; true when it lies in the palette.
  bool Verfolgen(POINT imWirt);
  void Zeichnen(HDC dc);

 private:
  RECT Zelle(int i) const;
  void ZelleNeuZeichnen(int i);
  static LRESULT CALLBACK Fensterfunktion(HWND w, UINT m, WPARAM wp, LPARAM lp);

  tMultiknopf* knopf_;
  HWND wirt_;
  HWND fenster_ = nullptr;
  HDC streifenDc_ = nullptr;
  HGDIOBJ altesBild_ = nullptr;
  int symbolBreite_, symbolHoehe_, aktuell_, anzahl_, auswahl_;
  tPalettenRaster raster_;
};
