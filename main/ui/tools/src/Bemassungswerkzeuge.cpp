// The dimension tools: the first click starts the dimension cycle of the current kind, the later
// clicks and typed values go to it; the distance step places the dimension line numerically.
#include "Elementwerkzeuge.h"

#include "Fangpunkte.h"
#include "Geschoss.h"
#include "Hilfe.h"
#include "ResTexte.h"
#include "Texte.h"
#include "KonstMBManager.h"
#include "Masszyklen.h"
#include "Planteilwerkzeuge.h"
#include "Werkzeugfabrik.h"

namespace bemassungswerkzeuge_intern {

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

tkvMassZyklushandlerInterface* Masszyklus(tkvKonstMBManager* k) {
  return k && k->inEinemZyklus() ? dynamic_cast<tkvMassZyklushandlerInterface*>(k->derZyklushandler) : nullptr;
}

}  // namespace bemassungswerkzeuge_intern

namespace bwi = bemassungswerkzeuge_intern;

bool tkvKW_Bemassung::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  FangRichtungGueltig = 0;
  tkvKonstMBManager* k = bwi::Konst(m);
  const bool imZyklus = k && k->inEinemZyklus();
  SchnittfangErlauben(true, imZyklus ? fangSchnittFenster : nullptr);
  const uint8_t art = PaPFangExt(m, p, gefangen, massstab);
  // Outside a cycle the point may bind to an opening corner; the cycle asks again at its clicks.
  if (!imZyklus || !(k->Zustand & kMBMasslinie)) {
    dieFangecke = {};
    if (k && art != FangartKeiner) PunktAnOeffnungBinden(k->AktuellesGeschoss(), gefangen, dieFangecke);
  }
  return art != FangartKeiner;
}

bool tkvKW_Bemassung::ZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  return k->ZyklusStarten([&]() -> tkvZyklushandler* { return MassZyklusErzeugen(k, p, &dieFangecke, fangSchnittFenster); });
}

void tkvKW_Bemassung::ImZyklusKlicken(tkvKonstMBManager* k, const tV2& p, bool shift, bool ctrl) {
  tkvMassZyklushandlerInterface* h = bwi::Masszyklus(k);
  if (!h) return;
  h->MassLButtonDown(p, shift, ctrl, &dieFangecke);
  if (bwi::Masszyklus(k) == h) h->HoleRefs(derReferenzpunkt, dieVersatzrichtung);
}

void tkvKW_Bemassung::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) {
  tkvKonstMBManager* k = bwi::Konst(m);
  if (!k) return;
  if (!vonKlick) dieFangecke = {};
  if (!k->inEinemZyklus()) {
    derReferenzpunkt = p;
    dieVersatzrichtung = {1, 0};
    if (!ZyklusStarten(k, p)) Fehlerpiep();
    XYVeraendert(1, Fangpunkt);
    return;
  }
  if (!(k->Zustand & kMBMasslinie)) {
    // The line is offset along the normal of the points entered so far, from their middle.
    tV2 d{p.x - derReferenzpunkt.x, p.y - derReferenzpunkt.y};
    V2Normieren(d);
    dieVersatzrichtung = {-d.y, d.x};
    derReferenzpunkt = {(p.x + derReferenzpunkt.x) / 2, (p.y + derReferenzpunkt.y) / 2};
  }
  ImZyklusKlicken(k, p, shift, ctrl);
}

bool tkvKW_Bemassung::AbstandVeraendert(int32_t schritt, float wert) {
  const tV2 p{derReferenzpunkt.x + wert * dieVersatzrichtung.x, derReferenzpunkt.y + wert * dieVersatzrichtung.y};
  return XYVeraendert(schritt, p);
}

bool tkvKW_Bemassung::ModifiziereFangpunkt() {
  if (Schritt == 2) return ModifiziereLaenge(2, dieLaenge, dieVersatzrichtung, derReferenzpunkt, Fangpunkt);
  return tkvKWerkzeug::ModifiziereFangpunkt();
}

void tkvKW_Bemassung::ToggleRefPoint(tMBManager* m, int32_t) {
  tkvKonstMBManager* k = bwi::Konst(m);
  if (!k || !k->inEinemZyklus()) return;
  k->derZyklushandler->ToggleRefPoint();
  if (tkvMassZyklushandlerInterface* h = bwi::Masszyklus(k)) h->HoleRefs(derReferenzpunkt, dieVersatzrichtung);
}

void tkvKW_Bemassung::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
  DefiniereAlsAbstand(2, 25632, [this](int32_t s) { return SchrittBeenden(s); });
}

