// Plan symbols of placed 3D objects.
#include "ZweiDAnsicht.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Druckstatus.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "GeclipptZeichnen.h"
#include "Selektierbares.h"
#include "Strecken.h"
#include "Zahlen.h"
#include "kvobjfile.h"
#include "Objektlader.h"

namespace zweidansicht_intern {

const tKonstPolygonDienste* gDienste = nullptr;
bool gDirekt = false;
bool gVereinfacht = true;

// Line indices below this are line kinds the record drawing knows; the others are plain widths.
constexpr int32_t kLinienIndexGrenze = 32;
// A line that is not a segment is clipped over this parameter range.
constexpr double kGeradeWeit = 1e10;

// Selects a pen for the scope and deletes it afterwards (declared before use, freed after).
class tStiftWahl {
 public:
  tStiftWahl(HDC dc, int stil, int breite, COLORREF farbe)
      : dc_(dc), stift_(::CreatePen(stil, breite, farbe)), alt_(stift_ ? ::SelectObject(dc, stift_) : nullptr) {}
  ~tStiftWahl() {
    if (alt_) ::SelectObject(dc_, alt_);
    if (stift_) ::DeleteObject(stift_);
  }
  tStiftWahl(const tStiftWahl&) = delete;
  tStiftWahl& operator=(const tStiftWahl&) = delete;

