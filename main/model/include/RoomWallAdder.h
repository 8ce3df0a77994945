// The collector of one face for the 3D engine's room builder: element kinds add the points of a
// face contour by contour (the outline first, then its holes) and hand the whole face over at
// once. Contour and point records are the engine's own, so the hand-over copies nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "Vektoren.h"
#include "kvroombuild.h"

class tkvRoomWallAdder {
public:
    // Room for the given numbers of contours and points; both grow when full.
    tkvRoomWallAdder(int32_t konturen, int32_t punkte);

    // Drops a point that repeats the previous one of the same contour.
    void PunktHinzufuegen(const kvroomvtxtyp& p);
    // A rectangle standing on the plan line p -> q from height z0 to z1.
    void EinfacheWand(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su, float sv);
    // A quadrangle on the plan line p -> q: from z1 to z2 at p and from z3 to z4 at q.
    void Trapez(const tV2& p, const tV2& q, float z1, float z2, float z3, float z4);
    // Closes the contour being collected: a last point repeating the first is dropped.
    void KonturAbschliessen();
    // Closes the current contour and starts the next. The values are those of the engine's
    // contour record: room seen through it, opening value, flags, reveal depth.
    void StarteNeueKontur(int32_t andererRaum, int32_t element, uint32_t flags, float tiefe);
    void SetzeKonturdaten(int32_t index, int32_t andererRaum, uint32_t flags, int32_t element, float tiefe);
    void UmZAnheben(float dz);
    void Ruecksetzen();

    // Hands the collected face to the open room as a vertical face of a wall segment: axis U
    // the plan direction, V upward. material: index into the room's materials; element: the
    // value the engine keeps with the face and its reveals; dz raises every point.
    bool AddRealRoomWall(uint32_t material, const tV2& richtung, bool flag, float dz, uint32_t element);
    // Hands the collected face over as a horizontal one: facing down (a ceiling, a top cap)
    // or up; xZuerst takes x as its first axis.
    bool AddXYRoomWall(uint32_t material, bool xZuerst, bool unten, float dz, uint32_t element);
    bool AddRoomWallEX(uint32_t material, tV3 v, tV3 u, uint32_t art, bool flag, float dz, uint32_t element);

    int32_t AnzahlKonturen() const { return static_cast<int32_t>(konturen_.size()); }
    int32_t AnzahlPunkte() const { return static_cast<int32_t>(punkte_.size()); }
    const kvroomcontyp& Kontur(int32_t i) const { return konturen_[static_cast<size_t>(i)]; }
    const kvroomvtxtyp& Punkt(int32_t i) const { return punkte_[static_cast<size_t>(i)]; }

private:
    std::vector<kvroomcontyp> konturen_;
    std::vector<kvroomvtxtyp> punkte_;
    int32_t punkteInKontur_ = 0;
};
