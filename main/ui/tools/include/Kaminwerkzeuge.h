// The one-click element tools for chimneys, columns and scale bars. The preview follows the
// snapped working point, turned to a snapped line when there is one; the click inserts the
// element: chimneys and columns through their element kinds, scale bars directly.
#pragma once
#include <functional>

#include "Massstabsbalken.h"
#include "Oeffnungswerkzeuge.h"

// The sizes of a chimney or column setting: the second value is the extent along the element's
// direction, the third across it, the fifth the turn angle (radians).
struct tStuetzenMasse {
  float Werte[5] = {0, 0.3f, 0.3f, 0, 0};
  float Laengs() const { return Werte[1]; }
  float Quer() const { return Werte[2]; }
  float Winkel() const { return Werte[4]; }
};
tStuetzenMasse& AktuelleKaminMasse();
tStuetzenMasse& AktuelleStuetzenMasse();

// The insertion of chimneys and columns at a position and angle (their element kinds fill it;
// unset: none is made). True when one was inserted.
using tStuetzenEinfuegen = std::function<bool(tkvKonstMBManager* m, const tV2& p, float winkel)>;
tStuetzenEinfuegen& SchornsteinEinfuegen();
tStuetzenEinfuegen& StuetzeEinfuegen();

class tkvKW_Kamin : public tWerkzeugMitObjekt {
 public:
  tkvKW_Kamin();
  ~tkvKW_Kamin() override;
  tV2 dieRichtung{0, 1};   // the element's direction (unit)
  uint8_t derFang = 0;     // what the last snap answered

  int32_t NumDlgTyp() override { return 30; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool ObjektAnpassen(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override { (void)dialog; DefiniereAlsXY(0, 25600); }
  virtual void Geaendert() {}

 protected:
  virtual const tStuetzenMasse& Masse() { return AktuelleKaminMasse(); }
  virtual tStuetzenEinfuegen& Einfuegen() { return SchornsteinEinfuegen(); }
};

class tkvKW_Saeule : public tkvKW_Kamin {
 public:
  tkvKW_Saeule() { Geaendert(); }
  tStuetzenMasse dieStuetzendaten;   // the settings as taken at creation and on change
  int32_t NumDlgTyp() override { return 31; }
  void Geaendert() override { dieStuetzendaten = AktuelleStuetzenMasse(); }

 protected:
  const tStuetzenMasse& Masse() override { return dieStuetzendaten; }
  tStuetzenEinfuegen& Einfuegen() override { return StuetzeEinfuegen(); }
};

class tkvKW_MSBalken : public tkvKW_Kamin {
 public:
  tkvKW_MSBalken() { Geaendert(); }
  tMSBalkenParameter dieMSBDaten;
  int32_t NumDlgTyp() override { return 83; }
  void Geaendert() override { dieMSBDaten = MSBalkenVorgabe(); }
  bool ObjektAnpassen(tMBManager* m) override;
  void FangpunktBewegtIntern(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void MetaLButtonDown(tMBManager* m, TMessage& msg) override { LButtonDown(m, msg); }
};

void KaminwerkzeugeEintragen();
// Chimneys and columns made by their element kinds: the tools insert into the current storey's
// chimneys and supports with undo, and their previews take the current settings' sizes.
void KaminwerkzeugeAnschliessen();
// The previews' sizes from the current chimney and support settings.
void StuetzenMasseAktualisieren();
