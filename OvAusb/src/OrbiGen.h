// The free-form stair generator: one stair's input (click points, parameter record, segments
// and the user's edits) and the operations that derive everything else from it on demand.
#pragma once

#include <cstdint>
#include <vector>

#include "OrbiWerte.h"

struct kvobjtyp;
struct kv_slap_info_typ;

namespace orbi {

class COrbiDrawer;
class CORBIDrawInterface;

// Part ids of draggable points: 0x82AC in the upper half, the kind in bits 12..15, the index
// in bits 0..11.
constexpr uint32_t kPartIdBasis = 0x82AC0000u;
constexpr uint32_t kPartKontur = 1, kPartLauf = 5, kPartStufeLinks = 3, kPartStufeDritter = 2,
                   kPartStufeRechts = 4;

class COrbiStairGen {
public:
    COrbiStairGen(int32_t kind, int32_t bauart, int32_t gelaenderart);

    // ---- parameter record and save blob ----
    void GetVals(uint8_t* out460) const;
    // Takes the caller's record (reserved bytes cleared) and fixes the value named by changed:
    // 0 riser count, 1 going, 2 rise, 3 step measure, anything else none.
    void PutVals(const uint8_t* in460, int32_t changed);
    int32_t SaveBlobGroesse() const;
    void SaveBlobSchreiben(uint8_t* out) const;
    // False leaves every input as it was.
    bool RestoreFromBlob(const uint8_t* data, int64_t size);

    // ---- input setters ----
    bool SetClickPnts(const std::vector<OrbiClickPnt>& pnts, bool final);
    void SetAnzSteigungen(int32_t n);
    void SetAnzSteigungenAuto(bool automatic, bool force);
    void SetSegVals(int32_t seg, uint8_t podest, uint8_t wendeln, bool regenerate);
    void ResetEdit(int32_t what, bool regenerate);
    // Brings the segment list to one record per segment with its length, then rebuilds the
    // model; nKontur (may be null) receives its outline point count.
    bool Regenerate(bool final, int32_t* nKontur = nullptr);
    // The click points set again as final: what every edit that changes the shape ends with.
    bool NeuAufbauen();

    // ---- dragging ----
    void SetSelectedPart(uint32_t id);
    void Start2dMove(Point2 start, uint8_t option);
    void Continue2dMove(Point2 p);
    void End2dMove(bool dropSteps);
    void Abort2dMove();

    // ---- outputs (each runs the whole derivation and keeps only the written-back values) ----
    bool Draw2D(CORBIDrawInterface* drawer);
    bool Kontur(std::vector<Point2>& out);
    bool HotSpots(std::vector<Point2>& out);
    int32_t EleCnt();
    bool InputRect(Point2& mn, Point2& mx, bool ohneLetzten);
    bool CeilingHole(std::vector<Point2>& out);
    bool CeilingHoleExt(float level, std::vector<Point2>& out);
    bool BottomPols(std::vector<Point3>& pnts, std::vector<int32_t>& counts);
    bool BalustradePath(int32_t side, std::vector<Point3>& out);
    // One part (0 to 7) of the 3D object; null when the stair cannot be built.
    kvobjtyp* KvObj(int32_t part, kv_slap_info_typ* info, const float texture[5]);

    int32_t m_nVersion = 1;
    std::vector<OrbiClickPnt> m_ClickPnts;
    uint8_t m_bClickPntsFinal = 0;
    uint8_t m_bModelOk = 1;
    OrbiWerte m_Vals;
    uint8_t m_bMoveOption = 0;
    std::vector<OrbiStairSeg> m_Segs;
    float m_fLauflaenge = 0;
    uint8_t m_bAnzFix = 0, m_bAuftrittFix = 0, m_bSchrittmassFix = 0, m_bSteigungFix = 0;
    std::vector<OrbiPntEdit> m_KonturEdits;
    std::vector<OrbiPntEdit> m_LaufEdits;
    std::vector<OrbiStufenEdit> m_StufenEdits;
    int32_t m_nMoveKind = 0;
    OrbiPntEdit m_SaveKontur, m_SaveLauf;
    OrbiStufenEdit m_SaveStufe;
    int32_t m_nSelPart = 0;
    Point2 m_MoveStart;
};

// A copy through the save blob: exactly what saving and loading keep, plus the move option.
COrbiStairGen* KloneOrbiStair(const COrbiStairGen& src);

}  // namespace orbi
