// The opening direction of windows and doors: the face of the wall the element opens to and the
// side of its hinge. Four leaf symbols are drawn round the opening; the one in the quadrant of
// the mouse is highlighted, and a click takes that direction. New elements get it as the last
// step of their tool, existing ones through the direction tool. Both cycles hand drawing and
// finishing to their tool through tOeffnungsrichtungsWerkzeug.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "GanzeWelt.h"
#include "KonstMBManager.h"
#include "Zyklushandler.h"

class tkvUrmauer;

// The quadrant of a point round the centre: bit 0 set when it lies ahead along the axis, bit 1
// when it lies on the side the normal (the axis turned counter-clockwise) points to.
int32_t OeffnungsQuadrant(const tV2& mitte, const tV2& achse, const tV2& normale, const tV2& p);

// One leaf symbol: the leaf from its hinge to its end and the quarter circle from P round the
// hinge to Q (P and 20 points, the last one Q).
struct tFluegelsymbol {
  tV2 Angel, Ende;
  std::array<tV2, 21> Bogen;
  bool Hervorgehoben = false;
};

// The picture of an opening of width w in a wall of thickness t at c along the unit axis u: the
// outline A B C D, the centre line across the wall (one leaf with a hinge to choose), the four
// leaf symbols, and the leaf ends A' B' C' D' that bound it on screen.
struct tOeffnungsbild {
  tV2 Umriss[4];
  bool mitMittellinie = false;
  tV2 Mittellinie[2];
  tFluegelsymbol Symbole[4];
  tV2 Fluegelenden[4];
};
// Two leaves or no hinge to choose: half-width leaves and only the face is chosen. Code -1 (no
// move yet) counts as the face of bit 1 clear.
tOeffnungsbild OeffnungsbildBerechnen(const tV2& c, const tV2& u, float dicke, float breite, bool zweiFluegel,
                                      bool anschlagWahl, int32_t code);
// Draws the picture: the highlighted symbol with the plan's highlight pen and R2_NOTXORPEN, the
// rest with the pen and raster operation selected into the context (the cycle's inverting one).
void OeffnungsbildZeichnen(HDC dc, const tPlanAbbildung& a, const tOeffnungsbild& bild);

// What the direction cycles need of their tool: it draws the opening for a code and, when the
// cycle ends, gives the element that direction.
class tOeffnungsrichtungsWerkzeug {
 public:
  virtual ~tOeffnungsrichtungsWerkzeug() = default;
  virtual void OeffnungAuffrischen(HDC dc, const tPlanAbbildung& a, bool anschlagWahl, int32_t code) = 0;
  virtual void OeffnungBestimmt(tkvKonstMBManager* m, int32_t code) = 0;
  // The element position the tool places at (set when the cycle starts with the move flag).
  virtual void ElementpositionSetzen(const tV2& p) { (void)p; }
};

// The cycle of both: the code of the mouse's quadrant; the picture is drawn again only when the
// quadrant changes.
class tOeffnungsrichtungZH : public tkvZyklushandler {
 public:
  // Throws without tool or wall.
  tOeffnungsrichtungZH(tOeffnungsrichtungsWerkzeug* werkzeug, const tV2& position, const tV2& achse,
                       tkvUrmauer* mauer, tkvKonstMBManager* manager, bool anschlagWahl);

  tOeffnungsrichtungsWerkzeug* dasWerkzeug = nullptr;   // not owned
  tkvUrmauer* dieMauer = nullptr;                       // not owned
  tV2 dieMitte, dieAchse, dieNormale;
  int32_t derCode = -1;
  bool Anschlagwahl = false;

  int32_t regCodeAusP(const tV2& p) const { return OeffnungsQuadrant(dieMitte, dieAchse, dieNormale, p); }
  bool MouseMoveVerarbeiten() override;
  bool AndererOrt(const tV2& p) override { return regCodeAusP(p) != derCode; }
  void ZyklusAuffrischen(HDC dc, const RECT& client) override;
  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
};

// The last step of the window and door tools. The axis is the wall's, or the wall chain's when
// the opening spans several walls (achse given); with mitVerschieben the tool's element position
// becomes the position.
class tFTWLOeffnungZH : public tOeffnungsrichtungZH {
 public:
  tFTWLOeffnungZH(tOeffnungsrichtungsWerkzeug* werkzeug, bool mitVerschieben, bool anschlagWahl, const tV2& position,
                  tkvUrmauer* mauer, const tV2* kettenachse, tkvKonstMBManager* manager);
};

// The direction of an existing window or door.
class tkv_AnschlagAendernZH : public tOeffnungsrichtungZH {
 public:
  tkv_AnschlagAendernZH(tOeffnungsrichtungsWerkzeug* werkzeug, const tV2& position, tkvUrmauer* mauer,
                        tkvKonstMBManager* manager, bool anschlagWahl);
};

// Aborts the direction cycle of the tool when one runs in the manager: a tool going away takes
// its picture with it.
void OeffnungsrichtungAbbrechen(tOeffnungsrichtungsWerkzeug* werkzeug, tkvKonstMBManager* manager);

// The unit axis of a wall, from its start to its end.
tV2 Wandachse(const tkvUrmauer& mauer);
