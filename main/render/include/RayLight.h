// Ray light: precomputed light and shadow maps that the 3D views can show. They are valid for one
// view situation only (what is visible, which lights are switched on, the sun's time), so the
// program keeps one current situation key, decides when computed light must go, which views may
// show it, and keeps the computation's settings in the project file and the settings store.
// Everything here is program-wide and used from the user-interface thread only.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "GlobaleMBDaten.h"
#include "Grundhilfen.h"

class tMBManager;
class tkvEinGeschoss;
class tovpGebaeude;
class tkvSegment;

// The situation a set of light maps was computed for.
struct RayLightSchluessel {
  const VisInfo* Sicht = nullptr;
  uint16_t Lichtflags = 0;
  SYSTEMTIME Sonnenzeit{};
  uint8_t Tageslicht = 0;
};
// Light flag bits that take part in the key's comparison.
constexpr uint16_t kRayLightLampen = 0x1, kRayLightSonne = 0x4;

// The key of the manager's view; its visibility info stays the manager's.
void RayLightSchluesselBilden(tMBManager* manager, RayLightSchluessel& schluessel);
// Same visibility (kind not compared), same bits 0x1 and 0x4; with the sun bit also the same
// daylight flag and sun times less than an hour apart.
bool RayLightSchluesselGleich(const RayLightSchluessel& a, const RayLightSchluessel& b);
bool RayLightAktuell(const RayLightSchluessel* schluessel);
bool RayLightZeigen(const RayLightSchluessel* schluessel, bool gewollt);
bool RayLightAbfragen(const RayLightSchluessel* schluessel, bool gewollt, int32_t& stufe, bool& gezeigt);
// The current key (nil when none is valid) and the current level.
const RayLightSchluessel* RayLightSchluesselHolen(int32_t& stufe);
void RayLightZuruecksetzen();
void RayLightSetzen(const RayLightSchluessel& schluessel, bool ansichtenBehalten);
// Light maps read from a project file belong to this key and level.
void RayLightLadenSetzen(const RayLightSchluessel& schluessel, int32_t stufe);
// True when anything changed.
bool RayLightEinschaltenFuer(const RayLightSchluessel& schluessel, bool an, int32_t stufe, uint8_t& gezeigt);
int32_t RayLightStufe();
// Recalculation pending and changed flags: set whenever the key is reset; the render pass clears
// them once it handed the light maps over.
bool RayLightNeuberechnungAnstehend();
bool RayLightGeaendert();
void RayLightNeuberechnungErledigt();
// Asks for a recalculation of the light maps without touching the changed flag.
void RayLightNeuberechnungAnfordern();
// The single-segment request: the next light-map record takes it (value and segment) and clears
// it; a nonzero value also asks for a recalculation.
void RayLightSegmentAnfordern(int32_t wert, tkvSegment* segment);
int32_t RayLightSegmentWert();
tkvSegment* RayLightSegment();
void RayLightSegmentVerbrauchen(int32_t& wert, tkvSegment*& segment);

// The level handed to the render library.
void RayLightModusSetzen(int32_t stufe);
bool RayLightModusAn();
// Around every scene draw: the current level when the key may show its light, else 0.
void RayLightZeichenModus(const RayLightSchluessel* schluessel, bool gewollt);

// The document views as the ray-light state sees them; the main window installs it.
class tRayLightAnsichten {
 public:
  virtual ~tRayLightAnsichten() = default;
  // The active managers of the open document views.
  virtual std::vector<tMBManager*> AktiveManager() = 0;
  // Switches ray light off in the view of the manager.
  virtual void RayLightAus(tMBManager* manager, bool neuZeichnen) = 0;
  // The current view's manager when that view shows 3D; nil otherwise.
  virtual tMBManager* Aktueller3DManager() { return nullptr; }
  // Switches ray light on in the view of the manager.
  virtual void RayLightEin(tMBManager* manager) { (void)manager; }
};
void RayLightAnsichtenSetzen(tRayLightAnsichten* ansichten);
tRayLightAnsichten* RayLightAnsichten();
// Every view whose key is not the current one stops showing ray light (not while the whole
// project is being cleared).
void RayLightViewsPruefen(bool behalten);

// The tool-bar button that switches ray light: remembered once.
struct tRayLightKnopf {
  HWND Leiste = nullptr;
  int32_t Id = 0;
  void (*Aktualisieren)(HWND leiste, int32_t id, bool frei, bool gedrueckt) = nullptr;
};
void RayLightKnopfMerken(const tRayLightKnopf& knopf);
void RayLightKnopfSetzen(const RayLightSchluessel* schluessel, bool frei, bool gedrueckt);

// ---- discarding ---------------------------------------------------------------------------------
bool RayLightGesperrt(bool erzwungen);
void RayLightVerwerfen(bool erzwungen);
void RayLightGeschossVerwerfen(bool erzwungen, tkvEinGeschoss* geschoss);
void RayLightElementVerwerfen(bool erzwungen, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude);
bool RayLightImmerErlaubt();

// ---- settings -------------------------------------------------------------------------------------
tLichtEinstellungen& RayLightEinstellungen();
// The third quality preset, overridden by the settings store's section.
void RayLightEinstellungenLaden();
// The project file's record of the settings (chunk 0xE0000): 96 bytes, every value widened to
// 32 bits.
constexpr size_t kRayLightSatzGroesse = 96;
constexpr uint32_t kRayLightChunk = 0xE0000;
bool RayLightEinstellungenSchreiben(std::vector<uint8_t>& block);
// Takes a stored record of at least 88 bytes over the current settings (a record of 88 lacks the
// terrain and outer-walls switches, which keep their values); false for a shorter one.
bool RayLightEinstellungenLesen(const uint8_t* daten, size_t groesse);
// The light flags word the render library takes for the settings (bits of the render pass).
uint32_t RayLightLichtflags(const tLichtEinstellungen& e, bool einzelnesSegment);
// When "Beim Umschalten Berechnen" is on and the project works in mode 1, the manager switches
// ray light on (the working-mode switch calls it).
bool RayLightBeimUmschaltenGewollt(int32_t arbeitsmodus);
