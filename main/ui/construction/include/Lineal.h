// The ruler of the construction plan: a drawing ruler laid onto the plan with an edge line through
// an origin at an angle, a body 30 pixels wide on one side of the edge carrying a metric scale,
// and tabs at chosen positions. It is dragged by its parts (LinealVerschieber.h), turned, shifted
// parallel, lifted and flipped; each such change is one undo step of the ruler's settings. While
// it is shown, the snap search catches its origin, its tabs and where its edge crosses the walls,
// and its edge as a line. It is not stored with the project: every plan manager has its own.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "GanzeWelt.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tMBManager;
class tkvKonstMBManager;

// The ruler's settings: what its undo steps save and restore, always copied whole.
struct tLinealDaten {
  tV2 Ursprung{0, 0};             // the scale's zero point on the edge line
  bool Waagerecht = true;         // the angle was set to exactly 0
  float Winkel = 0;               // direction of the edge, in (-pi, pi]
  float TabAbstand = 2.0f;        // distance of the periodic tabs, 0.01 .. 100
  bool PeriodischeTabs = true;
  bool Angehoben = false;         // lifted off the plan: no edge line
  float Versatz = 1.0f;           // one parallel shift, -100 .. 100
  float Drehwinkel = 0.2617994f;  // one rotation step (15 degrees), -pi .. pi
  float StandardTab = 1.5f;       // -100 .. 100
  bool StandardTabAn = true;
  uint8_t SkalaUnten = 0;         // 0 scale up, 1 scale down
  bool SichtbarHalten = true;     // a ruler that leaves the view comes back to its border
  bool UrsprungAnLetztenPunkt = true;
};

// The parts a press can hit.
constexpr uint8_t kLinealNichts = 0;
constexpr uint8_t kLinealRumpf = 1;        // the body: parallel move
constexpr uint8_t kLinealRumpfFrei = 2;    // the body with Shift, or the origin mark: free move
constexpr uint8_t kLinealNullpunkt = 3;    // the scale's zero point: moved along the edge
constexpr uint8_t kLinealDrehen = 4;       // the scale outside its range, or the body with Ctrl
constexpr uint8_t kLinealSkala = 5;        // a free place on the scale: a new tab
constexpr uint8_t kLinealTab = 6;          // a user tab

// Band widths in pixels: the scale band from the edge, the body band behind it.
constexpr int32_t kLinealBand = 15;

// The scale and the ruler's geometry on screen (client pixels of its manager's window).
class tLinealSkala {
 public:
  POINT SkalenBand[4]{}, KoerperBand[4]{}, UrsprungsMarke[4]{};
  POINT Kante[2]{}, Innen[2]{}, Aussen[2]{};   // the three lines as clipped
  bool BandSichtbar = false;   // all three lines cross the client area enlarged by 30 pixels
  bool ImFenster = false;      // they all cross the client area itself
  std::vector<float> dieTabulatoren;   // the user's tabs, sorted, each once
  float SkalaVon = -10, SkalaBis = 10;   // the part of the scale on screen
  tV2 Richtung{1, 0};
  tV2 Normale{0, 1};

  // False when the position is a tab already.
  bool TabEinfuegen(float position);
  // Removes the tab whose value equals the position; false when there is none.
  bool TabEntfernen(float position);
};

// The scale as the ruler and its movers draw it: ticks of six levels (10, 2, 1, 0.5, 0.1 and
// 0.01 m) subdivided while the next level's ticks stay mMin pixels apart.
struct tSkalenAuftrag {
  tPlanAbbildung Abbildung;
  tV2 Ursprung, Richtung;
  tV2 Strich;             // world vector 15 pixels from the edge into the body
  float Von = 0, Bis = 0;
  float w = 1;            // world length of a pixel
  float mMin = 3;         // minimum tick spacing in pixels
  bool Zahlen = true;
  bool Marke = false;     // the origin mark of the movers
  bool SkalaUnten = false;
  float Winkel = 0;
};
void SkalaZeichnen(HDC dc, const tSkalenAuftrag& auftrag);
// The step the finest level on screen has at w world units per pixel: the first level whose
// next level's step is at most 3 pixels.
float LinealRasterschritt(float w);
// An angle brought into (-pi, pi].
float LinealWinkelNormieren(float w);
// Clips the segment a-b to the rectangle (y growing from oben to unten); false when it misses.
bool StreckeClippen(tV2& a, tV2& b, float links, float oben, float rechts, float unten);
bool StreckeClippen(tV2& a, tV2& b, const RECT& r);

class tkvLineal : public tbpObjectMitUNDO {
 public:
  // Nil without a manager: the manager then works without a ruler.
  static tkvLineal* Erzeugen(tkvKonstMBManager* manager, bool sichtbar, const tLinealDaten& daten);
  ~tkvLineal() override;
  int32_t UndoResID() override { return 16977; }   // "Lineal"

