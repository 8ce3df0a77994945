// The program's one view bar kept in step with the active view: which buttons it shows and
// enables for the view's kind, the symbols of its multi-buttons, and the buttons of the viewing
// lists by their state. The rules read a plain description of the view, so that the bar follows
// whichever view is active.
#pragma once
#include <cstdint>
#include <vector>

#include "Viewzustand.h"

class tSymbolleiste;

// Button messages of the view bar.
namespace viewleiste {
constexpr uint16_t kAnsicht = 2561;       // radio group: plan 0, top view 1, perspective 2
constexpr uint16_t kWalk = 1312, kHardwareWalk = 1366, kMMX = 1360, kSonne = 1313, kShiftN = 1405;
constexpr uint16_t kDisplay = 1315, kPlanDisplay = 1392, kRaytrace = 1319, kHintergrund = 1362;
constexpr uint16_t kRayLight = 1396, kFuehrung = 1314;
constexpr uint16_t kMiniDIB = 1344, kVRML = 1345, k3DS = 1346, kDDDXF = 1347;
constexpr uint16_t kSchnittliste = 2576, kSchnittVersetzen = 2601;
constexpr uint16_t kBetrachterliste = 2592, kBetrachterSpeichern = 2593;
constexpr uint16_t kKameraview = 2597, kKameraviewAufnahme = 2598;
// The AVI buttons in the order of their enabling bits.
constexpr uint16_t kAVIAnfang = 1320, kAVIAuswerfen = 1321, kAVIEnde = 1322, kAVIVor = 1323, kAVIPause = 1324,
                   kAVIPlay = 1325, kAVIAlsAVI = 1326, kAVIAufnahme = 1327, kAVIZurueck = 1328, kAVIStop = 1329,
                   kAVIVerzoegerung = 1330, kAVIPlayHardware = 1331, kAVIEinstellungen = 1332;
constexpr int kAVIKnopfanzahl = 12;
}  // namespace viewleiste

// What the bar's rules read of the view and of the program.
struct tViewleistenLage {
  tAnsichtStatus Status;
  uint8_t Displayindex = 0;        // the kind's display-mode index
  bool Einrichtungsmodus = false;  // the project's working mode is furnishing
  bool ProjektHatSchnitte = false;
  bool SchnittlisteZeigen = false;   // a section exists and the view shows it
  bool SchnittObjekte = false;       // the cut cursor and cut marker objects exist
  bool Hardware3D = false;           // 3D hardware is available
  bool HardwareWalk = false;         // the running walk is the hardware viewer's
  bool MMX = false;
  bool Kameraviews = false;          // camera views are enabled
  bool DarstellungBit2 = false;      // bit 2 of the client window's display switches
  bool Betrachterliste = false;      // the main window has its viewpoint combo box
  bool BetrachterVorhanden = false;  // at least one stored viewpoint
  bool MiniDIBSchalter = true;       // the program switch for the small-picture export
  // Command-line options present: "-MINIDIB", "-VRML", "-DDDXF", "-3DS".
  bool OptionMiniDIB = false, OptionVRML = false, OptionDDDXF = false, Option3DS = false;
  bool AVIAnzeigen() const;  // perspective with camera views off
};

// The symbol a multi-button shows for a variant and sub-kind: variant 0 -> 0, 2 -> 5, 1 -> by
// sub-kind 1..5: 2, 4, 1, 3, 6.
int ViewleistenSymbol(uint8_t variante, uint8_t unterart);
// Symbols offered: plan and top view 6 (7 with sections), perspective 1 (2 with sections).
int Symbolanzahl(uint16_t radioId, bool hatSchnitte);
// The plan display-mode button's symbol for a display-mode index.
int PlanDisplaySymbol(uint8_t index);
// The radio button of a kind: plan 0 for 0, 3, 5; top view 1 for 1, 4, 6; perspective 2.
uint16_t RadioFuerArt(uint8_t art);
bool IstPlanArt(uint8_t art);

// One button's rule: shown, and enabled (or left as it is).
struct tKnopfRegel {
  uint16_t Meldung = 0;
  bool Sichtbar = false;
  enum { Lassen, Aus, An } Aktiv = Lassen;
};
std::vector<tKnopfRegel> ViewleistenRegeln(const tViewleistenLage& l);
// The state of the sun button: 1 sun off, 2 shadow, else 0.
int SonnenSymbol(const tAnsichtStatus& s);

// Applies the rules, the three view symbols and the camera buttons; with `neuVermessen` the
// bar is laid out again and repainted. `kamera` are the four bytes the manager reports (shown
// and state of 2597, shown and state of 2598).
void ViewleisteAnpassen(tSymbolleiste& leiste, const tViewleistenLage& l, const uint8_t (&kamera)[4],
                        bool neuVermessen);
// Fills the bar for the view: radio of the kind, walk, sun, exports, then adapts it.
void ViewleisteInitialisieren(tSymbolleiste& leiste, const tViewleistenLage& l, const uint8_t (&kamera)[4]);
void SchnittknoepfeEinschraenken(tSymbolleiste& leiste, bool hatSchnitte);
void SchnittknopfsymboleSetzen(tSymbolleiste& leiste, const tAnsichtStatus& s);
void KameraknoepfeDruecken(tSymbolleiste& leiste, const uint8_t (&kamera)[4]);

// ---- AVI buttons ----------------------------------------------------------------------------------
// Bit i enables the i-th AVI button, by state: 0 nothing loaded, 1 ready, 2 recording, 3 playing.
uint32_t AVIMaske(uint8_t zustand);
// Enables by the mask all AVI buttons but the skipped one (-1: none) and releases them; Eject
// stays down while a list is loaded.
void AVIKnoepfe(tSymbolleiste& leiste, int ueberspringen, uint32_t maske, bool listeGeladen);
void AVIKnopfDruecken(tSymbolleiste& leiste, uint16_t meldung, bool unten);
