// The railing path as the part generators see it: prepared (points added at bends, segments cut
// to the maximum post spacing) and classified per segment and per point.
#pragma once

#include <vector>

#include "GeoKlassen.h"
#include "VarGel.h"

class CPolyEdgeInfo {
public:
    virtual ~CPolyEdgeInfo() = default;
    int32_t m_bErste = 0;
    int32_t m_bLetzte = 0;
    double m_dWinkel = 0;    // plan direction plus a right angle: the normal, radians
    double m_dSteigung = 0;  // rise over plan length; 0 for a vertical segment
    int32_t m_bSenkrecht = 0;
};

class CPolyPointInfo {
public:
    virtual ~CPolyPointInfo() = default;
    int32_t m_bAnfang = 0;
    int32_t m_bEnde = 0;
    int32_t m_bEcke = 0;
    int32_t m_bKnick = 0;
    int32_t m_reserviert[4] = {};
    int32_t m_bUnterbrechung = 0;
    double m_dWinkel = 0;
    int32_t m_nPfosten = 0;      // 0 none, 1 standard, 2 start, 3 end profile
    int32_t m_nBefestigung = 0;  // likewise for the fixing
    int32_t m_bTeilen = 0;
};

namespace vargel {

// Offsets of the bend radius groups: small, middle, large factor, then the two angle limits.
constexpr int RadiusKnick = 8;
constexpr int RadiusEcke = 28;

int VarGelPfadVorbereiten(const VarGelDaten& g, const VarGelPfad& pfad, CPoly3D& aus);
void VarGelPfadPunkteEinfuegen(CPoly3D& pfad, const VarGelDaten& g);
int VarGelPfadAnalyse(const VarGelDaten& g, const CPoly3D& p, std::vector<CPolyEdgeInfo>& kanten,
                      std::vector<CPolyPointInfo>& punkte);
// The post table's entries applied to the points they stand for.
void PfostenTabelleAnwenden(const VarGelDaten& g, std::vector<CPolyPointInfo>& punkte);
// One bend radius per point (new[]; the caller deletes it); null without a railing or points.
double* VarGelBiegeradien(const VarGelDaten* g, float d, const CPoly3D& p);

}  // namespace vargel
