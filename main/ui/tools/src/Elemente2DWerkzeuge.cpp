// The outline tool base and the 2D element tools: rectangles, polygons, polylines, the free line,
// circles, arcs and ellipses.
#include "Elementwerkzeuge.h"

#include "Elemente2DZyklen.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Werkzeugfabrik.h"
#include "Zyklusinterfaces.h"

namespace elemente2dwerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

// Point snap with the extended radius; the intersection snap in any window outside a cycle and in
// the tool's own section window during one.
bool Fangen(tkvKWerkzeug& w, tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  w.FangRichtungGueltig = 0;
  tkvKonstMBManager* k = Konst(m);
  SchnittfangErlauben(true, k && k->inEinemZyklus() ? w.fangSchnittFenster : nullptr);
  return w.PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

}  // namespace elemente2dwerkzeuge_intern

namespace e2w = elemente2dwerkzeuge_intern;

// ---- the outline base ----------------------------------------------------------------------------------

bool tkvKW_Polygon::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_Polygon::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = e2w::Konst(m);
  if (!k) return;
  if (k->inEinemZyklus()) k->ZyklusLButtonDown(p, shift, ctrl);
  else if (!DenZyklusStarten(k, p)) Fehlerpiep();
}

void tkvKW_Polygon::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

// ---- 2D outlines and the free line -------------------------------------------------------------------------

bool tkvKW_Element2DUmriss::DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  return k->ZyklusStarten([&]() { return Elemente2DZyklusErzeugenEX(k, p, fangSchnittFenster); });
}

// ---- circles, arcs and ellipses -------------------------------------------------------------------------

bool tkvKW_Kreis2D::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return e2w::Fangen(*this, m, p, massstab, gefangen);
}

void tkvKW_Kreis2D::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = e2w::Konst(m);
  if (!k) return;
  if (!k->inEinemZyklus()) {
    // Modes whose kind makes no shape start no cycle.
    if (!k->ZyklusStarten([&]() { return Kreise2DZyklusErzeugen(k, p, fangSchnittFenster); })) return;
    Schritt = 1;
    return;
  }
  auto* h = dynamic_cast<tkvHilfslinienErwZyklushandlerInterface*>(k->derZyklushandler);
  if (!h) return;
  h->ReturnWurdeGedrueckt(p, shift, ctrl);
  if (Schritt >= Klicks) k->ZyklusLButtonDown(p, shift, ctrl);
  else ++Schritt;
}

void tkvKW_Kreis2D::ToggleRefPoint(tMBManager* m, int32_t) {
  tkvKonstMBManager* k = e2w::Konst(m);
  if (!k || !k->inEinemZyklus()) return;
  if (auto* h = dynamic_cast<tkvHilfslinienErwZyklushandlerInterface*>(k->derZyklushandler)) h->ToggleRichtung();
}

void tkvKW_Kreis2D::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

// ---- the factory's rows --------------------------------------------------------------------------------

void Elemente2DWerkzeugeEintragen() {
  WerkzeugZeileEintragen(kModusRechteck2D, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    if (w.Art == 1) return new tkvKW_Rechteck2DGedreht();
    return new tkvKW_Rechteck2D();
  });
  WerkzeugZeileEintragen(kModusPolygon2D, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Poly2D(); });
  WerkzeugZeileEintragen(kModusPolyLinie2D, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_PolyLinie2D(); });
  // The arc and elliptic-arc modes have tools too; their first click starts no cycle.
  for (int32_t modus : {kModusKreis2D, kModusKreisbogen2D, kModusEllipse2D, kModusEllipsenbogen2D})
    WerkzeugZeileEintragen(modus, [modus](const tWerkzeugwahl&) -> tkvWerkzeug* {
      return new tkvKW_Kreis2D(Kreise2DKlicks(modus));
    });
}
