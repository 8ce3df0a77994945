// Thin helpers around calls of the 3D engine that several parts of the model make the same way:
// making a world current with a kept copy, naming sub-objects, reading and setting the
// materials of an instance.
#pragma once
#include <cstdint>

#include "OvVisu.h"

constexpr int32_t WeltsatzGroesse = static_cast<int32_t>(sizeof(kvworldtyp));   // 488

// Makes the world current; on success kopie is a new global-memory copy of the record.
bool WeltSetzenUndKopieren(kvworldtyp* welt, kvworldtyp*& kopie);
// Makes the world current and copies it into an existing copy; false for a nil copy.
bool WeltSetzenInKopie(kvworldtyp* welt, kvworldtyp* kopie);
bool WeltkopieFreigeben(kvworldtyp*& kopie);

// Names every sub-object in the language; without ueberschreiben nothing is set when any
// sub-object already has a name in that language.
bool SubObjektNamenSetzen(kvobjtyp* objekt, const char* sprache, const char* name, bool ueberschreiben);
uint32_t ObjektMaterialAnzahl(kvobjtyp* objekt);

// Reads material n of the instance, leaving the instance as it was.
bool InstanzMaterialLesen(kviobjtyp* instanz, uint32_t n, matTyp& material);
// Sets material n, keeping the instance's own texture slot (the record's field at byte 56).
bool InstanzMaterialSetzen(matTyp& material, kviobjtyp* instanz, uint32_t n);
// Sets every material of the instance to the record.
bool InstanzMaterialienSetzen(matTyp& material, kviobjtyp* instanz);

// A type conversion without effect, for callers that hand engine handles on as plain values.
inline intptr_t Typwandlung(intptr_t x) { return x; }
