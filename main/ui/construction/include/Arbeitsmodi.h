// The questions the plan asks of the working mode: which display layers it shows, whether the
// buildings may be snapped to and picked, and how many pixels a pick or a snap may miss by.
#pragma once
#include <cstdint>

// Display switch bits the plan's snapping and picking test.
constexpr uint32_t kAnzeigeHilfslinien = 128;
constexpr uint32_t kAnzeigeFolien = 256;
constexpr uint32_t kAnzeigeUrsprung = 512;
constexpr uint32_t kAnzeigeLineal = 4096;

// The switches of the current mode: the project's switches without the bits the mode hides,
// plus the bits it forces.
uint32_t AnzeigeSchalterDesModus();
uint32_t OptionsSchalterDesModus();
// Every bit of `bits` is hidden in the current mode.
bool AnzeigeBitsVerborgen(uint32_t bits);
bool NichtInRaumplanung();
bool ImEinrichtungsmodus();
// Pixels a pick or snap may miss by: the setting "Punkte" of section "Fang" (1 .. 20, default
// 10); room planning works with coarser furniture and takes twice the larger of it and 5.
int32_t PickToleranz();
// The settings changed: the next question reads the setting again.
void PickToleranzNeuLesen();
