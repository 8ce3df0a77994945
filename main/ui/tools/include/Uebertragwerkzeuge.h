// The property transfer tools of the plan. The 2D pipette (mode 65) copies the 2D display of a
// source element onto one target per click; the transfer tool (mode 35) routes plan clicks to the
// transfer dialog of the numeric bar, which picks the source or toggles targets.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "KWerkzeug.h"

class tkvSelektierbares;
class tkvNumUebertragen;

class tkvKW_Eigenschaften2DProto : public tkvKWerkzeug {
 public:
  bool QuelleGewaehlt = false;
  bool HoverAkzeptabel = true;
  virtual bool SollEndeMarkieren() { return true; }
};

class tkvKW_Eigenschaften2DUebertragen : public tkvKW_Eigenschaften2DProto {
 public:
  tkvKW_Eigenschaften2DUebertragen();
  ~tkvKW_Eigenschaften2DUebertragen() override;

  bool ZumModusZurueck = true;
  tkvSelektierbares* dasZiel = nullptr;    // not owned
  tkvSelektierbares* dieQuelle = nullptr;  // not owned
  int32_t QuellTyp = 0;
  uint8_t dieGemerkteTabelle[61] = {};
  bool GemerktesMenue = false, GemerktesMenueImmer = false;

  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) override;
  void FangpunktBewegtIntern(tMBManager* m) override;
  bool WMSetCursor(tMBManager* m) override;
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 0;
    return false;
  }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override { tkvWerkzeug::Zeichnen(dc, m, bereich); }
  bool SelbstZeichnen(tMBManager* m) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;

 private:
  // A wall picked at the point stands for its face segment there.
  tkvSelektierbares* SegmentStattMauer(tkvKonstMBManager* k, tkvSelektierbares* e, const tV2& p);
  void Uebertragen(bool shift);
};

// The menu offered when several elements lie under a click before a source is chosen: answers
// the index of the chosen element, or -1 when it was closed without a choice. Tests replace it.
using tElementwahlMenue = std::function<int32_t(tMBManager* m, const char* titel, const std::vector<tkvSelektierbares*>& elemente)>;
void ElementwahlMenueSetzen(tElementwahlMenue menue);   // nil: the popup menu

// The transfer tool: its numeric dialog is the transfer dialog; clicks outside a cycle go there.
class tkvKW_Uebertragen : public tkvKWerkzeug {
 public:
  tkvKW_Uebertragen();
  ~tkvKW_Uebertragen() override;
  std::unique_ptr<tkvNumUebertragen> derDialog;

  void xyMaus(tMBManager* m, const tV2& p, bool shift) override;
  bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) override;
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 0;
    return true;
  }
  int32_t NumDlgTyp() override { return 64; }
  void KlassifizierenIntern(tNumDialog* dialog) override;
  bool NumFangDarfSichtbarSein() override { return false; }
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// The transfer dialog of the current transfer tool (nil when none is current).
tkvNumUebertragen* NumUebertragDialog();

void UebertragwerkzeugeEintragen();
