// The outline cycles of the area elements and their starters.
#include "Flaechenzyklen.h"

#include <cmath>
#include <type_traits>

#include "Eingabearten.h"
#include "Meldungen.h"
#include "Polygonhilfen.h"
#include "Weltbetrachter.h"

namespace flaechenzyklen_intern {

tFlaechenErzeuger g_erzeuger[kFlaechenarten];
tDeckenVersatzDialog g_versatzDialog = nullptr;

constexpr int32_t kRot = 0x0000FF, kGruen = 0x00FF00, kMagenta = 0xFF00FF;
// The main window's Escape command.
constexpr WPARAM kEscapeBefehl = 25089;

int32_t Index(tFlaechenart art) { return static_cast<int32_t>(art); }

// Runs the kind's creator; a missing creator or an exception counts as a refusal.
bool Erzeugen(tFlaechenart art, tFlaechenauftrag& auftrag) {
  const tFlaechenErzeuger& e = g_erzeuger[Index(art)];
  if (!e) return false;
  try {
    return e(auftrag);
  } catch (...) {
    return false;
  }
}

// The end action of every kind: the checked outline goes to the element's creator; the few kinds
// that say more about success or failure do it here.
void Endaktion(tFlaechenart art, uint8_t variante, tPolygonZyklushandler& h, bool shift, bool ctrl) {
  if (art == tFlaechenart::Decke && (variante == 3 || variante == 4) && h.dasPolygon) {
    if (variante == 3) h.dasPolygon->UeberfluessigePunkteEntfernen(0.001f, 0.001f);
    DeckenVersatzAnwenden(*h.dasPolygon, ctrl);
  }
  if (art == tFlaechenart::FolieClippen) {
    ZyklusResteEntfernen();
    // The clipping cannot be undone: it is asked first.
    tFlaechenauftrag auftrag{h.derManager, h.dasPolygon, shift, ctrl};
    if (FrageAusResource(kFrageFolieClippen)) Erzeugen(art, auftrag);
    h.dasPolygon = auftrag.Polygon;
    // The clipping is one step: the plan's Escape follows once the cycle has ended (posted, as
    // the right click posts it, since the tool that ended the cycle is still at work).
    if (HWND plan = h.derManager ? static_cast<HWND>(h.derManager->hWindow()) : nullptr)
      PostMessageA(GetAncestor(plan, GA_ROOT), WM_COMMAND, kEscapeBefehl, 0);
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return;
  }
  tFlaechenauftrag auftrag{h.derManager, h.dasPolygon, shift, ctrl};
  const bool ok = Erzeugen(art, auftrag);
  h.dasPolygon = auftrag.Polygon;
  if (ok) {
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return;
  }
  if (art == tFlaechenart::DeckenLoch) FehlerAusResource(kMeldungDeckenlochPasstNicht);
  if (art == tFlaechenart::Podest) FehlerAusResource(kMeldungKeinPodest);
}

template <class Basis>
class tFlaechenZH : public Basis {
 public:
  tFlaechenZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt, tFlaechenart art, uint8_t variante)
      : Basis(m, start, schnitt), dieArt(art), dieVariante(variante) {}
  tFlaechenart dieArt;
  uint8_t dieVariante;

  tSimples2DPolygon* ErzeugePolygon() override {
    int32_t farbe = 0, pinsel = 0;
    FlaechenStift(dieArt, farbe, pinsel);
    return new tSimples2DPolygon(std::is_same_v<Basis, tRechteckZyklushandler> ? 4 : 20, farbe, pinsel);
  }
  void BeendeZyklusIntern(bool shift, bool ctrl) override { Endaktion(dieArt, dieVariante, *this, shift, ctrl); }
};

}  // namespace flaechenzyklen_intern

namespace fzi = flaechenzyklen_intern;

tFlaechenErzeuger& FlaechenErzeuger(tFlaechenart art) { return fzi::g_erzeuger[fzi::Index(art)]; }

void FlaechenStift(tFlaechenart art, int32_t& farbe, int32_t& pinsel) {
  switch (art) {
    case tFlaechenart::Dach:
    case tFlaechenart::Baugrube: farbe = fzi::kGruen, pinsel = 2; return;
    case tFlaechenart::DeckenLoch:
    case tFlaechenart::TerrainLoch: farbe = fzi::kMagenta, pinsel = 4; return;
    case tFlaechenart::Urgelaende:
    case tFlaechenart::Sollgelaende:
    case tFlaechenart::Terrain:
    case tFlaechenart::TerrainBereich: farbe = fzi::kMagenta, pinsel = 2; return;
    default: farbe = fzi::kRot, pinsel = 3; return;
  }
}

void DeckenVersatzDialogSetzen(tDeckenVersatzDialog dialog) { fzi::g_versatzDialog = dialog; }

bool DeckenVersatzAnwenden(tSimples2DPolygon& polygon, bool strg) {
  float versatz = 0;
  if (!strg && fzi::g_versatzDialog && !fzi::g_versatzDialog(versatz)) return false;
  if (std::fabs(versatz) < 0.0001f || polygon.Anzahl < 3) return true;
  V2PolygonParallelAnOrt(polygon.PunkteFeld, polygon.Anzahl - 1, -versatz);
  polygon.GrenzenAktualisieren();
  return true;
}

int32_t FlaechenModus(tFlaechenart art) {
  switch (art) {
    case tFlaechenart::Dach: return OV_INPUTMODE_Dach;
    case tFlaechenart::Baugrube: return kModusBaugrube;
    case tFlaechenart::Decke: return OV_INPUTMODE_Decken;
    case tFlaechenart::Podest: return OV_INPUTMODE_Podest;
    case tFlaechenart::Balkon: return kModusBalkon;
    case tFlaechenart::FolieClippen: return kModusFolieClippen;
    case tFlaechenart::DeckenLoch: return OV_INPUTMODE_DeckenLoecher;
    case tFlaechenart::TerrainLoch: return OV_INPUTMODE_TerrainLoch;
    case tFlaechenart::Terrain: return OV_INPUTMODE_Terrain;
    case tFlaechenart::TerrainBereich: return OV_INPUTMODE_TerrainBereich;
    default: return -1;
  }
}

tPolygonZyklushandler* FlaechenZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, tFlaechenart art,
                                              uint8_t variante) {
  // 0 none, 1 rectangle, 2 polygon.
  int32_t klasse = 0;
  switch (art) {
    case tFlaechenart::Dach: klasse = variante == 0 ? 1 : variante == 2 ? 2 : 0; break;
    case tFlaechenart::Decke: klasse = variante == 0 || variante == 3 ? 1 : variante == 1 || variante == 4 ? 2 : 0; break;
    case tFlaechenart::FolieClippen: klasse = 1; break;
    case tFlaechenart::Podest:
    case tFlaechenart::Balkon: klasse = variante == 1 ? 1 : variante == 2 ? 2 : 0; break;
    default: klasse = variante == 0 ? 1 : variante == 1 ? 2 : 0; break;
  }
  using tPolygon = fzi::tFlaechenZH<tPolygonZyklushandler>;
  using tRechteck = fzi::tFlaechenZH<tRechteckZyklushandler>;
  if (klasse == 1) return tPolygonZyklushandler::Erzeugen<tRechteck>(m, start, nullptr, art, variante);
  if (klasse == 2) return tPolygonZyklushandler::Erzeugen<tPolygon>(m, start, nullptr, art, variante);
  return nullptr;
}
