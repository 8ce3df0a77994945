// Selection boxes: the 26 grips, their placement at the owner's corners, edges and faces, their
// handle codes, and the plan hit test and drawing of the box.
#include "Boundingbox.h"

#include <algorithm>
#include <cmath>

#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "VerallgemeinertesObjekt.h"
#include "Visuhilfen.h"

namespace {
constexpr float Viertel = 1.5707963267948966f;

struct tDrehung {
    int8_t achse;     // 0 x, 1 y, 2 z, -1 none
    int8_t viertel;   // quarter turns
};

struct tGriff {
    int32_t seiten;
    int8_t x, y, z;
    tDrehung erste, zweite;
    int8_t laenge;          // edges: 0 dx, 1 dy, 2 dz
    int8_t flaeche1, flaeche2;   // faces: the two extents
};

const tGriff Ecken[8] = {
    {8 + 32 + 128, 1, 1, 1, {2, 2}, {-1, 0}, 0, 0, 0},  {16 + 32 + 128, 0, 1, 1, {2, 3}, {-1, 0}, 0, 0, 0},
    {16 + 64 + 128, 0, 0, 1, {2, 0}, {-1, 0}, 0, 0, 0}, {8 + 64 + 128, 1, 0, 1, {2, 1}, {-1, 0}, 0, 0, 0},
    {8 + 32 + 256, 1, 1, 0, {0, 2}, {2, 3}, 0, 0, 0},   {16 + 32 + 256, 0, 1, 0, {0, 2}, {2, 0}, 0, 0, 0},
    {16 + 64 + 256, 0, 0, 0, {0, 2}, {2, 1}, 0, 0, 0},  {8 + 64 + 256, 1, 0, 0, {0, 2}, {2, 2}, 0, 0, 0}};

const tGriff Kanten[12] = {
    {128 + 32, 1, 1, 1, {0, -1}, {2, 1}, 0, 0, 0}, {128 + 16, 0, 1, 1, {0, -1}, {2, 2}, 1, 0, 0},
    {128 + 64, 0, 0, 1, {0, -1}, {2, 3}, 0, 0, 0}, {128 + 8, 1, 0, 1, {0, -1}, {2, 4}, 1, 0, 0},
    {256 + 8, 1, 1, 0, {0, 1}, {2, 0}, 1, 0, 0},   {256 + 32, 0, 1, 0, {0, 1}, {2, 1}, 0, 0, 0},
    {256 + 16, 0, 0, 0, {0, 1}, {2, 2}, 1, 0, 0},  {256 + 64, 1, 0, 0, {0, 1}, {2, 3}, 0, 0, 0},
    {32 + 8, 1, 1, 0, {2, 1}, {-1, 0}, 2, 0, 0},   {32 + 16, 0, 1, 0, {2, 2}, {-1, 0}, 2, 0, 0},
    {64 + 16, 0, 0, 0, {2, 3}, {-1, 0}, 2, 0, 0},  {64 + 8, 1, 0, 0, {2, 4}, {-1, 0}, 2, 0, 0}};

const tGriff Flaechen[6] = {
    {8, 1, 0, 0, {1, 1}, {0, 0}, 0, 1, 2},   {16, -1, 0, 0, {1, -1}, {0, 0}, 0, 1, 2},
    {32, 0, 1, 0, {1, 0}, {0, -1}, 0, 0, 2}, {64, 0, -1, 0, {1, 0}, {0, 1}, 0, 0, 2},
    {128, 0, 0, 1, {1, 0}, {0, 0}, 0, 0, 1}, {256, 0, 0, -1, {1, 0}, {0, 2}, 0, 0, 1}};

// The material of grips whose owner cannot be scaled: a flat mid grey.
matTyp NichtSkalierbarMaterial() {
  matTyp m{};
  m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 0.5f;
  m.ka = 0.3f;
  m.kd = 0.7f;
  m.Oe = 1;
  m.texIndex = -1;
  return m;
}

int32_t BitsZaehlen(int32_t bits) {
  int32_t n = 0;
  for (int32_t b = SeitePlusX; b <= SeiteUnten; b <<= 1)
    if (bits & b) ++n;
  return n;
}

// The side bits the owner's size-fixing flags take away.
int32_t Sperrmaske(int32_t flags) {
  int32_t m = 0;
  if (flags & OFFestX) m |= SeitePlusX | SeiteMinusX;
  if (flags & OFFestY) m |= SeitePlusY | SeiteMinusY;
  if (flags & OFFestZ) m |= SeiteOben | SeiteUnten;
  return m;
}

int16_t Code(int32_t seiten, int32_t flags) {
  const int32_t bits = seiten & ~Sperrmaske(flags);
  return static_cast<int16_t>(bits ? bits + BitsZaehlen(bits) : 0);
}

// m := m · factor (the factor acts after what m already does).
void Danach(tMatrix44& m, const tMatrix44& faktor) { MatrixProdukt(m, faktor, m); }

void DrehenBoundingbox(tMatrix44& m, const tDrehung& d) {
  if (d.achse < 0) return;
  tMatrix44 r;
  MatrixDrehung(r, d.achse, d.viertel * Viertel);
  Danach(m, r);
}

void Skalieren(tMatrix44& m, float x, float y, float z) {
  tMatrix44 s;
  MatrixSkalierung(s, {x, y, z});
  Danach(m, s);
}

void VerschiebenBoundingbox(tMatrix44& m, float x, float y, float z) {
  tMatrix44 t;
  MatrixVerschiebung(t, {x, y, z});
  Danach(m, t);
}

float Sicher(float g) { return g != 0 ? g : 1; }

tV2 Punkt2D(const tMatrix44& m, float x, float y) {
  tV2 r;
  V2MitMatrix({x, y}, m, r);
  return r;
}
}  // namespace

