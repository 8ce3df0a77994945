// Display modes of the main window: the bits of GlobalerModus that the plan views draw by, the
// operations that switch them, how a change reaches the project and the views, and the mode-bar
// buttons that show them.
#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "Modellhilfen.h"
#include "Programmzustand.h"
#include "Weltbetrachter.h"

const tStatusKnopfEintrag StatusKnoepfe[kStatusKnoepfe] = {
    {0x2, 1800},    {0x8, 1802},    {0x10, 1803},   {0x20, 1804}, {0x40, 1808},
    {0x80, 1810},   {0x100, 1811},  {0x400, 1816},  {0x800, 1817}, {0x1000, 1818},
    {0x2000, 0},    {0x4000, 1821}, {0x4, 1822},    {0x80000, 1846},
};

namespace {

constexpr uint32_t kVorgabe = 0x138FFF;
constexpr uint32_t kOesterreichBits = 0x1C000000;
constexpr uint32_t kArchitektenbit = 0x2000;
constexpr uint32_t kLinienstaerkenAus = 0x1000;  // of the second option set
constexpr uint16_t kArchitektenknopf = 3549;
constexpr uint16_t kLinienstaerkenknopf = 4172;
constexpr uint16_t kUrsprungsknopf = 1812;
constexpr uint16_t kUrgelaendeknopf = 4113;
constexpr uint16_t kKollisionsknopf = 1845;
constexpr uint16_t kKameraknopf = 1846;

// Display bits that a working mode hides from the project's set, and those it forces on: room
// planning hides most layers, construction and furnishing hide none; no mode forces a bit.
constexpr uint32_t kVerborgen[3] = {0, 0x3FBFCD45, 0};
constexpr uint32_t kErzwungen[3] = {0, 0, 0};

uint32_t VerborgeneBits() { return Arbeitsmodus < 3 ? kVerborgen[Arbeitsmodus] : 0; }
uint32_t ErzwungeneBits() { return Arbeitsmodus < 3 ? kErzwungen[Arbeitsmodus] : 0; }

bool BitVerborgen(uint32_t bit) { return (VerborgeneBits() & bit) == bit; }

tStatusknopf* Statusknopf(tSymbolleiste* leiste, uint16_t id) {
  return leiste ? dynamic_cast<tStatusknopf*>(leiste->KnopfmitMeldung(id)) : nullptr;
}

void KnopfZeigtZustand(tSymbolleiste* leiste, uint16_t id, bool unten) {
  if (leiste) leiste->KnopfZustandZeigen(id, unten);
}

// Every view window of the frame, in child order.
template <typename F>
void FuerJedeView(tKVPBasisFenster* rahmen, F&& tun) {
  rahmen->ForEach([&](TWindowsObject* kind) {
    if (auto* view = dynamic_cast<tkvFenstermitParasiten*>(kind)) tun(view);
  });
}

// The views' plan managers keep the project's display switches and draw anew by them.
void ViewsMelden(tKVPBasisFenster* rahmen, uint32_t bits, uint8_t an) {
  if (an) Darstellungsoptionen1 |= bits;
  else Darstellungsoptionen1 &= ~bits;
  AnzeigeSchalterNeuBerechnen();
  FuerJedeView(rahmen, [](tkvFenstermitParasiten* view) {
    if (tMBManager* m = view->AktiverMBManager()) m->AllesNeu();
  });
}

// Collision control of walk-throughs: a program setting that the walk settings dialog keeps.
bool KollisionskontrolleAn() {
  INIAbschnittTextSetzen("Diverses");
  return INIBoolLesenPerName("Kollisionskontrolle beim Durchwandern", false);
}

// Kept for the wall subsystem: how dormer walls show in construction mode.
uint8_t g_gaubenwandAnzeige = 0;

}  // namespace

void AnzeigeSchalterNeuBerechnen() {
  AnzeigeSchalter = (Darstellungsoptionen1 & ~VerborgeneBits()) | ErzwungeneBits();
}

namespace {
int32_t g_sprachkennung = 0;
bool g_sprachkennungGelesen = false;
}  // namespace

void SprachkennungVergessen() { g_sprachkennungGelesen = false; }

int32_t Sprachkennung() {
  int32_t& kennung = g_sprachkennung;
  bool& gelesen = g_sprachkennungGelesen;
  if (!gelesen) {
    INIAbschnittTextSetzen("Diverses");
    kennung = INILongLesenPerName("LCID", 1031);
    gelesen = true;
  }
  return kennung;
}

bool OesterreichischeOeffnungshoehen() { return (Darstellungsoptionen2 & 1) != 0 || Sprachkennung() == 3079; }

uint32_t OesterreichBits(uint32_t modus) { return OesterreichischeOeffnungshoehen() ? modus | kOesterreichBits : modus; }

int32_t HoehentextID(int32_t id) {
  if (!OesterreichischeOeffnungshoehen()) return id;
  if (id == 17329) return 17332;
  if (id == 17330) return 17333;
  return id;
}

uint32_t GlobalerModusVorgabe() { return OesterreichBits(kVorgabe); }

uint8_t GaubenwandAnzeigeKModus() { return g_gaubenwandAnzeige; }

uint32_t tKVPBasisFenster::BitFuerWerkzeug(uint8_t tool) {
  switch (tool) {
    case 2: case 43: case 57: case 58: return 0x80;
    case 5: case 9: case 20: case 30: case 31: return (AnzeigeSchalter & 0x800) ? 0 : 0x400;
    case 10: return 0x20;
    case 11: case 12: case 13: case 61: return 0x10;
    case 21: case 22: case 23: case 24: case 33: return 0x4000;
    case 25: return 0x4;
    default: return 0;
  }
}

