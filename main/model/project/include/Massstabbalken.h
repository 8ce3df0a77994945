// The project's scale bars as the project keeps them: each bar's own data record, its position
// and its storey. The bar's drawing belongs to the annotation elements; the project reads and
// writes the bars with the project file (chunk 0x920000).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Vektoren.h"

class tkvEinGeschoss;

constexpr int32_t kMassstabBalkenDaten = 156;
constexpr int32_t kMassstabBalkenBild = 169;
struct tMassstabBalken {
    uint8_t Daten[kMassstabBalkenDaten] = {};
    tV2 Position;
    tkvEinGeschoss* Geschoss = nullptr;   // nil: written with the id 0
};
std::vector<tMassstabBalken>& MassstabBalken();

// 12-byte header {12, 0, n} and 169 bytes per bar.
std::vector<uint8_t> MassstabBalkenBild(const std::vector<tMassstabBalken>& balken);
// The header is self-sized (at most 12 bytes of it are taken); each bar finds its storey by id.
bool MassstabBalkenAusBild(const std::vector<uint8_t>& bild, std::vector<tMassstabBalken>& balken, std::string& fehler);
// Registers the image with the project file.
void MassstabBalkenAnmelden();
