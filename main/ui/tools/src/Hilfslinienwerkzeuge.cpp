// The guide-line tools of mode 2 and the axis and free 2D-line tools of mode 75.
#include "Elementwerkzeuge.h"

#include "Fangpunkte.h"
#include "Hilfslinienzyklen.h"
#include "KonstMBManager.h"
#include "Werkzeugfabrik.h"

namespace hilfslinienwerkzeuge_intern {
tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }
}  // namespace hilfslinienwerkzeuge_intern

bool tkvKW_Hilfslinie::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  FangRichtungGueltig = 0;
  tkvKonstMBManager* k = hilfslinienwerkzeuge_intern::Konst(m);
  SchnittfangErlauben(true, k && k->inEinemZyklus() ? fangSchnittFenster : nullptr);
  return PaPFangExt(m, p, gefangen, massstab) != FangartKeiner;
}

void tkvKW_Hilfslinie::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool) {
  tkvKonstMBManager* k = hilfslinienwerkzeuge_intern::Konst(m);
  if (!k) return;
  const bool erweitert = NumerischErweitert(shift);
  if (k->inEinemZyklus()) {
    k->ZyklusLButtonDown(p, erweitert, ctrl);
    return;
  }
  // The kinds that take their direction from a line need one under the click.
  tV2 a, b;
  const bool linie = LinieAnPunkt(k, p, a, b);
  const tV2 richtung{b.x - a.x, b.y - a.y};
  const uint8_t art = Eingabearten().Art[AktuellerKonstruktionsmodus()];
  if (art >= 3 && art <= 5 && !linie) {
    Fehlerpiep();
    return;
  }
  bool ende = false, abbruch = false;
  if (!k->ZyklusStarten([&]() -> tkvZyklushandler* {
        return HilfslinienZyklusErzeugen(k, p, richtung, linie, erweitert, ende, abbruch, fangSchnittFenster);
      })) {
    Fehlerpiep();
    return;
  }
  // A line complete with its first click ends the cycle at once.
  if (ende || abbruch) k->BeendeZyklus(abbruch, shift, ctrl);
}

bool tkvKW_Hilfslinie::NumerischErweitert(bool shift) {
  return (NumerischeEingabeAktiv() && !PerMausAktiv()) || shift;
}

void tkvKW_Hilfslinie::KlassifizierenIntern(tNumDialog*) {
  DefiniereAlsXY(0, 25600);
  DefiniereAlsXY(1, 25616);
}

void HilfslinienwerkzeugeEintragen() {
  // Free, horizontal and vertical lines; the kinds that take their direction from a picked line
  // need the line snap's tangent.
  WerkzeugZeileEintragen(OV_INPUTMODE_Hilfslinie, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    if (w.Art > 5) return nullptr;
    static const int32_t typen[6][2] = {{6, 7}, {4, 5}, {2, 3}, {10, 11}, {12, 13}, {8, 9}};
    return new tkvKW_Hilfslinie(typen[w.Art][Eingabearten().HilfslinieAlsGerade ? 1 : 0]);
  });
  // The 2D lines along the axes go through the same cycles; the free one through its own.
  WerkzeugZeileEintragen(kModusLinie2D, [](const tWerkzeugwahl& w) -> tkvWerkzeug* {
    if (w.Art == 2) return new tkvKW_Linie2D();
    return w.Art < 6 ? new tkvKW_Hilfslinie(82) : nullptr;
  });
}
