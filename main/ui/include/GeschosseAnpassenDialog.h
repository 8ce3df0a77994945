// How the other storeys follow when a storey is deleted (dialog 4134 "Geschoss löschen") or its
// height changes (4135 "Neue Geschosshöhe"): six choices, of which the caller offers a set.
#pragma once
#include <cstdint>

#include "Dialogbasen.h"

constexpr int kDialogGeschossLoeschen = 4134;
constexpr int kDialogNeueGeschosshoehe = 4135;

// The choices in the order of their numbers (0 .. 5): keep the levels below, move all storeys
// above, change the height of the storey above, keep the levels above, move all storeys below,
// change the height of the storey below.
constexpr int kAnpassenKnoepfe[6] = {517, 512, 513, 516, 514, 515};

// The set a deletion or height change offers (bit i for choice i): with a storey below choices
// 0, 1, 2, 4, 5, else 0 .. 3; with a storey above without 0, without one above without 1 and 2.
uint8_t AnpassungenAngeboten(bool obenEines, bool untenEines);
// The choice preselected: the given one when offered, else the lowest offered one.
uint8_t AnpassungVorwahl(uint8_t erlaubt, uint8_t wahl);

class tdlgGeschosseAnpassen : public tDialogWithExternalChild {
 public:
  tdlgGeschosseAnpassen(TWindowsObject* eltern, bool loeschen, uint8_t erlaubt, uint8_t& wahl);
  const uint8_t Erlaubt;
  uint8_t& Wahl;
  void SetupWindow() override;
  void idOKCanClose() override;
};

// True on OK, with the chosen choice in wahl; Cancel leaves wahl as it was.
bool GeschosseAnpassenDialogAusfuehren(bool loeschen, bool obenEines, bool untenEines, uint8_t erlaubt,
                                       uint8_t& wahl);
