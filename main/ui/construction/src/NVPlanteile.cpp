#include "NVPlanteile.h"

#include <algorithm>
#include <cmath>

#include "Basispolygon.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "KonstMBManager.h"
#include "MauerEnde.h"
#include "Mauerliste.h"
#include "MauerUndo.h"
#include "Meldungen.h"
#include "Numerierobjekt.h"
#include "Selektierbares.h"
#include "Selektion.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Verschieber.h"
#include "Mauerverschieber.h"
#include "Weltbetrachter.h"

namespace nvplanteile_intern {

constexpr int32_t kTypHilfslinie = 19;
constexpr int32_t kTyp3DObjekt = 25;
constexpr const char* kUndoVerschieben = "Selektierte Planteile numerisch verschieben";
constexpr const char* kUndoRotieren = "Selektion um z-Achse rotieren";
constexpr const char* kUndoBeides = "Selektion verschieben und rotieren";
constexpr const char* kMauernNichtVerschiebbar =
    "Die markierten W\xE4nde k\xF6nnen nicht verschoben werden. Das kann daran liegen, dass\n\n"
    " - die bestehenden W\xE4nde mangelhaft verlegt worden sind\n"
    " - nach der Verschiebung durch \xDC" "berschneidungen o.\xE4. eine Situation entsteht, in der die W\xE4nde "
    "nicht korrekt verschnitten werden k\xF6nnen.";

tHilfslinieVerschoben g_hilfslinieVerschoben = nullptr;

void HilfslinieMelden(tkvSelektierbares* e) {
  if (g_hilfslinieVerschoben && e->TypeInfoID() == kTypHilfslinie) g_hilfslinieVerschoben(e);
}

// Opens a step named by its text; nil while recording is locked (the change then goes in bare).
tUndoObjekt* Schritt(const char* name) {
  try {
    tUndoObjekt* u = new tUndoNurBenennen(0, 0, name);
    UndoschrittDefinieren(u);
    return u;
  } catch (...) {
    return nullptr;
  }
}

bool GeschossGezeigt(tkvKonstMBManager* m, tkvEinGeschoss* g) {
  const VisInfo* v = m ? m->Sichtinfo() : nullptr;
  if (!v) return false;
  if (v->Geschosse) return v->Geschosse->Enthaelt(g);
  return g == v->aktG;
}

tkvUrmauer* Mauer(void* p) { return static_cast<tkvUrmauer*>(p); }

void AlleNeuRendern() { alleWeltbetrachter().wbNeuRendern(nullptr, true); }

}  // namespace nvplanteile_intern

namespace nvi = nvplanteile_intern;

bool GeschossImUmfang(tkvKonstMBManager* m, tkvEinGeschoss* g, int32_t umfang) {
  switch (umfang) {
    case kUmfangAlleGeschosse: return true;
    case kUmfangGezeigteGeschosse: return nvi::GeschossGezeigt(m, g);
    default: return g == (m ? m->AktuellesGeschoss() : nullptr);
  }
}

tWeltAbbildung WeltabbildungVon(const tPlanAbbildung& a) {
  tWeltAbbildung w;
  w.sx = a.sx, w.sy = a.sy, w.dx = a.ox, w.dy = a.oy;
  return w;
}

void HilfslinieVerschobenMeldenSetzen(tHilfslinieVerschoben melden) { nvi::g_hilfslinieVerschoben = melden; }

void HilfslinieVerschobenMelden(tkvSelektierbares* linie) {
  if (linie) nvi::HilfslinieMelden(linie);
}

tNVPlanteile::tNVPlanteile(tKSelektion* selektion) : dieSelektion(selektion) {
  if (!selektion) throw tStillerAbbruch{};
  const int32_t n = selektion->nSelektierte();
  for (int32_t i = 0; i < n; ++i)
    if (tkvSelektierbares* e = selektion->SelektiertesNr(i)) e->PNVZaehlenInit();
  std::vector<tkvSelektierbares*> abwaehlen;
  tPNVWandlisten listen{&dieMauern, &dieVWaende};
  for (int32_t i = n - 1; i >= 0; --i) {
    tkvSelektierbares* e = selektion->SelektiertesNr(i);
    if (!e) continue;
    if (e->alsPlanTeilNumerischVerschiebbar(1)) {
      diePlanteile.push_back(e);
      if (e->PNVNurInVertretung()) e->PNVMauerEintragen(&listen);
      else dieEchtenPTeile.push_back(e);
    } else if (e->vorPNVDeselektieren()) {
      abwaehlen.push_back(e);
    }
  }
  for (tkvSelektierbares* e : abwaehlen) selektion->AusSelektionEntfernen(e, true);
  dieAktiven = dieEchtenPTeile;
  for (void* w : dieMauern) dieAktiven.push_back(static_cast<tkvSelektierbares*>(nvi::Mauer(w)));
  if (dieAktiven.empty()) throw tStillerAbbruch{};
  // A wall stretched by one end shows itself marked while the move runs.
  for (void* w : dieMauern) nvi::Mauer(w)->BlauMachen(true);
}

