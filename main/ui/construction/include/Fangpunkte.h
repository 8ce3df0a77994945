// The snap-point search: every point a tool, an input cycle or a mover takes from the mouse in
// the plan passes through it. The search asks the snap sources of the model for candidates within
// the catch radius, keeps them in one ordered list (points before line points before grid
// positions, then nearest first) and answers the best. The user may step through the others
// without moving the mouse; the current one is marked in the view by an inverted cross.
//
// One search object exists in the program; the elements reach it through the candidate
// procedures of the model (Fangkandidaten.h), which it installs as their receiver.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Fangkandidaten.h"
#include "GanzeWelt.h"
#include "GlobaleMBDaten.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tkvEinGeschoss;
class tMBManager;

// Kinds of search.
constexpr uint8_t kFangPunktAufPunkt = 0;
constexpr uint8_t kFangPunktAufStrecke = 1;
constexpr uint8_t kFangStreckeAufPunkt = 2;
constexpr uint8_t kFangMassende = 3;
constexpr uint8_t kFangFensterOderTuer = 4;

// Result kinds besides those of the candidates: a grid position, and no snap at all.
constexpr uint8_t FangartRaster = 1;
constexpr uint8_t FangartKeiner = 0;

// One candidate.
struct tFangpunkt {
  tV2 Punkt;
  tV2 Richtung;        // a line's direction; (0.5, 0) for a point that brings none
  float Abstand = 0;   // from the cursor, in model units
  uint8_t Fangart = 0;
  tFanginfo Info;
  float FoTVersatz = 0;
  tV2 WandPunkt;       // opening placement: the candidate's foot point on the wall axis
  tV2 RohPunkt;        // as offered, before the angle raster moved it
  uint8_t Rasterverschoben = 0;
  tkvSelektierbares* Element = nullptr;
};

// What the sources are asked with: the storeys to look at and the view's visibility.
struct tFangkontext {
  const VisInfo* Sicht = nullptr;
  std::vector<tkvEinGeschoss*> Geschosse;
};

// A producer of candidates. It tests its own points and lines and hands every hit to the
// candidate procedures (PunktfangKandidat and the others), which compare against the radius.
class tFangquelle {
 public:
  virtual ~tFangquelle() = default;
  virtual void PunktAufPunktfang(const tFangkontext& k, const tV2& p) { (void)k, (void)p; }
  virtual void PunktAufStreckefang(const tFangkontext& k, const tV2& p) { (void)k, (void)p; }
  // Its points near the line through a and b (left unit normal n, n.a = c, length l).
  virtual void StreckeAufPunktfang(const tFangkontext& k, const tV2& a, float l, float c, const tV2& n,
                                   const tV2& b) {
    (void)k, (void)a, (void)l, (void)c, (void)n, (void)b;
  }
};

// The sources in the order the search asks them. A slot stays empty until its subsystem
// installs its source.
enum class tFangquellenArt : int {
  Hilfslinien,
  ErwHilfslinien,
  ExterneObjekte,
  Balkenhilfslinien,
  Gebaeude,
  Weltobjekt,
  Folien,
  Terrains,
  Fertigraeume,
  Lineal,
  Masse,
  Schnittpunkte,
  Anzahl
};
void FangquelleSetzen(tFangquellenArt art, tFangquelle* quelle);
tFangquelle* Fangquelle(tFangquellenArt art);
// The walls of the storeys asked: their axis ends and corners, their axes and faces.
tFangquelle* MauerFangquelle();

// The snap hook of an outside tool: answers true when it snapped and no source is to be asked.
using tFangHaken = std::function<bool(const tV2& p, float radius)>;
void FangHakenSetzen(tFangHaken haken);

// The grid position nearest to p in the grid the plan draws; false (g untouched) while the
// grid is off.
bool Rasterpunkt(const tV2& p, tV2& g);

// The plan origin (offered as a point while the origin is shown).
void PlanUrsprungSetzen(const tV2& p);
const tV2& PlanUrsprung();

