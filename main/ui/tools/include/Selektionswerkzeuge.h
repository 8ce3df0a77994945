// The tools of selection mode: the plain selection (click, drag, frame), the selection by a
// polygon and the selection filtered to one element kind.
#pragma once
#include "KWerkzeug.h"

class tkvKonstMBManager;

constexpr int32_t kHinweisSelektionMitMenue = 19731;

// The filtered selection tool is running (the plain tool's cursor rules ask).
extern bool SelektionsFilterAktiv;
// Asks for the one element kind the filter lets through; false when cancelled. Without a
// dialog installed the choice counts as cancelled.
using tSelTypAuswahl = bool (*)(int32_t& art);
void SelTypAuswahlSetzen(tSelTypAuswahl auswahl);

class tkvKW_Selektion : public tkvKWerkzeug {
 public:
  tkvKW_Selektion();
  tV2 Druckpunkt;   // the current point when the left button went down
  HCURSOR Liniencursor = nullptr, Endpunktcursor = nullptr;

  void Einrichten() override {}
  void ReturnWurdeGedrueckt(tMBManager* m, bool shift, bool ctrl, int32_t a, int32_t b, int32_t c) override;
  void xyMaus(tMBManager* m, const tV2& p, bool shift) override;
  // The status line: a single selected wall face segment with its line's measures, an active
  // mover's own text, or the coordinates (with the hint on the selection menu outside a cycle).
  void xyMausInfo(tMBManager* m, const tV2& p) override;
  // The selected element's cursor, the standard one over it and over the ruler; true: standard.
  bool WMSetCursor(tMBManager* m) override;
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) override;
  void LButtonDown(tMBManager* m, TMessage& msg) override;
  void LButtonUp(tMBManager* m, TMessage& msg) override;
  void MetaLButtonDown(tMBManager* m, TMessage& msg) override { LButtonDown(m, msg); }
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 0;
    return false;
  }
  bool SchnittfangErlaubt() override { return true; }
  virtual bool faXXXXZyklus(tMBManager* m, const tV2& p, float massstab, tV2& gefangen);
  virtual bool faXXXXStart(tMBManager* m, const tV2& p, float massstab, tV2& gefangen);
  // Whether a press at the press point may become a drag now.
  bool ZiehenErlaubt(tkvKonstMBManager* k);
};

class tkvKW_SelektionFilter : public tkvKW_Selektion {
 public:
  tkvKW_SelektionFilter();
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void RButtonDown(tMBManager* m, TMessage& msg) override;
  int32_t NumDlgTyp() override { return 39; }
};

// The selection polygon: clicks set its points; its end selects what it encloses.
class tkvKW_SelektionPolygon : public tkvKWerkzeug {
 public:
  int32_t NumDlgTyp() override { return 39; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void RButtonDown(tMBManager* m, TMessage& msg) override;
  void DenZyklusStarten(tkvKonstMBManager* m, const tV2& p);
};