// ---- tSkalIObj --------------------------------------------------------------------------------

tSkalIObj::tSkalIObj(tObjektvorlage* vorlage, int16_t code) : tBasisIObjekt(vorlage, nullptr, nullptr, true) {
  derHandlecode = code;
}

tSkalIObj::~tSkalIObj() {
  if (dieBox) dieBox->GriffVergessen(this);
}

void tBoundingbox::GriffVergessen(tSkalIObj* griff) {
  for (auto& g : dieEcken)
    if (g == griff) g = nullptr;
  for (auto& g : dieKanten)
    if (g == griff) g = nullptr;
  for (auto& g : dieFlaechen)
    if (g == griff) g = nullptr;
}

// ---- tBoundingbox -------------------------------------------------------------------------------

tBoundingbox::tBoundingbox(tVerallgemeinertesObjekt* besitzer, bool alternativ, float x, float y, float z) {
  const int32_t flags = besitzer ? besitzer->dieObjektflags : 0;
  try {
    for (int i = 0; i < 8; ++i) dieEcken[i] = new tSkalIObj(BBoxVorlage(0, alternativ), Code(Ecken[i].seiten, flags));
    for (int i = 0; i < 12; ++i)
      dieKanten[i] = new tSkalIObj(BBoxVorlage(1, alternativ), Code(Kanten[i].seiten, flags));
    for (int i = 0; i < 6; ++i)
      dieFlaechen[i] = new tSkalIObj(BBoxVorlage(2, alternativ), Code(Flaechen[i].seiten, flags));
  } catch (...) {
    GriffeFreigeben();
    throw;
  }
  for (tSkalIObj* g : dieEcken) g->dieBox = this;
  for (tSkalIObj* g : dieKanten) g->dieBox = this;
  for (tSkalIObj* g : dieFlaechen) g->dieBox = this;
  if (besitzer && !besitzer->Kann(11)) {
    matTyp m = NichtSkalierbarMaterial();
    FuerGezeichnete([&](tSkalIObj* g) { InstanzMaterialienSetzen(m, g->IOBJHandle()); });
    for (tSkalIObj* g : dieFlaechen) InstanzMaterialienSetzen(m, g->IOBJHandle());
  }
  derBesitzer = besitzer;
  derWeltfaktor = 0.1f;
  dx = x, dy = y, dz = z;
  SetzeMK_WK(MatrixEinheit, -1, -1);
}

