// The derivation chain of a free-form stair: model (outline, walking line, heights), construction
// (side lines and walking-line pieces), steps laid out along the walking line, and the treads
// and side profiles built from them. Everything here is rebuilt for each output and freed with it.
#pragma once

#include <cstdint>
#include <vector>

#include "OrbiGen.h"
#include "OrbiVek.h"

namespace orbi {

struct OrbiLaufPnt {
    Point2 pos;
    float fRadius = 0;      // arc to the next point; the sign gives the side
    uint8_t bWendeln = 0;   // wind the steps around this turn (else a quarter landing)
    uint8_t bWinkel = 0;    // the step line here is turned by fWinkel
    float fWinkel = 0;
    uint8_t bPodest = 0;    // the piece from here to the next point is a landing
    float fPodestVor = 0, fPodestNach = 0;
};

struct OrbiStairModel {
    std::vector<OrbiLaufPnt> LaufPnts;
    std::vector<Point2> Kontur;  // counter-clockwise after building
    int32_t nAntrittIdx = 0, nAntrittCnt = 1, nAustrittIdx = 0, nAustrittCnt = 1;
    uint32_t nAnzSteigungen = 0;
    float fAuftritt = 0, fSteigung = 0, fMinAuftritt = 0, fSchrittmass = 0;
    uint32_t nAnzVals = 0;
    float fAuftrittVals = 0, fSchrittmassVals = 0, fSteigungVals = 0;
    uint8_t bStartFix = 0, bEndeFix = 0;
    float fZUnten = 0, fZOben = 0, fUntertritt = 0;
    std::vector<OrbiPntEdit> KonturEdits, LaufEdits;
    std::vector<OrbiStufenEdit> StufenEdits;
    uint8_t bKonturEditierbar = 0, bLaufEditierbar = 0, bStufenEditierbar = 0;
    uint8_t bAustrittstufe = 0;
    float fAustrittstufeBreite = 0;
    float fWangenAbstand = 0;
};

// The construction record of one stair state is the model: callers that hand it on by value
// know it by this name.
using OrbiConstruction = OrbiStairModel;

// ---- model (per stair kind) ----
// The scalar part and the edit lists of a construction from the generator's parameters and its
// driving marks; the bottom and top levels it settles are written back into the parameters.
void FillConstruction(COrbiStairGen& g, OrbiConstruction& m);
bool GetBaseFrame(COrbiStairGen& g, Point2& origin, Point2& laenge, Point2& breite);
void MeasureClicks(const COrbiStairGen& g, float& breite, float& laenge);
bool BuildModel(COrbiStairGen& g, OrbiStairModel& m);
// Kinds 5 to 7: the click polyline as united bands; kind 8: click points carrying markers.
bool BandOutline(COrbiStairGen& g, OrbiStairModel& m);
bool MarkerOutline(COrbiStairGen& g, OrbiStairModel& m, int32_t* nLauf, bool* komplett);

// ---- construction ----
struct OrbiSeitenPnt {
    Point2 pos, orig, innen;
    float fDist = 0;
    int32_t nKonturIdx = 0;
};

// Where one step line meets one side; the second group marks the tread edge.
struct OrbiTreffer {
    uint8_t bOk = 0;
    Point2 pntAussen, pntInnen;
    int32_t nSeg = 0;
    float t = 0, fDist = 0;
    Point2 pntTritt;
    int32_t nSegTritt = 0;
    float tTritt = 0, fDistTritt = 0;
};

struct OrbiWeg {
    Point2 start, end;
    float len = 0, dist = 0;
    uint8_t bBogen = 0;
    float radius = 0, winkel = 0;
    Point2 mitte;
    // An arc's side hits across its middle, aimed at its centre: where the winders turn.
    OrbiTreffer TrefferL, TrefferR;
};

struct OrbiEcke {
    Point2 start, end;
    float len = 0, dist = 0, radius = 0, winkel = 0;
    Point2 mitte, winkelhalbierende;
    OrbiTreffer TrefferL, TrefferR;
};

struct OrbiLaufStueck {
    Point2 dir;
    float len = 0;
    uint8_t bEckBogen = 0, bEckPodest = 0, bLinks = 0;
    OrbiWeg Weg;
    OrbiEcke Ecke;
    int32_t nLaufPnt = 0;  // index into the construction's walking points
    int32_t nNaechsteL = 0, nNaechsteR = 0;
    Point2 pos;
};

struct OrbiStairConstr {
    std::vector<OrbiLaufStueck> Stuecke;
    std::vector<OrbiLaufPnt> LaufPnts;
    OrbiStairModel Model;
    OrbiWerte* pVals = nullptr;
    bool bOk = false;
    std::vector<OrbiSeitenPnt> SeiteL, SeiteR;
    uint32_t nKontur = 0;

