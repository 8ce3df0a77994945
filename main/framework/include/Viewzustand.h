// The stored state of a view window as the project keeps it: the 179-byte file status the main
// window lists per view, and the head of the view's own image in the desktop record. Reading
// gives the worlds and switches a view is built again from; the view applies them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MBManager.h"

class tGlobaleMBDaten;
struct tSpeicherCursor;

// The view's kind and switches, stored with the project (the first 7 bytes in the file status,
// the rest in the view's image head).
struct tAnsichtStatus {
  int16_t Nummer = 0;
  uint8_t Art = 0;                 // 0 plan .. 6 top view with sub-kind
  uint8_t DispPerspektive = 0;     // display-mode index of kind 2
  uint8_t DispDraufsicht = 0;      // display-mode index of kinds 1, 4, 6
  uint8_t Walk = 0;
  uint8_t SonneAus = 0;
  uint8_t Schatten = 0;
  uint8_t PlanUnterart = 0;        // 1 .. 5, kind 5
  uint8_t DraufsichtUnterart = 0;  // 1 .. 5, kind 6
  uint8_t PlanVariante = 0;        // 0 plain, 1 with sub-kind, 2 second plan kind
  uint8_t DraufsichtVariante = 0;
  int32_t Schnitt = -1;
  uint8_t PerspektiveMitSchnitt = 0;
  uint8_t DispArt5 = 0;
  uint8_t RayLight = 0;
};
constexpr size_t kAnsichtStatusGroesse = 19;
void AnsichtStatusSchreiben(const tAnsichtStatus& s, uint8_t (&b)[kAnsichtStatusGroesse]);
tAnsichtStatus AnsichtStatusLesen(const uint8_t (&b)[kAnsichtStatusGroesse]);

constexpr size_t kViewDateiStatusGroesse = 179;
constexpr int32_t kViewBildKopf = 678;
constexpr int32_t kViewBildMindestKopf = 108;
constexpr int kViewUnterarten = 5;

// The file status: the first seven status bytes, the normal window rectangle, the show command
// and the plan and 3D worlds.
struct tViewDateiStatus {
  uint8_t Status[7] = {};
  int16_t Rechteck[4] = {};
  uint16_t Anzeige = 0;
  ViewWeltDaten Plan, Welt3D;
};
// False for fewer than 179 bytes.
bool ViewDateiStatusLesen(const std::vector<uint8_t>& daten, tViewDateiStatus& s);

// What a view's image gives back: its storey, dwelling unit and display selectors, status bytes,
// the world seen from below (turned to look upward), the five sub-kind worlds, the section, the
// camera and the background text with the sun-model block when it was stored.
struct tViewBild {
  int32_t Gesamtgroesse = 0;
  int32_t GeschossID = 0;
  int32_t Wohneinheit = 0;
  int32_t Selektoren[3] = {};
  bool MitSonnenmodell = false;
  uint8_t Sonnenmodell[68] = {};   // head bytes 36 to 103, kept as stored
  std::string Hintergrund;
  uint8_t Status7 = 0, Status17 = 0, Status8 = 0, Status9 = 0, Status16 = 0, Status10 = 0, Status11 = 0;
  uint8_t Status18 = 0;            // ray light, stored only while the program allows it
  ViewWeltDaten VonUnten;
  ViewWeltDaten Unterarten[kViewUnterarten];
  int32_t Schnitt = -1;
  int32_t SichtbareGeschosse = 0;
  int32_t Kamera = 0;
  int32_t SichtbareGebaeude = 0, Gebaeude = 0, Wohneinheiten = 0;
  int32_t Erweiterungen = 0;       // bytes of extension blocks after the visible storeys
  size_t ListenAnfang = 0;         // offset of the visible storeys, behind the text
};
// The view's image: head, background text, then the lists of the shared manager data (visible
// storeys, visible buildings, current storeys of the other buildings, storey displays, selected
// dwelling units). Counts in the head are those the lists are written with. Without shared data
// the lists are empty. Ray light is written only when allowed.
bool ViewBildSchreiben(tSpeicherCursor& c, const tViewBild& v, const tGlobaleMBDaten* daten, bool rayLightErlaubt);
// Exactly the bytes ViewBildSchreiben writes.
int32_t ViewBildGroesse(const tViewBild& v, const tGlobaleMBDaten* daten);
// Reads the head (at least 108 of at most 678 bytes; a shorter head leaves the rest 0) and the
// background text. False when the image is unreadable: the view is then not made.
bool ViewBildLesen(const std::vector<uint8_t>& bild, tViewBild& v);
// A plan or top-view sub-kind outside 1 to 4 counts as 1.
uint8_t ViewUnterart(uint8_t art);
// The world seen from below looks upward: a positive up sign is negated and an eye above the
// target is mirrored below it.
void NachObenBlicken(ViewWeltDaten& w);