// ---- angle dimensions ------------------------------------------------------------------------------

bool tkvKW_BemassungWinkel::ZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  return k->ZyklusStarten(
      [&]() -> tkvZyklushandler* { return WinkelMassZyklusErzeugen(k, p, &dieFangecke, fangSchnittFenster); });
}

void tkvKW_BemassungWinkel::ImZyklusKlicken(tkvKonstMBManager* k, const tV2& p, bool shift, bool ctrl) {
  if (!k->inEinemZyklus()) return;
  if (auto* h = dynamic_cast<tkvWinkelMassZyklushandlerInterface*>(k->derZyklushandler))
    h->MassLButtonDown(p, shift, ctrl, &dieFangecke);
}

// ---- rotation by a reference angle -------------------------------------------------------------------

bool tkvKW_ObjekteWinkel::ZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  return k->ZyklusStarten(
      [&]() -> tkvZyklushandler* { return ErzeugeObjektWinkel(k, p, fangSchnittFenster, meinObjekt); });
}

bool tkvKW_ObjekteWinkel4P::ZyklusStarten(tkvKonstMBManager* k, const tV2& p) {
  return k->ZyklusStarten(
      [&]() -> tkvZyklushandler* { return ErzeugeObjektWinkelUndVerschieben(k, p, fangSchnittFenster, meinObjekt); });
}

void tkvKW_ObjekteWinkel::TeileZyklusEndemit(void* zyklus) {
  tkvKW_BemassungWinkel::TeileZyklusEndemit(zyklus);
  ZentrumGegeben = ReferenzGegeben = VerschiebungGegeben = false;
  AnHauptfensterSenden(kWMSollKonstruktionsmodusAendern, 0, 0);
}

void tkvKW_ObjekteWinkel::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl,
                                                     bool vonKlick) {
  tkvKonstMBManager* k = bwi::Konst(m);
  if (!k) return;
  if (!k->inEinemZyklus()) {
    derZentrumpunkt = derReferenzEndpunkt = p;
    ZentrumGegeben = true;
  } else {
    if (ZentrumGegeben && !ReferenzGegeben) derReferenzEndpunkt = p;
    ReferenzGegeben = ZentrumGegeben;
  }
  tkvKW_Bemassung::ReturnWurdeGedruecktIntern(m, p, shift, ctrl, vonKlick);
  // A start that failed leaves the tool where it was.
  if (!k->inEinemZyklus()) ZentrumGegeben = ReferenzGegeben = VerschiebungGegeben = false;
}

void tkvKW_ObjekteWinkel4P::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl,
                                                       bool vonKlick) {
  tkvKonstMBManager* k = bwi::Konst(m);
  // The third point places the centre anew: the displacement is given once the reference is.
  if (k && k->inEinemZyklus() && ZentrumGegeben && ReferenzGegeben) VerschiebungGegeben = true;
  tkvKW_ObjekteWinkel::ReturnWurdeGedruecktIntern(m, p, shift, ctrl, vonKlick);
}

int32_t tkvKW_ObjekteWinkel::Stufentext() const {
  if (!ZentrumGegeben) return 4863;   // "Dreh- und Startpunkt der Referenzstrecke wählen"
  if (!ReferenzGegeben) return 4864;  // "Endpunkt der Referenzstrecke wählen"
  return 4865;                        // "Zielrichtung wählen"
}

int32_t tkvKW_ObjekteWinkel4P::Stufentext() const {
  if (!ZentrumGegeben) return 4906;      // "Startpunkt der Referenzstrecke wählen"
  if (!ReferenzGegeben) return 4864;
  if (!VerschiebungGegeben) return 4907; // "Endpunkt der Verschiebung wählen"
  return 4865;
}

void tkvKW_ObjekteWinkel::xyMausInfo(tMBManager*, const tV2&) { HilfeKurzinfoZeigen(StrOderLeer(ResText(Stufentext()))); }

// ---- the factory's rows --------------------------------------------------------------------------------

void BemassungswerkzeugeEintragen() {
  // Kinds 0 and 1 single and chain, 2 the chain of points, 4 the wall dimensioning; 3 has no tool.
  WerkzeugZeileEintragen(OV_INPUTMODE_Bemassung, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    switch (w.Art) {
      case 0:
      case 1: return new tkvKW_Bemassung();
      case 2: return new tkvKW_BemassungNPunkte();
      case 4: return new tkvKW_WandVermassung();
      default: return nullptr;
    }
  });
  WerkzeugZeileEintragen(kModusWinkelmass, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_BemassungWinkel(); });
}