class teinPaarFangpunkte : public tFangpunktEmpfaenger {
 public:
  teinPaarFangpunkte();
  ~teinPaarFangpunkte() override;

  // The search; answers the result kind 0..3. For kind 2 `ende` and `anfang` are the rubber
  // band's end and start.
  uint8_t LiefereFangpunkt(uint8_t suchart, const tV2& p, const VisInfo* visinfo, float massstab, tFanginfo& info,
                           tV2& richtung, tV2& punkt, const tV2& ende = {}, const tV2& anfang = {});
  void NeuerFangpunkt(const tV2& punkt, const tV2& richtung, uint8_t fangart, float abstand, const tFanginfo& info,
                      tkvSelektierbares* element) override;

  bool ZumNaechstenFangpunktToggeln();
  bool AmLetztenFangpunktAngekommen() const;
  void aktuellerFangpunkt(const tV2& p, tV2& q) const;
  void FangpunkteLoeschen();
  void Loeschen();
  uint8_t SetzeDenFangpunkt(const tV2& p, uint8_t fangart);
  void SetzeNumFangpunkt(const tV2& p);
  void NumFangpunktVerbergen() { NumFangpunktGesetzt = false; }

  // Draws the marks with NOTXOR: drawing them twice leaves the picture as it was.
  void FangmarkenZeichnen(HDC dc, const tPlanAbbildung& abbildung) const;

  const std::vector<tFangpunkt>& Kandidaten() const { return dieListe; }
  int32_t derAktuelle = -1;
  bool NumFangpunktGesetzt = false;
  // Counts collections and candidates offered (the benchmark's check values).
  int64_t Sammlungen = 0, Angebote = 0;

 private:
  void Sammeln(uint8_t suchart, const tV2& p, const tV2& ende, const tV2& anfang);
  void PunktAufPunkt(const tV2& p);
  void PunktAufStrecke(const tV2& p);
  void StreckeAufPunkt(const tV2& p, const tV2& ende, const tV2& anfang);
  void Ursprungfang(const tV2& p);
  // The grid point nearest to P, in the grid the plan draws (the working point's axes), as a
  // grid candidate; nothing while the grid is off.
  void AufRasterFangen(const tV2& p);
  void Einordnen();

  std::vector<tFangpunkt> dieListe;
  std::vector<tFangpunkt> derSammler;   // ordered by point, equal points merged
  tFangkontext derKontext;
  tV2 derSammelort;
  const VisInfo* dieVisinfo = nullptr;
  uint8_t dieLetzteArt = 0;
  bool umgeschaltet = false;
  bool ungueltig = true;
  float derLetzteMassstab = 0;
  float derRadius = 0;
  tV2 derNumFangpunkt;
};

// The one search object; nil before FangsucheAnlegen and after FangsucheFreigeben.
teinPaarFangpunkte* EinPaarFangpunkte();
void FangsucheAnlegen();
void FangsucheFreigeben();

// The procedures the tools call; each does nothing (or answers the neutral value) without the
// search object. The search runs only for a construction-plan manager; others get the point back.
uint8_t FangpunktSuchenErweitert(tMBManager* manager, const tV2& p, tV2& punkt, float massstab, tFanginfo& info,
                                 tV2& richtung, uint8_t suchart = kFangPunktAufPunkt, const tV2& ende = {},
                                 const tV2& anfang = {});
uint8_t FangpunktSuchen(tMBManager* manager, const tV2& p, tV2& punkt, float massstab);
// The construction-plan manager the running search works for (its ruler snaps); nil outside one.
class tkvKonstMBManager;
tkvKonstMBManager* FangManager();
void FangpunkteVergessen();
bool NaechsterFangpunkt();
bool LetzterFangpunktErreicht();
void AktuellerFangpunkt(const tV2& p, tV2& q);
void NumFangpunktZeigen(tMBManager* manager, const tV2& p);
void NumFangpunktVerbergen(tMBManager* manager);
