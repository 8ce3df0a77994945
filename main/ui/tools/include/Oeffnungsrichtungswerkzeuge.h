// The opening direction in the door tools and the tool that changes the direction of an existing
// door. A new door that is placeable on a wall is not inserted at the click: one more mouse step
// shows its four leaf symbols and the quadrant of the mouse picks face and hinge (Ctrl skips the
// step in the placement variants, Shift in all of them). The insertion then follows the choice.
#pragma once
#include "KWerkzeug.h"
#include "Oeffnungsplatzierung.h"
#include "Oeffnungsrichtung.h"
#include "Oeffnungswerkzeuge.h"
#include "Tuerenverwalter.h"
#include "Urmauer.h"

class tkvTuer;

// The door template's frame has two leaves (the leaf rows and the kind of door of its frame).
bool TuerMitZweiFluegeln();
// The face and hinge flags of a door for the face side s of its wall and a direction code: the
// door opens to the face of bit 1 of the code; the hinge follows bit 0.
void TuerRichtungAusCode(uint8_t seite, int32_t code, bool& nachInnen, bool& linksAngeschlagen);

// The direction step as an addition to an opening tool: while the direction cycle runs the tool
// neither snaps nor follows the mouse, and a click ends the cycle.
template <class Basis>
class tMitOeffnungsrichtung : public Basis, public tOeffnungsrichtungsWerkzeug {
 public:
  ~tMitOeffnungsrichtung() override { OeffnungsrichtungAbbrechen(this, richtungsManager_); }
  void ManagerEndet(tMBManager* m) override {
    if (m && m == richtungsManager_) {
      OeffnungsrichtungAbbrechen(this, richtungsManager_);
      richtungsManager_ = nullptr;
    }
    Basis::ManagerEndet(m);
  }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override {
    if (!RichtungLaeuft(m)) return Basis::faXXXX(m, p, massstab, gefangen);
    gefangen = p;
    return false;
  }
  bool ObjektAnpassen(tMBManager* m) override { return RichtungLaeuft(m) ? false : Basis::ObjektAnpassen(m); }
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override {
    if (RichtungLaeuft(m)) {
      static_cast<tkvKonstMBManager*>(m)->ZyklusLButtonDown(this->Fangpunkt, shift, ctrl);
      return;
    }
    shiftBeimKlick_ = shift;
    Basis::ReturnWurdeGedruecktIntern(m, p, shift, ctrl, vonKlick);
  }
  void OeffnungAuffrischen(HDC dc, const tPlanAbbildung& a, bool anschlagWahl, int32_t code) override {
    OeffnungsbildZeichnen(dc, a, OeffnungsbildBerechnen(richtungsPosition_, Wandachse(*richtungsMauer_),
                                                       richtungsMauer_->DieDicke(), this->Breite(), ZweiFluegel(),
                                                       anschlagWahl, code));
  }
  void ElementpositionSetzen(const tV2& p) override { this->diePosition = p; }

 protected:
  // Whether the element offers a face or a hinge to choose.
  virtual bool RichtungWaehlbar(bool& seite, bool& anschlag) = 0;
  virtual bool ZweiFluegel() = 0;
  bool RichtungLaeuft(tMBManager* m) const;
  // The placement variants skip the step when Ctrl is held; the free tool only outside
  // single-wall mode, where Ctrl does not already mean one wall.
  void Einsetzen(tMBManager* m) override;
  tkvUrmauer* richtungsMauer_ = nullptr;   // not owned
  tkvKonstMBManager* richtungsManager_ = nullptr;   // not owned
  tV2 richtungsPosition_;
  uint8_t richtungsSeite_ = 0;
  bool shiftBeimKlick_ = false;
};

template <class Basis>
bool tMitOeffnungsrichtung<Basis>::RichtungLaeuft(tMBManager* m) const {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  return k && k->inEinemZyklus() && dynamic_cast<tOeffnungsrichtungZH*>(k->derZyklushandler);
}

