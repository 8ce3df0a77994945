// The element-carrying tool base and the free wall-hole and door tools.
#include "Oeffnungswerkzeuge.h"
#include "Oeffnungsplatzierung.h"
#include "Oeffnungsrichtungswerkzeuge.h"

#include <cmath>
#include <memory>

#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Oeffnungsloeschung.h"
#include "TempObjekte.h"
#include "Tuerenverwalter.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Urmauer.h"
#include "Weltbetrachter.h"
#include "Werkzeugfabrik.h"

namespace oeffnungswerkzeuge_intern {

constexpr int32_t kUndoOeffnung = 16951;
constexpr float kFx[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};
constexpr float kFy[9] = {0, -1, -1, -1, 0, 1, 1, 1, 0};

uint8_t gReferenzpunkt = 1;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

// An opening already in the wall takes the place: the element would collide with it.
bool Belegt(tkvMauerliste& liste, const tOeffnungsplatz& platz, const tLochmasse& loch) {
  if (!OeffnungsregisterVorhanden(liste)) return false;
  const tkvFTWLSammlung* s = OeffnungenVon(liste).Sammlung(platz.Mauer, false);
  return s && s->FTWLStoert(loch, nullptr, platz.Position);
}

// The insertion of an opening: undo takes it out of its wall and keeps it, redo puts it back.
class tUndoOeffnungEinfuegen : public tUndoObjekt {
 public:
  tUndoOeffnungEinfuegen(tkvMauerliste* liste, tkvSelektierbaresMitWandoeffnung* o)
      : tUndoObjekt(kUndoOeffnung, UndoEinfuegen, nullptr), dieListe(liste), dieOeffnung(o) {}
  tkvMauerliste* dieListe;
  tkvSelektierbaresMitWandoeffnung* dieOeffnung;                 // not owned while in its wall
  std::unique_ptr<tkvSelektierbaresMitWandoeffnung> draussen_;   // owned while out

  bool UNDOREDOStart() override {
    if (!dieListe) return false;
    tOeffnungsregister& r = OeffnungenVon(*dieListe);
    if (draussen_) {
      if (!OeffnungZurueckbringen(r, std::move(draussen_))) return false;
    } else {
      draussen_ = r.Herausnehmen(dieOeffnung);
      if (!draussen_) return false;
    }
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return true;
  }
};

}  // namespace oeffnungswerkzeuge_intern

namespace owi = oeffnungswerkzeuge_intern;

uint8_t& EinfuegeReferenzpunkt() { return owi::gReferenzpunkt; }

void EinfuegeFaktoren(uint8_t index, float& fx, float& fy) {
  const uint8_t i = index < 9 ? index : 0;
  fx = owi::kFx[i];
  fy = owi::kFy[i];
}

tWandlochDaten& AktuelleWandlochDaten() {
  static tWandlochDaten daten;
  return daten;
}

tTuerDaten& AktuelleTuerDaten() {
  static tTuerDaten daten;
  return daten;
}

tFensterVorgabe& AktuelleFensterDaten() {
  static tFensterVorgabe daten;
  return daten;
}

tkvSelektierbaresMitWandoeffnung* OeffnungMitUndoEinfuegen(
    tkvMauerliste& liste, const std::function<tkvSelektierbaresMitWandoeffnung*()>& einfuegen) {
  tkvSelektierbaresMitWandoeffnung* o = einfuegen ? einfuegen() : nullptr;
  if (!o) return nullptr;
  try {
    EinzelnenUndoschrittEintragen(new owi::tUndoOeffnungEinfuegen(&liste, o));
  } catch (...) {
    // recording is locked (an undo runs or a project loads): the opening stays without a step
  }
  alleWeltbetrachter().Elementeingefuegt(o, nullptr);
  alleWeltbetrachter().wbNeuRendern(nullptr, true);
  return o;
}

// ---- the element-carrying base ---------------------------------------------------------------------

tWerkzeugMitObjekt::~tWerkzeugMitObjekt() { SetzeAMSManager(nullptr); }

void tWerkzeugMitObjekt::FangpunktBewegtIntern(tMBManager* m) {
  tkvKWerkzeug::FangpunktBewegtIntern(m);
  ObjektAnpassen(m);
  if (!platzierbar) {
    _SetzedenAMSManager_(m);
    return;
  }
  // A window or door spanning a chain of walls shows at the chain's reference position.
  const int32_t modus = AktuellerKonstruktionsmodus();
  const bool ref = (modus == OV_INPUTMODE_Fenster && !einzelwandModus) || modus == OV_INPUTMODE_Tuer;
  if (verschoben || TempObjektManager() != m)
    _AMSVerschiebenEX_(m, ref ? dieRefPosition : diePosition, -1, 0, 0, dieSeite != 0, dieWanddicke,
                       ref ? derRefWinkel : derWinkel);
}

void tWerkzeugMitObjekt::Escape(tMBManager* m) {
  tkvKWerkzeug::Escape(m);
  _SetzedenAMSManager_(m);
}

void tWerkzeugMitObjekt::_SetzedenAMSManager_(tMBManager*) { SetzeAMSManager(nullptr); }

void tWerkzeugMitObjekt::_AMSVerschiebenEX_(tMBManager* m, const tV2& p, float breite, float hoehe, float bruestung,
                                            bool seite, float dicke, float winkel) {
  static const kvmat44 einheit = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  TempObjektVerschiebenEX(m, p, seite, breite, hoehe, bruestung, einheit, dicke, winkel);
}

