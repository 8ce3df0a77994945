// The placement cycles of openings at a distance and centred between two points.
#include "Oeffnungszyklen.h"

#include <cmath>

#include "Eingabearten.h"
#include "Fangpunkte.h"
#include "Mauerliste.h"
#include "Numerikleiste.h"
#include "Planansicht.h"
#include "Urmauer.h"
#include "Wandoeffnung.h"
#include "Werkzeug.h"

namespace oeffnungszyklen_intern {

tFTWLAbstandDialog g_abstandDialog = nullptr;

tV2 Achsrichtung(const tkvUrmauer& m) {
  tV2 d{m.derEndpunkt.x - m.derAnfangspunkt.x, m.derEndpunkt.y - m.derAnfangspunkt.y};
  V2Normieren(d);
  return d;
}

float Parameter(const tkvUrmauer& m, const tV2& d, const tV2& p) {
  return (p.x - m.derAnfangspunkt.x) * d.x + (p.y - m.derAnfangspunkt.y) * d.y;
}


// The base: the wall under the point at the setting's distance from the start point.
class tkvFTWLZyklushandler : public tkvFTWLZyklushandlerInterface {
 public:
  tkvFTWLZyklushandler(tkvKonstMBManager* m, const tV2& start, uint8_t art)
      : tkvFTWLZyklushandlerInterface(m, start, nullptr), derErgebnispunkt(start), dieArt(art) {
    AktSchritte(1, 1);
  }
  tV2 derErgebnispunkt;
  uint8_t dieArt;

  tkvUrmauer* MauerAn(const tV2& p) const {
    tkvMauerliste* liste = derManager->AktuelleMauerliste();
    return liste ? MauerAnPosition(*liste, p) : nullptr;
  }
  uint8_t faXXXX(const tV2& p, float, float, tFTWLFang& fang) override {
    fang.Punkt = p;
    fang.Mittenversatz = 0;
    fang.Mauer = MauerAn(p);
    if (!fang.Mauer) return 0;
    // Typed input with Shift up keeps the point as typed.
    if ((GetKeyState(VK_SHIFT) & 0x8000) || !NumerischeEingabeAktiv())
      fang.Punkt = FTWLAbstandsregel(*fang.Mauer, derStartpunkt, p, FTWLEinstellungen().Abstand(dieArt));
    return 2;
  }
  void ButtonDown(const tV2&, tFTWLKlick& k) override {
    derErgebnispunkt = k.Ergebnis = k.Position;
    k.ErgebnisMauer = k.Mauer;
    if (!k.Mauer) ZyklusFehlerton();
    derManager->POSTBeendeZyklus(!k.Mauer, false, k.Strg);
  }
  void AendereFangpunktOderModus(const tV2& p, bool punktNehmen) override {
    if (tkvWerkzeug* w = AktuellesWerkzeug()) w->AendereFangpunktOderModus(derManager, p, punktNehmen);
  }

  // The point dropped on the wall's axis, moved by the centre offset; the wall is dropped when it
  // cannot take an opening of that width there.
  tkvUrmauer* AufWandAbschliessen(const tV2& p, tkvUrmauer* mauer, float breite) {
    const tV2 d = Achsrichtung(*mauer);
    const float t = Parameter(*mauer, d, p) + FTWLMittenversatz(FTWLEinstellungen().Referenzkante, breite);
    derErgebnispunkt = {mauer->derAnfangspunkt.x + t * d.x, mauer->derAnfangspunkt.y + t * d.y};
    tkvMauerliste* liste = derManager->AktuelleMauerliste();
    tOeffnungsplatz platz;
    const bool ok = liste && OeffnungsplatzAn(*liste, derErgebnispunkt, breite, platz) && platz.Mauer == mauer;
    return ok ? mauer : nullptr;
  }
};

// At a distance: the second click chooses wall and side, the distance comes from the setting
// (the dialog may change it) or, with typed input, from a third step.
class tkvFTWLDistZH : public tkvFTWLZyklushandler {
 public:
  using tkvFTWLZyklushandler::tkvFTWLZyklushandler;
  tkvUrmauer* MeineMauer = nullptr;
  bool MauerGewaehlt = false;

