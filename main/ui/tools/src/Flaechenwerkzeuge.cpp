// The area element tools: outline tools, pits, the catalogue landing, the balcony placeholder,
// terrain height points and the automatic outline tools.
#include "Flaechenwerkzeuge.h"

#include "Balkon.h"
#include "Dach.h"
#include "Deckenplatte.h"
#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Podest.h"
#include "Werkzeugfabrik.h"

namespace flaechenwerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

// One pit per terrain: the message, then the tool is not made.
void BaugrubePruefen() {
  if (TerrainHatBaugrube() && TerrainHatBaugrube()()) {
    MeldungAusResource(kMeldungBaugrubeVorhanden, nullptr, MB_OK);
    throw tStillerAbbruch{};
  }
}

// The outline of a room contour, cleaned of redundant points, with the kind's pen.
tSimples2DPolygon* KonturPolygon(const tkvKontur& k, tFlaechenart art, float winkel, float laenge) {
  const std::vector<tV2> punkte = k.V2ArrayLinks();
  if (punkte.size() < 3) return nullptr;
  int32_t farbe = 0, pinsel = 0;
  FlaechenStift(art, farbe, pinsel);
  tSimples2DPolygon* p =
      tSimples2DPolygon::CreateAusPunkten(punkte.data(), static_cast<int32_t>(punkte.size()) - 1, farbe, pinsel);
  if (p) p->UeberfluessigePunkteEntfernen(winkel, laenge);
  return p;
}

bool Auftrag(tFlaechenart art, tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) {
  tFlaechenauftrag a{k, polygon, false, ctrl};
  bool ok = false;
  try {
    ok = FlaechenErzeuger(art) && FlaechenErzeuger(art)(a);
  } catch (...) {
    ok = false;   // a failing element leaves the outline to the tool, which frees it
  }
  polygon = a.Polygon;
  return ok;
}

}  // namespace flaechenwerkzeuge_intern

namespace fwi = flaechenwerkzeuge_intern;

// ---- outline tools -------------------------------------------------------------------------------------

bool tkvKW_Flaeche::DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  const int32_t modus = FlaechenModus(dieArt);
  const uint8_t variante = modus >= 0 ? EingabeartVon(modus) : 0;
  return k->ZyklusStarten([&]() -> tkvZyklushandler* { return FlaechenZyklusErzeugen(k, p, dieArt, variante); });
}

std::function<bool()>& TerrainHatBaugrube() {
  static std::function<bool()> abfrage;
  return abfrage;
}

tkvKW_BaugrubePolygon::tkvKW_BaugrubePolygon() : tkvKW_BaugrubePolygon(35) {}

tkvKW_BaugrubePolygon::tkvKW_BaugrubePolygon(int32_t numDlgTyp) : tkvKW_Flaeche(tFlaechenart::Baugrube, numDlgTyp) {
  fwi::BaugrubePruefen();
}

void tkvKW_BaugrubeRechteck::TeileZyklusEndemit(void* zyklus) {
  tkvKW_BaugrubePolygon::TeileZyklusEndemit(zyklus);
  AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, 0, 0);
}

// ---- the catalogue landing and the balcony placeholder ------------------------------------------------------

tKatalogpodest& Katalogpodest() {
  static tKatalogpodest podest;
  return podest;
}

tkvKW_PodestPodest::tkvKW_PodestPodest() {
  // Landings are placed by their centre.
  EinfuegeReferenzpunkt() = 0;
}

tkvKW_PodestPodest::~tkvKW_PodestPodest() { Eingabearten().ClipboardEinfuegen = false; }

tV2 tkvKW_PodestPodest::pp(const tV2& p) {
  float breite = 0, hoehe = 0;
  if (!Katalogpodest().Groesse || !Katalogpodest().Groesse(breite, hoehe)) return p;
  float fx = 0, fy = 0;
  EinfuegeFaktoren(EinfuegeReferenzpunkt(), fx, fy);
  return {p.x - fx * breite / 2, p.y - fy * hoehe / 2};
}

bool tkvKW_PodestPodest::ObjektAnpassen(tMBManager*) {
  const tV2 p = pp(Fangpunkt);
  verschoben = !V2Gleich(p, diePosition);
  diePosition = p;
  platzierbar = true;
  return platzierbar;
}