void tKVPBasisFenster::AendereGlobalenModus(uint32_t bits, uint8_t an) {
  if (an) GlobalerModus |= bits;
  else GlobalerModus &= ~bits;
  Darstellungsmodus = GlobalerModus;
  ViewsMelden(this, bits, an);
  if (bits == kArchitektenbit) {
    KnopfZeigtZustand(dieMLeiste, kArchitektenknopf, an != 0);
    tStatusknopf* linien = Statusknopf(dieMLeiste, kLinienstaerkenknopf);
    if (!an && linien) linien->NeuerZustand(true);
    if (linien) {
      if (linien->istGedrueckt()) Darstellungsoptionen2 &= ~kLinienstaerkenAus;
      else Darstellungsoptionen2 |= kLinienstaerkenAus;
    }
    if (an && !(Darstellungsoptionen2 & kLinienstaerkenAus)) {
      // With line widths shown the architect display needs filled walls.
      GlobalerModus |= 0x8;
      Darstellungsmodus = GlobalerModus;
      ViewsMelden(this, 0x8, 1);
    }
    if (linien) linien->Aktivieren(an != 0);
  }
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}

void tKVPBasisFenster::ToggleGM(uint32_t bit) {
  const bool an = !(GlobalerModus & bit);
  AendereGlobalenModus(bit, an ? 1 : 0);
  for (const tStatusKnopfEintrag& e : StatusKnoepfe)
    if (e.Bit == bit && e.Knopf) KnopfZeigtZustand(dieMLeiste, e.Knopf, an);
}

void tKVPBasisFenster::AendereGlobalenModusEXInViews(uint32_t bits, uint8_t an) {
  (void)bits;
  (void)an;
  // The managers of this program redraw the whole view for an extended change.
  FuerJedeView(this, [](tkvFenstermitParasiten* view) {
    if (tMBManager* m = view->AktiverMBManager()) m->AllesNeu();
  });
}

void tKVPBasisFenster::UpdateGM(uint32_t setzen, uint32_t loeschen) {
  GlobalerModus = (GlobalerModus | setzen) & ~loeschen;
  Darstellungsmodus = GlobalerModus;
  StatusKnoepfeAktualisieren();
}

void tKVPBasisFenster::SetzeGM(uint32_t wert) {
  GlobalerModus = wert;
  Darstellungsmodus = GlobalerModus;
  StatusKnoepfeAktualisieren();
}

void tKVPBasisFenster::EvtlGMToggeln(uint8_t tool) {
  const uint32_t bit = BitFuerWerkzeug(tool);
  if (bit && !(Darstellungsoptionen1 & bit)) ToggleGM(bit);
}

void tKVPBasisFenster::ToggleGST(uint8_t wert) {
  g_gaubenwandAnzeige = wert;
  INIAbschnittTextSetzen("GaubenwaendeKModus");
  INILongSchreibenPerName("Anzeige", wert);
  // Dormer-only walls of the selection take the wall template again once walls exist; all
  // views show the new display mode.
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
}

void tKVPBasisFenster::StatusKnoepfeAktualisieren() {
  if (!dieMLeiste) return;
  const bool P = ProjektGeoeffnet;
  const uint8_t fenstermodus = P ? ProjektArbeitsmodus : 0;
  bool planViewDa = false, andereViewDa = false, walkViewDa = false;
  FuerJedeView(this, [&](tkvFenstermitParasiten* view) {
    const uint8_t zustand = view->Displaymodus;
    if (zustand == 0 || zustand == 3) planViewDa = true;
    else andereViewDa = true;
    if (zustand == 2) walkViewDa = true;
  });
  const bool E = P && (fenstermodus == 0 || planViewDa);
  for (int i = 0; i < kStatusKnoepfe; ++i) {
    const tStatusKnopfEintrag& e = StatusKnoepfe[i];
    tKnopf* k = e.Knopf ? dieMLeiste->KnopfmitMeldung(e.Knopf) : nullptr;
    if (!k) continue;
    if (auto* s = dynamic_cast<tStatusknopf*>(k)) s->NeuerZustand((GlobalerModus & e.Bit) != 0);
    bool an;
    if (i == 11) an = P && (fenstermodus == 0 || andereViewDa);
    else if (i == 0 || i == 7 || i == 8) an = P;
    else an = E;
    k->Aktivieren(an);
    k->SuperDeaktivieren(BitVerborgen(e.Bit));
  }
  if (dieUrsprungsleiste) dieUrsprungsleiste->KnopfAktivieren(kUrsprungsknopf, E);
  KnopfZeigtZustand(dieMLeiste, kUrgelaendeknopf, UrgelaendeAnzeigen());
  KnopfZeigtZustand(dieMLeiste, kKollisionsknopf, KollisionskontrolleAn());
  dieMLeiste->KnopfAktivieren(kKollisionsknopf, P && fenstermodus == 1 && walkViewDa);
  dieMLeiste->KnopfAktivieren(kKameraknopf, P);
}

// ---- unit services that wait for the display modes -----------------------------------------------

void DachflaechenEinschalten() {
  if (DachflaechenOderHolzAnzeigen()) return;
  if (auto* fenster = dynamic_cast<tKVPBasisFenster*>(Hauptfenster())) {
    fenster->ToggleGM(1024);
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
  }
}

void HauptfensterGMEvtlToggeln(uint8_t tool) {
  if (auto* fenster = dynamic_cast<tKVPBasisFenster*>(Hauptfenster())) fenster->EvtlGMToggeln(tool);
}
