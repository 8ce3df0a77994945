// The one current tool of the program and the state that decides whether the mouse or the
// numeric bar feeds it. Plan views hand the tool their presses; the tool snaps the point and
// confirms the step, or starts an input cycle through the manager.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "MBManager.h"
#include "Vektoren.h"

class tkvNumerischeLeiste;
class tBandwurm;

class tkvWerkzeug : public TBPObject {
 public:
  explicit tkvWerkzeug(tkvNumerischeLeiste* leiste);
  ~tkvWerkzeug() override;

  tkvNumerischeLeiste* dieNumerischeLeiste = nullptr;  // not owned
  uint8_t Flag1 = 0, Flag2 = 0;
  bool LetzterPunktGueltig = false;
  tV2 LetzterPunkt;
  tV2 GefangenerPunkt;
  tV2 Fangrichtung{1, 0};
  uint8_t Flag3 = 0;
  bool Gefangen = false;          // the last faXXXX caught the point on something
  int32_t InternerSchritt = 0;
  int32_t SchrittBeiFangen = 0;
  int32_t AktSchritt = 0, ZweiterSchritt = 0;

  virtual void Einrichten() {}
  virtual void Escape(tMBManager* m) { (void)m; }
  // A manager the tool may keep a pointer to is being destroyed: the tool lets go of it.
  virtual void ManagerEndet(tMBManager* m) { (void)m; }
  // The step is confirmed: Return pressed or a click made.
  virtual void ReturnWurdeGedrueckt(tMBManager* m, bool mitte, bool linksUndMitte, int32_t a, int32_t b, int32_t c);
  virtual void xyMaus(tMBManager* m, const tV2& p, bool flag);
  virtual void xyMausInfo(tMBManager* m, const tV2& p);
  // Catches the point: the base copies it and catches nothing.
  virtual bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen);
  // The snapping step; true when it ran.
  virtual bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab);
  virtual bool WinkelrasterErlauben();
  virtual bool WMSetCursor(tMBManager* m);
  virtual void LButtonDown(tMBManager* m, TMessage& msg);
  virtual void LButtonUp(tMBManager* m, TMessage& msg) { (void)m; (void)msg; }
  virtual void MetaLButtonDown(tMBManager* m, TMessage& msg) { LButtonDown(m, msg); }
  virtual void RButtonDown(tMBManager* m, TMessage& msg) { (void)m; (void)msg; }
  virtual void MetaRButtonDown(tMBManager* m, TMessage& msg) { RButtonDown(m, msg); }
  virtual void LetzterOrt(tV3& ort) { ort = {GefangenerPunkt.x, GefangenerPunkt.y, 0}; }
  virtual void TeileZyklusStartmit() {}
  virtual void TeileZyklusEndemit(void* zyklus) { (void)zyklus; }
  // Another snap point or snap mode was chosen without a mouse move: snap anew.
  virtual void AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen);
  virtual bool NumerischeEingabeMoeglich(uint8_t& detail) {
    detail = 1;
    return true;
  }
  virtual void IntSchrittNr(int32_t schritt) { InternerSchritt = schritt; }
  virtual void AktSchritte(int32_t aktuell, int32_t zweiter);
  virtual void NumerikWechselt(bool aktiv) { (void)aktiv; }
  virtual void PerMausWechselt(bool maus) { (void)maus; }
  virtual void UrsprungWechselt() {}
  virtual void NeueEinheit() {}
  // A finished wall chain offered by its cycle; true when the tool keeps it (it then owns it).
  virtual bool SetzeBandwurm(tBandwurm* kette) { (void)kette; return false; }
  virtual void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) { (void)dc; (void)m; (void)bereich; }
  virtual bool SelbstZeichnen(tMBManager* m) { (void)m; return false; }

  void SchrittNr(int32_t schritt) { AktSchritte(schritt, schritt); }
};

// Program-wide state of tools and numeric input (UI thread).
struct tWerkzeugZustand {
  tkvWerkzeug* aktuell = nullptr;               // owned
  tkvNumerischeLeiste* Leiste = nullptr;        // the main window's bar
  bool NumerikVerfuegbar = true;
  bool NumerikAn = false;
  bool LeisteImmer = false;
  bool MausTrotzNumerik = false;
  bool MausUmschaltungErlaubt = false;
  bool MausSchrittAktiv = false;
  bool FangenErzwingen = false;
  int32_t aktuelleWerkzeugnummer = 0;
  // The feedback binding: whose feedback is drawn, to erase it later.
  tMBManager* FeedbackManager = nullptr;
  tkvWerkzeug* FeedbackWerkzeug = nullptr;
  int32_t Fehlertoene = 0;
};
tWerkzeugZustand& WerkzeugZustand();

tkvWerkzeug* AktuellesWerkzeug();
// The current tool and the feedback binding let go of a manager that is being destroyed (tools
// are program-wide and outlive the views they were used in).
void WerkzeugeManagerEndet(tMBManager* m);
bool AktuellesWerkzeugSetzen(tkvWerkzeug* werkzeug);
void WerkzeugLButtonDown(tMBManager* m, TMessage& msg);
void WerkzeugLButtonUp(tMBManager* m, TMessage& msg);
void WerkzeugRButtonDown(tMBManager* m, TMessage& msg);
// Draws the bound tool's feedback into the context, or into one of the bound manager's window.
void WerkzeugFeedbackZeichnen(tMBManager* m, HDC dc, const RECT* bereich);
// Draws the old binding's feedback once more (it is inverted, so this erases it), then binds.
void WerkzeugFeedbackBinden(tMBManager* m, tkvWerkzeug* werkzeug, HDC dc, const RECT* bereich);
void WerkzeugGlobaleZuruecksetzen();

bool NumerischeEingabeAktiv();
bool NumerikleisteSichtbar();
bool MausTrotzNumerik();
bool MausEingabeErlaubt();
bool NumerikEinAus(bool an);
void MausTrotzNumerikSetzen(bool an);
void MausUmschaltungErlauben(bool erlaubt);
void MausTrotzNumerikUmschalten();