tNVPlanteile::~tNVPlanteile() {
  for (tkvSelektierbares* e : dieAktiven) e->tmpDisablen(false);
  for (void* w : dieMauern) nvi::Mauer(w)->BlauMachen(false);
}

void tNVPlanteile::StartStop(bool an) {
  for (tkvSelektierbares* e : dieAktiven) e->tmpDisablen(an);
  Invalidieren();
}

void tNVPlanteile::Invalidieren() {
  for (tkvSelektierbares* e : dieAktiven) e->SelbstInvalidieren();
}

void tNVPlanteile::ZyklusAuffrischen(tkvKonstMBManager*, HDC dc, const tPlanAbbildung& a) {
  std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
  tWeltAbbildung w = WeltabbildungVon(a);
  for (tkvSelektierbares* e : dieAktiven) e->MaleVerschoben(ext.get(), &w, derVektor);
}

void tNVPlanteile::ZyklusAuffrischenEX(tkvKonstMBManager*, HDC dc, bool erweitert, const tPlanAbbildung& a) {
  std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
  tWeltAbbildung w = WeltabbildungVon(a);
  for (tkvSelektierbares* e : dieAktiven) {
    if (erweitert && ErweitertesZeichnenErlaubt) e->MaleRotiertEx(ext.get(), &w, derRotationspunkt, derWinkel, 0);
    else e->MaleRotiert(ext.get(), &w, derRotationspunkt, derWinkel);
  }
}

std::vector<tkvSelektierbares*> tNVPlanteile::ImUmfang(tkvKonstMBManager* m, int32_t umfang, bool einrichtung,
                                                     bool mitRegel) const {
  tkvEinGeschoss* aktuell = m ? m->AktuellesGeschoss() : nullptr;
  std::vector<tkvSelektierbares*> teile;
  for (tkvSelektierbares* e : dieEchtenPTeile) {
    // Furnishing left out: 3D objects stay where they are.
    if (mitRegel && !einrichtung && e->TypeInfoID() == nvi::kTyp3DObjekt) continue;
    tkvEinGeschoss* g = e->dasGeschoss();
    bool drin = false;
    switch (umfang) {
      case kUmfangAlleGeschosse: drin = true; break;
      case kUmfangAktuellesGeschoss: drin = g == aktuell; break;
      // Parts of no storey belong to every shown storey only when furnishing moves along.
      case kUmfangGezeigteGeschosse: drin = g ? nvi::GeschossGezeigt(m, g) : (!mitRegel || einrichtung); break;
      default: drin = g == aktuell; break;
    }
    if (drin) teile.push_back(e);
  }
  return teile;
}

namespace nvplanteile_intern {

// Moves the walls of one wall list by v when the list could still lay them; false when not.
bool MauernVerschieben(const std::vector<tkvUrmauer*>& mauern, const tV2& v) {
  if (mauern.empty()) return true;
  std::vector<tUndoMauernVerschieben::tEnden> neu;
  for (tkvUrmauer* w : mauern) {
    // Only the ends its stand-ins marked move: one end stretches the wall, both move it whole.
    tV2 a, e;
    bool aBewegt = false, eBewegt = false;
    w->HolePNVEnden(a, e, aBewegt, eBewegt, v);
    neu.push_back({w, a, e});
  }
  return MauernNeueEndenVersuchen(neu);
}

bool WaendeVerschieben(tkvKonstMBManager* m, const std::vector<void*>& mauern, int32_t umfang, bool mehrere,
                       const tV2& v) {
  // Walls grouped by their list, so that each storey is laid once.
  std::vector<std::vector<tkvUrmauer*>> jeListe;
  for (void* p : mauern) {
    tkvUrmauer* w = Mauer(p);
    tkvEinGeschoss* g = w->dieMauerliste ? w->dieMauerliste->dasGeschoss : nullptr;
    if (mehrere && !GeschossImUmfang(m, g, umfang)) continue;
    auto it = std::find_if(jeListe.begin(), jeListe.end(),
                           [&](const std::vector<tkvUrmauer*>& l) { return l.front()->dieMauerliste == w->dieMauerliste; });
    if (it == jeListe.end()) jeListe.push_back({w});
    else it->push_back(w);
  }
  bool alle = true;
  for (const auto& l : jeListe) {
    if (MauernVerschieben(l, v)) continue;
    alle = false;
    WarnungText(kMauernNichtVerschiebbar);
  }
  return alle;
}

}  // namespace nvplanteile_intern

