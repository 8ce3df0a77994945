#include "RoomWallAdder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "Basispolygon.h"
#include "GanzeWelt.h"

namespace roomwalladder_intern {

constexpr float kGleicherPunkt2 = 1e-6f;
constexpr float kMindestlaenge = 0.0001f;
const tV3 kAchseX{1, 0, 0}, kAchseY{0, 1, 0}, kAchseZ{0, 0, 1};

bool Gleich(const kvroomvtxtyp& a, const kvroomvtxtyp& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kGleicherPunkt2;
}

vct3 Normiert(tV3 v) {
    V3Normieren(v);
    return {v.x, v.y, v.z};
}

tV3 Differenz(const kvroomvtxtyp& a, const kvroomvtxtyp& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float KreuzLaenge(const tV3& a, const tV3& b) {
    tV3 k;
    V3KreuzproduktAus(a, b, k);
    return V3Laenge(k);
}

kvroomvtxtyp Punkt(const tV3& p, float u, float v) { return {p.x, p.y, p.z, u, v}; }

// Every point of the polygon raised to (x, y, 0) and placed by m, u from the given rule.
template <class UAus>
void KonturPolyHinzufuegen(tkvRoomWallAdder& a, const tBasispolygon& poly, const tMatrix44& m, float zOben,
                           float vo, float sv, UAus uAus) {
    for (int32_t i = 0; i < poly.Anzahl; ++i) {
        const tV2& q = poly.PunkteFeld[i];
        tV3 s;
        V3Transformiert({q.x, q.y, 0}, m, s);
        a.PunktHinzufuegen(Punkt(s, uAus(s), vo + (zOben - s.z) / sv));
    }
}

}  // namespace roomwalladder_intern

tRaumwandEmpfaenger& RaumwandEmpfaenger() {
    static tRaumwandEmpfaenger empfaenger;
    return empfaenger;
}

tLichtmassVorgabe LichtmassVorgaben[3];
int32_t LightmapGemeinsamerWert = 0;

float LichtmassFuerFlaechenart(uint32_t art, float aufloesung) {
    int eintrag = -1;
    if (art == FlaechenartSenkrecht) eintrag = 2;
    if (art == FlaechenartOben) eintrag = 0;
    if (art == FlaechenartUnten) eintrag = 1;
    if (eintrag >= 0 && LichtmassVorgaben[eintrag].An) return LichtmassVorgaben[eintrag].Mass;
    return aufloesung;
}

int LightmapWandHinzufuegen(uint32_t material, uint32_t konturen, uint32_t flag, const vct3* u, const vct3* v,
                            float aufloesung, const kvroomcontyp* kontur, const kvroomvtxtyp* punkte,
                            const vct3* normale, uint32_t element, uint32_t art) {
    if (art == FlaechenartSenkrecht && LightmapGemeinsamerWert == -2) art |= 0x80;
    return RaumwandEmpfaenger().AddRoomWallExt2(material, konturen, flag, u, v, 0, aufloesung, kontur, punkte,
                                                normale, element, element, art);
}

tkvRoomWallAdder::tkvRoomWallAdder(int32_t konturen, int32_t punkte) {
    konturen_.reserve(static_cast<size_t>(konturen > 0 ? konturen : 1));
    punkte_.reserve(static_cast<size_t>(punkte > 0 ? punkte : 1));
    StarteNeueKontur(0, 0, 0, 0);
}

void tkvRoomWallAdder::PunktHinzufuegen(const kvroomvtxtyp& p) {
    if (punkteInKontur_ > 0 && roomwalladder_intern::Gleich(punkte_.back(), p)) return;
    if (punkte_.size() == punkte_.capacity()) {
        // Grows by half and two, as the room builder's callers size their faces.
        try {
            punkte_.reserve(static_cast<size_t>(std::lround(static_cast<double>(punkte_.capacity()) * 1.5)) + 2);
        } catch (const std::bad_alloc&) {
            return;
        }
    }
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

void tkvRoomWallAdder::EinfachesSeitenteil(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo,
                                           float su, float sv) {
    tkvRoomWallAdder::EinfacheWand(p, q, z0, z1, uo, vo, su, sv);
}

void tkvRoomWallAdder::EinfacheWandAusKonturPoly(const tV3& ursprung, const tBasispolygon& poly, float,
                                                 float zOben, float uo, float vo, float su, float sv,
                                                 const tMatrix44& m) {
    roomwalladder_intern::KonturPolyHinzufuegen(*this, poly, m, zOben, vo, sv, [&](const tV3& s) {
        return uo + std::hypot(s.x - ursprung.x, s.y - ursprung.y) / su;
    });
}

void tkvRoomWallAdder::FassadenWandAusKonturPoly(const tV3& ursprung, const tV3& richtung, const tMatrix44& m,
                                                 const tBasispolygon& poly, float zOben, float uo, float vo,
                                                 float su, float sv, float) {
    roomwalladder_intern::KonturPolyHinzufuegen(*this, poly, m, zOben, vo, sv, [&](const tV3& s) {
        tV3 d;
        V3Differenz(s, ursprung, d);
        return uo + V3Skalarprodukt(d, richtung) / su;
    });
}

void tkvRoomWallAdder::Trapez(const tV2& p, const tV2& q, float z1, float z2, float z3, float z4) {
    PunktHinzufuegen({p.x, p.y, z1, 0, 0});
    PunktHinzufuegen({q.x, q.y, z3, 0, 0});
    PunktHinzufuegen({q.x, q.y, z4, 0, 0});
    PunktHinzufuegen({p.x, p.y, z2, 0, 0});
}

void tkvRoomWallAdder::EinfacheDecke(const tV2 ecken[4], bool oben, float z, float ub, float vb, float s1,
                                     float s2) {
    float a = V2Abstand(ecken[0], ecken[1]) / s1, b = V2Abstand(ecken[1], ecken[2]) / s2;
    if (!oben) {
        a = -a;
        b = -b;
    }
    for (int g = 0; g < 4; ++g) {
        const tV2& c = ecken[3 - g];
        PunktHinzufuegen({c.x, c.y, z, (g == 1 || g == 2) ? ub + a : ub, g >= 2 ? vb - b : vb});
    }
}

void tkvRoomWallAdder::FreieFlaeche(const tV3 ecken[4], float s1, float s2) {
    const float a = V3Abstand(ecken[0], ecken[1]) / s1, b = V3Abstand(ecken[1], ecken[2]) / s2;
    for (int d = 3; d >= 0; --d)
        PunktHinzufuegen(roomwalladder_intern::Punkt(ecken[d], (d == 1 || d == 2) ? a : 0, d >= 2 ? b : 0));
}

void tkvRoomWallAdder::TexturDrehen(float winkel) {
    if (winkel == 0) return;
    const float c = std::cos(winkel), s = std::sin(winkel);
    for (kvroomvtxtyp& p : punkte_) {
        const float u = p.u, v = p.v;
        p.u = c * u - s * v;
        p.v = s * u + c * v;
    }
}

void tkvRoomWallAdder::TexturDrehenUndVerschieben(const tTexturParameter& t) {
    TexturDrehen(t.Winkel);
    const float c = -t.UVersatz / t.USkala, e = t.VVersatz / t.VSkala;
    const float cw = std::cos(t.Winkel), sw = std::sin(t.Winkel);
    const float du = c * cw - e * sw, dv = c * sw + e * cw;
    if (du == 0 && dv == 0) return;
    for (kvroomvtxtyp& p : punkte_) {
        p.u += du;
        p.v += dv;
    }
}

void tkvRoomWallAdder::TexturSkalieren(float su, float sv) {
    if (su == 1 && sv == 1) return;
    for (kvroomvtxtyp& p : punkte_) {
        p.u /= su;
        p.v /= sv;
    }
}

void tkvRoomWallAdder::UmZAnheben(float dz) {
    for (kvroomvtxtyp& p : punkte_) p.z += dz;
}

void tkvRoomWallAdder::MerkenFuerUmkehrung() { umkehrMarke_ = AnzahlPunkte(); }

void tkvRoomWallAdder::Umkehren(bool behalten) {
    if (!behalten && umkehrMarke_ < AnzahlPunkte())
        std::reverse(punkte_.begin() + umkehrMarke_, punkte_.end());
    umkehrMarke_ = 0;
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
    if (konturen_.size() == konturen_.capacity()) konturen_.reserve(konturen_.capacity() * 2);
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

void tkvRoomWallAdder::SetzeNormale(const tV3* normale) {
    if (normale)
        normale_ = vct3{normale->x, normale->y, normale->z};
    else
        normale_.reset();
}

void tkvRoomWallAdder::Leeren() {
    konturen_.clear();
    punkte_.clear();
    punkteInKontur_ = 0;
}

void tkvRoomWallAdder::Ruecksetzen() {
    Leeren();
    StarteNeueKontur(0, 0, 0, 0);
}

bool tkvRoomWallAdder::__AddRoomWall(uint32_t element, const tTexturParameter* t, uint32_t art, uint32_t material,
                                     bool flag, float dz) {
    if (punkte_.empty()) {
        VisuFehlerVerwerfen();
        Ruecksetzen();
        return false;
    }
    // The face's own plane gives its axes: the first edge of some length from the first point,
    // and the last point that leaves that edge's line.
    const kvroomvtxtyp& p0 = punkte_.front();
    tV3 u{}, v{};
    const int32_t n = AnzahlPunkte();
    for (int32_t i = 1; i < n; ++i) {
        u = roomwalladder_intern::Differenz(punkte_[static_cast<size_t>(i)], p0);
        if (V3Laenge(u) > roomwalladder_intern::kMindestlaenge) break;
    }
    float kreuz = 0;
    for (int32_t j = n - 1; j >= 2 && kreuz <= roomwalladder_intern::kMindestlaenge; --j) {
        v = roomwalladder_intern::Differenz(punkte_[static_cast<size_t>(j)], p0);
        kreuz = roomwalladder_intern::KreuzLaenge(u, v);
    }
    if (kreuz <= roomwalladder_intern::kMindestlaenge) {
        u = roomwalladder_intern::kAchseX;
        v = roomwalladder_intern::kAchseY;
    }
    return AddRoomWallEX(material, v, u, art, flag, dz, element, t);
}

bool tkvRoomWallAdder::AddRealRoomWall(uint32_t material, const tV2& richtung, bool flag, float dz,
                                       uint32_t element, const tTexturParameter* t) {
    tV2 d = richtung;
    V2Normieren(d);
    return AddRoomWallEX(material, roomwalladder_intern::kAchseZ, {d.x, d.y, 0}, FlaechenartSenkrecht, flag, dz,
                         element, t);
}

bool tkvRoomWallAdder::AddRealRoomWallEx(uint32_t material, const tV2& richtung, bool flag, float dz,
                                         uint32_t element, uint32_t wert, const tTexturParameter* t) {
    tV2 d = richtung;
    V2Normieren(d);
    return AddRoomWallEX2(material, roomwalladder_intern::kAchseZ, {d.x, d.y, 0}, flag, dz, element, wert, t);
}

bool tkvRoomWallAdder::AddXYRoomWall(uint32_t material, bool xZuerst, bool unten, float dz, uint32_t element,
                                     const tTexturParameter* t) {
    const tV3 &x = roomwalladder_intern::kAchseX, &y = roomwalladder_intern::kAchseY;
    return AddRoomWallEX(material, xZuerst ? y : x, xZuerst ? x : y, unten ? FlaechenartUnten : FlaechenartOben,
                         unten, dz, element, t);
}

bool tkvRoomWallAdder::AddRoomWallEX2(uint32_t material, tV3 v, tV3 u, bool flag, float dz, uint32_t element,
                                      uint32_t wert, const tTexturParameter* t) {
    // The value travels in the depth slot bit for bit: the engine hands it back, never uses it.
    if (!konturen_.empty()) std::memcpy(&konturen_.front().depth, &wert, sizeof wert);
    return AddRoomWallEX(material, v, u, FlaechenartSenkrecht, flag, dz, element, t);
}

bool tkvRoomWallAdder::AddRoomWallEX(uint32_t material, tV3 v, tV3 u, uint32_t art, bool flag, float dz,
                                     uint32_t element, const tTexturParameter* t) {
    const vct3 achseU = roomwalladder_intern::Normiert(u), achseV = roomwalladder_intern::Normiert(v);
    KonturAbschliessen();
    if (t) TexturDrehenUndVerschieben(*t);
    UmZAnheben(dz);
    // Contours left with two points or fewer at the end carry no area.
    while (!konturen_.empty() && konturen_.back().pntCnt <= 2) konturen_.pop_back();
    bool ok = false;
    if (!konturen_.empty() && konturen_.front().pntCnt > 2) {
        const vct3* normale = normale_ ? &*normale_ : nullptr;
        const auto anzahl = static_cast<uint32_t>(konturen_.size());
        const uint32_t f = flag ? 1u : 0u;
        try {
            if (t && t->Lichtmap != 0 && t->LichtmapAufloesung > 0)
                ok = LightmapWandHinzufuegen(material, anzahl, f, &achseU, &achseV,
                                             LichtmassFuerFlaechenart(art, t->LichtmapAufloesung), konturen_.data(),
                                             punkte_.data(), normale, element, art) != 0;
            else
                ok = RaumwandEmpfaenger().AddRoomWall(material, anzahl, f, &achseU, &achseV, konturen_.data(),
                                                      punkte_.data(), normale, element, element, art) != 0;
        } catch (...) {
            ok = false;
        }
        VisuFehlerVerwerfen();
    }
    normale_.reset();
    Ruecksetzen();
    return ok;
}

// ---- slabs ----

void SlapInfoEintragSetzen(uint32_t material, uint32_t wert, uint32_t texturWort, uint8_t texturByte,
                           tSlapInfoEintrag& eintrag) {
    eintrag.Material = material;
    eintrag.Wert = wert;
    eintrag.TexturWort = texturWort;
    eintrag.TexturByte = texturByte;
}

tSlapWallAdder::tSlapWallAdder(const tMatrix44& m) : tkvRoomWallAdder(10, 100), matrix_(m) {}

void tSlapWallAdder::f(const tV3& p, tV3& r) const { V3Transformiert(p, matrix_, r); }

bool tSlapWallAdder::AddBottom(const tSlap& s, const tTexturParameter& t) {
    for (size_t k = s.Punkte.size(); k-- > 0;) {
        const tSlapPunkt& q = s.Punkte[static_cast<size_t>(fi(static_cast<int32_t>(k)))];
        tV3 w;
        f(q.Unten, w);
        PunktHinzufuegen(roomwalladder_intern::Punkt(w, q.UVUnten[0], q.UVUnten[1]));
    }
    return __AddRoomWall(s.ElementUnten, &t, FlaechenartUnten, s.MaterialUnten, false, 0);
}

bool tSlapWallAdder::AddTop(const tSlap& s, const tTexturParameter& t) {
    for (size_t k = 0; k < s.Punkte.size(); ++k) {
        const tSlapPunkt& q = s.Punkte[static_cast<size_t>(fi(static_cast<int32_t>(k)))];
        tV3 w;
        f(q.Oben, w);
        PunktHinzufuegen(roomwalladder_intern::Punkt(w, q.UVOben[0], q.UVOben[1]));
    }
    return __AddRoomWall(s.ElementOben, &t, FlaechenartOben, s.MaterialOben, false, 0);
}

bool tSlapWallAdder::AddEdge(const tSlapPunkt& i, const tSlapPunkt& j, const tTexturParameter& t) {
    // The side face of the edge i -> j, seen from outside: j bottom, j top, i top, i bottom.
    const struct {
        const tV3& p;
        const float* uv;
    } ecken[4] = {{j.Unten, j.UVSeiteBisUnten}, {j.Oben, j.UVSeiteBisOben}, {i.Oben, i.UVSeiteAbOben},
                  {i.Unten, i.UVSeiteAbUnten}};
    for (const auto& e : ecken) {
        tV3 w;
        f(e.p, w);
        PunktHinzufuegen(roomwalladder_intern::Punkt(w, e.uv[0], e.uv[1]));
    }
    return __AddRoomWall(i.SeitenElement, &t, FlaechenartSenkrecht, static_cast<uint32_t>(i.SeitenMaterial), false,
                         0);
}

bool tSlapWallAdder::AddSlap(const tSlap& s, const tSlapInfo& info) {
    bool ok = AddBottom(s, info.TexturUnten);
    const size_t n = s.Punkte.size();
    for (size_t i = 0; i < n; ++i) ok = AddEdge(s.Punkte[i], s.Punkte[(i + 1) % n], info.TexturSeiten) && ok;
    return AddTop(s, info.TexturOben) && ok;
}

namespace roomwalladder_intern {

// The slab with the set's materials and values on its faces.
tSlap MitSatzdaten(const tSlap& s, const tSlapInfo& info) {
    tSlap r = s;
    r.MaterialOben = info.Oben.Material;
    r.ElementOben = info.Oben.Wert;
    r.MaterialUnten = info.Unten.Material;
    r.ElementUnten = info.Unten.Wert;
    for (tSlapPunkt& p : r.Punkte) {
        p.SeitenMaterial = static_cast<int32_t>(info.Seiten.Material);
        p.SeitenElement = info.Seiten.Wert;
    }
    return r;
}

// Name k of the set: k texts skipped, each ended by a zero byte; past the end an empty name.
const char* Texturname(const std::vector<char>& namen, int k) {
    size_t at = 0;
    for (int i = 0; i < k && at < namen.size(); ++i) {
        const void* ende = std::memchr(namen.data() + at, 0, namen.size() - at);
        if (!ende) return "";
        at = static_cast<size_t>(static_cast<const char*>(ende) - namen.data()) + 1;
    }
    if (at >= namen.size() || !std::memchr(namen.data() + at, 0, namen.size() - at)) return "";
    return namen.data() + at;
}

}  // namespace roomwalladder_intern

bool SlapsAlsRaumwaende(const tSlapSatz& satz) {
    tSlapWallAdder adder(satz.Matrix);
    bool ok = true;
    for (const tSlap& s : satz.Slaps) ok = adder.AddSlap(roomwalladder_intern::MitSatzdaten(s, satz.Info), satz.Info) && ok;
    return ok;
}

tAreaObjConstructorErzeuger AreaObjConstructorErzeugen = nullptr;
int32_t AreaObjEinstellung = 0;
tSlapsObjBauer SlapsObjBauen = nullptr;

bool SlapsAlsFlaechenobjekt(const tSlapSatz& satz, int32_t a, int32_t b, void* daten, void* p, int32_t c) {
    tAreaObjConstructor* k = AreaObjConstructorErzeugen ? AreaObjConstructorErzeugen(180, AreaObjEinstellung) : nullptr;
    if (!k) return SlapsObjBauen && SlapsObjBauen(satz, a, b, c, p, daten);
    // Entry order of the set's names: bottom, sides, top.
    const char* nameUnten = roomwalladder_intern::Texturname(satz.Namen, 0);
    const char* nameSeiten = roomwalladder_intern::Texturname(satz.Namen, 1);
    const char* nameOben = roomwalladder_intern::Texturname(satz.Namen, 2);
    std::vector<tSlap> slaps;
    slaps.reserve(satz.Slaps.size());
    for (const tSlap& s : satz.Slaps) slaps.push_back(roomwalladder_intern::MitSatzdaten(s, satz.Info));
    for (const tSlap& s : slaps) {
        const size_t n = s.Punkte.size();
        for (size_t i = 0; i < n; ++i) {
            const tSlapPunkt &pi = s.Punkte[i], &pj = s.Punkte[(i + 1) % n];
            k->Ecke(pj.Unten, pj.UVSeiteBisUnten[0], pj.UVSeiteBisUnten[1]);
            k->Ecke(pj.Oben, pj.UVSeiteBisOben[0], pj.UVSeiteBisOben[1]);
            k->Ecke(pi.Oben, pi.UVSeiteAbOben[0], pi.UVSeiteAbOben[1]);
            k->Ecke(pi.Unten, pi.UVSeiteAbUnten[0], pi.UVSeiteAbUnten[1]);
            k->FlaecheBeenden(static_cast<uint32_t>(pi.SeitenMaterial), nameSeiten, satz.Info.TexturSeiten);
        }
    }
    for (const tSlap& s : slaps) {
        std::vector<tV3> unten, oben;
        unten.reserve(s.Punkte.size());
        oben.reserve(s.Punkte.size());
        for (size_t i = s.Punkte.size(); i-- > 0;) unten.push_back(s.Punkte[i].Unten);
        for (const tSlapPunkt& q : s.Punkte) oben.push_back(q.Oben);
        k->Polygon(unten, s.MaterialUnten, nameUnten);
        k->Polygon(oben, s.MaterialOben, nameOben);
    }
    const bool ok = k->Bauen(p, daten);
    delete k;
    return ok;
}