bool tkvKW_PodestPodest::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_PodestPodest::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool, bool ctrl, bool) {
  tkvKonstMBManager* k = fwi::Konst(m);
  if (k) {
    bool ok = false;
    try {
      ok = Katalogpodest().Einfuegen && Katalogpodest().Einfuegen(k, pp(p), ctrl);
    } catch (...) {
      ok = false;
    }
    if (!ok) FehlerAusResource(kMeldungKeinPodest);
  }
  Schritt = 0;
}

// ---- terrain height points -----------------------------------------------------------------------------------

std::function<bool(tkvKonstMBManager*, const tV2&)>& TerrainHoehenpunktEinfuegen() {
  static std::function<bool(tkvKonstMBManager*, const tV2&)> einfuegen;
  return einfuegen;
}

bool tkvKW_TerrainHoehe::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_TerrainHoehe::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool, bool, bool) {
  // Height points belong to the construction plan only.
  if (tkvKonstMBManager* k = fwi::Konst(m); k && TerrainHoehenpunktEinfuegen()) {
    try {
      TerrainHoehenpunktEinfuegen()(k, p);
    } catch (...) {
    }
  }
  Schritt = 0;
}

// ---- automatic outlines -------------------------------------------------------------------------------------

tkvEinGeschoss* tkvKW_DachAuto::Suchgeschoss(tkvKonstMBManager* k) { return k ? k->AktuellesGeschoss() : nullptr; }

bool tkvKW_DachAuto::faXXXX(tMBManager* m, const tV2& p, float, tV2& gefangen) {
  gefangen = p;
  FangRichtungGueltig = 0;
  tkvEinGeschoss* g = Suchgeschoss(fwi::Konst(m));
  tkvMauerliste* liste = g ? MauerlisteVon(g) : nullptr;
  dieKontur = liste ? liste->KonturAnStelle(p, false) : nullptr;
  return false;
}

void tkvKW_DachAuto::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool, bool ctrl, bool) {
  tkvKonstMBManager* k = fwi::Konst(m);
  // Return without a move before it: look the outline up at the point.
  if (!dieKontur) {
    tV2 q;
    faXXXX(m, p, 1, q);
  }
  tkvKontur* kontur = dieKontur;
  dieKontur = nullptr;
  if (!kontur || !k) {
    Fehlerpiep();
    return;
  }
  tSimples2DPolygon* polygon = fwi::KonturPolygon(*kontur, tFlaechenart::Dach, 0.00001f, 0.0001f);
  if (!polygon) {
    Fehlerpiep();
    return;
  }
  Erzeugen(k, polygon, ctrl);
  delete polygon;   // whatever the element did not keep
}

bool tkvKW_DachAuto::Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) {
  return fwi::Auftrag(tFlaechenart::Dach, k, polygon, ctrl);
}

bool tkvKW_TerrainLochAuto::Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) {
  return fwi::Auftrag(tFlaechenart::TerrainLoch, k, polygon, ctrl);
}

tkvEinGeschoss* tkvKW_DeckenAuto::Suchgeschoss(tkvKonstMBManager* k) {
  tkvEinGeschoss* g = tkvKW_DachAuto::Suchgeschoss(k);
  if (!g || !g->dasGebaeude || g->dasGebaeude->UnterstesGeschoss(nullptr) != g) return g;
  // The lowest storey has no slab below: its rooms' ceilings are the floor of the storey above.
  tkvEinGeschoss *unten = nullptr, *oben = nullptr;
  g->dasGebaeude->AngrenzendeGs(g, unten, nullptr, oben);
  return oben ? oben : g;
}

bool tkvKW_DeckenAuto::Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) {
  // The slab outline: the room outline cleaned more coarsely, with the slab's pen, then offset.
  polygon->UeberfluessigePunkteEntfernen(0.001f, 0.001f);
  int32_t farbe = 0, pinsel = 0;
  FlaechenStift(tFlaechenart::Decke, farbe, pinsel);
  polygon->Farbe = farbe;
  polygon->Stiftstil = pinsel;
  if (!DeckenVersatzAnwenden(*polygon, ctrl)) return false;
  return fwi::Auftrag(tFlaechenart::Decke, k, polygon, ctrl);
}

tkvKW_BaugrubeAuto::tkvKW_BaugrubeAuto() {
  fwi::BaugrubePruefen();
  tkvKonstMBManager* k = AktiverPlanManager();
  tkvEinGeschoss* g = k ? k->AktuellesGeschoss() : nullptr;
  if (g && g->dasGebaeude && g->dasGebaeude->UnterstesGeschoss(nullptr) != g &&
      !FrageAusResource(kFrageBaugrubeNichtUnten))
    throw tStillerAbbruch{};
}

