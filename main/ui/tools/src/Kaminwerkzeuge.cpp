// Chimney, column and scale-bar tools.
#include "Kaminwerkzeuge.h"

#include <cmath>

#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "Fangkandidaten.h"
#include "KonstMBManager.h"
#include "Programmzustand.h"
#include "Schornstein.h"
#include "Stuetze.h"
#include "Werkzeugfabrik.h"

namespace kaminwerkzeuge_intern {

// The bit of the plan's display switches that shows scale bars.
constexpr uint32_t kMSBalkenAnzeigen = 0x8000;

tkvKonstMBManager* Konst(tMBManager* m) { return dynamic_cast<tkvKonstMBManager*>(m); }

// Along the element's direction lies the depth (local y), across it the width.
void MasseAus(const tGebautesDaten& d, tStuetzenMasse& m) {
  m.Werte[0] = static_cast<float>(d.Typ);
  m.Werte[1] = d.Dicke;
  m.Werte[2] = d.Breite;
  m.Werte[3] = d.Hoehe;
  m.Werte[4] = d.Drehung;
}

}  // namespace kaminwerkzeuge_intern

namespace kwzi = kaminwerkzeuge_intern;

tStuetzenMasse& AktuelleKaminMasse() {
  static tStuetzenMasse masse;
  return masse;
}

tStuetzenMasse& AktuelleStuetzenMasse() {
  static tStuetzenMasse masse;
  return masse;
}

tStuetzenEinfuegen& SchornsteinEinfuegen() {
  static tStuetzenEinfuegen einfuegen;
  return einfuegen;
}

tStuetzenEinfuegen& StuetzeEinfuegen() {
  static tStuetzenEinfuegen einfuegen;
  return einfuegen;
}

tkvKW_Kamin::tkvKW_Kamin() = default;

// Elements placed from the clipboard end with the tool.
tkvKW_Kamin::~tkvKW_Kamin() { Eingabearten().ClipboardEinfuegen = false; }

bool tkvKW_Kamin::faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) {
  derFang = PaPFangExt(m, p, gefangen, massstab);
  return derFang != FangartKeiner;
}

bool tkvKW_Kamin::ObjektAnpassen(tMBManager*) {
  const tStuetzenMasse& masse = Masse();
  tV2 d;
  if (derFang == FangartStrecke) {
    // On a line the element takes the line's direction.
    d = FangRichtung;
    derWinkel = std::atan2(d.y, d.x) + 1.5707964f;
  } else {
    derWinkel = masse.Winkel();
    d = {std::cos(derWinkel - 1.5707964f), std::sin(derWinkel - 1.5707964f)};
  }
  V2Normieren(d);
  dieRichtung = d;
  derZweitePunkt = d;
  const tV2 n{-d.y, d.x};
  float fx = 0, fy = 0;
  EinfuegeFaktoren(EinfuegeReferenzpunkt(), fx, fy);
  const float e1 = masse.Quer() / 2, e2 = masse.Laengs() / 2;
  const tV2 p{Fangpunkt.x - fx * e1 * n.x - fy * e2 * d.x, Fangpunkt.y - fx * e1 * n.y - fy * e2 * d.y};
  verschoben = !V2Gleich(p, diePosition);
  diePosition = p;
  platzierbar = true;
  return platzierbar;
}

void tkvKW_Kamin::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  tkvKonstMBManager* k = kwzi::Konst(m);
  if (k) {
    ObjektAnpassen(m);
    bool ok = false;
    try {
      ok = Einfuegen() && Einfuegen()(k, diePosition, derWinkel);
    } catch (...) {
      ok = false;
    }
    if (!ok) Fehlerpiep();
  }
  Schritt = 0;
}

// ---- scale bars --------------------------------------------------------------------------------------------

bool tkvKW_MSBalken::ObjektAnpassen(tMBManager*) {
  derWinkel = 0;
  dieRichtung = {1, 0};
  const float l = dieMSBDaten.dieLaenge, h = dieMSBDaten.dieHoehe;
  float fx = 0, fy = 0;
  EinfuegeFaktoren(EinfuegeReferenzpunkt(), fx, fy);
  const tV2 p{Fangpunkt.x - fx * l / 2, Fangpunkt.y - fy * h / 2};
  verschoben = !V2Gleich(p, diePosition);
  diePosition = p;
  platzierbar = true;
  return platzierbar;
}

void tkvKW_MSBalken::FangpunktBewegtIntern(tMBManager* m) { ObjektAnpassen(m); }

void tkvKW_MSBalken::ReturnWurdeGedruecktIntern(tMBManager* m, const tV2&, bool, bool, bool) {
  tkvKonstMBManager* k = kwzi::Konst(m);
  if (k) {
    ObjektAnpassen(m);
    if (!AlleMassstabBalken().NeuerBalken(k->AktuellesGeschoss(), dieMSBDaten, diePosition)) Fehlerpiep();
  }
  Schritt = 0;
  // A bar placed while bars are hidden would not be seen: they are shown from now on.
  AnzeigeSchalter |= kwzi::kMSBalkenAnzeigen;
}

void KaminwerkzeugeEintragen() {
  WerkzeugZeileEintragen(OV_INPUTMODE_Kamin, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Kamin(); });
  WerkzeugZeileEintragen(OV_INPUTMODE_Saeule, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_Saeule(); });
  WerkzeugZeileEintragen(kModusMSBalken, [](const tWerkzeugwahl&) -> tkvWerkzeug* { return new tkvKW_MSBalken(); });
}

void StuetzenMasseAktualisieren() {
  kwzi::MasseAus(AktuelleKaminDaten(), AktuelleKaminMasse());
  kwzi::MasseAus(AktuelleStuetzenDaten(), AktuelleStuetzenMasse());
}

void KaminwerkzeugeAnschliessen() {
  StuetzenMasseAktualisieren();
  SchornsteinEinfuegen() = [](tkvKonstMBManager* m, const tV2& p, float winkel) {
    return AlleSchornsteine().NeuerSchornstein(m ? m->AktuellesGeschoss() : nullptr, p, winkel) != nullptr;
  };
  StuetzeEinfuegen() = [](tkvKonstMBManager* m, const tV2& p, float winkel) {
    return AlleStuetzen().NeueStuetze(m ? m->AktuellesGeschoss() : nullptr, p, winkel) != nullptr;
  };
}
