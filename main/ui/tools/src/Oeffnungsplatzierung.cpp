// Openings placed at a distance from a reference point or centred between two points.
#include "Oeffnungsplatzierung.h"

#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Oeffnungszyklen.h"
#include "Urmauer.h"

namespace oeffnungsplatzierung_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

tV2 Achse(const tkvUrmauer& m) {
  tV2 d{m.derEndpunkt.x - m.derAnfangspunkt.x, m.derEndpunkt.y - m.derAnfangspunkt.y};
  V2Normieren(d);
  return d;
}

}  // namespace oeffnungsplatzierung_intern

namespace opi = oeffnungsplatzierung_intern;

tkvKW_Fenster_Dist::tkvKW_Fenster_Dist() {
  FTWLEinstellungen().AutoKante = FTWLEinstellungen().AutoKanteVorgabe;
  einzelwandModus = false;
}

tkvFTWLZyklushandlerInterface* tkvKW_Fenster_Dist::ZHandler(tMBManager* m) const {
  tkvKonstMBManager* k = opi::Konst(m);
  return k && k->inEinemZyklus() ? dynamic_cast<tkvFTWLZyklushandlerInterface*>(k->derZyklushandler) : nullptr;
}

void tkvKW_Fenster_Dist::FTWLEckeAnpassen(const tV2& punkt) {
  if (!FTWLEinstellungen().AutoKante || !dieMauer) return;
  const tV2 d = opi::Achse(*dieMauer);
  const float r = V2Skalarprodukt(derRefPunkt, d), p = V2Skalarprodukt(punkt, d);
  FTWLEinstellungen().Referenzkante = r >= p ? 2 : 0;
}

bool tkvKW_Fenster_Dist::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  tkvFTWLZyklushandlerInterface* z = ZHandler(m);
  if (!z) {
    // The reference point: any point of the plan.
    const uint8_t art = PaPFangExt(m, p, gefangen, massstab);
    dieMauer = nullptr;
    derGefangeneRefPunkt = gefangen;
    derMittenversatz = 0;
    return art != FangartKeiner;
  }
  tFTWLFang fang;
  const uint8_t r = z->faXXXX(p, Breite(), massstab, fang);
  gefangen = fang.Punkt;
  dieMauer = fang.Mauer;
  derGefangeneRefPunkt = fang.Referenz;
  if (Mittig()) {
    if (Schritt >= 2 && dieMauer) gefangen = derGefangeneRefPunkt;
  } else {
    FTWLEckeAnpassen(gefangen);
  }
  derMittenversatz = FTWLMittenversatz(FTWLEinstellungen().Referenzkante, Breite());
  return r != 0;
}

bool tkvKW_Fenster_Dist::ObjektAnpassen(tMBManager* m) {
  if (!ZHandler(m)) {
    platzierbar = false;
    return false;
  }
  return tkvKW_FensterProto::ObjektAnpassen(m);
}

bool tkvKW_Fenster_Mittig::ObjektAnpassen(tMBManager* m) {
  if (!ZHandler(m)) {
    platzierbar = false;
    return false;
  }
  // The opening goes to the target the cycle found on the wall, not to the mouse.
  const tV2 maus = Fangpunkt;
  Fangpunkt = derGefangeneRefPunkt;
  const bool ok = tkvKW_FensterProto::ObjektAnpassen(m);
  Fangpunkt = maus;
  return ok;
}

void tkvKW_Fenster_Dist::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = opi::Konst(m);
  if (!k) return;
  tkvFTWLZyklushandlerInterface* z = ZHandler(m);
  if (!z) {
    derRefPunkt = Fangpunkt;
    const uint8_t art = static_cast<uint8_t>(MeinTyp());
    if (!k->ZyklusStarten([&]() { return FTWLZyklusErzeugen(k, derRefPunkt, art); })) {
      Fehlerpiep();
      return;
    }
    Schritt = 1;
    return;
  }
  ObjektAnpassen(m);
  tFTWLKlick klick;
  klick.Position = diePosition;
  klick.Erweitert = NumerischErweitert(shift) || !dieMauer;
  klick.Strg = ctrl;
  klick.Mauer = platzierbar ? dieMauer : nullptr;
  klick.Mittenversatz = derMittenversatz;
  klick.Breite = Breite();
  if (!Mittig() && Schritt == 1) {
    tV2 punkt = Fangpunkt;
    z->ButtonDownEX(punkt, klick);
    Fangpunkt = punkt;
    if (dieMauer) {
      const tV2 d = opi::Achse(*dieMauer);
      dieAbstandsrichtung = {-d.x, -d.y};
      const float t = V2Skalarprodukt({derRefPunkt.x - dieMauer->derAnfangspunkt.x,
                                       derRefPunkt.y - dieMauer->derAnfangspunkt.y}, d);
      derRefFuss = {dieMauer->derAnfangspunkt.x + t * d.x, dieMauer->derAnfangspunkt.y + t * d.y};
    }
  } else {
    z->ButtonDown(Fangpunkt, klick);
  }
  if (k->inEinemZyklus()) {
    Schritt = 2;   // the cycle moved on: the wall is chosen, or the centred target is to be picked
    return;
  }
  // The cycle has ended: the opening goes where it came out, or nowhere when it was dropped.
  if (!klick.ErgebnisMauer) return;
  dieMauer = klick.ErgebnisMauer;
  diePosition = klick.Ergebnis;
  platzierbar = true;
  Einsetzen(m);
}

bool tkvKW_Fenster_Dist::AbstandVeraendert(int32_t schritt, float wert) {
  const tV2 p{derRefFuss.x + wert * dieAbstandsrichtung.x, derRefFuss.y + wert * dieAbstandsrichtung.y};
  return XYVeraendert(schritt, p);
}

void tkvKW_Fenster_Dist::TeileZyklusEndemit(void* zyklus) {
  FTWLEinstellungen().AutoKante = FTWLEinstellungen().AutoKanteVorgabe;
  tkvKW_FensterProto::TeileZyklusEndemit(zyklus);
}

void tkvKW_Fenster_Dist::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsMaus(1);
  DefiniereAlsAbstand(2, 25616, [this](int32_t s) { return SchrittBeenden(s); });
}

void tkvKW_Fenster_Mittig::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
  DefiniereAlsMaus(2);
}
