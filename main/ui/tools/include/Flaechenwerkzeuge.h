// The construction tools of the area elements. The outline tools turn the first confirmed point
// into the start of their element's cycle and every further one into a click of it. The
// automatic tools take the room outline under the mouse instead; the landing from the catalogue
// and the terrain height point act on each confirmed point.
#pragma once
#include <functional>

#include "Elementwerkzeuge.h"
#include "Flaechenzyklen.h"
#include "Oeffnungswerkzeuge.h"

class tkvKontur;

// ---- outline tools -------------------------------------------------------------------------------------
class tkvKW_Flaeche : public tkvKW_Polygon {
 public:
  tFlaechenart dieArt;
  int32_t derNumDlgTyp;
  int32_t NumDlgTyp() override { return derNumDlgTyp; }
  bool DenZyklusStarten(tkvKonstMBManager* k, const tV2& p) override;

 protected:
  tkvKW_Flaeche(tFlaechenart art, int32_t numDlgTyp) : dieArt(art), derNumDlgTyp(numDlgTyp) {}
};

// The tool classes of the area kinds: one class per kind and input form, each with its numeric
// input type.
template <tFlaechenart Art, int32_t Typ>
class tFlaechenwerkzeug : public tkvKW_Flaeche {
 public:
  tFlaechenwerkzeug() : tkvKW_Flaeche(Art, Typ) {}
};
using tkvKW_DachPolygon = tFlaechenwerkzeug<tFlaechenart::Dach, 35>;
using tkvKW_DachRechteck = tFlaechenwerkzeug<tFlaechenart::Dach, 36>;
using tkvKW_DeckenPolygon = tFlaechenwerkzeug<tFlaechenart::Decke, 37>;
using tkvKW_DeckenRechteck = tFlaechenwerkzeug<tFlaechenart::Decke, 38>;
using kvKW_FolieClippen = tFlaechenwerkzeug<tFlaechenart::FolieClippen, 37>;
using tkvKW_DeckenLochPolygon = tFlaechenwerkzeug<tFlaechenart::DeckenLoch, 39>;
using tkvKW_DeckenLochRechteck = tFlaechenwerkzeug<tFlaechenart::DeckenLoch, 40>;
using tkvKW_PodestPolygon = tFlaechenwerkzeug<tFlaechenart::Podest, 41>;
using tkvKW_PodestRechteck = tFlaechenwerkzeug<tFlaechenart::Podest, 42>;
using tkvKW_BalkonPolygon = tFlaechenwerkzeug<tFlaechenart::Balkon, 67>;
using tkvKW_BalkonRechteck = tFlaechenwerkzeug<tFlaechenart::Balkon, 68>;
using tkvKW_TerrainPolygon = tFlaechenwerkzeug<tFlaechenart::Terrain, 45>;
using tkvKW_TerrainRechteck = tFlaechenwerkzeug<tFlaechenart::Terrain, 46>;
using tkvKW_TerrainBereichPolygon = tFlaechenwerkzeug<tFlaechenart::TerrainBereich, 47>;
using tkvKW_TerrainBereichRechteck = tFlaechenwerkzeug<tFlaechenart::TerrainBereich, 48>;
using tkvKW_TerrainLochPolygon = tFlaechenwerkzeug<tFlaechenart::TerrainLoch, 49>;
using tkvKW_TerrainLochRechteck = tFlaechenwerkzeug<tFlaechenart::TerrainLoch, 50>;

// ---- construction pits ------------------------------------------------------------------------------------
// Whether the current terrain already holds a construction pit; the terrain fills it (unset: no
// terrain, no pit).
std::function<bool()>& TerrainHatBaugrube();
constexpr int32_t kMeldungBaugrubeVorhanden = 19669;
constexpr int32_t kTitelBaugrube = 19697;
constexpr int32_t kFrageBaugrubeNichtUnten = 19670;

// One pit per terrain: the constructors refuse (throw) after telling so.
class tkvKW_BaugrubePolygon : public tkvKW_Flaeche {
 public:
  tkvKW_BaugrubePolygon();

