// The chunks of door catalogue objects as the catalogue reads them (1002 name, 1004 door geometry,
// 1005 wall openings): written by the generator of the standard doors and by tests.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

constexpr uint32_t ChunkZargenName = 1002, ChunkZargenEinbau = 1003, ChunkZargenKopf = 1004,
                   ChunkZargenOeffnungen = 1005;

// Little-endian writer of chunk contents.
struct tChunkbau {
  std::vector<uint8_t> b;
  tChunkbau& L(int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  tChunkbau& S(float v) {
    int32_t i;
    std::memcpy(&i, &v, 4);
    return L(i);
  }
  tChunkbau& W(uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
    return *this;
  }
  tChunkbau& T(const std::string& s) {
    L(static_cast<int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  tChunkbau& Null(size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
};

// Door geometry: leaf rows, glazing, kind, hinge points, leaf lists.
inline std::vector<uint8_t> Kopfchunk(bool zweiReihen, uint16_t art, const std::string& blaetter0,
                    const std::string& blaetter1 = "", float drehY = 0) {
  tChunkbau c;
  c.L(0).L(zweiReihen).W(0).W(art).S(0).S(drehY).S(0).S(0).S(drehY).S(0);
  c.T(blaetter0).Null(12).T(blaetter1).Null(12);
  return c.b;
}

// One opening: the inner and the outer polygon the same rectangle, in the catalogue object's
// coordinates (the reader adds half the object's width to x and half its depth to the height).
inline std::vector<uint8_t> Oeffnungschunk(float x0, float x1, float y0, float y1) {
  tChunkbau c;
  c.L(0).L(1);
  for (int i = 0; i < 2; ++i) c.L(4).L(0).S(0);
  for (int i = 0; i < 2; ++i) c.S(x0).S(y0).S(0).S(x1).S(y0).S(0).S(x1).S(y1).S(0).S(x0).S(y1).S(0);
  return c.b;
}

inline std::vector<uint8_t> Namenchunk(const std::string& name) {
  tChunkbau c;
  c.L(0).T(name).L(0);
  return c.b;
}
