// Small controls that dialogs place by class name: the spin button ("psPlusMinus32") with
// auto-repeat that notifies a buddy control, the symbol palette ("psSymbolpalette32"), and the
// lock buttons ("psFeststeller32", "psMausFeststeller32"), toggle buttons bound to a byte.
#pragma once
#include "EinfacheFenster.h"
#include "Owl.h"

#include <cstdint>
#include <vector>

constexpr UINT WM_FESTSTELLER = 1532;
constexpr UINT WM_MAUSFESTSTELLER = 1527;

class tPlusMinus : public tsimplesFenster {
 public:
  explicit tPlusMinus(HWND fenster);
  enum : uint16_t { stOben = 1, stUnten = 2, stHorizontal = 4, stWiederholen = 8, stElternMelden = 16 };
  enum : uint16_t { moVerfolgen = 1, moTimer = 2, moObenGedrueckt = 4, moUntenGedrueckt = 8, moGezeigt = 64,
                    moErsteWiederholung = 128 };
  uint16_t Stil = 11;
  uint16_t Modus = 0;
  uint16_t Partner = 0xFFFF;
  RECT Teile[2]{};

  const char* GetClassName() override { return "psPlusMinus32"; }
  bool DispatchMsg(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCreate(TMessage& msg) override;
  void WMSize(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMTimer(TMessage& msg) override;
  void WMEnable(TMessage& msg) override;
  // The split of the client area into the shown parts (by the style's horizontal bit).
  void TeileBerechnen();
  // Reads the style and the partner from the creation data (a leading size word is skipped).
  void StilUebernehmen(LONG fensterstil, const void* erzeugungsdaten);

 protected:
  void Melden(UINT meldung, bool wiederholung);
  int TeilUnter(POINT p) const;
  void Beenden();
  virtual void DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv);
};

class tPlusMinusHorizontal : public tPlusMinus {
 public:
  using tPlusMinus::tPlusMinus;

 protected:
  void DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv) override;
};

class tpsFeststeller : public tsimplesFenster {
 public:
  explicit tpsFeststeller(HWND fenster) : tsimplesFenster(fenster) {}
  ~tpsFeststeller() override;
  uint8_t* Daten = nullptr;
  int32_t Partner = -1;
  HBITMAP Bild = nullptr;

  const char* GetClassName() override { return "psFeststeller32"; }
  void SetzeDaten(uint8_t* daten, int32_t partner, LPCSTR bildName);
  void SetzeAuf(uint8_t wert);
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMNCHitTest(TMessage& msg) override { msg.Result = HTCLIENT; }
  void WMEnable(TMessage& msg) override;

 protected:
  virtual void Melden();
  virtual uint16_t Kurzinfotext() const { return static_cast<uint16_t>(13354 + (Daten ? *Daten : 0)); }
  void KurzinfoMelden();
};

class tpsMausFeststeller : public tpsFeststeller {
 public:
  using tpsFeststeller::tpsFeststeller;
  const char* GetClassName() override { return "psMausFeststeller32"; }

 protected:
  void Melden() override;
  uint16_t Kurzinfotext() const override { return static_cast<uint16_t>(13356 + (Daten ? *Daten : 0)); }
};

// ---- symbol palette: one button showing the chosen symbol of a strip; held down it opens the
// grid of all symbols over its parent, and the symbol under the cursor at release is chosen.

constexpr UINT WM_SYMBOLGEWAEHLT = 1293;  // wParam the outside id, lParam the palette's id

class tpsSymbolpalette;

// The open grid, drawn straight into the parent's device context.
class tSimpleSymbolpalette {
 public:
  tSimpleSymbolpalette(tpsSymbolpalette* palette, HWND eltern);
  ~tSimpleSymbolpalette();
  tpsSymbolpalette* diePalette;
  HWND Eltern;
  HDC DC;
  int32_t UnterCursor = -1;
  int ZelleB = 0, ZelleH = 0;
  RECT Raster{};

  // The symbol under a point of the parent's client area; -1 none.
  int32_t SymbolAn(POINT p) const;
  void Malen();
  void ZelleMalen(int32_t i);
};

class tpsSymbolpalette : public tsimplesFenster {
 public:
  explicit tpsSymbolpalette(HWND fenster) : tsimplesFenster(fenster) {}
  ~tpsSymbolpalette() override;
  const char* GetClassName() override { return "psSymbolpalette32"; }

  HBITMAP Streifen = nullptr;
  HDC SpeicherDC = nullptr;
  uint8_t Flags = 0;  // 1 strip ready, 2 grid open
  int32_t Zeilen = 0, Spalten = 0;
  int32_t Anzahl = 0;
  int32_t Gewaehlt = 0;  // internal index
  int32_t AnzahlExtern = 0;
  int BildB = 0, BildH = 0;
  RECT Knopf{};
  std::vector<int32_t> Tabelle;  // internal index to outside id; empty: the same
  int32_t Kommando = -1;
  using tOnKnopfChanged = void (*)(void* objekt, tpsSymbolpalette* palette, int32_t id);
  tOnKnopfChanged OnKnopfChanged = nullptr;
  void* OnKnopfChangedObjekt = nullptr;
  tSimpleSymbolpalette* dieeigentlichePalette = nullptr;

  bool SetzeBitmap(int32_t bitmapId, int32_t gewaehlt, int32_t anzahl, int32_t plaetze, int32_t zeilen);
  bool SetzeBitmapIntern(HBITMAP bitmap, int32_t gewaehlt, int32_t anzahl, int32_t plaetze, int32_t zeilen);
  // One strip from separate bitmaps 0 .. letzter; only valid ones get an internal index.
  bool SetzeNBitmaps(const HBITMAP* bitmaps, int32_t letzter, int32_t gewaehlt, int32_t zeilen);
  void SetzeSymbol(int32_t id);
  void SetzeOnKnopfChanged(tOnKnopfChanged code, void* objekt);
  int32_t IDInt2Ext(int32_t n) const;
  int32_t IDExt2Int(int32_t id) const;
  int32_t GewaehlteID() const { return IDInt2Ext(Gewaehlt); }

  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMLButtonDown(TMessage& msg) override;
  void WMMouseMove(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;

  void KnopfMalen(HDC dc, bool gedrueckt);
  void SymbolMalen(HDC dc, int32_t i, const RECT& r, int zustand, bool rahmen);

 private:
  void Raster(int32_t anzahl, int32_t zeilen);
  void Schliessen();
  void Melden(int32_t id);
};

// Registers "psPlusMinus32", "psSymbolpalette32", "psFeststeller32" and "psMausFeststeller32"
// with the class registry.
void PlusMinusKlassenAnmelden();
// The keyboard repeat interval the spin button uses after its first repeat (milliseconds).
UINT PlusMinusWiederholIntervall();
