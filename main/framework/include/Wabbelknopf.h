// Direction pads of the view bars: a button with four arrows that, while held, sends one step
// per auto-repeat tick to the active view rather than to the window owning the bar.
#pragma once
#include "Symbolleiste.h"
#include "kvMDIFenster.h"

// The pad: its bitmap holds five images side by side, the neutral one and one per quadrant
// (1 up, 2 left, 3 down, 4 right).
class tWabbelKnopf : public tKnopfmitBitmap, public tWabbel {
 public:
  tWabbelKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status);
  int GesamtBreite = 0, GesamtHoehe = 0;  // the whole five-image bitmap
  mutable int AktQuadrant = 0;            // 0 none; kept while the pad holds the capture

  virtual int Quadrant(POINT p) const;
  virtual void knPaintQuadrant(HDC dc, HDC mem, const RECT& r, int quadrant);
  // While captured every point counts as inside and the quadrant of the press stays.
  bool Innerhalb(POINT p) const override;
  void StarteEroberung(POINT p) override;
  void SetzeEroberungfort(POINT p) override;
  void BeendeEroberung(POINT p) override;
  void Druecken() override;
  void MeldungAbsetzen() override {}  // the steps and the end message are all it sends
  void knPaintOhneMAske(HDC dc, const RECT& update) override;
  void WabbelMal(bool erstes) override;
  tkvFenstermitParasiten* IndirekterWirt() const;

 protected:
  void Schritt(LPARAM lang);
};

// A single-arrow button: sends what a pad held in its fixed quadrant sends.
class tWabbelQuadrant : public tWabbelKnopf {
 public:
  tWabbelQuadrant(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, int quadrant);
  int FesterQuadrant;
  int Quadrant(POINT p) const override;
  void knPaintOhneMAske(HDC dc, const RECT& update) override;
};

// A bar that also understands the pad records: kind 8 (a pad, 18 bytes) and kind 16 (a single
// arrow, 20 bytes, the quadrant last).
class tSymbolleistePlus : public tSymbolleiste {
 public:
  bool KnopfausResource(tResourceCursor& c, tKnopf*& knopf, bool& ende) override;
};

// A bar whose messages go to the active view of the main frame; without one nothing is sent.
class tIndirekteSymbolleiste : public tSymbolleistePlus {
 public:
  LRESULT SendeMeldung(uint16_t message, uint16_t first, LPARAM second, bool send) override;
  tFenstermitParasiten* derIndirekteWirt() override;
};