 private:
  HDC dc_;
  HPEN stift_;
  HGDIOBJ alt_;
};

uint8_t Kanal(float wert) { return static_cast<uint8_t>(std::clamp(std::lround(wert * 255.0f), 0L, 255L)); }

int32_t LeseI32(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

}  // namespace zweidansicht_intern

int64_t PolygonblockGroesse(int32_t polygone, int32_t punkte) {
  return kPolygonblockKopf + 2 * static_cast<int64_t>(polygone) + 8 * static_cast<int64_t>(punkte);
}

void KonstPolygonDiensteSetzen(const tKonstPolygonDienste* dienste) { zweidansicht_intern::gDienste = dienste; }

namespace zweidansicht_intern {

// The loaders keep no exception: a source that cannot give a symbol gives none.
void* FuerLaderAusObjekt(kvobjtyp* objekt) {
  try {
    return t2DAnsicht::AusObjekt(objekt);
  } catch (...) {
    return nullptr;
  }
}
void* FuerLaderAusDatei(const char* datei, int32_t groesse, int32_t position) {
  try {
    return t2DAnsicht::AusDatei(datei, groesse, position);
  } catch (...) {
    return nullptr;
  }
}
void FuerLaderFreigeben(void* ansicht) { delete static_cast<t2DAnsicht*>(ansicht); }

const t2DAnsichtMacher kLaderMacher{&FuerLaderAusObjekt, &FuerLaderAusDatei, &FuerLaderFreigeben};

}  // namespace zweidansicht_intern

void ZweiDAnsichtenFuerLaderAnmelden() { ZweiDAnsichtMacherSetzen(&zweidansicht_intern::kLaderMacher); }
void ZweiDAnsichtenFuerLaderAbmelden() { ZweiDAnsichtMacherSetzen(nullptr); }
const tKonstPolygonDienste* KonstPolygonDienste() { return zweidansicht_intern::gDienste; }
void DirektesZeichnenSetzen(bool direkt) { zweidansicht_intern::gDirekt = direkt; }
void ZiehenVereinfachtSetzen(bool an) { zweidansicht_intern::gVereinfacht = an; }
bool ZiehenVereinfacht() { return zweidansicht_intern::gVereinfacht; }
// The snap options' marking colour.
COLORREF Markierungsfarbe2D() { return static_cast<COLORREF>(GemeinsameMarkierungsfarbe(1)); }

const kvmat44& Standardprojektion2D() {
  static const kvmat44 m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  return m;
}

// ---- construction ---------------------------------------------------------------------------

t2DAnsicht* t2DAnsicht::AusPolygonblock(std::vector<uint8_t> block) {
  namespace zi = zweidansicht_intern;
  if (block.size() < static_cast<size_t>(kPolygonblockKopf)) throw tZweiDAnsichtFehler("2D view: block too short");
  const int32_t n = zi::LeseI32(block.data()), m = zi::LeseI32(block.data() + 4);
  if (n < 0 || m < 0 || PolygonblockGroesse(n, m) > static_cast<int64_t>(block.size()))
    throw tZweiDAnsichtFehler("2D view: counts beyond the block");
  int64_t summe = 0;
  for (int32_t i = 0; i < n; ++i) {
    uint16_t z;
    std::memcpy(&z, block.data() + kPolygonblockKopf + 2 * i, 2);
    summe += z;
  }
  if (summe > m) throw tZweiDAnsichtFehler("2D view: polygon counts exceed the points");
  auto* a = new t2DAnsicht;
  a->block_ = std::move(block);
  a->n_ = n, a->m_ = m;
  a->zaehler_.resize(n);
  const uint16_t* z16 = a->Zaehler16();
  for (int32_t i = 0; i < n; ++i) a->zaehler_[i] = z16[i];
  a->BerechnemaxPunkteProPoly();
  a->BerechneBBox();
  return a;
}

t2DAnsicht* t2DAnsicht::AusDatei(const char* datei, int32_t groesse, int32_t position) {
  if (!datei || groesse <= 0 || position < 0) throw tZweiDAnsichtFehler("2D view: nothing to read");
  HANDLE h = ::CreateFileA(datei, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw tZweiDAnsichtFehler("2D view: object file cannot be opened");
  std::vector<uint8_t> block(static_cast<size_t>(groesse));
  DWORD gelesen = 0;
  const bool ok = ::SetFilePointer(h, position, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                  ::ReadFile(h, block.data(), static_cast<DWORD>(groesse), &gelesen, nullptr) &&
                  gelesen == static_cast<DWORD>(groesse);
  ::CloseHandle(h);
  if (!ok) throw tZweiDAnsichtFehler("2D view: short read from the object file");
  return AusPolygonblock(std::move(block));
}

t2DAnsicht* t2DAnsicht::AusObjekt(kvobjtyp* objekt) {
  const kvmat44& s = Standardprojektion2D();
  float m[16];
  std::memcpy(m, s, sizeof m);
  return AusObjektMitMatrix(objekt, m);
}

t2DAnsicht* t2DAnsicht::AusObjektMitMatrix(kvobjtyp* objekt, const float (&matrix)[16]) {
  if (!objekt) throw tZweiDAnsichtFehler("2D view: no object");
  kvmat44 m;
  std::memcpy(m, matrix, sizeof m);
  uint32_t punkte = 0, polygone = 0;
  float* xy = nullptr;
  uint16_t* zaehler = nullptr;
  if (!kvGet2DPols(objekt, m, &punkte, &polygone, &xy, &zaehler) || (punkte && (!xy || !zaehler)) ||
      punkte > 0x7FFFFFF || polygone > 0x7FFFFFF) {
    kvFreeGot2DPols(&xy, &zaehler);
    throw tZweiDAnsichtFehler("2D view: the object cannot be projected");
  }
  const int32_t n = static_cast<int32_t>(polygone), anz = static_cast<int32_t>(punkte);
  std::vector<uint8_t> block(static_cast<size_t>(PolygonblockGroesse(n, anz)));
  std::memcpy(block.data(), &n, 4);
  std::memcpy(block.data() + 4, &anz, 4);
  if (n) std::memcpy(block.data() + kPolygonblockKopf, zaehler, 2 * static_cast<size_t>(n));
  if (anz) std::memcpy(block.data() + kPolygonblockKopf + 2 * n, xy, 8 * static_cast<size_t>(anz));
  kvFreeGot2DPols(&xy, &zaehler);
  return AusPolygonblock(std::move(block));
}

t2DAnsicht* t2DAnsicht::AusBlob(int32_t groesse, const void* blob) {
  const tKonstPolygonDienste* d = KonstPolygonDienste();
  if (groesse <= 0 || !blob) throw tZweiDAnsichtFehler("2D view: empty 2D drawing");
  if (!d || !d->Konvertieren) throw tZweiDAnsichtFehler("2D view: no converter for 2D drawings");
  int32_t anzahl = 0;
  tKonstPolygonSatz* saetze = nullptr;
  if (!d->Konvertieren(groesse, blob, &anzahl, &saetze) || anzahl <= 0 || !saetze) {
    if (saetze && d->Freigeben) d->Freigeben(anzahl, &saetze);
    throw tZweiDAnsichtFehler("2D view: the 2D drawing cannot be converted");
  }
  auto* a = new t2DAnsicht;
  const auto* b = static_cast<const uint8_t*>(blob);
  a->blob_.assign(b, b + groesse);
  a->satzAnzahl_ = anzahl;
  a->saetze_ = saetze;
  a->BerechneBBoxEX();
  return a;
}

t2DAnsicht::~t2DAnsicht() {
  const tKonstPolygonDienste* d = KonstPolygonDienste();
  if (saetze_ && d && d->Freigeben) d->Freigeben(satzAnzahl_, &saetze_);
}

// ---- queries --------------------------------------------------------------------------------

const uint16_t* t2DAnsicht::Zaehler16() const {
  return reinterpret_cast<const uint16_t*>(block_.data() + kPolygonblockKopf);
}
const float* t2DAnsicht::Punkte() const {
  return reinterpret_cast<const float*>(block_.data() + kPolygonblockKopf + 2 * n_);
}
tV2 t2DAnsicht::Punkt(int32_t index) const {
  tV2 p;
  std::memcpy(&p, block_.data() + kPolygonblockKopf + 2 * n_ + 8 * static_cast<size_t>(index), sizeof p);
  return p;
}

int32_t t2DAnsicht::AnzahlPunkte(int32_t i) const { return i >= 0 && i < n_ ? zaehler_[i] : 0; }

tV2* t2DAnsicht::HolePolygon(int32_t i, int32_t& cursor, const tMatrix33& matrix) const {
  const int32_t anzahl = AnzahlPunkte(i);
  tV2* puffer = WeltPunktPuffer(std::max(anzahl, 1));
  if (!puffer) return nullptr;
  for (int32_t k = 0; k < anzahl; ++k) puffer[k] = V2MitMatrix(Punkt(cursor + k), matrix);
  cursor += anzahl;
  return puffer;
}

void t2DAnsicht::PolyPufferAnlegen(std::vector<tV2>& puffer) const {
  if (puffer.empty()) puffer.resize(static_cast<size_t>(m_));
}

void t2DAnsicht::BerechnemaxPunkteProPoly() {
  summe_ = 0;
  for (int32_t z : zaehler_) summe_ += z;
}

void t2DAnsicht::BerechneBBox() {
  boxMin_ = boxMax_ = {};
  for (int32_t k = 0; k < summe_; ++k) {
    const tV2 p = Punkt(k);
    MinMaxErweitern(boxMin_, boxMax_, p, p, k > 0);
  }
}

void t2DAnsicht::BerechneBBoxEX() {
  boxMin_ = boxMax_ = {};
  bool erster = true;
  for (int32_t s = 0; s < satzAnzahl_; ++s)
    for (int32_t k = 0; k < saetze_[s].Punktanzahl && saetze_[s].Punkte; ++k) {
      MinMaxErweitern(boxMin_, boxMax_, saetze_[s].Punkte[k], saetze_[s].Punkte[k], !erster);
      erster = false;
    }
}

template <class F> void t2DAnsicht::FuerAlleKanten(bool satzSchliessen, F f) const {
  int32_t cursor = 0;
  for (int32_t i = 0; i < n_; ++i) {
    for (int32_t k = 1; k < zaehler_[i]; ++k) f(Punkt(cursor + k - 1), Punkt(cursor + k));
    cursor += zaehler_[i];
  }
  for (int32_t s = 0; s < satzAnzahl_; ++s) {
    const tKonstPolygonSatz& r = saetze_[s];
    if (!r.Punkte) continue;
    for (int32_t k = 1; k < r.Punktanzahl; ++k) f(r.Punkte[k - 1], r.Punkte[k]);
    if (satzSchliessen && r.Punktanzahl > 2) f(r.Punkte[r.Punktanzahl - 1], r.Punkte[0]);
  }
}

// ---- drawing --------------------------------------------------------------------------------

bool t2DAnsicht::DrawIt(tExtDC& dc, const tMatrix33& matrix, const RECT& client) {
  return DrawinDC(dc, matrix, client);
}

bool t2DAnsicht::DrawAndMove(tExtDC& dc, const tMatrix33& matrix, bool zeichnen, const RECT& client) {
  return zeichnen ? DrawinDC(dc, matrix, client) : true;
}

bool t2DAnsicht::DrawinDC(tExtDC& dc, const tMatrix33& matrix, const RECT& client) {
  if (block_.empty()) return true;
  int32_t cursor = 0;
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t anzahl = zaehler_[i];
    POINT* bild = PunktPuffer(std::max(anzahl, 1));
    if (!bild) return false;
    for (int32_t k = 0; k < anzahl; ++k) {
      const tV2 w = V2MitMatrix(Punkt(cursor + k), matrix);
      bild[k] = {RundeBegrenzt(w.x - static_cast<float>(client.left)),
                 RundeBegrenzt(static_cast<float>(client.top + client.bottom) - w.y)};
    }
    cursor += anzahl;
    PolylineGeclippt(dc.DC(), bild, anzahl);
  }
  return true;
}

bool t2DAnsicht::BlockZeichnen(HDC dc, const Bildabbildung& abb, const tMatrix33& matrix) const {
  int32_t cursor = 0;
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t anzahl = zaehler_[i];
    POINT* bild = PunktPuffer(std::max(anzahl, 1));
    if (!bild) return false;
    for (int32_t k = 0; k < anzahl; ++k) bild[k] = WeltZuBild(abb, V2MitMatrix(Punkt(cursor + k), matrix));
    cursor += anzahl;
    PolylineGeclippt(dc, bild, anzahl);
  }
  return true;
}

bool t2DAnsicht::BoxZeichnen(HDC dc, const Bildabbildung& abb, const tMatrix33& matrix) const {
  const POINT a = WeltZuBild(abb, V2MitMatrix(boxMin_, matrix));
  const POINT b = WeltZuBild(abb, V2MitMatrix(boxMax_, matrix));
  zweidansicht_intern::tStiftWahl stift(dc, PS_SOLID, 0, RGB(0, 0, 0));
  const POINT ecken[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  for (int k = 0; k < 4; ++k) LinieZeichnen(dc, ecken[k], ecken[k + 1]);
  return true;
}

bool t2DAnsicht::DrawinDCEX(tExtDC& dc, const Bildabbildung& abb, const tMatrix33& matrix) {
  namespace zi = zweidansicht_intern;
  if (zi::gDirekt && zi::gVereinfacht && !DruckLaeuft()) return BoxZeichnen(dc.DC(), abb, matrix);
  if (saetze_) {
    const tKonstPolygonDienste* d = KonstPolygonDienste();
    return d && d->Zeichnen && d->Zeichnen(dc.DC(), abb, satzAnzahl_, saetze_, 0, matrix, Markierungsfarbe2D());
  }
  return BlockZeichnen(dc.DC(), abb, matrix);
}

bool t2DAnsicht::DrawinDCEX2(tExtDC& dc, const Bildabbildung& abb, bool gefuellt, bool markiert,
                             const tMatrix33& matrix) {
  if (!saetze_) return BlockZeichnen(dc.DC(), abb, matrix);
  const tKonstPolygonDienste* d = KonstPolygonDienste();
  if (!d || !d->Zeichnen) return false;
  const int32_t modus = gefuellt ? 2 : markiert ? 1 : 0;
  if (!LinienstaerkenAus())
    return d->Zeichnen(dc.DC(), abb, satzAnzahl_, saetze_, modus, matrix, Markierungsfarbe2D());
  // Without line widths every record draws thin, solid and black; its own look comes back after.
  struct tAlt {
    int32_t strichart, breite;
    uint32_t farbe;
  };
  std::vector<tAlt> alt(static_cast<size_t>(satzAnzahl_));
  for (int32_t s = 0; s < satzAnzahl_; ++s) {
    tKonstPolygonSatz& r = saetze_[s];
    alt[s] = {r.Strichart, r.Breite, r.Farbe};
    r.Strichart = 0, r.Breite = 1, r.Farbe = RGB(0, 0, 0);
  }
  const bool ok = d->Zeichnen(dc.DC(), abb, satzAnzahl_, saetze_, modus, matrix, Markierungsfarbe2D());
  for (int32_t s = 0; s < satzAnzahl_; ++s) {
    saetze_[s].Strichart = alt[s].strichart, saetze_[s].Breite = alt[s].breite, saetze_[s].Farbe = alt[s].farbe;
  }
  return ok;
}

bool t2DAnsicht::DrawinDCLD(tExtDC& dc, const Bildabbildung& abb, const tMatrix33& matrix, int32_t linienIndex,
                            float breite, const float (&farbe)[3], bool markiert) {
  namespace zi = zweidansicht_intern;
  const COLORREF f =
      markiert ? Markierungsfarbe2D() : RGB(zi::Kanal(farbe[0]), zi::Kanal(farbe[1]), zi::Kanal(farbe[2]));
  // Widths of the line kinds are pixels; free widths are given in tenths.
  const float b = linienIndex < zi::kLinienIndexGrenze ? breite : breite / 10.0f;
  zi::tStiftWahl stift(dc.DC(), PS_SOLID, std::max(0, static_cast<int>(std::lround(b))), f);
  int32_t cursor = 0;
  for (int32_t i = 0; i < n_; ++i) {
    for (int32_t k = 1; k < zaehler_[i]; ++k)
      LinieZeichnen(dc.DC(), WeltZuBild(abb, V2MitMatrix(Punkt(cursor + k - 1), matrix)),
                    WeltZuBild(abb, V2MitMatrix(Punkt(cursor + k), matrix)));
    cursor += zaehler_[i];
  }
  return true;
}

// ---- snapping and intersections -------------------------------------------------------------

bool t2DAnsicht::BoxNahe(const tMatrix33& matrix, const tV2& p) const {
  const tV2 ecken[4] = {boxMin_, {boxMax_.x, boxMin_.y}, boxMax_, {boxMin_.x, boxMax_.y}};
  tV2 lo{}, hi{};
  for (int k = 0; k < 4; ++k) {
    const tV2 q = V2MitMatrix(ecken[k], matrix);
    MinMaxErweitern(lo, hi, q, q, k > 0);
  }
  const float r = Fangradius();
  return p.x >= lo.x - r && p.x <= hi.x + r && p.y >= lo.y - r && p.y <= hi.y + r;
}

void t2DAnsicht::PunktAufPunktFang(tkvSelektierbares* besitzer, const tMatrix33& matrix, const tV2& p) {
  if (!BoxNahe(matrix, p)) return;
  for (int32_t k = 0; k < summe_; ++k)
    PunktfangKandidat(p, V2MitMatrix(Punkt(k), matrix), besitzer, FangartPunkt, 0, 0, besitzer);
  for (int32_t s = 0; s < satzAnzahl_; ++s)
    for (int32_t k = 0; k < saetze_[s].Punktanzahl && saetze_[s].Punkte; ++k)
      PunktfangKandidat(p, V2MitMatrix(saetze_[s].Punkte[k], matrix), besitzer, FangartPunkt, 0, 0, besitzer);
}

void t2DAnsicht::PunktAufStreckeFang(tkvSelektierbares* besitzer, const tMatrix33& matrix, const tV2& p) {
  if (!BoxNahe(matrix, p)) return;
  FuerAlleKanten(true, [&](const tV2& a, const tV2& b) {
    StreckenfangKandidat(p, V2MitMatrix(a, matrix), V2MitMatrix(b, matrix), besitzer);
  });
}

void t2DAnsicht::LiefereSPs(int32_t tag, const tMatrix33& matrix, bool strecke, const tV2& a, const tV2& b,
                            tSchnittpunktRueckruf rueckruf, void* kontext) {
  namespace zi = zweidansicht_intern;
  const tV2 ecken[4] = {boxMin_, {boxMax_.x, boxMin_.y}, boxMax_, {boxMin_.x, boxMax_.y}};
  tV2 lo{}, hi{};
  for (int k = 0; k < 4; ++k) {
    const tV2 q = V2MitMatrix(ecken[k], matrix);
    MinMaxErweitern(lo, hi, q, q, k > 0);
  }
  tV2 p1 = a, p2 = b;
  const double t0 = strecke ? 0.0 : -zi::kGeradeWeit, t1 = strecke ? 1.0 : zi::kGeradeWeit;
  if (!rueckruf || !StreckeAnRechteckClippen(p1, p2, t0, t1, lo.x, lo.y, hi.x, hi.y)) return;
  float kleinster = 1, groesster = 0;
  FuerAlleKanten(false, [&](const tV2& e1, const tV2& e2) {
    float s = 0, t = 0;
    if (!GeradenSchnittParameter(a, b, V2MitMatrix(e1, matrix), V2MitMatrix(e2, matrix), s, t)) return;
    if (t < 0 || t > 1 || (strecke && (s <= 0 || s >= 1))) return;
    kleinster = std::min(kleinster, s);
    groesster = std::max(groesster, s);
  });
  if (kleinster > groesster) return;
  const auto punktBei = [&](float s) { return tV2{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)}; };
  rueckruf(kontext, punktBei(kleinster), FangartPunkt, tag, kleinster);
  if (groesster != kleinster) rueckruf(kontext, punktBei(groesster), FangartPunkt, tag, groesster);
}

// ---- export ---------------------------------------------------------------------------------

bool t2DAnsicht::Exportiere2D(tExport2D* ziel, const tMatrix33& matrix) {
  if (!ziel || block_.empty()) return true;
  int32_t cursor = 0;
  for (int32_t i = 0; i < n_; ++i) {
    const int32_t anzahl = zaehler_[i];
    const tV2* welt = HolePolygon(i, cursor, matrix);
    if (!welt) return false;
    for (int32_t k = 1; k < anzahl; ++k) ziel->ExpLinie2D(welt[k - 1], welt[k]);
  }
  return true;
}

bool t2DAnsicht::Exportiere2DEX(tExport2D* ziel, const tMatrix33& matrix) {
  if (!saetze_) return Exportiere2D(ziel, matrix);
  const tKonstPolygonDienste* d = KonstPolygonDienste();
  return d && d->Exportieren && d->Exportieren(ziel, satzAnzahl_, saetze_, matrix);
}
