// The wall chain: a run of walls the user draws point by point before it becomes real walls.
// Consecutive walls are joined with the corners the engine's wall intersector computes, so the
// chain looks like the finished walls while it is drawn. Its numeric end acceptance edits end
// points, lengths, angles and thicknesses and can close the chain by solving free lengths.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "BPObjekt.h"
#include "GanzeWelt.h"
#include "Vektoren.h"

// Reference sides of a chain wall.
constexpr uint8_t kSeiteRechts = 0, kSeiteLinks = 1, kSeiteAchse = 2;

// Corner offsets: right face start and end, left face end and start.
constexpr int kUeRechtsAnfang = 0, kUeRechtsEnde = 1, kUeLinksEnde = 2, kUeLinksAnfang = 3;

// The reference side of new chain walls (the wall tool's setting).
extern uint8_t BandwurmStandardBezugsseite;

class tBWWand : public TBPObject {
 public:
  // Raises tStillerAbbruch for a wall shorter than 1e-4.
  tBWWand(int32_t nummer, float dicke, const tV2& ende, const tV2& anfang);

  int32_t Nummer = 0;
  float Dicke = 0;
  float Laengen[3] = {};   // target lengths of the right face, the left face and the axis
  tV2 RechtsAnfang, LinksAnfang, AchsAnfang;
  tV2 RechtsEnde, LinksEnde, AchsEnde;
  uint8_t Bezugsseite = kSeiteAchse;
  bool Variabel = false;
  float Knickwinkel = 0;   // inner angle at the joint with the next wall, in (-pi, pi]
  tV2 Richtung{1, 0};
  float Ueberstand[4] = {};
  uint8_t EckeGueltig[4] = {1, 1, 1, 1};

  tV2 Normale() const { return {-Richtung.y, Richtung.x}; }
  void EckenUndRichtung(bool neu);
  void HoleLaengen(float (&l)[3]) const;
  uint8_t dieFesteSeite(bool streng);
  // The line of the wall nearest to P (0 right, 1 left, 2 axis) within the pick tolerance;
  // P inside the wall counts as the axis at distance 1.
  bool FangeAnPosition(const tV2& p, uint8_t& seite, float& abstand, float massstab) const;
  void Verschieben(const tV2& a, const tV2& b);
  // The start and end of a side.
  void SeitenPunkte(uint8_t seite, tV2& anfang, tV2& ende) const;
  // Whether the side has both corners valid (the axis always has).
  bool SeiteGueltig(uint8_t seite) const;
  void FuellePolygon(HDC dc, const tPlanAbbildung& a) const;
};

// What the numeric dialog shows of one chain wall.
struct tBWWanddaten {
  float Laengen[3] = {};
  tV2 VorRichtung{1, 0};      // direction of the previous wall; (1, 0) for the first
  tV2 RefEnde, RefAnfang;     // the reference side's end and start
  float Dicke = 0;
  uint8_t Seite = kSeiteAchse;
  bool LinksNutzbar = false, RechtsNutzbar = false;
  bool Variabel = false, HatNaechste = false;
  float Winkel = 0;           // turning angle to the next wall
};

class tBandwurm : public TBPObject {
 public:
  tBandwurm(const tV2& anfang, float dicke);
  ~tBandwurm() override;

  tV2 derAnfang;
  float dieDicke = 0.24f;
  std::vector<std::pair<tV2, tV2>> dieStrecken;   // the outline
  tBWWand* dieMarkierteWand = nullptr;
  bool Winkelmarke = false;
  int32_t Startwinkel = 0, Bogenwinkel = 0, Markenradius = 0;
  tV2 Markenmitte;
  bool Endabnahme = false;

  int32_t Count() const { return static_cast<int32_t>(dieWaende.size()); }
  tBWWand* WandAt(int32_t i) const;
  bool HoleAchseUndDicke(int32_t i, tV2& anfang, float& dicke, tV2& ende) const;
  // A new wall from the previous end (or the start) to P; false when it would have no length.
  bool NeuerPunkt(const tV2& p);
  void NeueStrecken() { HoleKontur(); }
  void WegMitDenStrecken() { dieStrecken.clear(); }
  void HoleKontur();
  void MaleTempInDC(HDC dc, const tPlanAbbildung& a) const;

  void StarteEndabnahme(HWND fenster, const tPlanAbbildung& a);
  void BeendeEndabnahme(HWND fenster, const tPlanAbbildung& a);
  int32_t nVariableSeiten() const;
  void MarkiereWand(int32_t i, uint8_t seite);
  // The data of wall i for the numeric dialog; false outside the chain.
  bool HoleWanddaten(int32_t i, tBWWanddaten& d);
  void MarkiereWinkel(int32_t i, bool richtung, bool an);
  bool SelektiereAnPosition(const tV2& p, int32_t& i, uint8_t& seite, float massstab);
  void WandInvalidieren(int32_t i, HWND fenster, const tPlanAbbildung& a) const;
  void WinkelInvalidieren(HWND fenster, const tPlanAbbildung& a) const;
  void Invalidieren(HWND fenster, const tPlanAbbildung& a) const;

  // ---- editing ----
  void WandNeuesEnde(int32_t i, const tV2& p, uint8_t seite);
  void WandNeueLaenge(int32_t i, uint8_t seite, bool mitSchliessen, float l);
  void WandNeuerWinkel(int32_t i, uint8_t seite, float w);
  void NeuerAnfangsWinkel(uint8_t seite, float w);
  void WandNeueDicke(int32_t i, float d);
  void WandWildChar(int32_t i, bool an);

  // ---- geometry steps ----
  void WinkelBerechnen(int32_t i);
  void Verschneide(int32_t i, bool laengenSpeichern);
  void VerlaengereAb(int32_t i, float x);
  void VerschiebeAb(int32_t i, const tV2& v);
  void LaengenBerechnen(bool korrigieren);
  // The first variable wall and the next one after it (or the last wall: one-sided).
  bool SucheVariableLaengen(int32_t& a, int32_t& b, bool& einseitig) const;
  bool BerechneSchliessung(int32_t& a, int32_t& b, bool& einseitig, float& ta, float& tb) const;
  bool KannSchliessen() const;
  bool AutoSchliessen();

 private:
  void Nachbearbeiten(int32_t ab);
  std::vector<std::unique_ptr<tBWWand>> dieWaende;
};

// The corner where a wall of thickness dicke1 arriving at C along d1 meets a wall of thickness
// dicke2 leaving C along d2, by the engine's wall intersector: points 0 and 1 the right and left
// end corners of the arriving wall, 2 and 3 the right and left start corners of the leaving
// one. False for collinear walls (the plain corners are answered) or without the intersector.
bool MauerEckeBerechnen(const tV2& c, const tV2& d1, const tV2& d2, bool (&gefunden)[4], tV2 (&punkte)[4],
                        float dicke2, float dicke1);
// The four corners of a straight wall: right start, right end, left end, left start.
void MauerEckenBerechnen(const tV2& anfang, const tV2& ende, float dicke, tV2 (&ecken)[4]);
