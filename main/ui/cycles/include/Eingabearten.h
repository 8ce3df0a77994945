// The construction modes and the input-kind settings that the menus and tool bars set and the
// tool factory and the cycles read.
#pragma once
#include <cstdint>

// Construction modes that the automation interface names (0 .. 36), and the further modes.
enum tKonstruktionsmodus : int32_t {
  OV_INPUTMODE_Selektion = 0, OV_INPUTMODE_Treppen = 1, OV_INPUTMODE_Hilfslinie = 2, OV_INPUTMODE_Wand = 3,
  OV_INPUTMODE_Fenster = 4, OV_INPUTMODE_DachFenster = 5, OV_INPUTMODE_Tuer = 6, OV_INPUTMODE_Kamin = 7,
  OV_INPUTMODE_Saeule = 8, OV_INPUTMODE_Dach = 9, OV_INPUTMODE_Text = 10, OV_INPUTMODE_Bemassung = 11,
  OV_INPUTMODE_KoteFertigkonstruktion = 12, OV_INPUTMODE_KoteRohkonstruktion = 13, OV_INPUTMODE_Decken = 14,
  OV_INPUTMODE_DeckenLoecher = 15, OV_INPUTMODE_WandLoecher = 16, OV_INPUTMODE_Unterzug = 17,
  OV_INPUTMODE_Ueberzug = 18, OV_INPUTMODE_Firewall = 19, OV_INPUTMODE_Gauben = 20, OV_INPUTMODE_Terrain = 21,
  OV_INPUTMODE_TerrainBereich = 22, OV_INPUTMODE_TerrainLoch = 23, OV_INPUTMODE_TerrainHoehe = 24,
  OV_INPUTMODE_Schnitte = 25, OV_INPUTMODE_VirtuelleWand = 26, OV_INPUTMODE_Slaps = 27, OV_INPUTMODE_Podest = 28,
  OV_INPUTMODE_UBWKameras = 29, OV_INPUTMODE_DachFensterPhotovoltaik = 30,
  OV_INPUTMODE_DachFensterSolarThermie = 31, OV_INPUTMODE_BearbeitenWand = 32,
  OV_INPUTMODE_TerrainAssistent = 33, OV_INPUTMODE_Raumplanung = 34, OV_INPUTMODE_Uebertragen = 35,
  OV_INPUTMODE_Messen = 36,
  kModusBalkon = 42, kModusHlKreis = 43, kModusFensterAlsTuer = 44, kModusHlRechteck = 57, kModusHlEllipse = 58,
  kModusGelaender = 59, kModusObjekt = 60, kModusWinkelmass = 61, kModusGruppeAusClipboard = 63,
  kModusBaugrube = 64, kModusEigenschaften2D = 65, kModusFolieClippen = 67, kModusKoteFertigZusatz = 70,
  kModusKoteRohZusatz = 71, kModusLinie2D = 75, kModusRechteck2D = 76, kModusPolygon2D = 77, kModusPolyLinie2D = 78,
  kModusKreis2D = 79, kModusKreisbogen2D = 80, kModusEllipse2D = 81, kModusEllipsenbogen2D = 82, kModusMSBalken = 84,
  kModusNur2DAusClipboard = 85, kModusExternVerborgen = 87, kModusExtern = 88
};
constexpr int32_t kKonstruktionsmodi = 96;

// The input-kind settings the menus and tool bars set and the factory reads: one kind byte per
// mode (the wall input kind of modes 3, 17, 18 and 26, the window kind of mode 4, the door kind
// of modes 6 and 44, ...), and the switches that are not tied to one mode.
struct tEingabearten {
  uint8_t Art[kKonstruktionsmodi] = {};
  bool ClipboardEinfuegen = false;      // elements are being placed from the clipboard
  bool TreppeAlsPolylinie = false;
  bool HilfslinieAlsGerade = false;     // guide lines as infinite lines
  bool HilfsrechteckAn = false;
  uint8_t Kreis2DArt = 0, Ellipse2DArt = 0;
};
tEingabearten& Eingabearten();
uint8_t EingabeartVon(int32_t modus);

// The current construction mode and its input kind.
int32_t AktuellerKonstruktionsmodus();
uint8_t AktuelleEingabeart();