bool tkvKW_BaugrubeAuto::Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) {
  return fwi::Auftrag(tFlaechenart::Baugrube, k, polygon, ctrl);
}

// ---- the factory rows -----------------------------------------------------------------------------------------

void FlaechenwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Dach, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_DachRechteck();
      case 1: return new tkvKW_DachAuto();
      case 2: return new tkvKW_DachPolygon();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_Decken, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0:
      case 3: return new tkvKW_DeckenRechteck();
      case 1:
      case 4: return new tkvKW_DeckenPolygon();
      case 2: return new tkvKW_DeckenAuto();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_DeckenLoecher, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    return w.Art == 0 ? static_cast<tkvWerkzeug*>(new tkvKW_DeckenLochRechteck())
           : w.Art == 1 ? new tkvKW_DeckenLochPolygon() : nullptr;
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_Terrain, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    return w.Art == 0 ? static_cast<tkvWerkzeug*>(new tkvKW_TerrainRechteck())
           : w.Art == 1 ? new tkvKW_TerrainPolygon() : nullptr;
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_TerrainBereich, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    return w.Art == 0 ? static_cast<tkvWerkzeug*>(new tkvKW_TerrainBereichRechteck())
           : w.Art == 1 ? new tkvKW_TerrainBereichPolygon() : nullptr;
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_TerrainLoch, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_TerrainLochRechteck();
      case 1: return new tkvKW_TerrainLochPolygon();
      case 2: return new tkvKW_TerrainLochAuto();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_TerrainHoehe, [](const tWerkzeugwahl&) -> tkvWerkzeug* {
    return new tkvKW_TerrainHoehe();
  });
  WerkzeugZeileEintragen(OV_INPUTMODE_Podest, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_PodestPodest();
      case 1: return new tkvKW_PodestRechteck();
      case 2: return new tkvKW_PodestPolygon();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(kModusBalkon, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_BalkonBalkon();
      case 1: return new tkvKW_BalkonRechteck();
      case 2: return new tkvKW_BalkonPolygon();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(kModusBaugrube, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0: return new tkvKW_BaugrubeRechteck();
      case 1: return new tkvKW_BaugrubePolygon();
      case 2: return new tkvKW_BaugrubeAuto();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(kModusFolieClippen, [](const tWerkzeugwahl&) -> tkvWerkzeug* {
    return new kvKW_FolieClippen();
  });
}

void FlaechenErzeugerAnschliessen() {
  // Roofs are made without the roof dialog (as with Ctrl held): the standard type and line.
  FlaechenErzeuger(tFlaechenart::Dach) = [](tFlaechenauftrag& a) {
    tSimples2DPolygon* umriss = a.Polygon;
    a.Polygon = nullptr;   // the roof takes the outline, or frees it when it cannot be made
    return AlleDaecher().NeuesDach(a.Manager ? a.Manager->AktuellesGeschoss() : nullptr, umriss) != nullptr;
  };
  FlaechenErzeuger(tFlaechenart::Decke) = [](tFlaechenauftrag& a) {
    tSimples2DPolygon* umriss = a.Polygon;
    a.Polygon = nullptr;   // the slab takes the outline, or frees it when it cannot be made
    return AlleDeckenplatten().NeuePlatte(a.Manager ? a.Manager->AktuellesGeschoss() : nullptr, umriss) != nullptr;
  };
  // Balconies likewise without their settings dialog: the standard settings, line and railing.
  FlaechenErzeuger(tFlaechenart::Balkon) = [](tFlaechenauftrag& a) {
    tSimples2DPolygon* umriss = a.Polygon;
    a.Polygon = nullptr;   // the balcony takes the outline, or frees it when it cannot be made
    return AlleBalkone().NeuerBalkon(a.Manager ? a.Manager->AktuellesGeschoss() : nullptr, umriss) != nullptr;
  };
  // Landings are made without the landing dialog (as with Ctrl held): the standard settings and
  // line; the cycle keeps its outline.
  FlaechenErzeuger(tFlaechenart::Podest) = [](tFlaechenauftrag& a) {
    if (!a.Polygon || a.Polygon->Anzahl < 3) return false;
    return AllePodeste().NeuesPodest(a.Manager ? a.Manager->AktuellesGeschoss() : nullptr, a.Polygon->PunkteFeld,
                                     a.Polygon->Anzahl) != nullptr;
  };
}
