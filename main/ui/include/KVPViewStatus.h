// The rules of a view window's status that need no window: display-mode indices, the manager a
// kind uses, the choice of a kind from the view bar, the overlay group of a kind, what a key
// does, and the sets of locked keys.
#pragma once
#include <windows.h>

#include <bitset>
#include <cstdint>

#include "Viewzustand.h"

// ---- display modes ------------------------------------------------------------------------------
constexpr int kDispModeIndices = 8;
// Index 0..7 to the display mode handed to the manager; other indices give 0.
int32_t DisplaymodusVonIndex(uint8_t index);
// The first index whose mode matches; -1 when none.
int32_t IndexVonDisplaymodus(int32_t modus);
// The index the kind keeps: kinds 1, 4, 6 the top-view byte, 2 the perspective's, 5 its own, else 0.
uint8_t AktDispModeIndex(const tAnsichtStatus& s);
// Stores where AktDispModeIndex reads; kinds 0 and 3 keep none.
void SetzeDispModeIndex(tAnsichtStatus& s, uint8_t index);

// ---- managers and overlays ---------------------------------------------------------------------
// Working mode 0 (construction): manager 8 for every kind; 1 (room planning): 7; 2 (furnishing):
// the kind's own.
uint8_t ManagerIndexFuerArt(uint8_t art, uint8_t arbeitsmodus);
// The overlay group (0 plan, 1 top view, 2 perspective) and sub-index of a view's kind. A print
// whose record flag is set, outside furnishing mode, draws as group 0, sub-index 0.
void OverlayGruppe(const tAnsichtStatus& s, bool druckMitFlag, bool einrichtungsmodus, int32_t& gruppe,
                   int32_t& unterindex);
// The section symbol shown: kind 5 or 6 with sub-kind 5, or a perspective with its section flag.
bool SchnittWirdGezeigt(const tAnsichtStatus& s);

// ---- choosing the kind (view bar: row = button, column = symbol) -------------------------------
struct tAnsichtWahl {
  uint8_t Art = 0, Unterart = 0;
  bool Neuvermessen = false;       // the bar is measured anew
  bool ErstenSchnittSetzen = false;  // section shown but none current: take the first
};
tAnsichtWahl AnsichtWaehlen(tAnsichtStatus& s, WPARAM zeile, LPARAM spalte, bool projektHatSchnitt,
                            bool hatAktuellenSchnitt);

// The whole status as a macro gives it. A kind above 6 keeps the current kind; a sub-kind above
// 5 becomes 1. True when the kind changed.
struct tMakroStatus {
  uint8_t Art = 0, DispIndex = 0, Unterart = 0;
  bool MitSchnitt = false, Schatten = false, SonneAus = false;
  int32_t Schnitt = -1;
};
bool StatusVonMakroSetzen(tAnsichtStatus& s, const tMakroStatus& m);

// ---- keys -----------------------------------------------------------------------------------------
struct tTastenAktion {
  enum tArt { Keine, Zoom, ZoomUmMaus, AllesZeigen, Zuruecksetzen, Pan, Escape, Loeschen } Art = Keine;
  float Faktor = 1;
  int32_t Richtung = 0, Folgerichtung = 0;  // a diagonal pan of a plan is two pans in a row
};
// Zoom factors of the keys: in by 1/1.41, out by 1.41.
constexpr float kTastenZoom = 1.41f;
tTastenAktion TasteAuswerten(UINT taste, bool perspektivManager, bool pfeileVertauscht);
// The point a key zooms about: the client's centre, or with `umMaus` and the cursor inside the
// client, factor x centre + (1 - factor) x cursor, rounded.
POINT ZoomPunkt(const RECT& client, POINT cursor, float faktor, bool umMaus);

// Keys a view ignores; codes 0..255.
class tTastensperre {
 public:
  // False (nothing changes) for codes of 256 or more, negative codes and to < from.
  bool Sperren(bool sperren, int32_t von, int32_t bis);
  bool Gesperrt(uint32_t taste) const { return taste < 256 && gesperrt_[taste]; }

 private:
  std::bitset<256> gesperrt_;
};
// The lock set of all views (the macro interface locks without a view).
tTastensperre& GlobaleTastensperre();