tBoundingbox::~tBoundingbox() { GriffeFreigeben(); }

void tBoundingbox::GriffeFreigeben() {
  auto freigeben = [](tSkalIObj*& g) {
    tSkalIObj* griff = g;
    g = nullptr;
    if (griff) griff->dieBox = nullptr;
    delete griff;
  };
  for (auto& g : dieEcken) freigeben(g);
  for (auto& g : dieKanten) freigeben(g);
  for (auto& g : dieFlaechen) freigeben(g);
}

template <class F> void tBoundingbox::FuerGezeichnete(F&& tun) {
  for (tSkalIObj* g : dieEcken)
    if (g && g->IOBJHandle()) tun(g);
  for (tSkalIObj* g : dieKanten)
    if (g && g->IOBJHandle()) tun(g);
  if (!SollFlaechenDarstellen()) return;
  for (tSkalIObj* g : dieFlaechen)
    if (g && g->IOBJHandle() && g->derHandlecode != 0) tun(g);
}

void tBoundingbox::SetzeMK_WK(const tMatrix44& matrix, int32_t a, int32_t b) {
  dasMK_WK = matrix;
  dieWerte[0] = a;
  dieWerte[1] = b;
  Transformieren();
}

void tBoundingbox::AnWeltAnpassen(float faktor) {
  if (faktor == derWeltfaktor) return;
  derWeltfaktor = faktor;
  Transformieren();
}

bool tBoundingbox::SollFlaechenDarstellen() const { return derBesitzer && !derBesitzer->nichtVerzerren(); }

void tBoundingbox::Transformieren() {
  XYLT r;
  if (derBesitzer) derBesitzer->HoleXYLT(r);
  const float produkt = r.skalierung.x * r.skalierung.y * r.skalierung.z;
  if (produkt == 0) return;
  const float e = std::cbrt(std::fabs(produkt));
  const float h = derWeltfaktor / std::clamp(e, 0.05f, 20.0f);
  const int32_t flags = derBesitzer ? derBesitzer->dieObjektflags : 0;
  const float ext[3] = {dx, dy, dz};

  // Every grip is shaped from its own extents (none counts as 1), turned to its place, moved
  // there and carried along by the box's matrix.
  auto platzieren = [&](tSkalIObj* g, const tGriff& t, const tV3& ort, auto&& formen) {
    if (!g) return;
    float gx, gy, gz;
    g->HoleDxDyDz(gx, gy, gz);
    gx = Sicher(gx), gy = Sicher(gy), gz = Sicher(gz);
    tMatrix44 m;
    formen(m, gx, gy, gz);
    DrehenBoundingbox(m, t.erste);
    DrehenBoundingbox(m, t.zweite);
    VerschiebenBoundingbox(m, ort.x, ort.y, ort.z);
    Danach(m, dasMK_WK);
    g->SetzeMK_WK(m, dieWerte[0], dieWerte[1]);
    g->derHandlecode = Code(t.seiten, flags);
  };
  // Corners and edges sit at the box's 0/1 corner coordinates, faces at their -1/0/1 middles.
  auto anEcke = [&](const tGriff& t) {
    return tV3{(2 * t.x - 1) * dx / 2, (2 * t.y - 1) * dy / 2, (2 * t.z - 1) * dz / 2};
  };
  for (int i = 0; i < 8; ++i)
    platzieren(dieEcken[i], Ecken[i], anEcke(Ecken[i]), [&](tMatrix44& m, float gx, float gy, float gz) {
      MatrixVerschiebung(m, {-gx / 2, -gy / 2, gz / 2});
      Skalieren(m, h / gx, h / gy, h / gz);
    });
  for (int i = 0; i < 12; ++i) {
    const tGriff& t = Kanten[i];
    platzieren(dieKanten[i], t, anEcke(t), [&](tMatrix44& m, float gx, float gy, float gz) {
      MatrixVerschiebung(m, {gx / 2, -gy / 2, gz / 2});
      Skalieren(m, h / gx, h / gy, 1 / gz);
      Skalieren(m, 1, 1, ext[t.laenge]);
    });
  }
  for (int i = 0; i < 6; ++i) {
    const tGriff& t = Flaechen[i];
    const float s = std::min(ext[t.flaeche1], ext[t.flaeche2]) / 3;
    platzieren(dieFlaechen[i], t, {t.x * dx / 2, t.y * dy / 2, t.z * dz / 2},
               [&](tMatrix44& m, float gx, float gy, float gz) {
                 MatrixVerschiebung(m, {0, 0, gz / 2});
                 Skalieren(m, 1 / gx, 1 / gy, 1 / gz);
                 Skalieren(m, s, s, h);
               });
  }
}

