// Defaults and byte images of the free-form stair's records. Each record's layout is written
// down once, as a walk over its fields with their offsets; writing and reading both follow it.
#include "OrbiWerte.h"

#include <cstring>

namespace orbi {
namespace orbiwerte_detail {

template <class T>
void Put(uint8_t* base, int offset, const T& v) {
    std::memcpy(base + offset, &v, sizeof(T));
}
template <class T>
void Get(const uint8_t* base, int offset, T& v) {
    std::memcpy(&v, base + offset, sizeof(T));
}

// The packed layout of the parameter record (460 bytes). f(offset, field) per field.
template <class W, class F>
void ValsFelder(W& w, F&& f) {
    f(0, w.Version);
    f(4, w.Groesse);
    f(8, w.Treppenform);
    f(12, w.SubType);
    f(16, w.Hoehe);
    f(20, w.Wangenstaerke);
    f(24, w.WangenBzwUnterbauDH);
    f(28, w.RefBreite);
    f(32, w.RefLaenge);
    f(36, w.Antrittsbreite);
    f(40, w.Laufbreite2);
    f(44, w.Laufbreite3);
    f(48, w.StufenStaerke);
    f(52, w.StufenUeberlappung);
    f(56, w.AnzSteig);
    f(60, w.NivOben);
    f(64, w.NivUnten);
    f(68, w.AnzSteigAuto);
    f(69, w.NivObenAuto);
    f(70, w.NivUntenAuto);
    f(71, w.MitStossstufen);
    f(72, w.Bezugsniveau);
    f(76, w.AustrittstufeBreite);
    f(80, w.MitAustrittstufe);
    for (int i = 0; i < 3; ++i) f(81 + i, w.Reserve81[i]);
    f(84, w.SBSubtype);
    f(88, w.SBHoehe);
    f(92, w.SBLinks);
    f(93, w.SBRechts);
    f(94, w.SBHandlaufB);
    f(98, w.SBHandlaufH);
    f(102, w.SBAnAusPfostenB);
    f(106, w.SBAnAusPfostenH);
    f(110, w.SBZwischenPfostenB);
    f(114, w.SBZwischenPfostenH);
    f(118, w.SBZwischenElementeB);
    f(122, w.SBZwischenElementeH);
    f(126, w.SBZwischenElementeDist);
    f(130, w.SegFormatNeu);
    f(131, w.MitEdits);
    for (int i = 0; i < 3; ++i) f(132 + i, w.Reserve132[i]);
    f(135, w.Steigung);
    f(139, w.SollSteigung);
    f(143, w.StartFix);
    f(144, w.EndeFix);
    f(145, w.StossstufenStaerke);
    f(149, w.SollAuftritt);
    f(153, w.MinAuftritt);
    f(157, w.SollSchrittmass);
    f(161, w.Auftritt);
    f(165, w.Auftritt2);
    f(169, w.Schrittmass);
    f(173, w.UnterbauStaerke);
    f(177, w.BesteckMassOben);
    f(181, w.BesteckMassUnten);
    f(185, w.KonturEditierbar);
    f(186, w.LaufEditierbar);
    f(187, w.StufenEditierbar);
    f(188, w.NurUmriss);
    f(189, w.SchnittModus);
    f(193, w.SchnittHoehe);
    f(197, w.SchnittWinkel);
    f(201, w.SchnittAbstand);
    f(205, w.SchnittAuswahl);
    f(206, w.StartKreisDurchmesser);
    f(210, w.PfeilFaktor);
    f(214, w.PfeilGefuellt);
    f(215, w.StartKreisGefuellt);
    for (int i = 0; i < 6; ++i) f(216 + 4 * i, w.DetailStufe[i]);
    f(240, w.Schraffiert);
    f(241, w.SchraffurArt);
    f(245, w.SchraffurWert1);
    f(249, w.SchraffurWert2);
    f(253, w.SchraffurWert3);
    for (int i = 0; i < 15; ++i) {
        const int o = 257 + 13 * i;
        f(o, w.Linienstile[i].Farbe);
        f(o + 4, w.Linienstile[i].Stil);
        f(o + 8, w.Linienstile[i].Breite);
        f(o + 12, w.Linienstile[i].Sichtbar);
    }
    f(452, w.Reserve452);
    f(456, w.Reserve456);
}

template <class S, class F>
void SegFelder(S& s, F&& f) {
    f(0, s.Version);
    f(4, s.Groesse);
    f(8, s.bBreiteVomVorgaenger);
    f(9, s.bEndeWieStart);
    f(10, s.fPodest1);
    f(14, s.fPodest2);
    f(18, s.fLaenge);
    f(22, s.bWendeln);
    f(23, s.bPodest);
    f(24, s.bBogen);
    f(25, s.fRadius);
    f(29, s.fPodestVor);
    f(33, s.fPodestNach);
    f(37, s.bWinkel);
    f(38, s.fWinkel);
    for (int i = 0; i < 5; ++i) f(42 + i, s.Reserve[i]);
}

template <class E, class F>
void PntEditFelder(E& e, F&& f) {
    f(0, e.Version);
    f(4, e.Groesse);
    f(8, e.pnt.x);
    f(12, e.pnt.y);
    f(16, e.bSelected);
    f(17, e.bHot);
}

template <class E, class F>
void StufenEditFelder(E& e, F&& f) {
    f(0, e.Version);
    f(4, e.Groesse);
    f(8, e.a.x);
    f(12, e.a.y);
    f(16, e.b.x);
    f(20, e.b.y);
    f(24, e.c.x);
    f(28, e.c.y);
    f(32, e.bSelected);
    f(33, e.bHot);
}

template <class R, class Felder>
void Schreibe(const R& r, uint8_t* out, Felder felder) {
    felder(r, [out](int o, const auto& v) { Put(out, o, v); });
}
template <class R, class Felder>
R Lies(const uint8_t* in, Felder felder) {
    R r;
    felder(r, [in](int o, auto& v) { Get(in, o, v); });
    return r;
}

struct KindZeile {
    int32_t klicks;
    float refLaenge, refBreite, laufbreite3;
};
constexpr KindZeile kKindTabelle[9] = {
    {3, 3.0f, 1.0f, 1.0f},  {3, 3.0f, 2.0f, 1.0f},  {3, 3.0f, 2.0f, 1.0f},
    {3, 3.0f, 3.0f, 1.0f},  {3, 3.0f, 3.0f, 1.0f},  {-3, 3.0f, 1.0f, 1.0f},
    {-3, 3.0f, 1.0f, 1.0f}, {-3, 1.0f, 1.0f, 1.0f}, {0, 1.0f, 1.0f, 1.0f},
};

}  // namespace orbiwerte_detail

int32_t KlemmeTreppenform(int32_t kind) { return static_cast<uint32_t>(kind) <= 8u ? kind : 8; }
int32_t KindKlickAnzahl(int32_t kind) {
    return orbiwerte_detail::kKindTabelle[KlemmeTreppenform(kind)].klicks;
}
float KindRefLaenge(int32_t kind) {
    return orbiwerte_detail::kKindTabelle[KlemmeTreppenform(kind)].refLaenge;
}
float KindRefBreite(int32_t kind) {
    return orbiwerte_detail::kKindTabelle[KlemmeTreppenform(kind)].refBreite;
}
float KindLaufbreite3(int32_t kind) {
    return orbiwerte_detail::kKindTabelle[KlemmeTreppenform(kind)].laufbreite3;
}

OrbiWerte OrbiStandardWerte(int32_t kind, int32_t subType, int32_t sbSubtype) {
    OrbiWerte w;
    w.Treppenform = KlemmeTreppenform(kind);
    w.SubType = subType;
    w.Hoehe = 2.5f;
    w.Wangenstaerke = 0.04f;
    w.WangenBzwUnterbauDH = 0.15f;
    w.RefBreite = KindRefBreite(w.Treppenform);
    w.RefLaenge = KindRefLaenge(w.Treppenform);
    w.Antrittsbreite = w.Laufbreite2 = w.Laufbreite3 = 1.0f;
    w.StufenStaerke = 0.03f;
    w.StufenUeberlappung = 0.03f;
    w.AnzSteig = 15;
    w.NivOben = w.Hoehe;
    w.NivUnten = 0;
    w.AnzSteigAuto = w.NivObenAuto = w.NivUntenAuto = 1;
    w.AustrittstufeBreite = 0.1f;
    w.MitAustrittstufe = 1;
    w.SBSubtype = sbSubtype;
    w.SBHoehe = 0.6f;
    w.SBLinks = w.SBRechts = 1;
    w.SBHandlaufB = 0.04f;
    w.SBHandlaufH = 0.01f;
    w.SBAnAusPfostenB = w.SBAnAusPfostenH = 0.08f;
    w.SBZwischenPfostenB = w.SBZwischenPfostenH = 0.06f;
    w.SBZwischenElementeB = w.SBZwischenElementeH = 0.01f;
    w.SBZwischenElementeDist = 0.13f;
    w.SegFormatNeu = w.MitEdits = 1;
    w.SollSteigung = 0.12f;
    w.StartFix = w.EndeFix = 1;
    w.StossstufenStaerke = 0.03f;
    w.SollAuftritt = 0.25f;
    w.MinAuftritt = 0.1f;
    w.SollSchrittmass = 0.62f;
    w.UnterbauStaerke = 0.15f;
    w.SchnittHoehe = 1.0f;
    w.SchnittWinkel = 1.2217305f;
    w.SchnittAbstand = 0.002f;
    w.StartKreisDurchmesser = 0.3f;
    w.PfeilFaktor = 0.0025f;
    w.PfeilGefuellt = w.StartKreisGefuellt = 1;
    const int32_t details[6] = {1, 1, 1, 0, 2, 2};
    for (int i = 0; i < 6; ++i) w.DetailStufe[i] = details[i];
    w.SchraffurArt = 53;
    w.SchraffurWert1 = static_cast<int32_t>(0x80FFF843u);
    w.SchraffurWert2 = static_cast<int32_t>(0x80FFFFFFu);
    w.SchraffurWert3 = 15;
    for (int i = 0; i < 15; ++i) {
        OrbiLinienStil& s = w.Linienstile[i];
        s.Farbe = static_cast<int32_t>(0xFF000000u);
        s.Sichtbar = (i == 6 || i == 7 || i == 8 || i >= 12) ? 0 : 1;
        s.Stil = i == 8 ? 1 : 0;
    }
    w.Reserve452 = 0.06f;
    w.Reserve456 = 0.08f;
    return w;
}

void OrbiValsSchreiben(const OrbiWerte& w, uint8_t* out460) {
    std::memset(out460, 0, kValsGroesse);
    orbiwerte_detail::Schreibe(w, out460, [](auto& r, auto&& f) { orbiwerte_detail::ValsFelder(r, f); });
}

OrbiWerte OrbiValsLesen(const uint8_t* in460) {
    return orbiwerte_detail::Lies<OrbiWerte>(
        in460, [](auto& r, auto&& f) { orbiwerte_detail::ValsFelder(r, f); });
}

void OrbiValsAustausch(uint8_t* image) {
    std::memset(image + 81, 0, 3);
    std::memset(image + 132, 0, 3);
    std::memset(image + 452, 0, 8);
    const int32_t version = 1, groesse = kValsGroesse;
    std::memcpy(image, &version, 4);
    std::memcpy(image + 4, &groesse, 4);
}

void OrbiSegSchreiben(const OrbiStairSeg& s, uint8_t* out47) {
    orbiwerte_detail::Schreibe(s, out47, [](auto& r, auto&& f) { orbiwerte_detail::SegFelder(r, f); });
}
OrbiStairSeg OrbiSegLesen(const uint8_t* in47) {
    return orbiwerte_detail::Lies<OrbiStairSeg>(
        in47, [](auto& r, auto&& f) { orbiwerte_detail::SegFelder(r, f); });
}

OrbiStairSeg OrbiAltSegLesen(const uint8_t* in14) {
    OrbiStairSeg s;
    s.bBreiteVomVorgaenger = in14[0];
    s.bEndeWieStart = in14[1];
    std::memcpy(&s.fPodest1, in14 + 2, 4);
    std::memcpy(&s.fPodest2, in14 + 6, 4);
    std::memcpy(&s.fLaenge, in14 + 10, 4);
    return s;
}

void OrbiClickSchreiben(const OrbiClickPnt& c, uint8_t* out12) {
    std::memcpy(out12, &c.x, 4);
    std::memcpy(out12 + 4, &c.y, 4);
    std::memcpy(out12 + 8, &c.nPos, 4);
}
OrbiClickPnt OrbiClickLesen(const uint8_t* in12) {
    OrbiClickPnt c;
    std::memcpy(&c.x, in12, 4);
    std::memcpy(&c.y, in12 + 4, 4);
    std::memcpy(&c.nPos, in12 + 8, 4);
    return c;
}

void OrbiPntEditSchreiben(const OrbiPntEdit& e, uint8_t* out18) {
    orbiwerte_detail::Schreibe(e, out18, [](auto& r, auto&& f) { orbiwerte_detail::PntEditFelder(r, f); });
}
OrbiPntEdit OrbiPntEditLesen(const uint8_t* in18) {
    return orbiwerte_detail::Lies<OrbiPntEdit>(
        in18, [](auto& r, auto&& f) { orbiwerte_detail::PntEditFelder(r, f); });
}
void OrbiStufenEditSchreiben(const OrbiStufenEdit& e, uint8_t* out34) {
    orbiwerte_detail::Schreibe(e, out34, [](auto& r, auto&& f) { orbiwerte_detail::StufenEditFelder(r, f); });
}
OrbiStufenEdit OrbiStufenEditLesen(const uint8_t* in34) {
    return orbiwerte_detail::Lies<OrbiStufenEdit>(
        in34, [](auto& r, auto&& f) { orbiwerte_detail::StufenEditFelder(r, f); });
}

}  // namespace orbi