    const OrbiLaufPnt& Punkt(const OrbiLaufStueck& s) const { return LaufPnts[size_t(s.nLaufPnt)]; }
};

constexpr int32_t kEFail = static_cast<int32_t>(0x80004005u);

// 0 when usable, E_FAIL otherwise (c.bOk says the same). ref: the unshrunk outline, or null.
int32_t BaueKonstruktion(OrbiWerte* vals, const OrbiStairModel& m, const std::vector<Point2>* ref,
                         OrbiStairConstr& c);

// ---- steps ----
struct OrbiStufe {
    float fWeg = 0;
    uint8_t bImLauf = 0, bPodestAnfang = 0, bPodestEnde = 0;
    Point2 p;
    float z = 0;
    Point2 dir;  // unit, from left to right
    int32_t nStueck = 0;
    uint8_t bAufWeg = 0;
    OrbiTreffer TrefferL, TrefferR;
    int32_t nNaechstL = 0, nNaechstR = 0;
    float fNaechstL = 0, fNaechstR = 0;
};

// Line intersection parameters: 0 parallel, else -1 or 1 by the sign of the cross product.
int32_t LinienSchnitt(Point2 a, Point2 b, Point2 c, Point2 e, float& t, float& s);
bool LinienSchnittGenau(Point2 a, Point2 b, Point2 c, Point2 e, float& s, float& t, Point2& p);

bool StepLayout(const OrbiStairConstr& c, float g, float h, bool zaehlen, std::vector<OrbiStufe>& out);
void SchnittStufeSeiten(const OrbiStairConstr& c, Point2 p, Point2 d, int32_t& segL, int32_t& segR,
                        float& tL, float& tR, OrbiTreffer& hitL, OrbiTreffer& hitR);
void SchnittStufeSeitenKurz(const OrbiStairConstr& c, Point2 p, Point2 d, bool pruefen,
                            OrbiTreffer& hitL, OrbiTreffer& hitR);
void SchnittStufeSeitenRueckwaerts(const OrbiStairConstr& c, Point2 p, Point2 d, int32_t segL,
                                   int32_t segR, OrbiTreffer& hitL, OrbiTreffer& hitR);
void AufLauflinieProjizieren(const OrbiStairConstr& c, OrbiStufe& s, Point2 punkt);

bool CountAndLayout(OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float& rise, float& going);
void FitToSides(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, bool lastPass,
                const std::vector<OrbiStufenEdit>* edits, bool moveOption);
float WalkingLength(const OrbiStairConstr& c);
void SideHitAtDistance(const OrbiStairConstr& c, float dL, float dR, OrbiTreffer& hitL, OrbiTreffer& hitR);

// ---- step adjustments ----
void StufenEditsVerteilen(const std::vector<OrbiStufe>& steps, std::vector<OrbiStufenEdit>& edits);
int32_t NaechsteSeitenpunkte(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps);
void StufenEditsAnwenden(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float going);
void StufenVerziehen(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float minGoing, float* result);
void KonturVersetzen(OrbiStairModel& m, float a);
void HermiteWert(uint8_t f1, uint8_t f2, uint8_t f3, float t, float t0, float t1, float vor, float y0,
                 float y1, float nach, float* result);

// ---- treads and side profiles ----
struct OrbiTrittflaeche {
    std::vector<Point2> Pnts;
    Point2 linksAussen, rechtsAussen;
    int32_t nRechts = 0;
    float z = 0;
};

struct OrbiProfilPnt {
    Point3 oben, innen;
    uint8_t bPodest = 0;
};

// One per outline point: the profile of the edge that starts there.
struct OrbiSeitenProfil {
    std::vector<OrbiProfilPnt> Pnts;
    uint8_t bRechts = 0;
};

void BuildTreads(const OrbiStairConstr& c, bool mitAustritt, float ueberstand,
                 const std::vector<OrbiStufe>& steps, std::vector<OrbiTrittflaeche>& out);
void BuildProfiles(const OrbiStairConstr& c, bool mitAustritt, const std::vector<OrbiStufe>& steps,
                   bool innen, std::vector<OrbiSeitenProfil>& out);

class CORBIDrawInterface;

struct OrbiStepResult {
    std::vector<OrbiTrittflaeche> treads;
    std::vector<OrbiSeitenProfil> innen, aussen;
    std::vector<OrbiStufe> steps;
};

// 0 on success, E_FAIL when the construction is unusable or no layout exists.
int32_t ComputeSteps(OrbiStairConstr& c, OrbiStepResult& out, bool mitAussen, float* lauflaenge,
                     bool moveOption, CORBIDrawInterface* drawer);
std::vector<OrbiStufe> GetSteps(OrbiStairConstr& c);
// The clearance between treads and stringers.
float Freiraum(const OrbiWerte& v);
// Model, construction on the outline less what the stringers take, and steps with both side
// profiles: what the 3D parts, the balustrade path and the construction query start from.
bool Bauteile(COrbiStairGen& g, OrbiStairModel& m, OrbiStairConstr& c, OrbiStepResult& r, float* frei);
// Treads and both side profiles as the construction query hands them out.
bool Konstruktionslisten(COrbiStairGen& g, OrbiStepResult& r, int32_t& nKontur);

}  // namespace orbi
