#include "Vorlagenformen.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "kvobjfile.h"

namespace {
// The plainest shapes that serve: a box grip, a flat cross, a thin axis, three crossing bars and
// a vertical plate with its foot for the section line.
const std::vector<Form>& Formen() {
  static const std::vector<Form> formen = {
      {"BBOXEcke.ovo", "BBOXEcke", {1, 0.8f, 0}, {{{0, 0, 0}, {1, 1, 1}}}},
      {"BBOXKant.ovo", "BBOXKant", {1, 0.8f, 0}, {{{0, 0, 0}, {1, 1, 1}}}},
      {"BBOXaKan.ovo", "BBOXaKan", {0, 0.8f, 1}, {{{0, 0, 0}, {1, 1, 1}}}},
      {"BBOXFlch.ovo", "BBOXFlch", {1, 0.5f, 0}, {{{0, 0, 0}, {1, 1, 0.2f}}}},
      {"m2D_____.ovo", "m2D", {1, 0, 0}, {{{0, 0, 0}, {1, 0.1f, 0.02f}}, {{0, 0, 0}, {0.1f, 1, 0.02f}}}},
      {"m3DAxis_.ovo", "m3DAxis", {0, 0.6f, 0}, {{{0, 0, 0}, {0.1f, 0.1f, 1}}}},
      {"m3DPos__.ovo", "m3DPos",
       {0, 0, 1},
       {{{0, 0, 0}, {1, 0.05f, 0.05f}}, {{0, 0, 0}, {0.05f, 1, 0.05f}}, {{0, 0, 0}, {0.05f, 0.05f, 1}}}},
      {"3DCutCursor.ovo", "3DCutCursor", {1, 0, 1}, {{{0, 0, 0}, {1, 0.02f, 1}}}},
      // The slab that marks where a window or door goes: scaled to the opening and the wall.
      {"FTWLMark.ovo", "FTWLMark", {0.3f, 0.8f, 0.3f}, {{{0, 0, 0}, {1, 1, 1}}}},
      {"3DCutMarker.ovo", "3DCutMarker",
       {1, 0, 1},
       {{{0, 0, 0.1f}, {0.05f, 0.05f, 0.8f}}, {{0, 0, -0.45f}, {0.4f, 0.4f, 0.1f}}}},
  };
  return formen;
}

// The six faces of a box with point index x + 2y + 4z, each ordered counter-clockwise as seen
// from outside.
constexpr uint32_t Seiten[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// An object in one block laid out as the engine's builders lay it out (header, sub-object,
// points, faces, material); the engine takes it over in kvMakeUsableObj.
kvobjtyp* RohesObjekt(const Form& f) {
  const size_t np = f.quader.size() * 8, nf = f.quader.size() * 6;
  const size_t bytes = sizeof(kvobjtyp) + sizeof(kvsubobjtyp) + sizeof(kvpnttyp) * np + sizeof(kvareatyp) * nf +
                       sizeof(matTyp);
  auto* basis = static_cast<uint8_t*>(std::calloc(1, bytes));
  if (!basis) return nullptr;
  auto* o = reinterpret_cast<kvobjtyp*>(basis);
  uint8_t* at = basis + sizeof(kvobjtyp);
  o->subObjs = reinterpret_cast<kvsubobjtyp*>(at), at += sizeof(kvsubobjtyp);
  o->pnts = reinterpret_cast<kvpnttyp*>(at), at += sizeof(kvpnttyp) * np;
  o->areas = reinterpret_cast<kvareatyp*>(at), at += sizeof(kvareatyp) * nf;
  o->mats = reinterpret_cast<matTyp*>(at);
  o->subObjCnt = 1;
  o->pntCnt = static_cast<uint32_t>(np);
  o->areaCnt = static_cast<uint32_t>(nf);
  o->matCnt = 1;
  for (size_t q = 0; q < f.quader.size(); ++q) {
    const Quader& k = f.quader[q];
    for (uint32_t i = 0; i < 8; ++i) {
      kvpnttyp& p = o->pnts[q * 8 + i];
      p.p = {k.mitte[0] + ((i & 1) ? 0.5f : -0.5f) * k.groesse[0],
             k.mitte[1] + ((i & 2) ? 0.5f : -0.5f) * k.groesse[1],
             k.mitte[2] + ((i & 4) ? 0.5f : -0.5f) * k.groesse[2]};
    }
    for (uint32_t s = 0; s < 6; ++s) {
      kvareatyp& a = o->areas[q * 6 + s];
      for (int e = 0; e < 4; ++e) a.p[e] = static_cast<uint32_t>(q * 8) + Seiten[s][e];
      a.flags = kAreaQuad;
      a.texIndex = -1;
    }
  }
  matTyp& m = o->mats[0];
  std::memcpy(m.diffuse, f.farbe, sizeof m.diffuse);
  m.specular[0] = m.specular[1] = m.specular[2] = 0.3f;
  m.ka = 0.3f;
  m.kd = 0.7f;
  m.ks = 0.2f;
  m.Oe = 10;
  m.texIndex = -1;
  kvsubobjtyp& so = o->subObjs[0];
  so.pntCnt = o->pntCnt;
  so.areaCnt = o->areaCnt;
  so.pnts = o->pnts;
  so.areas = o->areas;
  return o;
}

}  // namespace

bool FormSchreiben(const Form& f, const std::string& pfad) {
  kvobjtyp* o = RohesObjekt(f);
  uint32_t groesse = 0;
  if (!o || !kvMakeUsableObj(&o, &groesse, 0, 40, 0, 0, 0, 0, nullptr, 0, nullptr, 0)) {
    std::free(o);
    return false;
  }
  kviobjtyp* instanz = nullptr;
  bool ok = false;
  if (kvMakeIObj(o, 0, nullptr, -1, -1, 0, 0, kvUnitMat, &instanz) && instanz) {
    kvobjproptyp props{};
    props.name = f.name;
    vct3 mitte{};
    ok = kvWriteIObj(0, pfad.c_str(), instanz, &props, &mitte, 0, nullptr) != 0;
    kvDelIObj(&instanz, nullptr);
  }
  kvDelObj(&o);
  return ok;
}

bool InterneVorlagenSchreiben(const char* ordner) {
  std::string basis = ordner ? ordner : "";
  if (!basis.empty() && basis.back() != '\\' && basis.back() != '/') basis += '\\';
  for (const Form& f : Formen())
    if (!FormSchreiben(f, basis + f.datei)) return false;
  return true;
}