  uint8_t faXXXX(const tV2& p, float breite, float massstab, tFTWLFang& fang) override {
    if (!MauerGewaehlt) {
      const uint8_t r = tkvFTWLZyklushandler::faXXXX(p, breite, massstab, fang);
      MeineMauer = fang.Mauer;
      return r;
    }
    fang.Punkt = p;
    fang.Mittenversatz = 0;
    fang.Mauer = MeineMauer;
    if (!MeineMauer) return 0;
    fang.Punkt = FTWLAbstandsregel(*MeineMauer, derStartpunkt, p, 0);
    return 2;
  }
  void ButtonDownEX(tV2& p, tFTWLKlick& k) override {
    ButtonDown(p, k);
    p = derErgebnispunkt;
  }
  void ButtonDown(const tV2& p, tFTWLKlick& k) override {
    tFTWLEinstellungen& e = FTWLEinstellungen();
    tkvUrmauer* mauer = k.Mauer;
    if (NumerischeEingabeAktiv()) {
      if (!MauerGewaehlt) {
        MeineMauer = mauer;
        if (mauer) {
          MauerGewaehlt = true;
          AktSchritte(2, 2);
          return;
        }
        Beenden(k, nullptr);
        return;
      }
      mauer = MeineMauer ? AufWandAbschliessen(FTWLAbstandsregel(*MeineMauer, derStartpunkt, p, 0), MeineMauer,
                                               k.Breite)
                         : nullptr;
      Beenden(k, mauer);
      return;
    }
    derErgebnispunkt = k.Position;
    if (!k.Strg && mauer) {
      float abstand = e.Abstand(dieArt);
      uint8_t kante = e.Referenzkante;
      // Without the dialog the opening stays where the mouse put it, as with Ctrl held.
      if (g_abstandDialog) {
        if (!g_abstandDialog(abstand, kante)) {
          Beenden(k, nullptr);
          return;
        }
        e.Abstand(dieArt) = abstand;
        e.Referenzkante = kante;
        mauer = AufWandAbschliessen(FTWLAbstandsregel(*mauer, derStartpunkt, p, abstand), mauer, k.Breite);
        if (!mauer) ZyklusFehlerton();
      }
    }
    Beenden(k, mauer);
  }
  void Beenden(tFTWLKlick& k, tkvUrmauer* mauer) {
    k.Ergebnis = derErgebnispunkt;
    k.ErgebnisMauer = mauer;
    derManager->POSTBeendeZyklus(!mauer, false, k.Strg);
  }
};

// Centred: the second point fixes the dividing point between the two; the opening goes where the
// perpendicular through it meets the wall. An extended click lets the wall be chosen apart.
class tkvFTWLMittigZH : public tkvFTWLZyklushandler {
 public:
  using tkvFTWLZyklushandler::tkvFTWLZyklushandler;
  tV2 derZweitePunkt, derTeilungspunkt;
  bool ZweitePhase = false;

