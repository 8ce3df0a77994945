// The tools of mode 32, editing existing walls: they highlight the wall under the mouse (and
// the end that will change) and start the editing cycle of that wall with a click; subdividing
// and reversing change the wall at once.
#pragma once
#include "KWerkzeug.h"

class tkvUrmauer;

class tkvKW_WandBearbeitenLeer : public tkvKWerkzeug {
 public:
  tkvKW_WandBearbeitenLeer();
  uint8_t Rueckkehr = 0;   // after the cycle the current construction mode's own tool comes back
  void TeileZyklusEndemit(void* zyklus) override;
};

class tkvKW_WandBearbeitenProto : public tkvKW_WandBearbeitenLeer {
 public:
  tkvUrmauer* dieMauer = nullptr;   // highlighted
  tkvUrmauer* fMauer = nullptr;     // under the mouse at the last snap
  tV2 Pickpunkt;
  tV2 MauerUmriss[4];
  bool AmStart = true, AmStartGezeigt = true;

  // The editing kind of the tool's cycle.
  virtual int32_t Art() = 0;
  virtual bool SollEndeMarkieren() { return true; }
  uint8_t faXXXXMauer(tMBManager* m, const tV2& p, tV2& punkt);

  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) override;
  bool NumerischeEingabeMoeglich(uint8_t& detail) override {
    detail = 0;
    return false;
  }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  bool SelbstZeichnen(tMBManager* m) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void FangpunktBewegtIntern(tMBManager* m) override;

 protected:
  bool ImZyklus(tMBManager* m) const;
  // A click: in a cycle it goes to the cycle; without a highlighted wall it beeps. Otherwise the
  // highlight ends and the picked wall is answered (k: the plan manager).
  tkvUrmauer* GeklickteMauer(tMBManager* m, bool shift, bool ctrl, tkvKonstMBManager*& k);
  void ZeichneUmriss(HDC dc, tMBManager* m, bool startMarke, bool endMarke);
};

class tkvKW_WandBearbeitenTrennen : public tkvKW_WandBearbeitenProto {
 public:
  int32_t Art() override { return 0; }
  bool SollEndeMarkieren() override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
};

class tkvKW_WandBearbeitenTrennenUndVerziehen : public tkvKW_WandBearbeitenTrennen {
 public:
  int32_t Art() override { return 2; }
  int32_t NumDlgTyp() override { return 62; }
  bool FangeAuf(tMBManager* m, const tV2& p, bool erzwingen, float massstab) override;
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  void KlassifizierenIntern(tNumDialog* dialog) override;
};

class tkvKW_WandEndeBewegen : public tkvKW_WandBearbeitenProto {
 public:
  int32_t Art() override { return 3; }
};

class tkvKW_WandVerlaengern : public tkvKW_WandBearbeitenProto {
 public:
  int32_t Art() override { return 4; }
};

// Cut and trim: after the pick the cycle follows the second wall under the mouse.
class tkvKW_WandSchneiden : public tkvKW_WandBearbeitenProto {
 public:
  int32_t Art() override { return 6; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void FangpunktBewegtIntern(tMBManager* m) override;
};

class tkvKW_WandTrimmen : public tkvKW_WandSchneiden {
 public:
  int32_t Art() override { return 5; }
};

class tkvKW_WandVereinigen : public tkvKW_WandSchneiden {
 public:
  int32_t Art() override { return 1; }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
};

class tkvKW_WandUnterteilen : public tkvKW_WandBearbeitenProto {
 public:
  int32_t Art() override { return 7; }
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

class tkvKW_WandRichtungUmdrehen : public tkvKW_WandBearbeitenProto {
 public:
  explicit tkvKW_WandRichtungUmdrehen(tkvUrmauer* gebunden = nullptr);
  tkvUrmauer* selMauer = nullptr;
  bool Gebunden = false;
  tV2 RichtungBeimZeichnen{1, 0}, PfeilRichtung{1, 0};
  tV2 Pfeilpunkte[12];

  int32_t Art() override { return 8; }
  void baueOrgDir();
  void Zeichnen(HDC dc, tMBManager* m, const RECT* bereich) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// The selected-wall command: the tool of the kind with the return mark (kinds 0, 2 .. 7), the
// reversal (8) without one; other kinds make none. The tool is made current and set up.
tkvWerkzeug* WandBearbeitenWerkzeugErzeugen(int32_t art);
// The reversal bound to one wall.
tkvWerkzeug* WandRichtungUmdrehenWerkzeugErzeugen(tkvUrmauer* mauer);
