#include "RoomWallAdder.h"

#include <cmath>

namespace roomwalladder_intern {

constexpr float kGleicherPunkt2 = 1e-6f;

bool Gleich(const kvroomvtxtyp& a, const kvroomvtxtyp& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kGleicherPunkt2;
}

vct3 Normiert(const tV3& v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l <= 0) return {v.x, v.y, v.z};
    return {v.x / l, v.y / l, v.z / l};
}

}  // namespace roomwalladder_intern

tkvRoomWallAdder::tkvRoomWallAdder(int32_t konturen, int32_t punkte) {
    konturen_.reserve(static_cast<size_t>(konturen > 0 ? konturen : 1));
    punkte_.reserve(static_cast<size_t>(punkte > 0 ? punkte : 1));
    StarteNeueKontur(0, 0, 0, 0);
}

void tkvRoomWallAdder::PunktHinzufuegen(const kvroomvtxtyp& p) {
    if (punkteInKontur_ > 0 && roomwalladder_intern::Gleich(punkte_.back(), p)) return;
    punkte_.push_back(p);
    ++punkteInKontur_;
}

void tkvRoomWallAdder::EinfacheWand(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su,
                                    float sv) {
    const float l = std::hypot(q.x - p.x, q.y - p.y) / su;
    const float vb = (z1 - z0) / sv + vo;
    PunktHinzufuegen({p.x, p.y, z0, uo, vb});
    PunktHinzufuegen({q.x, q.y, z0, uo + l, vb});
    PunktHinzufuegen({q.x, q.y, z1, uo + l, vo});
    PunktHinzufuegen({p.x, p.y, z1, uo, vo});
}

void tkvRoomWallAdder::Trapez(const tV2& p, const tV2& q, float z1, float z2, float z3, float z4) {
    PunktHinzufuegen({p.x, p.y, z1, 0, 0});
    PunktHinzufuegen({q.x, q.y, z3, 0, 0});
    PunktHinzufuegen({q.x, q.y, z4, 0, 0});
    PunktHinzufuegen({p.x, p.y, z2, 0, 0});
}

void tkvRoomWallAdder::KonturAbschliessen() {
    if (punkteInKontur_ > 1) {
        const kvroomvtxtyp& erster = punkte_[punkte_.size() - static_cast<size_t>(punkteInKontur_)];
        if (roomwalladder_intern::Gleich(erster, punkte_.back())) {
            punkte_.pop_back();
            --punkteInKontur_;
        }
    }
    if (punkteInKontur_ > 0 && !konturen_.empty()) konturen_.back().pntCnt = punkteInKontur_;
    punkteInKontur_ = 0;
}

void tkvRoomWallAdder::StarteNeueKontur(int32_t andererRaum, int32_t element, uint32_t flags, float tiefe) {
    KonturAbschliessen();
    konturen_.push_back({0, 0, 0, 0, 0});
    SetzeKonturdaten(AnzahlKonturen() - 1, andererRaum, flags, element, tiefe);
}

void tkvRoomWallAdder::SetzeKonturdaten(int32_t index, int32_t andererRaum, uint32_t flags, int32_t element,
                                        float tiefe) {
    if (index < 0 || index >= AnzahlKonturen()) return;
    kvroomcontyp& k = konturen_[static_cast<size_t>(index)];
    k.otherRoom = andererRaum;
    k.flags = flags;
    k.openingValue = element;
    // A small extra reach keeps the reveal from sharing its far edge with the opposite face.
    k.depth = tiefe > 0.0001f ? tiefe + 0.003f : tiefe < -0.0001f ? tiefe - 0.003f : 0;
}

void tkvRoomWallAdder::UmZAnheben(float dz) {
    for (kvroomvtxtyp& p : punkte_) p.z += dz;
}

void tkvRoomWallAdder::Ruecksetzen() {
    konturen_.clear();
    punkte_.clear();
    punkteInKontur_ = 0;
    StarteNeueKontur(0, 0, 0, 0);
}

bool tkvRoomWallAdder::AddRealRoomWall(uint32_t material, const tV2& richtung, bool flag, float dz,
                                       uint32_t element) {
    return AddRoomWallEX(material, {0, 0, 1}, {richtung.x, richtung.y, 0}, 1, flag, dz, element);
}

bool tkvRoomWallAdder::AddXYRoomWall(uint32_t material, bool xZuerst, bool unten, float dz, uint32_t element) {
    const tV3 x{1, 0, 0}, y{0, 1, 0};
    return AddRoomWallEX(material, xZuerst ? y : x, xZuerst ? x : y, unten ? 3 : 2, unten, dz, element);
}

bool tkvRoomWallAdder::AddRoomWallEX(uint32_t material, tV3 v, tV3 u, uint32_t art, bool flag, float dz,
                                     uint32_t element) {
    const vct3 achseU = roomwalladder_intern::Normiert(u), achseV = roomwalladder_intern::Normiert(v);
    KonturAbschliessen();
    UmZAnheben(dz);
    // Contours left with two points or fewer at the end carry no area.
    while (!konturen_.empty() && konturen_.back().pntCnt <= 2) konturen_.pop_back();
    bool ok = false;
    if (!konturen_.empty() && konturen_.front().pntCnt > 2)
        ok = kvAddRoomWall(material, static_cast<uint32_t>(konturen_.size()), flag ? 1u : 0u, &achseU, &achseV,
                           konturen_.data(), punkte_.data(), nullptr, element, element, art) != 0;
    Ruecksetzen();
    return ok;
}
