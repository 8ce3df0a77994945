// The section tools.
#include "Schnittwerkzeuge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "AlleSchnitte.h"
#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Schnittzyklen.h"
#include "Werkzeugfabrik.h"

bool tkvkW_Schnitt_Einfach::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvkW_Schnitt_Einfach::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

void tkvkW_Schnitt_Einfach::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  if (!k) return;
  const bool erweitert = NumerischErweitert(shift);
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, erweitert, ctrl);
    return;
  }
  const uint8_t variante = EingabeartVon(OV_INPUTMODE_Schnitte);
  if (!k->ZyklusStarten([&]() { return SchnittZyklusErzeugen(k, p, variante); })) Fehlerpiep();
}

void tkvkW_Schnitt_Einfach::TeileZyklusEndemit(void* zyklus) {
  tkvKWerkzeug::TeileZyklusEndemit(zyklus);
  AnHauptfensterSenden(kWMSingulaererZyklusBeendet, 0, 0);
}

void SchnittwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Schnitte, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    // The variants differ in their numeric input only; the cycle follows the variant.
    switch (w.Art) {
      case 0: return new tkvkW_Schnitt_Einfach_H();
      case 1: return new tkvkW_Schnitt_Einfach_V();
      case 2: return new tkvkW_Schnitt_Einfach();
      case 3: return new tkvkW_Schnitt_Doppelt();
      case 4: return new tkvkW_Schnitt_Endlos_H();
      case 5: return new tkvkW_Schnitt_Endlos_V();
      case 6: return new tkvkW_Schnitt_Endlos();
      default: return nullptr;
    }
  });
}

namespace schnittwerkzeuge_intern {

// The input record of the cycles from the standard settings.
tSchnittEingabe EingabeVorgabe() {
  const tSchnittEinstellungen& st = SchnittStandard();
  tSchnittEingabe e;
  e.RechtsBezeichnung = st.Optionen[0] != 0;
  e.LinksBezeichnung = st.Optionen[1] != 0;
  e.Aktualisierung = st.Optionen[2];
  e.Anzeige = st.GesamterSchnitt ? 0 : 1;
  e.Tiefe = st.dieTiefe;
  return e;
}

// A cut line with jogs becomes parts: part i ends at jog i (the last one at the end point) and
// lies at the offset of the jog before it.
bool SchnittAusEingabe(tkvKonstMBManager* m, const tSchnittEingabe& e) {
  tSchnittEinstellungen st = SchnittStandard();
  st.derAnfang = e.P1;
  st.dasEnde = e.P2;
  st.dieTiefe = std::fmax(e.Tiefe, e.Minimum);
  st.SofortAktualisieren = e.Aktualisierung != 0;
  st.LinkeBezeichnungZeigen = e.LinksBezeichnung;
  st.RechteBezeichnungZeigen = e.RechtsBezeichnung;
  st.GesamterSchnitt = e.Anzeige == 0;
  const int32_t knicke = std::clamp(e.Knicke, 0, kSchnittKnickeMax);
  std::vector<float> positionen, versaetze;
  if (knicke > 0) {
    for (int32_t i = 0; i <= knicke; ++i) {
      positionen.push_back(i < knicke ? e.VersatzD[i] : V2Abstand(e.P1, e.P2));
      versaetze.push_back(i > 0 ? e.VersatzN[i - 1] : 0.0f);
    }
  }
  const tSchnittBezeichnung b =
      e.Name.empty() ? AlleSchnitte().NeueSchnittbezeichnung() : SchnittbezeichnungFuer(e.Name);
  bool vorzug = false;
  tkvEinGeschoss* g = e.Geschoss ? e.Geschoss : (m ? m->AktuellesGeschoss() : nullptr);
  return AlleSchnitte().NeuerSchnitt(g, st, b, static_cast<int32_t>(positionen.size()), positionen.data(),
                                     versaetze.data(), vorzug, true) != nullptr;
}

}  // namespace schnittwerkzeuge_intern

void SchnittErzeugerAnschliessen() {
  tSchnittDienste& d = SchnittDienste();
  d.Vorgabe = schnittwerkzeuge_intern::EingabeVorgabe();
  d.NeueBezeichnung = [] { return AlleSchnitte().NeueSchnittbezeichnung().dieLinkeBezeichnung; };
  d.NeuerSchnitt = &schnittwerkzeuge_intern::SchnittAusEingabe;
}