  tkvKonstMBManager* _derLinealManager_ = nullptr;   // the owner
  tkvKonstMBManager* tmpLinealManager = nullptr;     // a manager that borrows the ruler
  tkvKonstMBManager* derLinealManager() const { return tmpLinealManager ? tmpLinealManager : _derLinealManager_; }
  tLinealDaten dieDaten;
  tLinealSkala dieSkala;
  bool Sichtbar = false;
  bool KnoepfeAktiv = false;
  bool EditMeldungenAn = false;
  bool PositionGueltig = false;
  tV2 PixelNormale{0, 1};
  float PixelAbstand = 0;
  // Where the edge line crosses the walls of the manager's storey: faces and axes.
  struct tSchnitt {
    tV2 Punkt;
    tkvSelektierbares* Element = nullptr;
  };
  bool SchnitteGueltig = false;
  std::vector<tSchnitt> dieLISESchnittpunkte, dieLIAchsSchnittpunkte;
  bool WinkelLaeuft = false;
  tUndoObjekt* dasAktuelleUndo = nullptr;
  bool Plus90Zeigen = true;   // the face of the 90-degree button: +90 next

  // ---- showing ----
  void SichtbarMachen(bool sichtbar, bool neuZeichnen);
  void KnoepfeAktivieren(bool aktiv) { KnoepfeAktiv = aktiv; }
  void Invalidieren();
  void MaleInDC(HDC dc);
  // The pixel lies on the ruler's body (the plan's grid leaves it out): false then.
  bool PixelZeichnen(int32_t x, int32_t y) const;

  // ---- changes without undo ----
  void MoveTo(const tV2& p, bool neuBerechnen);
  void NeuerWinkel(bool waagerecht, bool transfer, float winkel);
  void Anheben(bool an);
  void Skalenseite(uint8_t seite, bool neuZeichnen);
  void StaendigerTabulator(float position);
  void Versetzen(bool neuZeichnen);
  // einfuegen: a tab at the rounded position (after the tab question when fragen); else the tab
  // at exactly that position goes.
  void TABanPos(bool einfuegen, bool neuZeichnen, bool fragen, float position);
  void TABanPosMitUNDO(bool einfuegen, bool neuZeichnen, bool fragen, float position) {
    TABanPos(einfuegen, neuZeichnen, fragen, position);
  }
  float TABRunden(float position) const;
  void AnNeueDatenAnpassen();
  void BestimmeNeuePosition();
  void AnDenUnterenOderOberenRand();
  POINT ptUrsprung() const;
  // The world length of one pixel of its manager's view.
  float Pixelmass() const;
  // The scale position of a world point, and the world point of a scale position.
  float Skalenposition(const tV2& p) const;
  tV2 PunktBei(float position) const;

  // ---- changes with undo: "Lineal" and the action ----
  void UNDOBeginnen(int32_t textId);
  void UNDOBeenden();
  void MoveToMitUNDO(const tV2& p, bool neuBerechnen);
  void NeuerWinkelMitUNDO(bool waagerecht, bool transfer, float winkel);
  void AnhebenMitUNDO(bool an);
  void SkalenseiteMitUNDO(uint8_t seite, bool neuZeichnen);
  void VersetzenMitUNDO(bool neuZeichnen);
  // Turning to x: within a degree of 0 it becomes exactly 0 and horizontal.
  void LinealDrehenAuf(float x);

  // ---- the commands of its button bar and of the keys F5 to F10 ----
  void cmLinealHeben();
  void cmLinealNachObenUnten();
  void cmLinealVersetzen() { VersetzenMitUNDO(true); }
  void cmLinealRotieren() { LinealDrehenAuf(dieDaten.Winkel + dieDaten.Drehwinkel); }
  void cmLineal90GradPlusMinus();
  void cmLinealWaagerecht() { LinealDrehenAuf(0); }

  // ---- picking and snapping ----
  // The part at the world point, with the tab or scale position it concerns in wert.
  uint8_t Picken(const tV2& welt, float& wert, bool ctrl, bool shift);
  bool KannFangen() const { return Sichtbar; }
  void PunktaufPunktfang(const tV2& p);
  void PunktaufStreckefang(const tV2& p);
  void StreckeAufPunktfang(const tV2& a, const tV2& b);
  void SchnitteLoeschen();
  void NeueSchnitteBerechnen();
  void SetzetmpManager(tkvKonstMBManager* manager);

 private:
  tkvLineal(tkvKonstMBManager* manager, bool sichtbar, const tLinealDaten& daten);
  // Distance of a pixel from the edge toward the body, and its scale position.
  float PixelTiefe(const tV2& pixel) const;
  bool inTAB(const tV2& welt, float position) const;
  bool PositionBerechnen();
  bool imNachfuehren = false;
};

// The undo object of a ruler change: the settings record is exchanged with the ruler's.
class tUNDOLinealBearbeiten : public tUndoGenerischVeraendern {
 public:
  tUNDOLinealBearbeiten(tkvLineal* lineal, int32_t aktionResID);
  tLinealDaten dieDaten;
  bool UNDOREDOIntern(int32_t modus) override;
  void Invalidieren() override;
};

// Every ruler forgets its wall intersections (walls or helper lines changed).
void AlleLinealSchnitteLoeschen();
// A confirmed point moves the origin there when the manager's ruler is shown and asks for it.
void LinealAnLetztenPunkt(tMBManager* manager, const tV2& p, bool mitUndo);
// The question for a new tab's position ("Tabulator"); false cancels. Without one installed the
// position is taken as it is.
using tLinealTabFrage = std::function<bool(float& position)>;
void LinealTabFrageSetzen(tLinealTabFrage frage);
