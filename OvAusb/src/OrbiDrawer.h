// The plan drawing interface of the free-form stair and its GDI drawer. The stair's plan drawing
// leaves the outline up to the cut in list B and the part beyond it in list A; the plan export
// reads them back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "OrbiKern.h"

namespace orbi {

// Walking-line piece of the plan export, 49 bytes when handed out.
struct OrbiLBS {
    Point2 start, end, arcStart, arcEnd;
    uint8_t bArc = 0;
    float fRadius = 0, fAngle = 0;
    Point2 centre;
};
constexpr int kLBSGroesse = 49;
void OrbiLBSSchreiben(const OrbiLBS& l, uint8_t* out49);

struct OrbiCutLevel {
    float a = 0, b = 0, hoehe = 0;
};

class CORBIDrawInterface {
public:
    virtual ~CORBIDrawInterface() = default;
    virtual void SetLOD(int32_t level) = 0;
    virtual int32_t* GetLOD(int32_t* level) = 0;
    virtual int32_t GetLODValue() = 0;
    virtual bool GetExportPol(int32_t modus, float kreis, float ueberlappung, const OrbiStairModel& m,
                              bool oben, std::vector<Point2>& out) = 0;
    virtual bool GetExportLines(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m, bool flag,
                                std::vector<Point2>& out) = 0;
    virtual bool GetExportLLPunkt(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m, Point2* mitte,
                                  Point2* rand) = 0;
    virtual bool GetExportLauflinie(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m,
                                    std::vector<OrbiLBS>& out) = 0;
    virtual double GetSymbolScale() = 0;
    virtual const OrbiCutLevel* GetCutLevel() = 0;
    virtual HRGN BeginClip(const Point2* p, uint32_t n) = 0;
    virtual void EndClip(HRGN rgn) = 0;
    virtual void DrawHotSpot(Point2 p, int32_t null, bool flag, uint32_t id) = 0;
    virtual void DrawLine(Point2 a, Point2 b, float breite, int32_t farbe, int32_t stil, int32_t res) = 0;
    virtual void DrawClippedLine(HRGN rgn, Point2 a, Point2 b, float breite, int32_t farbe, int32_t stil,
                                 int32_t res) = 0;
    virtual void DrawArc(Point2 start, Point2 mitte, float winkel, float breite, int32_t farbe, int32_t stil,
                         int32_t res) = 0;
    virtual void FillArc(Point2 start, Point2 mitte, float winkel, int32_t farbe, int32_t res) = 0;
    virtual void DrawPolygon(const Point2* p, uint32_t n, float breite, int32_t farbe, int32_t stil,
                             int32_t res) = 0;
    virtual void FillPolygon(const Point2* p, uint32_t n, int32_t farbe, int32_t res) = 0;
    virtual void HatchPolygon(const Point2* p, uint32_t n, int32_t art, int32_t w1, int32_t w2, int32_t res) = 0;
    virtual void SetMatrix(float sx, float sy, float ox, float oy) = 0;
    virtual void SetDC(HDC dc) = 0;
    virtual void SetColor(uint8_t r, uint8_t g, uint8_t b) = 0;

    std::vector<Point2> ListeA;  // the part beyond the cut
    std::vector<Point2> ListeB;  // the part up to the cut
};

class COrbiDrawer : public CORBIDrawInterface {
public:
    COrbiDrawer() = default;
    COrbiDrawer(const float* transform, HDC dc);

    void SetLOD(int32_t level) override { m_lod = level; }
    int32_t* GetLOD(int32_t* level) override {
        *level = m_lod;
        return level;
    }
    int32_t GetLODValue() override { return m_lod; }
    bool GetExportPol(int32_t modus, float kreis, float ueberlappung, const OrbiStairModel& m, bool oben,
                      std::vector<Point2>& out) override;
    bool GetExportLines(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m, bool flag,
                        std::vector<Point2>& out) override;
    bool GetExportLLPunkt(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m, Point2* mitte,
                          Point2* rand) override;
    bool GetExportLauflinie(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m,
                            std::vector<OrbiLBS>& out) override;
    bool GetExportLLPfeil(int32_t modus, const OrbiWerte& v, const OrbiStairModel& m, Point2* spitze,
                          Point2* a, Point2* b);
    double GetSymbolScale() override { return 1.0; }
    const OrbiCutLevel* GetCutLevel() override { return nullptr; }
    HRGN BeginClip(const Point2* p, uint32_t n) override;
    void EndClip(HRGN rgn) override;
    void DrawHotSpot(Point2 p, int32_t null, bool flag, uint32_t id) override;
    void DrawLine(Point2 a, Point2 b, float breite, int32_t farbe, int32_t stil, int32_t res) override;
    void DrawClippedLine(HRGN rgn, Point2 a, Point2 b, float breite, int32_t farbe, int32_t stil,
                         int32_t res) override;
    void DrawArc(Point2 start, Point2 mitte, float winkel, float breite, int32_t farbe, int32_t stil,
                 int32_t res) override;
    void FillArc(Point2, Point2, float, int32_t, int32_t) override {}
    void DrawPolygon(const Point2* p, uint32_t n, float breite, int32_t farbe, int32_t stil, int32_t res) override;
    void FillPolygon(const Point2*, uint32_t, int32_t, int32_t) override {}
    void HatchPolygon(const Point2*, uint32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void SetMatrix(float sx, float sy, float ox, float oy) override;
    void SetMatrix(const float* t) { SetMatrix(t[0], t[1], t[2], t[3]); }
    void SetDC(HDC dc) override { m_dc = dc; }
    void SetColor(uint8_t r, uint8_t g, uint8_t b) override { m_r = r, m_g = g, m_b = b; }

    // Plan point to device point: scaled, moved, cut towards zero, kept inside what GDI takes.
    POINT Abbilden(Point2 p) const;
    HDC DC() const { return m_dc; }

private:
    HPEN Stift(float breite, int32_t stil) const;

    float m_sx = 1, m_sy = 1, m_ox = 0, m_oy = 0;
    HDC m_dc = nullptr;
    uint8_t m_r = 0, m_g = 0, m_b = 0;
    int32_t m_lod = 2;
};

// The plan drawing of one pass (0 normal, 1 the part above the cut) and the grips.
void DrawPlan(const OrbiStairConstr& c, CORBIDrawInterface& d, const std::vector<OrbiStufe>& steps, int pass,
              const std::vector<OrbiSeitenProfil>& innen);
void DrawHotSpots(const OrbiStairConstr& c, CORBIDrawInterface& d, const std::vector<OrbiStufe>& steps);
// Moves a polyline along the right-hand normals of its segments.
std::vector<Point2> OffsetPolyline(const std::vector<Point2>& p, float abstand, bool offen);

}  // namespace orbi
