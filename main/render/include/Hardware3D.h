// The optional 3D hardware display: whether the engine's two hardware back-ends (kind 0 Glide,
// kind 1 DirectX) are present, which one the program uses and how, the nested "use the
// hardware now" state that every engine clear and copy sets around its call, and two one-time
// warnings whose marks live in the registry.
//
// The back-ends are entry points of the engine library that exist only where a back-end was
// built in; they are bound by name, each kind as a whole, and a kind whose entry points are
// missing is simply not available (the software renderer stays in use).
#pragma once
#include <windows.h>

#include <cstdint>

#include "OvVisu.h"
#include "kvlinedraw.h"

// ---- settings ("Virtual Reality" in the settings store) -----------------------------------
struct tHardwareEinstellungen {
  uint8_t Art = 1;            // 0 Glide, 1 DirectX
  bool ExtraMonitor = false;  // show the hardware picture on an extra monitor
  bool ImFenster = true;      // use the hardware for the views' windows
  int32_t Breite = 0;         // wished full-screen mode
  int32_t Hoehe = 0;
  int32_t BPS = 0;
};
extern tHardwareEinstellungen HardwareEinstellungen;

// The settings store's side of the record: keys "Hardware" (0..1), "Extra Monitor",
// "Im Fenster", "Breite" (240..8192), "Höhe" (160..8192), "BPS" (4..32); a missing key keeps
// the record's value. The current section of the store is kept.
void HardwareEinstellungenLesen(tHardwareEinstellungen& e);
void HardwareEinstellungenSchreiben(const tHardwareEinstellungen& e);

// ---- the engine's back-end entry points -----------------------------------------------------
struct tDisplayModus {
  int32_t Breite = 0, Hoehe = 0, Bits = 0;
};
static_assert(sizeof(tDisplayModus) == 12);

struct tHardwareSchnittstelle {
  // Glide; the use and display switches also serve DirectX, which the engine routes itself.
  int (*kvVooDooExits)() = nullptr;
  int (*kvVooDooInit)(int fensterFlag, RamStruct** puffer, int32_t* breite, int32_t* hoehe,
                      int32_t* imFenster, int nur640) = nullptr;
  int (*kvVooDooSetUse)(int nutzen, int zweites) = nullptr;
  int (*kvVooDooDispOnOff)(int an, HWND fenster) = nullptr;
  int (*kvVooDooExit)() = nullptr;
  // DirectX.
  int (*dxDirectXExists)() = nullptr;
  int (*dxInit)(RamStruct** puffer, int32_t* breite, int32_t* hoehe, int32_t* imFenster) = nullptr;
  int (*kvdxGetDisplayModes)(tDisplayModus** liste, int32_t* anzahl) = nullptr;
  int (*kvdxSelectDisplayMode)(int vollbild, int32_t index) = nullptr;

  bool GlideGebunden() const;
  bool DirectXGebunden() const;
};
// The entry points found in the engine library (bound on first use).
const tHardwareSchnittstelle& HardwareSchnittstelle();
// Puts other entry points in place (nil: the engine's again) and forgets every cached answer,
// the back-end state, the use stack and the warnings asked this run. For the program's tests.
void HardwareSchnittstelleSetzen(const tHardwareSchnittstelle* s);

// ---- availability and choice ----------------------------------------------------------------
bool Hardware3DVerfuegbar();
bool HardwareArtVerfuegbar(int32_t art);
int32_t HardwareArtWaehlen(int32_t art);
bool HardwareArtPruefen(tHardwareEinstellungen& e);
void HardwareEinstellungenVorbereiten();
bool ExtraMonitorMoeglich(int32_t art);
bool ImFensterMoeglich(int32_t art);
bool HardwareImFenster(bool einstellungBeachten);
bool HardwareAufExtraMonitor(bool einstellungBeachten);
bool HardwareIstDirectX();

// ---- the back-end ---------------------------------------------------------------------------
bool HardwareInitialisieren(bool erzwingen);
bool HardwareGroesse(int32_t& breite, int32_t& hoehe);
// Shuts the Glide back-end down when it was set up (the program's end); true when it was.
bool GlideBeenden();
RamStruct* HardwarePuffer();
bool IstHardwarePuffer(const RamStruct* puffer);
// The hardware viewer windows learn the new in-window answer through this callback.
using tHardwareImFensterMeldung = void (*)(bool imFenster);
void HardwareImFensterMeldungSetzen(tHardwareImFensterMeldung meldung);
bool HardwareEinstellungenAnwenden(bool benachrichtigen);
// The window that an on-switch in full screen brings to the front again afterwards.
void VordergrundFensterMerken(HWND fenster);
bool HardwareAnzeigeAnAus(bool an, bool vollbild, HWND fenster);

// ---- display modes --------------------------------------------------------------------------
void DirectXModusWaehlen(bool vollbild, const tDisplayModus& gewuenscht);
int32_t DirectXModusGewaehlt();  // the index last selected
// The list lives in global memory; the caller frees it with DirectXModusListeFreigeben.
bool DirectXModusListe(int32_t art, tDisplayModus*& liste, int32_t& anzahl);
void DirectXModusListeFreigeben(tDisplayModus*& liste);
int32_t DirectXModusSuchen(const tDisplayModus* liste, int32_t anzahl, const tDisplayModus& gewuenscht);
int32_t DirectXModusIndex(const tDisplayModus* liste, int32_t anzahl, const tDisplayModus& gewuenscht);

// ---- use state ------------------------------------------------------------------------------
constexpr int32_t HardwareNutzungTiefe = 32;
void VooDooNutzungMerken(bool nutzen);
void VooDooNutzungZurueck();
int32_t VooDooNutzungGespeichert();  // how many states are saved
bool HardwareNutzungSetzen(bool nutzen, bool zweites);
bool HardwareNutzungErneuern();
bool HardwareNutzung();         // the current use flag
bool HardwareNutzungZweites();  // the current second flag
// The program's hardware switch (on unless switched off), which HardwareEinAus passes on.
extern bool HardwareSchalter;
bool HardwareEinAus(bool an);
bool HardwareAn();

// ---- warnings -------------------------------------------------------------------------------
// Registry key under the current user that holds the value "Gewarnt"; tests use their own.
void HardwareWarnSchluesselSetzen(const char* schluessel);
void DirectXFehlendWarnen();
void HardwareBenutztWarnen();
void HardwareSicherungAufheben();
bool HardwareSicherungScharf();
