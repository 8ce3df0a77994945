// The standard door catalogue the program ships with: one swing door frame and its leaf, so that
// doors can be placed before the user adds catalogues of his own. Frames and leaves are object
// files that carry the catalogue's chunks (1002 name and picture, 1004 door geometry, 1005 wall
// openings) behind their geometry.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "Vorlagenformen.h"
#include "kvobjfile.h"

namespace {

constexpr uint32_t kChunkName = 1002, kChunkKopf = 1004, kChunkOeffnungen = 1005;

// The frame: 1.01 wide, 0.1 deep, round an opening 0.885 wide and 2.01 high from the floor.
constexpr float kBreite = 1.01f, kTiefe = 0.1f, kLichteBreite = 0.885f, kLichteHoehe = 2.01f;
constexpr float kSeite = (kBreite - kLichteBreite) / 2;
constexpr float kBlattTiefe = 0.04f;
constexpr const char* kZarge = "Standardtuer.ovo";
constexpr const char* kBlatt = "Standardtuerblatt.ovo";

// Little-endian chunk contents, as the catalogue reads them.
struct tChunk {
  std::vector<uint8_t> b;
  tChunk& L(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  tChunk& S(float v) {
    int32_t i;
    std::memcpy(&i, &v, 4);
    return L(i);
  }
  tChunk& W(uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  tChunk& T(const std::string& s) {
    L(static_cast<int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  tChunk& Null(size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
};

// One leaf row of a swing door (kind 1), not glazed, hinges at the object's origin, with the
// leaves named in the list.
std::vector<uint8_t> Kopf(const std::string& blaetter) {
  tChunk c;
  c.L(0).L(0).W(0).W(1);
  for (int i = 0; i < 6; ++i) c.S(0);
  c.T(blaetter).Null(12).T("").Null(12);
  return c.b;
}

// The wall opening, inner and outer outline alike: across the frame's clear width, from the floor
// to the clear height. Catalogue objects have their origin at the frame's far corner (x from -W
// to 0) and the reader adds half the width and half the depth to every point, so the width is
// stored from the origin's side and the height less half the depth.
std::vector<uint8_t> Oeffnung() {
  const float x0 = -kBreite + kSeite, x1 = -kSeite;
  const float y0 = -kTiefe / 2, y1 = kLichteHoehe - kTiefe / 2;
  tChunk c;
  c.L(0).L(1);
  for (int i = 0; i < 2; ++i) c.L(4).L(0).S(0);
  for (int i = 0; i < 2; ++i) c.S(x0).S(y0).S(0).S(x1).S(y0).S(0).S(x1).S(y1).S(0).S(x0).S(y1).S(0);
  return c.b;
}

// The display name, without a picture.
std::vector<uint8_t> Name(const std::string& name) {
  tChunk c;
  c.L(0).T(name).L(0);
  return c.b;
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
  return FormSchreiben(zarge, z) && ChunkAnhaengen(z, kChunkKopf, Kopf(kBlatt)) &&
         ChunkAnhaengen(z, kChunkOeffnungen, Oeffnung()) && ChunkAnhaengen(z, kChunkName, Name("Standardtür")) &&
         FormSchreiben(blatt, b) && ChunkAnhaengen(b, kChunkKopf, Kopf(""));
}