template <class Basis>
void tMitOeffnungsrichtung<Basis>::Einsetzen(tMBManager* m) {
  auto* k = dynamic_cast<tkvKonstMBManager*>(m);
  bool seite = false, anschlag = false;
  const bool fragen = (!StrgPhysischGedrueckt() || this->einzelwandModus) && RichtungWaehlbar(seite, anschlag) &&
                      (seite || anschlag);
  if (!fragen || !k || !this->platzierbar || !this->dieMauer || k->inEinemZyklus() || shiftBeimKlick_) {
    Basis::Einsetzen(m);
    return;
  }
  richtungsMauer_ = this->dieMauer;
  richtungsManager_ = k;
  richtungsPosition_ = this->diePosition;
  richtungsSeite_ = this->dieSeite;
  this->platzierbar = false;
  tkvUrmauer* mauer = this->dieMauer;
  const tV2 position = this->diePosition;
  k->ZyklusStarten([&]() -> tkvZyklushandler* {
    return new tFTWLOeffnungZH(this, !this->einzelwandModus, anschlag, position, mauer, nullptr, k);
  });
}

// Inserts a door of the current settings at the position with the direction of the code; the
// error beep without a manager or when no wall takes it.
void TuerRichtungBestimmt(tkvKonstMBManager* m, const tV2& p, uint8_t seite, int32_t code);

// Doors choose face and hinge whenever their frame is known (without one nothing can be built).
template <class Basis>
class tTuerMitRichtung : public tMitOeffnungsrichtung<tTuerArt<Basis>> {
 public:
  void OeffnungBestimmt(tkvKonstMBManager* m, int32_t code) override {
    TuerRichtungBestimmt(m, this->richtungsPosition_, this->richtungsSeite_, code);
  }

 protected:
  bool RichtungWaehlbar(bool& seite, bool& anschlag) override {
    seite = anschlag = ZargeFuerNr(AktuelleTuerDaten().Typ) != nullptr;
    return seite;
  }
  bool ZweiFluegel() override { return TuerMitZweiFluegeln(); }
};

class tkvKW_Tuer : public tTuerMitRichtung<tkvKW_FensterProto> {
 public:
  int32_t NumDlgTyp() override { return 23; }
};
class tkvKW_Tuer_Dist : public tTuerMitRichtung<tkvKW_Fenster_Dist> {};
class tkvKW_Tuer_Mittig : public tTuerMitRichtung<tkvKW_Fenster_Mittig> {};

// Changes the opening direction of an existing door: the leaf symbols round it follow the mouse,
// a click or Return gives the door the face and hinge of the quadrant.
class tkvKW_AnschlagAendern : public tkvKWerkzeug, public tOeffnungsrichtungsWerkzeug {
 public:
  // Throws when the element offers no direction to choose or the cycle cannot start.
  tkvKW_AnschlagAendern(tkvSelektierbaresMitWandoeffnung* element, tkvKonstMBManager* manager);
  ~tkvKW_AnschlagAendern() override;
  void ManagerEndet(tMBManager* m) override;

  tkvSelektierbaresMitWandoeffnung* dasFoT = nullptr;   // not owned
  tkvUrmauer* dieMauer = nullptr;                       // not owned
  tV2 diePosition, dieAchse, dieNormale;
  int32_t derCode = -1;
  bool Anschlagwahl = true;
  tkvKonstMBManager* derManager = nullptr;              // not owned
  tV2 dieFluegelenden[4];

  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void OeffnungAuffrischen(HDC dc, const tPlanAbbildung& a, bool anschlagWahl, int32_t code) override;
  void OeffnungBestimmt(tkvKonstMBManager* m, int32_t code) override;
};
// Replaces the current tool by the direction tool for the element; false (and no tool) when the
// element offers no choice.
bool AnschlagAendernStarten(tkvSelektierbaresMitWandoeffnung* element, tkvKonstMBManager* manager);
