// The model's geometry kernel: single-precision points and vectors, 4x4 matrices under the
// row-vector convention, and angle functions.
//
// Conventions: a point p maps to [p.x p.y p.z 1] x M; the translation lies in m[3][0..2].
// m[3][3] = 0 marks a matrix that carries no transformation (MatrixKeine), which failed matrix
// operations answer. Angles are radians, counter-clockwise positive seen from +z.
// Operations named with a verb (V2Addiere) write into their first argument, those named with a
// noun (V2Summe) into their last. Tolerances: 1e-15 for zero lengths and divisors, 1e-13 for the
// 2D matrix test, 0.001 per axis for near-equal points, 1e-4 for a degenerate perpendicular.
// Unendlich (3.4e38) stands for a coordinate that cannot be computed.
#pragma once
#include <cstdint>

struct tV2 { float x = 0, y = 0; };
struct tV3 { float x = 0, y = 0, z = 0; };
struct tV3D { double x = 0, y = 0, z = 0; };
struct tMatrix44 { float m[4][4]; };
struct tMatrix33 { float m[3][3]; };
struct tRechteckS { float x1 = 0, y1 = 0, x2 = 0, y2 = 0; };
struct tTransformation {
    float skalierungX = 1, skalierungY = 1, skalierungZ = 1, winkel = 0;
    float verschiebungX = 0, verschiebungY = 0, verschiebungZ = 0;
};
static_assert(sizeof(tV2) == 8 && sizeof(tV3) == 12 && sizeof(tMatrix44) == 64);
static_assert(sizeof(tRechteckS) == 16 && sizeof(tTransformation) == 28);

constexpr float Unendlich = 3.4e38f;
extern const tMatrix44 MatrixEinheit;
extern const tMatrix44 MatrixKeine;
extern const tV3 AchseX, AchseY, AchseZ;

// The project's north angle in radians (set by the north-arrow settings of the main window).
extern float Nordwinkel;

// ---- constructors ----
void V2Aus(tV2& r, float x, float y);
void V2AusKopie(tV2& r, float x, float y);
void V3Aus(tV3& r, float x, float y, float z);
void V3AusKopie(tV3& r, float x, float y, float z);
void V3AusV2(const tV2& v, tV3& r, float z);
void V3AusV2Null(const tV2& v, tV3& r);
void V3DAus(tV3D& r, double x, double y, double z);
void RechteckAus(tRechteckS& r, float x1, float y1, float x2, float y2);
void RechteckAus2(tRechteckS& r, float x1, float y1, float x2, float y2);
void RechteckAus3(tRechteckS& r, float x1, float y1, float x2, float y2);
void RechteckAusPunkten(tRechteckS& r, const tV2& a, const tV2& b);

// ---- 2D ----
void V2Addiere(tV2& r, const tV2& a, const tV2& b);
void V2Summe(const tV2& a, const tV2& b, tV2& r);
tV2& V2AddiereAuf(tV2& a, const tV2& b);
void V2Subtrahiere(tV2& r, const tV2& a, const tV2& b);
void V2Differenz(const tV2& a, const tV2& b, tV2& r);
void V2Skaliere(tV2& r, const tV2& v, float s);
void V2Produkt(const tV2& v, tV2& r, float s);
void V2Negiert(const tV2& v, tV2& r);
void V2Negiert2(const tV2& v, tV2& r);
void V2LinksNormale(const tV2& v, tV2& r);
void V2RechtsNormale(const tV2& v, tV2& r);
void V2PlusVielfaches(const tV2& basis, const tV2& richtung, tV2& r, float s);
void V2AddiereVielfaches(tV2& r, const tV2& basis, const tV2& richtung, float s);
void V2Linearkombination(const tV2& basis, const tV2& u, const tV2& v, float s, float t, tV2& r);
void V2Interpoliert(const tV2& a, const tV2& b, tV2& r, float t);
void V2Mitte(const tV2& a, const tV2& b, tV2& r);
void V2Schwerpunkt(const tV2* punkte, int32_t n, tV2& r);   // the average of points 0 .. n
void V2Minimum(tV2& a, const tV2& b);
void V2Maximum(tV2& a, const tV2& b);
void V2Tauschen(tV2& a, tV2& b);
void V2Tauschen2(tV2& a, tV2& b);
float V2Laenge(const tV2& v);
float V2Abstand(const tV2& a, const tV2& b);
float V2AbstandQuadrat(const tV2& a, const tV2& b);
float V2Skalarprodukt(const tV2& a, const tV2& b);
void V2InBasis(const tV2& p, const tV2& u, const tV2& v, tV2& r);
bool V2Normieren(tV2& v);   // a length <= 1e-15 gives (1, 0) and false
bool V2Normiert(const tV2& v, tV2& r);
bool V2Richtung(const tV2& a, const tV2& b, tV2& r);   // a - b normalised
void V2Drehe(tV2& v, float winkel);
void V2Drehe2(tV2& v, float winkel);
void V2AusWinkel(tV2& r, float winkel);
void V2AchsenAusWinkel(tV2& u, tV2& v, float winkel);
void V2AusPolar(const tV2& polar, tV2& p);     // polar = (radius, azimuth)
void V2NachPolar(const tV2& p, tV2& polar);
bool V2Gleich(const tV2& a, const tV2& b);
bool V2FastGleich(const tV2& a, const tV2& b);
bool V2GleichMitToleranz(const tV2& a, const tV2& b, float tol);
bool V2IstNull(const tV2& v);
bool V2IstNull2(const tV2& v);
bool V2FastNull(const tV2& v);
bool V2ImRechteck(const tV2& p, const tRechteckS& r);
bool V2ImRechteckMitRand(const tV2& p, const tRechteckS& r, float rand);