bool tBoundingbox::Punktinnerhalb2D(const tV3& p) { return 2 * std::fabs(p.x) <= dx && 2 * std::fabs(p.y) <= dy; }

bool tBoundingbox::PunktInnerhalb(const tV3& p) { return PunktinnerhalbEps(p, 0, 0, 0); }

bool tBoundingbox::PunktinnerhalbEps(const tV3& p, float tx, float ty, float tz) {
  return 2 * std::fabs(p.x) <= dx + tx && 2 * std::fabs(p.y) <= dy + ty && 2 * std::fabs(p.z) <= dz + tz;
}

void tBoundingbox::Draw(const tViewKontext& kontext, RamStruct* ziel, bool gespiegelt, uint32_t a, uint32_t b) {
  FuerGezeichnete([&](tSkalIObj* g) { g->Draw(kontext, ziel, gespiegelt, a, b, nullptr); });
}

void tBoundingbox::AddRect(kvshapetyp* form) {
  if (!form) return;
  FuerGezeichnete([&](tSkalIObj* g) { kvAddRecToShape(&g->dasUsedRect, form); });
}

void tBoundingbox::ErweitereUsedRect(recttyp& rechteck, const tViewKontext& kontext, RamStruct* puffer) {
  AnWeltAnpassen(kontext.massstab);
  auto vereinigen = [&](tSkalIObj* g) {
    recttyp r{};
    if (g && g->BerechneUsedRect(r, kontext, puffer)) RechteckeVereinigen(rechteck, r);
  };
  for (tSkalIObj* g : dieEcken) vereinigen(g);
  for (tSkalIObj* g : dieKanten) vereinigen(g);
  for (tSkalIObj* g : dieFlaechen) vereinigen(g);
}

int32_t tBoundingbox::SkalHandle(const void* handle) {
  if (!derBesitzer || !derBesitzer->Kann(11) || !handle) return 0;
  int32_t code = 0;
  auto pruefen = [&](tSkalIObj* g) {
    if (g && g->IOBJHandle() == handle) code = g->derHandlecode;
  };
  for (tSkalIObj* g : dieEcken) pruefen(g);
  if (SollFlaechenDarstellen()) {
    for (tSkalIObj* g : dieKanten) pruefen(g);
    for (tSkalIObj* g : dieFlaechen) pruefen(g);
  }
  return code;
}

void tBoundingbox::BerechneEcken2D(const tMatrix44& matrix, const RECT* ausschnitt, tV2& a, tV2& b, tV2& c,
                                   tV2& d) {
  BerechneEcken2Dv2(matrix, nullptr, a, b, c, d);
  if (!ausschnitt) return;
  for (tV2* p : {&a, &b, &c, &d}) {
    p->x -= static_cast<float>(ausschnitt->left);
    p->y -= static_cast<float>(ausschnitt->top);
  }
}

