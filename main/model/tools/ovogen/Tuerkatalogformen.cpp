// The standard door catalogue the program ships with: one swing door frame and its leaf, so that
// doors can be placed before the user adds catalogues of his own. Frames and leaves are object
// files that carry the catalogue's chunks (1002 name and picture, 1004 door geometry, 1005 wall
// openings) behind their geometry.
#include <cstdint>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "Tuerkatalogchunks.h"
#include "Vorlagenformen.h"
#include "kvobjfile.h"

namespace {

// The frame: 1.01 wide, 0.1 deep, round an opening 0.885 wide and 2.01 high from the floor.
constexpr float kBreite = 1.01f, kTiefe = 0.1f, kLichteBreite = 0.885f, kLichteHoehe = 2.01f;
constexpr float kSeite = (kBreite - kLichteBreite) / 2;
constexpr float kBlattTiefe = 0.04f;
constexpr const char* kZarge = "Standardtuer.ovo";
constexpr const char* kBlatt = "Standardtuerblatt.ovo";

// The wall opening, inner and outer outline alike: across the frame's clear width, from the floor
// to the clear height. Catalogue objects have their origin at the frame's far corner (x from -W
// to 0) and the reader adds half the width and half the depth to every point, so the width is
// stored from the origin's side and the height less half the depth.
std::vector<uint8_t> Oeffnung() {
  return Oeffnungschunk(-kBreite + kSeite, -kSeite, -kTiefe / 2, kLichteHoehe - kTiefe / 2);
}

bool ChunkAnhaengen(const std::string& pfad, uint32_t id, const std::vector<uint8_t>& daten) {
  return KVOAddChunk(pfad.c_str(), id, static_cast<uint32_t>(daten.size()), daten.data()) != 0;
}

}  // namespace

bool StandardTuerenSchreiben(const char* ordner) {
  std::string basis = ordner ? ordner : "";
  if (!basis.empty() && basis.back() != '\\' && basis.back() != '/') basis += '\\';
  // The objects lie as the catalogue expects them: x from -W to 0, y from -depth to 0, z up.
  const float hoehe = kLichteHoehe + kSeite, mitteX = -kBreite / 2, mitteY = -kTiefe / 2;
  const Form zarge{kZarge,
                   "Standardtuer",
                   {0.85f, 0.85f, 0.8f},
                   {{{-kBreite + kSeite / 2, mitteY, hoehe / 2}, {kSeite, kTiefe, hoehe}},
                    {{-kSeite / 2, mitteY, hoehe / 2}, {kSeite, kTiefe, hoehe}},
                    {{mitteX, mitteY, kLichteHoehe + kSeite / 2}, {kLichteBreite, kTiefe, kSeite}}}};
  const Form blatt{kBlatt,
                   "Standardtuerblatt",
                   {0.75f, 0.6f, 0.45f},
                   {{{-kLichteBreite / 2, -kBlattTiefe / 2, kLichteHoehe / 2}, {kLichteBreite, kBlattTiefe, kLichteHoehe}}}};
  const std::string z = basis + kZarge, b = basis + kBlatt;
  // One leaf row of a swing door (kind 1), not glazed, hinges at the object's origin.
  return FormSchreiben(zarge, z) && ChunkAnhaengen(z, ChunkZargenKopf, Kopfchunk(false, 1, kBlatt)) &&
         ChunkAnhaengen(z, ChunkZargenOeffnungen, Oeffnung()) &&
         ChunkAnhaengen(z, ChunkZargenName, Namenchunk("Standardtür")) && FormSchreiben(blatt, b) &&
         ChunkAnhaengen(b, ChunkZargenKopf, Kopfchunk(false, 1, ""));
}