// ---- 3D ----
void V3Addiere(tV3& r, const tV3& a, const tV3& b);
void V3Summe(const tV3& a, const tV3& b, tV3& r);
tV3& V3AddiereAuf(tV3& a, const tV3& b);
void V3Subtrahiere(tV3& r, const tV3& a, const tV3& b);
void V3Differenz(const tV3& a, const tV3& b, tV3& r);
void V3Skaliere(tV3& r, const tV3& v, float s);
void V3Produkt(const tV3& v, tV3& r, float s);
void V3KomponentenProdukt(tV3& r, const tV3& a, const tV3& b);
void V3Negiere(tV3& v);
void V3Negiert(const tV3& v, tV3& r);
void V3Betrag(tV3& v);
void V3Kehrwert(tV3& v);   // 3.4e38 where |coordinate| <= 1e-15
void V3PlusVielfaches(const tV3& basis, const tV3& richtung, tV3& r, float s);
void V3PlusVielfaches2(const tV3& basis, const tV3& richtung, tV3& r, float s);
void V3Linearkombination3(tV3& r, const tV3& a, const tV3& b, float s1, float s2, float s3, const tV3& c);
void V3Interpoliert(const tV3& a, const tV3& b, tV3& r, float t);
void V3Mitte(const tV3& a, const tV3& b, tV3& r);
void V3MaximumAus(tV3& r, const tV3& a, const tV3& b);
void V3MinimumAus(tV3& r, const tV3& a, const tV3& b);
void V3Minimum(tV3& a, const tV3& b);
void V3Maximum(tV3& a, const tV3& b);
void V3Tauschen(tV3& a, tV3& b);
float V3Skalarprodukt(const tV3& a, const tV3& b);
void V3Kreuzprodukt(tV3& r, const tV3& a, const tV3& b);
void V3KreuzproduktAus(const tV3& a, const tV3& b, tV3& r);
bool V3Normale(const tV3& a, const tV3& b, tV3& r);
float V3Laenge(const tV3& v);
float V3Abstand(const tV3& a, const tV3& b);
bool V3Normieren(tV3& v);   // a length <= 1e-15 leaves v and answers false
bool V3Normiert(const tV3& v, tV3& r);
bool V3Richtung(const tV3& a, const tV3& b, tV3& r);
bool V3Gleich(const tV3& a, const tV3& b);
bool V3FastGleich(const tV3& a, const tV3& b);
void V3NachKugelkoordinaten(const tV3& v, tV3& kugel);   // (length, azimuth, elevation)
void V3AusKugelkoordinaten(const tV3& kugel, tV3& v);
void V3AusKugelkoordinatenWerte(tV3& v, float r, float azimut, float elevation);
void V3DreheUmAchse(tV3& r, const tV3& v, const tV3& achse, float winkel);   // clockwise seen from the axis tip
bool V3Senkrechte(tV3& u, tV3& w, const tV3& v);
void StandardLichtrichtung(tV3& r);

// ---- matrices ----
void MatrixSkalierung(tMatrix44& m, const tV3& s);
void MatrixVerschiebung(tMatrix44& m, const tV3& t);
void MatrixVerschiebungAus(const tV3& t, tMatrix44& m);
void MatrixDrehung(tMatrix44& m, int32_t achse, float winkel);
void MatrixDrehungAus(int32_t achse, tMatrix44& m, float winkel);
void MatrixDrehungUmAchse(tMatrix44& m, const tV3& achse, float winkel);
void MatrixSkalierungDrehungZVerschiebung(const tV3& s, const tV3& t, tMatrix44& m, float winkel);
void MatrizenAusTransformation(const tTransformation& tr, tMatrix44& m, tMatrix44& inverse);
bool TransformationAusMatrix(const tMatrix44& m, tTransformation& tr);
void TransformationBereinigen(tTransformation& tr);
void NaNAufNull(float& x);
void NaNOderNullAufEins(float& x);
void MatrixMultipliziere(tMatrix44& r, const tMatrix44& a, const tMatrix44& b);   // r may be a or b
void MatrixProdukt(const tMatrix44& a, const tMatrix44& b, tMatrix44& r);
bool MatrixInvertieren(tMatrix44& r, const tMatrix44& m);
void MatrixInverse(const tMatrix44& m, tMatrix44& r);
bool MatrixIstEinheit(const tMatrix44& m);
bool MatrixIst2D(const tMatrix44& m);
float MatrixDeterminante3(const tMatrix44& m);
void MatrixMitDeterminante(const tMatrix44& m, float r[17]);
float MatrixDrehwinkelZ(const tMatrix44& m);
void Matrix33AusMatrix44(const tMatrix44& m, tMatrix33& r);
void V2MitMatrix(const tV2& p, const tMatrix44& m, tV2& r);
void V2MitMatrixOderKopie(const tV2& p, const tMatrix44* m, tV2& r);
void V2MitMatrix33(const tV2& p, const tMatrix33& m, tV2& r);
void V3Transformiere(tV3& r, const tV3& v, const tMatrix44& m);
void V3Transformiert(const tV3& v, const tMatrix44& m, tV3& r);

// ---- angles ----
float V2Winkel(const tV2& v);   // in (-pi, pi]
float V2Knickwinkel(const tV2& p, const tV2& q, const tV2& r);
float V2WinkelRechts(const tV2& a, const tV2& b, const tV2& c);
float WinkelNormieren(float x);     // into [0, 2 pi)
float WinkelNormierenPi(float x);   // into [-pi, pi)
float RadInGrad(float x);
float GradInRad(float x);
