// The stored state of a view window as the project keeps it: the 179-byte file status the main
// window lists per view, and the head of the view's own image in the desktop record. Reading
// gives the worlds and switches a view is built again from; the view applies them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MBManager.h"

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
  ViewWeltDaten VonUnten;
  ViewWeltDaten Unterarten[kViewUnterarten];
  int32_t Schnitt = -1;
  int32_t SichtbareGeschosse = 0;
  int32_t Kamera = 0;
  int32_t SichtbareGebaeude = 0, Gebaeude = 0, Wohneinheiten = 0;
};
// Reads the head (at least 108 of at most 678 bytes; a shorter head leaves the rest 0) and the
// background text. False when the image is unreadable: the view is then not made.
bool ViewBildLesen(const std::vector<uint8_t>& bild, tViewBild& v);
// A plan or top-view sub-kind outside 1 to 4 counts as 1.
uint8_t ViewUnterart(uint8_t art);
// The world seen from below looks upward: a positive up sign is negated and an eye above the
// target is mirrored below it.
void NachObenBlicken(ViewWeltDaten& w);