bool tBoundingbox::BerechneEcken2Dv2(const tMatrix44& matrix, const RECT*, tV2& a, tV2& b, tV2& c, tV2& d) {
  a = Punkt2D(matrix, -dx / 2, -dy / 2);
  b = Punkt2D(matrix, dx / 2, -dy / 2);
  c = Punkt2D(matrix, dx / 2, dy / 2);
  d = Punkt2D(matrix, -dx / 2, dy / 2);
  const float kreuz = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
  if (kreuz >= 0) return false;
  std::swap(b, d);
  return true;
}

bool tBoundingbox::SkalierArt2D(const tV3& punkt, const tMatrix44& matrix, int32_t& code, const RECT* ausschnitt) {
  code = 0;
  const float r = 5;   // grip squares of 5 units at pixel factor 1
  if (!Punktinnerhalb2D(punkt)) return false;
  const tV2 p = Punkt2D(matrix, punkt.x, punkt.y);
  tV2 a, b, c, d;
  const bool getauscht = BerechneEcken2Dv2(matrix, ausschnitt, a, b, c, d);
  tV2 u{b.x - a.x, b.y - a.y}, v{d.x - a.x, d.y - a.y};
  const float lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  if (lu > 0) u = {u.x / lu, u.y / lu};
  if (lv > 0) v = {v.x / lv, v.y / lv};
  // The square walks around the rectangle from the first corner: along u, then v, then back.
  const float su = (lu - r) / 2, sv = (lv - r) / 2;
  const float schritte[8][2] = {{0, 0}, {su, 0}, {2 * su, 0}, {2 * su, sv},
                                {2 * su, 2 * sv}, {su, 2 * sv}, {0, 2 * sv}, {0, sv}};
  const int32_t seiten[8] = {80, 64, 72, 8, 40, 32, 48, 16};
  int32_t bits = 0;
  for (int i = 0; i < 8 && !bits; ++i) {
    const tV2 o{a.x + schritte[i][0] * u.x + schritte[i][1] * v.x, a.y + schritte[i][0] * u.y + schritte[i][1] * v.y};
    const float w1 = (p.x - o.x) * u.x + (p.y - o.y) * u.y, w2 = (p.x - o.x) * v.x + (p.y - o.y) * v.y;
    if (w1 >= 0 && w1 <= r && w2 >= 0 && w2 <= r) bits = seiten[i];
  }
  if (getauscht) {
    int32_t t = bits & ~(SeiteMinusX | SeiteMinusY | SeitePlusX | SeitePlusY);
    if (bits & SeiteMinusX) t |= SeiteMinusY;
    if (bits & SeiteMinusY) t |= SeiteMinusX;
    if (bits & SeitePlusX) t |= SeitePlusY;
    if (bits & SeitePlusY) t |= SeitePlusX;
    bits = t;
  }
  code = bits ? bits + BitsZaehlen(bits) : CodeInnen;
  return code != 0;
}

void tBoundingbox::ZeichneKasten(HDC dc, const tMatrix44& matrix, bool nurEcken, const RECT* ausschnitt) {
  tV2 e[4];
  BerechneEcken2D(matrix, ausschnitt, e[0], e[1], e[2], e[3]);
  POINT p[5];
  for (int i = 0; i < 5; ++i) p[i] = {std::lround(e[i % 4].x), std::lround(e[i % 4].y)};
  Polyline(dc, p, 5);
  auto quadrat = [&](float x, float y) {
    const int ix = static_cast<int>(std::lround(x)), iy = static_cast<int>(std::lround(y));
    Rectangle(dc, ix - 2, iy - 2, ix + 3, iy + 3);
  };
  for (int i = 0; i < 4; ++i) {
    quadrat(e[i].x, e[i].y);
    if (!nurEcken) quadrat((e[i].x + e[(i + 1) % 4].x) / 2, (e[i].y + e[(i + 1) % 4].y) / 2);
  }
}
