// The blocks a building's rooms and wall holes keep in the project file: the rooms block (one
// record per persistent room of every storey) and the wall-hole block (every wall hole of every
// storey outside dormers), each a 12-byte head {12, 0, count} and the elements' images. The rooms
// register their codecs with the project file (RaeumeAnmelden does it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class tovpGebaeude;
class tkvMauerliste;

constexpr uint32_t kArtRaeume = 0x1A0000;
constexpr uint32_t kArtWandloecher = 0x170000;
constexpr uint32_t kArtFensterTueren = 0x140000;

// The wall lists of a building's storeys in storey order (storeys without one are left out).
std::vector<tkvMauerliste*> MauerlistenDesGebaeudes(tovpGebaeude* gebaeude);

bool RaeumeblockDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
bool RaeumeblockInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);

bool WandloecherDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
// Every image's size is checked before any hole is made, so a damaged chain changes nothing; a
// sound image whose storey or wall is gone is skipped.
bool WandloecherInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);

// Windows and doors outside dormers: each image behind its 12-byte envelope. Doors find their
// frame in the program's door catalogue; a door whose frame or wall is gone is skipped. A
// damaged image ends the read there (false): the openings before it stay.
bool FensterTuerenDesGebaeudes(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
bool FensterTuerenInsGebaeude(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);

void RaeumeBloeckeAnmelden();
