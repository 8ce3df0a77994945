// The generalised 3D object: placement caches, XYLT records, the flag word, the capability
// set and the selection box.
#include "VerallgemeinertesObjekt.h"

#include <cmath>

#include "Boundingbox.h"
#include "Kuehlschrank.h"

tVerallgemeinertesObjekt::tVerallgemeinertesObjekt(uint8_t erzeugungsart)
    : tObjektMitEindeutigerID(25), dieErzeugungsart(erzeugungsart) {}

tVerallgemeinertesObjekt::~tVerallgemeinertesObjekt() { BBoxLoeschen(); }

void tVerallgemeinertesObjekt::SetzeFlagsUndDefZ(int32_t flags, float hoehe) {
  dieObjektflags = flags;
  dieDefaultHoehe = hoehe;
  if ((flags & OFLampe) && (flags & OFSchaltbar)) dieObjektflags |= OFLampenSchaltbar;
  else dieObjektflags &= ~OFLampenSchaltbar;
  if ((flags & OFDefaulthoehe8) && (flags & OFDefaulthoehe20)) dieObjektflags |= OFDefaulthoehe;
  else dieObjektflags &= ~OFDefaulthoehe;
}

int32_t tVerallgemeinertesObjekt::OGLSet() {
  int32_t s = stdOGLSet();
  s |= 0x40 | 0x1;
  if (dieObjektflags & OFLampe) s |= 0x4;
  if ((dieObjektflags & (OFFestX | OFFestY | OFFestZ)) == (OFFestX | OFFestY | OFFestZ)) s &= ~0x800;
  s |= 0x80000 | 0x8;
  return s;
}

bool tVerallgemeinertesObjekt::nichtVerzerren() const {
  const int32_t fest = dieObjektflags & (OFFestX | OFFestY | OFFestZ);
  if (fest == (OFFestX | OFFestY | OFFestZ)) return true;
  return !((dieObjektflags & OFFreiSkalierbar) || fest);
}

void tVerallgemeinertesObjekt::SetzeMK_WKlokal(const tMatrix44& m, bool neu) {
  dieLokaleMatrix = m;
  SetzeGueltigkeit(0, 0xFFFF);
  if (neu) {
    BerechneMK_WK(nullptr);
    AktualisierePosition();
  }
}

void tVerallgemeinertesObjekt::BerechneMK_WK(const tMatrix44* eltern) {
  if (eltern) MatrixProdukt(dieLokaleMatrix, *eltern, dieWeltmatrix);
  else dieWeltmatrix = dieLokaleMatrix;
  SetzeGueltigkeit(GueltigWelt, GueltigMinMax | GueltigInversWelt | GueltigPosition);
}

const tMatrix44& tVerallgemeinertesObjekt::MK_WK() {
  if (!(dieGueltigkeit & GueltigWelt)) BerechneMK_WK(nullptr);
  return dieWeltmatrix;
}

const tMatrix44& tVerallgemeinertesObjekt::WK_MKlokal() {
  if (!(dieGueltigkeit & GueltigInversLokal)) {
    MatrixInverse(dieLokaleMatrix, dieInverseLokaleMatrix);
    SetzeGueltigkeit(GueltigInversLokal, 0);
  }
  return dieInverseLokaleMatrix;
}

bool XYLTAusMatrix(const tMatrix44& m, XYLT& r) {
  r = XYLT{};
  r.position = {m.m[3][0], m.m[3][1], m.m[3][2]};
  auto laenge = [&](int i) {
    return std::sqrt(m.m[i][0] * m.m[i][0] + m.m[i][1] * m.m[i][1] + m.m[i][2] * m.m[i][2]);
  };
  float sx = laenge(0);
  if (MatrixDeterminante3(m) < 0) sx = -sx;
  r.skalierung = {sx, laenge(1), laenge(2)};
  r.winkel = sx != 0 ? std::atan2(m.m[0][1] / sx, m.m[0][0] / sx) : std::atan2(m.m[0][1], m.m[0][0]);
  const float e = 1e-13f;
  return std::fabs(m.m[0][2]) < e && std::fabs(m.m[2][0]) < e && std::fabs(m.m[1][2]) < e &&
         std::fabs(m.m[2][1]) < e && std::fabs(m.m[2][2]) > e;
}

bool tVerallgemeinertesObjekt::HoleXYLT(XYLT& r) const { return XYLTAusMatrix(dieLokaleMatrix, r); }

void tVerallgemeinertesObjekt::SetzeXYLT(const tV3& s, const tV3& position, float winkel, bool neu) {
  tMatrix44 m;
  MatrixSkalierungDrehungZVerschiebung(s, position, m, winkel);
  SetzeMK_WKlokal(m, neu);
}

void tVerallgemeinertesObjekt::SetzeDxDyDz(float dx, float dy, float dz) {
  dieDx = dx, dieDy = dy, dieDz = dz;
  dasVolumen = dx * dy * dz;
}

tBoundingbox* tVerallgemeinertesObjekt::GetBBox3D() {
  if (!SollBBoxEintragen()) BBoxLoeschen();
  else if (!dieBBox) BBoxErzeugen();
  return dieBBox;
}

void tVerallgemeinertesObjekt::BBoxErzeugen() {
  if (keinBBoxUpdate) return;
  BBoxLoeschen();
  try {
    dieBBox = new tBoundingbox(this, mitSpeziellerBBox, dieDx, dieDy, dieDz);
    dieBBox->SetzeMK_WK(BBoxMK_WK(), dieRaumNrA, dieRaumNrB);
  } catch (...) {
    BBoxLoeschen();
  }
}

void tVerallgemeinertesObjekt::BBoxLoeschen() {
  delete dieBBox;
  dieBBox = nullptr;
}

void tVerallgemeinertesObjekt::AktualisierePosition() {
  if (keinBBoxUpdate) return;
  if (tBoundingbox* box = GetBBox3D()) box->SetzeMK_WK(BBoxMK_WK(), dieRaumNrA, dieRaumNrB);
}

bool tVerallgemeinertesObjekt::AnzuzeigenIntern(const void*) { return true; }

void tVerallgemeinertesObjekt::KuehlschrankReinRaus(tKuehlschrank* k, bool rein, bool raus, int32_t index) {
    if (!rein && !raus) {
        if (k) k->DraussenBleiben(this);
        return;
    }
    int32_t& zaehler = dieKuehlschrankGruende[index == 1 ? 1 : 0];
    if (rein) zaehler = zaehler > 0 ? zaehler - 1 : 0;
    else ++zaehler;
    const bool draussen = dieKuehlschrankGruende[0] > 0 || dieKuehlschrankGruende[1] > 0;
    if (draussen == ausDemKuehlschrank) {
        if (draussen && k) k->DraussenBleiben(this);
        return;
    }
    ausDemKuehlschrank = draussen;
    if (!k) return;
    if (draussen) k->Rausholen(this);
    else k->Reinstellen(this);
}