bool tNVPlanteile::Anwenden(const char* name, const std::vector<tkvSelektierbares*>& teile,
                           void (*aendern)(tkvSelektierbares*, const tNVPlanteile&)) {
  // Without a name the change is part of the caller's step.
  tUndoObjekt* u = name ? nvi::Schritt(name) : nullptr;
  Invalidieren();
  bool ok = true;
  try {
    for (tkvSelektierbares* e : teile) {
      aendern(e, *this);
      nvi::HilfslinieMelden(e);
    }
  } catch (...) {
    ok = false;   // the step is closed as failed
  }
  Invalidieren();
  if (u) UndoschrittBeenden(u, ok);
  nvi::AlleNeuRendern();
  return ok;
}

// One undo step: the walls move by the vector (each storey's list laid once), then the other
// parts change; a failure of either closes the step as failed.
bool tNVPlanteile::WaendeUndTeileAendern(tkvKonstMBManager* m, const char* name, int32_t umfang, bool mehrere,
                                         const std::vector<tkvSelektierbares*>& teile,
                                         void (*aendern)(tkvSelektierbares*, const tNVPlanteile&)) {
  tUndoObjekt* u = nvi::Schritt(name);
  bool ok = true;
  try {
    ok = nvi::WaendeVerschieben(m, dieMauern, umfang, mehrere, derVektor);
  } catch (...) {
    ok = false;
  }
  const bool teileOk = Anwenden(nullptr, teile, aendern);
  if (u) UndoschrittBeenden(u, ok && teileOk);
  return ok && teileOk;
}

bool tNVPlanteile::VerschiebeFINAL(tkvKonstMBManager* m, const tV2& v, uint8_t einrichtung, int32_t umfang) {
  derVektor = v;
  const bool mehrere = dieSelektion && dieSelektion->nSelektierte() > 1;
  const int32_t wirksam = mehrere ? umfang : kUmfangAlleGeschosse;
  const std::vector<tkvSelektierbares*> teile = ImUmfang(m, wirksam, einrichtung != 0, true);
  return WaendeUndTeileAendern(m, nvi::kUndoVerschieben, umfang, mehrere, teile,
                               [](tkvSelektierbares* e, const tNVPlanteile& s) { e->VerschiebeAlsPlanteilMitUNDO(s.derVektor); });
}

bool tNVPlanteile::RotiereFINAL(tkvKonstMBManager*, const tV2& zentrum, float winkel) {
  derRotationspunkt = zentrum;
  derWinkel = winkel;
  // Walls are not turned: only the other parts rotate about the point.
  return Anwenden(nvi::kUndoRotieren, dieEchtenPTeile, [](tkvSelektierbares* e, const tNVPlanteile& s) {
    e->RotiereAlsPlanteilMitUNDO(s.derRotationspunkt, s.derWinkel);
  });
}

bool tNVPlanteile::VerschiebeUndRotiereFINAL(tkvKonstMBManager* m, const tV2& v, int32_t umfang, const tV2& zentrum,
                                             float winkel) {
  derVektor = v;
  derRotationspunkt = zentrum;
  derWinkel = winkel;
  const bool mehrere = dieSelektion && dieSelektion->nSelektierte() > 1;
  const std::vector<tkvSelektierbares*> teile = ImUmfang(m, mehrere ? umfang : kUmfangAlleGeschosse, true, false);
  return WaendeUndTeileAendern(m, nvi::kUndoBeides, umfang, mehrere, teile, [](tkvSelektierbares* e, const tNVPlanteile& s) {
    e->VerschiebeUndRotiere(s.derVektor, s.derRotationspunkt, s.derWinkel);
  });
}

tNVPlanteileInterface* tKSelektion::NumerischVerschiebbarePlanteile() {
  try {
    return new tNVPlanteile(this);
  } catch (...) {
    return nullptr;
  }
}
