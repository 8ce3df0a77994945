// The tools that carry an element to a place in the plan, and the opening tools among them:
// wall holes, doors and windows placed freely on the wall under the mouse. The element follows the
// snapped working point; a click where it fits inserts it as one undo step, elsewhere the
// tool beeps and stays.
#pragma once
#include "Fenster.h"
#include "KWerkzeug.h"
#include "Tuer.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"

class tkvUrmauer;
class tkvMauerliste;

// The insertion reference point of the element tools (0 the centre, 1 .. 8 round the outline
// from the corner at (-1, -1)) and its factors.
uint8_t& EinfuegeReferenzpunkt();
void EinfuegeFaktoren(uint8_t index, float& fx, float& fy);

class tWerkzeugMitObjekt : public tkvKWerkzeug {
 public:
  float dieWanddicke = 0;
  float derWinkel = 0;            // turn of the element: the wall axis plus pi/2 for openings
  tV2 derZweitePunkt;
  tV2 diePosition;                // where the element would be inserted
  bool platzierbar = false;
  bool verschoben = false;
  uint8_t dieSeite = 0;
  tV2 dieRefPosition;
  float derRefWinkel = 0;
  bool einzelwandModus = false;

  // The element's ghost in the plan goes with the tool.
  ~tWerkzeugMitObjekt() override;
  // Works out position, placeable and moved from the working point; the base places nothing.
  virtual bool ObjektAnpassen(tMBManager* m) {
    (void)m;
    platzierbar = false;
    return false;
  }
  void FangpunktBewegtIntern(tMBManager* m) override;
  void AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) override;
  void Escape(tMBManager* m) override;
  // Hides the element's ghost.
  virtual void _SetzedenAMSManager_(tMBManager* m);
  // Binds the ghost to the manager's view, moves it and draws it: width -1 when no fitting
  // changed the element's sizes.
  virtual void _AMSVerschiebenEX_(tMBManager* m, const tV2& p, float breite, float hoehe, float bruestung,
                                  bool seite, float dicke, float winkel);
};

// Lets the element ghosts reach the plan views and the window ghost the current window values.
void ElementvorschauAnschliessen();

// Wall holes and doors: the opening sits on the wall under the working point, centred there.
class tkvKW_FensterProto : public tWerkzeugMitObjekt {
 public:
  tkvUrmauer* dieMauer = nullptr;   // the wall under the working point, not owned
  float derMittenversatz = 0;

  virtual int32_t MeinTyp() = 0;
  virtual float Breite() = 0;
  // The hole the element cuts; where its height is not known, the whole height of the wall.
  virtual tLochmasse Loch() { return {Breite(), 1000.0f, -500.0f}; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool ObjektAnpassen(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override { (void)dialog; DefiniereAlsMaus(1); }

 protected:
  // Inserts the opening at the position; nil when no wall takes it there.
  virtual tkvSelektierbaresMitWandoeffnung* Einfuegen(tkvMauerliste& liste, const tV2& p) = 0;
  // The insertion at the element position as one undo step; the error beep when it is not
  // placeable or no wall takes it.
  virtual void Einsetzen(tMBManager* m);
};

// The kinds of openings: their width and their insertion, for every placement variant.
float WandlochBreite();
tkvSelektierbaresMitWandoeffnung* WandlochAnPosition(tkvMauerliste& liste, const tV2& p);
float TuerBreite();
// A door needs its frame from the door manager's catalogue; nil without it.
tkvSelektierbaresMitWandoeffnung* TuerAnPosition(tkvMauerliste& liste, const tV2& p);

float FensterBreite();
tLochmasse FensterLoch();
// A window is made by the window library with the current window values; nil without it.
tkvSelektierbaresMitWandoeffnung* FensterAnPosition(tkvMauerliste& liste, const tV2& p);

template <class Basis>
class tWandlochArt : public Basis {
 public:
  int32_t MeinTyp() override { return OeffnungWandloch; }
  float Breite() override { return WandlochBreite(); }

 protected:
  tkvSelektierbaresMitWandoeffnung* Einfuegen(tkvMauerliste& liste, const tV2& p) override {
    return WandlochAnPosition(liste, p);
  }
};

template <class Basis>
class tTuerArt : public Basis {
 public:
  int32_t MeinTyp() override { return OeffnungTuer; }
  float Breite() override { return TuerBreite(); }

 protected:
  tkvSelektierbaresMitWandoeffnung* Einfuegen(tkvMauerliste& liste, const tV2& p) override {
    return TuerAnPosition(liste, p);
  }
};

template <class Basis>
class tFensterArt : public Basis {
 public:
  int32_t MeinTyp() override { return OeffnungFenster; }
  float Breite() override { return FensterBreite(); }
  tLochmasse Loch() override { return FensterLoch(); }

 protected:
  tkvSelektierbaresMitWandoeffnung* Einfuegen(tkvMauerliste& liste, const tV2& p) override {
    return FensterAnPosition(liste, p);
  }
};

class tkvKW_Fenster : public tFensterArt<tkvKW_FensterProto> {
 public:
  int32_t NumDlgTyp() override { return 23; }
};

class tkvKW_WandLoch : public tWandlochArt<tkvKW_FensterProto> {
 public:
  int32_t NumDlgTyp() override { return 23; }
};

// The door tools, with their opening-direction step, are in Oeffnungsrichtungswerkzeuge.h.

// The current settings of new wall holes, doors and windows.
tWandlochDaten& AktuelleWandlochDaten();
tTuerDaten& AktuelleTuerDaten();
tFensterVorgabe& AktuelleFensterDaten();

// Inserts an opening made by the function as one undo step "... einfügen": undone, the opening
// leaves its wall (kept by the step); redone, it goes back.
tkvSelektierbaresMitWandoeffnung* OeffnungMitUndoEinfuegen(
    tkvMauerliste& liste, const std::function<tkvSelektierbaresMitWandoeffnung*()>& einfuegen);

void OeffnungswerkzeugeEintragen();