void ElementvorschauAnschliessen() {
  AMSAnsichtHolen() = [](tWeltbetrachter* w, tAMSAnsicht& a) {
    auto* m = dynamic_cast<tkvBasisMBManager*>(w);
    if (!m || !m->dieWelt) return false;
    a.Fenster = static_cast<HWND>(m->hWindow());
    a.Welt = m->dieWelt;
    return true;
  };
  TempFensterVorgabe() = [] { return AktuelleFensterDaten(); };
  TempWandlochVorgabe() = [] { return AktuelleWandlochDaten(); };
  TempTuerVorgabe() = [] { return AktuelleTuerDaten(); };
}

void tWerkzeugMitObjekt::AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) {
  if (MausEingabeErlaubt()) {
    tV2 gefangen;
    faXXXX(m, punktNehmen ? p : Fangpunkt, m ? m->Planmassstab : 1.0f, gefangen);
    Fangpunkt = gefangen;
  }
  FangpunktBewegtIntern(m);
}

// ---- openings ----------------------------------------------------------------------------------------------

bool tkvKW_FensterProto::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  einzelwandModus = StrgPhysischGedrueckt();
  const uint8_t art = PaPFangExt(m, p, gefangen, massstab);
  tkvKonstMBManager* k = owi::Konst(m);
  tkvMauerliste* liste = k ? k->AktuelleMauerliste() : nullptr;
  dieMauer = liste ? MauerAnPosition(*liste, gefangen) : nullptr;
  return art != FangartKeiner || dieMauer;
}

bool tkvKW_FensterProto::ObjektAnpassen(tMBManager* m) {
  platzierbar = false;
  tkvKonstMBManager* k = owi::Konst(m);
  tkvMauerliste* liste = k ? k->AktuelleMauerliste() : nullptr;
  tV2 p = Fangpunkt;
  tV2 d{1, 0};
  if (dieMauer) {
    d = {dieMauer->derEndpunkt.x - dieMauer->derAnfangspunkt.x, dieMauer->derEndpunkt.y - dieMauer->derAnfangspunkt.y};
    V2Normieren(d);
    dieWanddicke = dieMauer->dieMProps.Dicke;
    // The foot of the working point on the axis, shifted from the reference edge to the centre.
    const tV2 r{Fangpunkt.x - dieMauer->derAnfangspunkt.x, Fangpunkt.y - dieMauer->derAnfangspunkt.y};
    const float t = V2Skalarprodukt(r, d) + derMittenversatz;
    p = {dieMauer->derAnfangspunkt.x + t * d.x, dieMauer->derAnfangspunkt.y + t * d.y};
    tOeffnungsplatz platz;
    platzierbar = liste && OeffnungsplatzAn(*liste, p, Breite(), platz) && platz.Mauer == dieMauer &&
                  !owi::Belegt(*liste, platz, Loch());
    if (platzierbar) dieSeite = platz.Seite;
  }
  derWinkel = derRefWinkel = std::atan2(d.y, d.x) + 1.5707964f;
  verschoben = !V2Gleich(p, diePosition);
  diePosition = dieRefPosition = p;
  return platzierbar;
}

void tkvKW_FensterProto::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  ObjektAnpassen(m);
  Einsetzen(m);
}

void tkvKW_FensterProto::Einsetzen(tMBManager* m) {
  _SetzedenAMSManager_(m);
  tkvKonstMBManager* k = owi::Konst(m);
  tkvMauerliste* liste = k ? k->AktuelleMauerliste() : nullptr;
  if (!liste || !platzierbar) {
    Fehlerpiep();
    return;
  }
  if (!OeffnungMitUndoEinfuegen(*liste, [&] { return Einfuegen(*liste, diePosition); })) Fehlerpiep();
}

float WandlochBreite() { return AktuelleWandlochDaten().Breite; }

tkvSelektierbaresMitWandoeffnung* WandlochAnPosition(tkvMauerliste& liste, const tV2& p) {
  return WandlochEinfuegen(liste, p, AktuelleWandlochDaten());
}

float TuerBreite() { return AktuelleTuerDaten().Breite; }

tkvSelektierbaresMitWandoeffnung* TuerAnPosition(tkvMauerliste& liste, const tV2& p) {
  tZargenInfo* zarge = ZargeFuerNr(AktuelleTuerDaten().Typ);
  return zarge ? TuerEinfuegen(liste, p, AktuelleTuerDaten(), zarge) : nullptr;
}

float FensterBreite() { return AktuelleFensterDaten().Breite; }

tLochmasse FensterLoch() {
  const tFensterVorgabe& v = AktuelleFensterDaten();
  return {v.Breite, v.Hoehe, v.Bruestung};
}

tkvSelektierbaresMitWandoeffnung* FensterAnPosition(tkvMauerliste& liste, const tV2& p) {
  return FensterEinfuegen(liste, p, AktuelleFensterDaten());
}

void OeffnungswerkzeugeEintragen() {
  // Free placement, at a distance from a reference point, centred between two points; wall
  // holes also by the variant that places them at a distance.
  WerkzeugZeileEintragen(OV_INPUTMODE_Fenster, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_Fenster();
      case 1: return new tkvKW_FensterImAbstand();
      case 2: return new tkvKW_FensterZwischen();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_WandLoecher, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_WandLoch();
      case 1: return new tkvKW_Wandloch_Dist();
      case 2: return new tkvKW_WandLoch_Mittig();
      case 3: return new tkvKW_WandLoch_Raute();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_Tuer, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_Tuer();
      case 1: return new tkvKW_Tuer_Dist();
      case 2: return new tkvKW_Tuer_Mittig();
      default: return nullptr;
    }
  });
}
