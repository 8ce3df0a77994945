// The 3D cursor objects: their sizes, how each follows the mouse, and their drawing.
#include "Cursorobjekte.h"

#include <algorithm>
#include <cmath>

#include "Geschoss.h"
#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "Speicherabbild.h"

namespace {
tObjektvorlage* VorlageOderAbbruch(int32_t index) {
  tObjektvorlage* v = CursorVorlage(index);
  if (!v) throw tStillerAbbruch{};
  return v;
}

// The plan cursor and the plumb line: their plan size against the template's extents, their
// height factor as it is (the plumb line sets its own at every move).
tV3 PlanSkalierung(const tCursorObjekt& cursor, float breite, float tiefe, float hoehe) {
  float dx, dy, dz;
  cursor.HoleDxDyDz(dx, dy, dz);
  return {breite / dx, tiefe / dy, hoehe};
}
}  // namespace

float GeschossNiveau(tkvEinGeschoss* geschoss) { return geschoss ? geschoss->dasNiveau(1) : 0.0f; }

// ---- tCursorObjekt ----------------------------------------------------------------------------

tCursorObjekt::tCursorObjekt(int32_t vorlagenindex)
    : tObjektinstanz(VorlageOderAbbruch(vorlagenindex), 0, 0, nullptr, nullptr) {
  FallenVerbieten();
}

bool tCursorObjekt::AnzuzeigenIntern(const void* daten) {
  if (Verborgen) return false;
  return !(daten && !static_cast<const tSBData*>(daten)->denCursorMitbewegen);
}

void tCursorObjekt::SetzeSkalierung(float breite, float tiefe, float hoehe) {
  float dx, dy, dz;
  HoleDxDyDz(dx, dy, dz);
  dieSkalierung = {breite / dx, tiefe / dy, hoehe / dz};
}

void tCursorObjekt::MoveTo(const tV3& punkt, tkvEinGeschoss*, float faktor) {
  // The rooms at the point come from the buildings' room search, which this build does not
  // hold: the cursor stays outside every room (-1).
  dieRaumNrA = dieRaumNrB = -1;
  diePosition = punkt;
  tMatrix44 m;
  MatrixSkalierung(m, {dieSkalierung.x * faktor, dieSkalierung.y * faktor, dieSkalierung.z * faktor});
  m.m[3][0] = punkt.x;
  m.m[3][1] = punkt.y;
  m.m[3][2] = punkt.z;
  SetzeMK_WKlokal(m, true);
}

bool tCursorObjekt::Zeichnen(const tViewKontext& ansicht, RamStruct* puffer) {
  return dasBasisIObjekt && dasBasisIObjekt->Draw(ansicht, puffer, false, 0, 3, nullptr);
}

bool tCursorObjekt::ZeichnenEX(RamStruct* puffer, const tViewKontext& ziel) {
  const bool ok = Zeichnen(ziel, puffer);
  if (ok && ziel.form) kvAddRecToShape(&dasBasisIObjekt->dasUsedRect, ziel.form);
  return ok;
}

// ---- the plain cursor and the plumb line ------------------------------------------------------

t2DCursorObjekt::t2DCursorObjekt() : tCursorObjekt(0) { SetzeSkalierung(1, 1, 1); }

void t2DCursorObjekt::SetzeSkalierung(float breite, float tiefe, float hoehe) {
  dieSkalierung = PlanSkalierung(*this, breite, tiefe, hoehe);
}

void t2DCursorObjekt::MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor) {
  const float z = geschoss ? GeschossNiveau(geschoss) + 0.01f : 0.0f;
  tCursorObjekt::MoveTo({punkt.x, punkt.y, z}, geschoss, faktor);
}

tkvCursorlotObjekt::tkvCursorlotObjekt() : tCursorObjekt(1) { SetzeSkalierung(0.3f, 0.3f, 1); }

void tkvCursorlotObjekt::SetzeSkalierung(float breite, float tiefe, float hoehe) {
  dieSkalierung = PlanSkalierung(*this, breite, tiefe, hoehe);
}

void tkvCursorlotObjekt::MoveTo(const tV3& punkt, tkvEinGeschoss* geschoss, float faktor) {
  const float basis = geschoss ? GeschossNiveau(geschoss) + 0.01f : 0.0f;
  const float laenge = std::max(std::fabs(punkt.z - basis), 1e-5f);
  float dx, dy, dz;
  HoleDxDyDz(dx, dy, dz);
  dieSkalierung.z = laenge / (dz * faktor);
  tCursorObjekt::MoveTo({punkt.x, punkt.y, (punkt.z + basis) / 2}, geschoss, faktor);
}

// ---- the cross-hair -------------------------------------------------------------------------------

tCursorObjektMitFadenkreuz::tCursorObjektMitFadenkreuz() : tCursorObjekt(2) { SetzeSkalierung(1, 1, 1); }

void tCursorObjektMitFadenkreuz::HoleBBoxRect3D(recttyp& rechteck, const void* kontext) {
  tCursorObjekt::HoleBBoxRect3D(rechteck, kontext);
  RechteckeVereinigen(rechteck, dasFadenkreuz);
}

// ---- the section-line cursor and marker --------------------------------------------------------------

tkvCutCursorObject::tkvCutCursorObject() : tkvCutCursorObject(3) {}

tkvCutCursorObject::tkvCutCursorObject(int32_t vorlagenindex) : tCursorObjekt(vorlagenindex) {
  SetzeSkalierung(1, 1, 1);
  dieRichtung = {0, 0};
  dieHoehe = 0;
  dasZ = 0;
}

void tkvCutCursorObject::SetzeSkalierung(float breite, float tiefe, float hoehe) {
  dieSkalierung = {breite, tiefe, hoehe};
}

void tkvCutCursorObject::MoveTo(const tV3& punkt, tkvEinGeschoss*, float) {
  XYLT r;
  HoleXYLT(r);
  const tV2 mitte{r.position.x, r.position.y};
  const tV2 a{mitte.x - dieRichtung.x * r.skalierung.x / 2, mitte.y - dieRichtung.y * r.skalierung.x / 2};
  const tV2 b{mitte.x + dieRichtung.x * r.skalierung.x / 2, mitte.y + dieRichtung.y * r.skalierung.x / 2};
  // The normal of the cursor's line that points to the mouse's side.
  tV2 n{-(b.y - a.y), b.x - a.x};
  if ((punkt.x - a.x) * n.x + (punkt.y - a.y) * n.y < 0) n = {-n.x, -n.y};
  const float ln = std::hypot(n.x, n.y);
  tV2 fuss = mitte;
  if (ln > 0) {
    n = {n.x / ln, n.y / ln};
    // The foot of the point on the cursor's line: the line through the point along the normal
    // meets it there.
    const tV2 d{b.x - a.x, b.y - a.y};
    const float nenner = d.x * n.y - d.y * n.x;
    if (std::fabs(nenner) > 1e-12f) {
      const float t = ((punkt.x - a.x) * n.y - (punkt.y - a.y) * n.x) / nenner;
      fuss = {a.x + t * d.x, a.y + t * d.y};
    }
  }
  const float abstand = std::hypot(punkt.x - fuss.x, punkt.y - fuss.y);
  const tV3 position{mitte.x + n.x * abstand, mitte.y + n.y * abstand, dasZ};
  SetzeXYLT({r.skalierung.x, r.skalierung.y, dieHoehe}, position, r.winkel, true);
}

tkvCutMarkerObject::tkvCutMarkerObject() : tkvCutCursorObject(4) {}