 protected:
  explicit tkvKW_BaugrubePolygon(int32_t numDlgTyp);
};
class tkvKW_BaugrubeRechteck : public tkvKW_BaugrubePolygon {
 public:
  tkvKW_BaugrubeRechteck() : tkvKW_BaugrubePolygon(36) {}
  // The pit is one-shot: the plan returns to the mode the main window chooses.
  void TeileZyklusEndemit(void* zyklus) override;
};

// ---- placed without a cycle -----------------------------------------------------------------------------
// The current catalogue landing: the extent of its shape and its insertion at a position (the
// landing dialog unless Ctrl is held). Filled by the landings; unset: there is none.
struct tKatalogpodest {
  std::function<bool(float& breite, float& hoehe)> Groesse;
  std::function<bool(tkvKonstMBManager* m, const tV2& position, bool strg)> Einfuegen;
};
tKatalogpodest& Katalogpodest();

class tkvKW_PodestPodest : public tWerkzeugMitObjekt {
 public:
  tkvKW_PodestPodest();
  ~tkvKW_PodestPodest() override;
  int32_t NumDlgTyp() override { return 43; }
  // The insertion position of a click: the catalogue landing's reference point on the point.
  virtual tV2 pp(const tV2& p);
  bool ObjektAnpassen(tMBManager* m) override;
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void KlassifizierenIntern(tNumDialog* dialog) override { (void)dialog; DefiniereAlsMaus(0); }
};

// The balcony placeholder: follows the mouse, places nothing.
class tkvKW_BalkonBalkon : public tkvKW_PodestPodest {
 public:
  int32_t NumDlgTyp() override { return 69; }
  tV2 pp(const tV2& p) override { return p; }
  void ReturnWurdeGedruecktIntern(tMBManager*, const tV2&, bool, bool, bool) override {}
};

// Inserts a terrain height point (the terrain fills it; unset: none is made).
std::function<bool(tkvKonstMBManager* m, const tV2& p)>& TerrainHoehenpunktEinfuegen();

class tkvKW_TerrainHoehe : public tkvKWerkzeug {
 public:
  int32_t NumDlgTyp() override { return 52; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void KlassifizierenIntern(tNumDialog* dialog) override { (void)dialog; DefiniereAlsXY(0, 25600); }
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};

// ---- automatic outlines ------------------------------------------------------------------------------------
// The room outline under the mouse becomes the element's outline: roofs, ceiling slabs,
// construction pits and terrain holes. A confirmed point outside every room beeps.
class tkvKW_DachAuto : public tkvKWerkzeug {
 public:
  tkvKontur* dieKontur = nullptr;   // under the mouse, not owned
  int32_t NumDlgTyp() override { return 34; }
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  void KlassifizierenIntern(tNumDialog* dialog) override { (void)dialog; DefiniereAlsMaus(0); }
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;

 protected:
  // The storey whose rooms are searched.
  virtual tkvEinGeschoss* Suchgeschoss(tkvKonstMBManager* k);
  // Makes the element from the outline; false when nothing was made.
  virtual bool Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl);
};

class tkvKW_TerrainLochAuto : public tkvKW_DachAuto {
 public:
  int32_t NumDlgTyp() override { return 51; }

 protected:
  bool Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) override;
};

// On the lowest storey with a storey above shown, the rooms of the storey above give the slab.
class tkvKW_DeckenAuto : public tkvKW_DachAuto {
 public:
  int32_t NumDlgTyp() override { return 37; }

 protected:
  tkvEinGeschoss* Suchgeschoss(tkvKonstMBManager* k) override;
  bool Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) override;
};

// Refuses like the other pit tools, and on an upper storey asks first.
class tkvKW_BaugrubeAuto : public tkvKW_DachAuto {
 public:
  tkvKW_BaugrubeAuto();

 protected:
  bool Erzeugen(tkvKonstMBManager* k, tSimples2DPolygon*& polygon, bool ctrl) override;
};

void FlaechenwerkzeugeEintragen();
// The area kinds whose elements this program has: ceiling slabs are made from the checked
// outline in the current storey, with undo.
void FlaechenErzeugerAnschliessen();
