// Loading an object file through the engine wrapper of the small lists unit.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kleinlisten.h"
#include "OvVisu.h"
#include "kvobjfile.h"

namespace {

namespace fs = std::filesystem;

struct Puffer {
  std::vector<uint8_t> b;
  void U16(uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
  void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
  void F32(float f) { uint32_t u; std::memcpy(&u, &f, 4); U32(u); }
  void Null(size_t n) { b.insert(b.end(), n, 0); }
  void Feld(const std::string& s, size_t breite) {
    b.push_back(uint8_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    Null(breite - 1 - s.size());
  }
};

// One triangle with one material and one sub-object, as an object file.
std::vector<uint8_t> DreieckDatei() {
  Puffer g;
  for (uint32_t n : {0u, 1u, 0u, 1u, 0u, 1u, 3u, 1u}) g.U32(n);
  g.Null(32);
  for (float f : {0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 0.0f, 0.2f, 0.7f, 0.1f, 10.0f}) g.F32(f);
  g.U32(0xFFFF);
  g.U32(0);
  g.Null(12);
  g.Null(24);
  g.U32(3);
  g.U32(1);
  g.Null(8);
  for (float f : {0.0f, 0.0f, 1.0f}) g.F32(f);
  const float punkte[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  for (const auto& p : punkte) {
    for (float f : {p[0], p[1], p[2], 0.0f, 0.0f}) g.F32(f);
    g.U16(0xFFFF);
    g.U16(0);
  }
  Puffer h;
  h.Feld("OVO V1.0", 24);
  h.Null(64);
  uint32_t geoLaenge = uint32_t(g.b.size()) + 28;
  h.U32(256 + geoLaenge);
  h.U32(0x28);
  for (float f : {1.0f, 1.0f, 0.0f, 0.0f}) h.F32(f);
  h.U32(1);
  h.U32(1);
  h.Feld("Dreieck", 100);
  // The face: plane value, corners 0 1 2 2, its own neighbours, flags, normal, material,
  // no texture.
  g.F32(0);
  for (uint32_t w : {0u, 1u, 2u, 2u, 0u, 0u, 0u, 0u}) g.U16(w);
  g.U16(0);
  g.U16(0);
  g.U16(0);
  g.U16(0xFFFF);
  uint32_t summe = 0;
  for (uint8_t c : g.b) summe += c;
  h.U32(256);
  h.U32(geoLaenge);
  h.U32(summe);
  h.Null(24);
  h.b.insert(h.b.end(), g.b.begin(), g.b.end());
  return h.b;
}

TEST(ObjektDateiLaden, LaedtEineObjektdateiUndLaesstDieTrafoUnberuehrt) {
  const fs::path pfad = fs::temp_directory_path() / "orvan_objektdatei_dreieck.ovo";
  {
    const std::vector<uint8_t> b = DreieckDatei();
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  uint8_t trafo[64];
  std::memset(trafo, 0xAB, sizeof trafo);
  kvobjtyp* objekt = nullptr;
  uint32_t groesse = 0;
  ASSERT_EQ(ObjektDateiLaden(pfad.string().c_str(), trafo, &objekt, &groesse), 1);
  ASSERT_NE(objekt, nullptr);
  EXPECT_EQ(objekt->pntCnt, 3u);
  EXPECT_EQ(objekt->areaCnt, 1u);
  EXPECT_GT(groesse, 0u);
  for (uint8_t c : trafo) EXPECT_EQ(c, 0xAB);
  kvDelObj(&objekt);

  // A missing file: the engine's refusal, and no object.
  fs::remove(pfad);
  objekt = reinterpret_cast<kvobjtyp*>(1);
  EXPECT_EQ(ObjektDateiLaden(pfad.string().c_str(), trafo, &objekt, &groesse), 0);
  EXPECT_EQ(objekt, nullptr);
  int32_t code = 0;
  char text[kvErrorTextBufSize];
  while (kvGetError(&code, text, nullptr, nullptr)) {}
}

}  // namespace