  void Teilen() {
    const float f = FTWLEinstellungen().Teilung(dieArt);
    derTeilungspunkt = {f * derStartpunkt.x + (1 - f) * derZweitePunkt.x,
                        f * derStartpunkt.y + (1 - f) * derZweitePunkt.y};
  }
  bool MouseMoveVerarbeiten() override {
    if (ZweitePhase) return tkvFTWLZyklushandler::MouseMoveVerarbeiten();
    derZweitePunkt = derAktuellePunkt;
    Teilen();
    return true;
  }
  void ZyklusAuffrischen(HDC dc, const RECT& r) override {
    if (ZweitePhase) return tkvFTWLZyklushandler::ZyklusAuffrischen(dc, r);
    const int rop = SetROP2(dc, R2_NOT);
    const tPlanAbbildung a = derManager->Abbildung();
    const POINT s = PlanNachPixel(a, derStartpunkt), e = PlanNachPixel(a, derZweitePunkt);
    const POINT t = PlanNachPixel(a, derTeilungspunkt);
    MoveToEx(dc, s.x, s.y, nullptr);
    LineTo(dc, e.x, e.y);
    MoveToEx(dc, t.x - 4, t.y, nullptr);
    LineTo(dc, t.x + 5, t.y);
    MoveToEx(dc, t.x, t.y - 4, nullptr);
    LineTo(dc, t.x, t.y + 5);
    SetROP2(dc, rop);
  }
  uint8_t faXXXX(const tV2& p, float, float massstab, tFTWLFang& fang) override {
    fang.Punkt = p;
    fang.Mittenversatz = 0;
    uint8_t ergebnis = 0;
    if (ZweitePhase) {
      fang.Mauer = MauerAn(p);
    } else {
      tFanginfo info;
      tV2 richtung{1, 0};
      ergebnis = FangpunktSuchenErweitert(derManager, p, fang.Punkt, massstab, info, richtung);
      derZweitePunkt = fang.Punkt;
      Teilen();
      fang.Mauer = MauerAn(derTeilungspunkt);
      // Just beside a wall face the dividing point finds the wall a hundredth across the line.
      tV2 n{derZweitePunkt.y - derStartpunkt.y, derStartpunkt.x - derZweitePunkt.x};
      V2Normieren(n);
      for (float s : {0.01f, -0.01f})
        if (!fang.Mauer) fang.Mauer = MauerAn({derTeilungspunkt.x + s * n.x, derTeilungspunkt.y + s * n.y});
    }
    fang.Referenz = fang.Punkt;
    if (fang.Mauer) {
      // The perpendicular to the two points through the dividing point, met with the wall's axis.
      const tV2 d = Achsrichtung(*fang.Mauer);
      tV2 u{derZweitePunkt.x - derStartpunkt.x, derZweitePunkt.y - derStartpunkt.y};
      const float nenner = d.x * u.x + d.y * u.y;
      if (std::fabs(nenner) > 1e-9f) {
        const float t = ((derTeilungspunkt.x - fang.Mauer->derAnfangspunkt.x) * u.x +
                         (derTeilungspunkt.y - fang.Mauer->derAnfangspunkt.y) * u.y) /
                        nenner;
        fang.Referenz = {fang.Mauer->derAnfangspunkt.x + t * d.x, fang.Mauer->derAnfangspunkt.y + t * d.y};
        ergebnis = 2;
      }
    }
    return ergebnis;
  }
  void ButtonDown(const tV2& p, tFTWLKlick& k) override {
    ZyklusResteEntfernen();
    if (!ZweitePhase && k.Erweitert) {
      ZweitePhase = true;
      AktSchritte(2, 2);
      return;
    }
    tkvFTWLZyklushandler::ButtonDown(p, k);
  }
};

}  // namespace oeffnungszyklen_intern

namespace ozi = oeffnungszyklen_intern;

tFTWLEinstellungen& FTWLEinstellungen() {
  static tFTWLEinstellungen e;
  return e;
}

float FTWLMittenversatz(uint8_t kante, float breite) {
  if (kante == 0) return breite / 2;
  if (kante == 2) return -breite / 2;
  return 0;
}

uint8_t FTWLPlatzierung(uint8_t art) {
  if (art == 1) return EingabeartVon(OV_INPUTMODE_Tuer);
  if (art == 2) return EingabeartVon(OV_INPUTMODE_WandLoecher);
  return EingabeartVon(OV_INPUTMODE_Fenster);
}

void FTWLAbstandDialogSetzen(tFTWLAbstandDialog dialog) { ozi::g_abstandDialog = dialog; }

tV2 FTWLAbstandsregel(const tkvUrmauer& mauer, const tV2& referenz, const tV2& punkt, float x) {
  const tV2 d = ozi::Achsrichtung(mauer);
  const float s0 = ozi::Parameter(mauer, d, referenz), s1 = ozi::Parameter(mauer, d, punkt);
  const float t = s1 >= s0 ? s0 + x : s0 - x;
  return {mauer.derAnfangspunkt.x + t * d.x, mauer.derAnfangspunkt.y + t * d.y};
}

tkvFTWLZyklushandlerInterface* FTWLZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t art) {
  if (!m) return nullptr;
  switch (FTWLPlatzierung(art)) {
    case 1: return new ozi::tkvFTWLDistZH(m, start, art);
    case 2: return new ozi::tkvFTWLMittigZH(m, start, art);
    case 3: return new ozi::tkvFTWLMittigZH(m, start, 2);
    default: return nullptr;
  }
}
