#include "WandVermassung.h"

#include "FertigRaeume.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Programmzustand.h"
#include "Segment.h"
#include "Statustexte.h"
#include "Urmauer.h"
#include "Vorschau.h"
#include "Wand.h"
#include "Wandoeffnung.h"
#include "Weltbetrachter.h"

namespace wandvermassung_intern {

class tWandVermassungEditierenZH : public tkvMassZyklushandlerInterface {
 public:
  tWandVermassungEditierenZH(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt)
      : tkvMassZyklushandlerInterface(m, start, schnitt), dieListe(m->AktuelleMauerliste()) {}
  ~tWandVermassungEditierenZH() override { ZyklushandlerVergessen(this); }

  tkvMauerliste* dieListe;
  tkvUrmauer* aktM = nullptr;
  uint8_t Schliessend = 0;
  bool Hervorgehoben = false;
  tV2 HervorStart, HervorEnde;

  void HoleRefs(tV2& punkt, tV2& richtung) override {
    punkt = derAktuellePunkt;
    richtung = {1, 0};
  }
  void MassLButtonDown(const tV2& p, bool shift, bool ctrl, const tMassEcke*) override { LButtonDown(p, shift, ctrl); }
  void WMMouseMoveMass(const tV2& p, const tMassEcke*) override { WMMouseMove(p, false); }

  bool EscapeHeisstAbbrechen() override { return true; }
  bool ResteEntfernen(bool erzwingen) override {
    if (erzwingen || !Schliessend) return tkvZyklushandler::ResteEntfernen(erzwingen);
    return false;
  }
  void ZyklusAuffrischen(HDC dc, const RECT&) override {
    if (!Hervorgehoben) return;
    const int rop = SetROP2(dc, R2_NOT);
    try {
      Malelinie(dc);
    } catch (...) {
      // a failed highlight only misses from the screen
    }
    SetROP2(dc, rop);
  }
  void Malelinie(HDC dc) {
    HPEN stift = CreatePen(PS_SOLID, 4, RGB(255, 0, 0));
    HGDIOBJ alt = SelectObject(dc, stift);
    const int rop = SetROP2(dc, R2_NOTXORPEN);
    WeltlinieZeichnen(dc, derManager->Abbildung(), HervorStart, HervorEnde);
    SetROP2(dc, rop);
    SelectObject(dc, alt);
    DeleteObject(stift);
  }
  bool MouseMoveVerarbeiten() override {
    tkvUrmauer* w = dieListe ? MauerAnPosition(*dieListe, derAktuellePunkt) : nullptr;
    if (!w) {
      Hervorgehoben = false;
      return false;
    }
    if (!HatAussenSegmente(w)) return false;   // nothing changes
    if (AutoWandMassVon(w)) {
      Hervorgehoben = false;   // one automatic dimensioning per wall
      return false;
    }
    if (w == aktM) {
      Hervorgehoben = true;
      return false;
    }
    aktM = w;
    Hervorgehoben = false;
    for (int32_t seite : {0, 2}) {
      tkvSegment *a = nullptr, *e = nullptr;
      if (WandSegmentlauf(w, seite, a, e)) {
        HervorStart = a->gp(0);
        HervorEnde = e->gp(1);
        Hervorgehoben = true;
        return true;
      }
    }
    return false;
  }
  void LButtonDown(const tV2& p, bool, bool) override {
    if (!Hervorgehoben) return;
    aktM = dieListe ? MauerAnPosition(*dieListe, p) : nullptr;
    if (aktM) InitDlg();
  }
  void InitDlg() {
    tMasskettenProps einstellungen = WandmassVorgaben();
    OptionsSchalter |= kOptionWandvermassung;
    auto* mass = new tkvAutoWandMass(aktM, einstellungen, Bemassungsvorgaben().Props);
    mass->ErzeugeMasseFuerWand();
    AlleWandMasse().InsertMitUNDO(mass);
    int32_t ok = 1;
    if (const tWandmassDialog& dialog = WandmassDialog()) {
      try {
        ok = dialog(*mass, einstellungen);
      } catch (...) {
        ok = 0;
      }
    }
    if (ok == 1) {
      mass->dieKettenProps = einstellungen;
      mass->AllesNeu();
      alleWeltbetrachter().Elementeingefuegt(mass, nullptr);
      DialogEnd(true);
    } else {
      // The wall is free again; the cycle goes on for another wall.
      mass->AllesLoeschen();
      Hervorgehoben = false;
      aktM = nullptr;
    }
  }
  void DialogEnd(bool ok) {
    if (ok) {
      Schliessend = 0;
      ResteEntfernen(true);
      Hervorgehoben = false;
      derManager->POSTBeendeZyklus(false, false, false);
    } else if (Schliessend) {
      derManager->POSTBeendeZyklus(true, false, false);
    }
    if (HWND w = static_cast<HWND>(derManager->hWindow())) InvalidateRect(w, nullptr, TRUE);
  }
  bool xyMausInfo() override {
    KoordinatenInfoZeigen(nullptr, derAktuellePunkt, nullptr);
    return true;
  }
  // Escape gives up the dimensioning: the plan goes back to the selection tool.
  void BrecheZyklusAb() override {
    tkvMassZyklushandlerInterface::BrecheZyklusAb();
    Hervorgehoben = false;
    WerkzeugAuswaehlenLassen(0);
  }
  void BeendeZyklus(const tV2&, bool, bool) override {
    Schliessend = 1;
    Schliessend = 0;
    ResteEntfernen(true);
    GezeichneterZyklushandlerSetzen(nullptr);
  }

 private:
  static bool HatAussenSegmente(const tkvUrmauer* w) {
    for (tkvWand* f : w->dieWandseiten)
      for (int32_t i = 0; f && i < f->dieSegmente.Count; ++i)
        if (f->Segment(i)->binAussen()) return true;
    return false;
  }
};

}  // namespace wandvermassung_intern

tkvMassZyklushandlerInterface* WandVermassungZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, const tMassEcke*,
                                                            TBPObject* schnitt) {
  return HandlerErzeugen([&]() -> tkvMassZyklushandlerInterface* {
    return new wandvermassung_intern::tWandVermassungEditierenZH(m, start, schnitt);
  });
}
