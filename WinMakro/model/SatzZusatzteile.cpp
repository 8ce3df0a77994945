// Fittings, accessory parts chained to the frame members, and glazing bars of a sash.
#include <cmath>

#include "MException.h"
#include "MFensterSatz.h"
#include "PlaneGeometry.h"

namespace winmakro_zusatz {

constexpr double kPi = 3.14159265358979323846;

// Edge e of the outline moved by d to its right (outwards); false for an edge under 1e-5.
bool EdgeShifted(const CPolygon& p, long e, double d, XY& a, XY& b) {
    if (!p.GetKante(e, a, b)) return false;
    double ax, ay, bx, by;
    if (!StreckeRechtsVerschieben(a.x, a.y, b.x, b.y, d, 1e-5, ax, ay, bx, by)) return false;
    a = XY{ax, ay};
    b = XY{bx, by};
    return true;
}

bool SetAxis(CMBauteil& part, const XY& a, const XY& b) {
    if (part.m_Achsen.empty()) part.m_Achsen.emplace_back();
    AchsSegmentSetzen(a, b, part.m_Achsen[0]);
    return part.m_Achsen[0].dLaenge >= 1e-6;
}

XY Polar(const XY& p, double deg, double len) {
    return XY{p.x + len * std::cos(deg * kPi / 180.0), p.y + len * std::sin(deg * kPi / 180.0)};
}

}  // namespace winmakro_zusatz

long CMFensterSatz::ErzeugeBeschlag(CMBeschlag::eBeschlagTypen typ, eBezugsPunkt ref, double dx, double dy,
                                    double drehung) {
    CMBeschlag b;
    b.m_lTyp = typ;
    b.m_lBezugsPunkt = ref;
    b.m_dOffsetX = dx;
    b.m_dOffsetY = dy;
    b.m_dDrehung = drehung;
    b.SetDefaultObjekt();
    b.UpdateDefaultObjekt();
    m_Beschlaege.push_back(b);
    return static_cast<long>(m_Beschlaege.size()) - 1;
}

void CMFensterSatz::DeleteBeschlag(long i) {
    if (i >= 0 && i < lGetAnzahlBeschlaege()) m_Beschlaege.erase(m_Beschlaege.begin() + i);
}

void CMFensterSatz::BeschlaegeTauscheInnenAussen() {
    for (CMBeschlag& b : m_Beschlaege) {
        if (b.m_lPlatzierung == 0 || b.m_lPlatzierung == 1) b.m_lPlatzierung = 1 - b.m_lPlatzierung;
    }
}

void CMFensterSatz::BeschlaegeTauscheLinksRechts() {
    for (CMBeschlag& b : m_Beschlaege) b.FlipLeftRight();
}

CMBauteil* CMFensterSatz::AddZusatzteil(long edge, CMBauteil& part, bool aussen) {
    if (edge < 0 || edge >= m_Grundform.lGetAnzahl()) return nullptr;
    CMBauteil copy = part;
    copy.m_lKantenIndex = edge;
    return ZusatzteilAnschliessen(copy, aussen);
}

CMBauteil* CMFensterSatz::ZusatzteilAnschliessen(CMBauteil& part, bool aussen) {
    const long e = part.m_lKantenIndex, n = m_Grundform.lGetAnzahl();
    if (e < 0 || e >= n) return nullptr;
    long f = m_Grundform.GetFlag(e);
    if (f != e) {
        f = -1;
        for (long i = 0; i < n && f < 0; ++i) {
            if (m_Grundform.GetFlag(i) == e) f = i;
        }
    }
    CMBauteil* M = GetRahmenBauteilPtr(f);
    if (!M || M->lGetAnzAchsen() >= 2) return nullptr;
    const long own = GetEinzelBauteilNr(&part);
    CMBauteil* E = M;
    // A part already in a chain must not be linked a second time: that would close a loop.
    for (long steps = 0; E->m_lNaechstesZusatzteil >= 0; ++steps) {
        if (E->m_lNaechstesZusatzteil == own || steps > static_cast<long>(m_EinzelBauteile.size())) return nullptr;
        E = GetEinzelBauteilPtr(E->m_lNaechstesZusatzteil);
        if (!E) return nullptr;
    }
    part.m_lArt = aussen ? CMBauteil::ZUSATZ_AUSSEN : CMBauteil::ZUSATZ_INNEN;
    part.m_lKantenIndex = f;
    if (!PlaziereZusatzteil(part)) return nullptr;
    if (own >= 0) {
        E->m_lNaechstesZusatzteil = own;
        return &part;
    }
    const long index = static_cast<long>(m_EinzelBauteile.size());
    const long eIndex = GetEinzelBauteilNr(E), mIndex = GetRahmenBauteilNr(E);
    m_EinzelBauteile.push_back(part);
    // The list may have moved: reach E again by its index.
    CMBauteil* last = eIndex >= 0 ? GetEinzelBauteilPtr(eIndex) : (mIndex >= 0 ? GetRahmenBauteilPtr(mIndex) : E);
    last->m_lNaechstesZusatzteil = index;
    return &m_EinzelBauteile.back();
}

bool CMFensterSatz::PlaziereZusatzteil(CMBauteil& part) {
    using namespace winmakro_zusatz;
    const long e = part.m_lKantenIndex;
    const double w = part.m_dBreite;
    if (e < 0) return false;
    XY a, b;
    if (part.IsZusatzteilAussen()) {
        if (!EdgeShifted(m_Grundform, e, GetAbstandZurRahmenAussenSeite(e) + w / 2, a, b)) return false;
        return SetAxis(part, a, b);
    }
    if (!part.IsZusatzteilInnen()) return false;
    CPolygon I;
    if (!ErzeugeRahmenInnenPolygon(false, I)) return false;
    I.SetFlags(0.0, 0);
    if (!EdgeShifted(m_Grundform, e, -(GetAbstandZurRahmenInnenSeite(true, e) + w / 2), a, b)) return false;
    SetAxis(part, a, b);
    I.ClippKante(part.m_Achsen[0], w * 0.499);
    return part.m_Achsen[0].dLaenge >= 1e-6;
}

bool CMFensterSatz::PlaziereZusatzteile(bool aussen) {
    const long count = static_cast<long>(m_EinzelBauteile.size());
    const long kind = aussen ? CMBauteil::ZUSATZ_AUSSEN : CMBauteil::ZUSATZ_INNEN;
    for (long i = 0; i < count; ++i) {
        CMBauteil& m = m_EinzelBauteile[static_cast<size_t>(i)];
        if (m.m_dBreite >= 1e-6 && m.m_lArt == kind && m.GetAchsLaenge() <= 1e-6) ZusatzteilAnschliessen(m, aussen);
    }
    for (long k = 0; k < static_cast<long>(m_RahmenBauteile.size()); ++k) {
        CMBauteil* cur = GetRahmenBauteilPtr(k);
        if (!cur) continue;
        for (long steps = 0; cur->m_lNaechstesZusatzteil >= 0; ++steps) {
            const long L = cur->m_lNaechstesZusatzteil;
            CMBauteil* Q = GetEinzelBauteilPtr(L);
            if (!Q || steps > static_cast<long>(m_EinzelBauteile.size())) {
                throw CMException(WinMakroString(30));
            }
            cur->m_lNaechstesZusatzteil = -1;
            PlaziereZusatzteil(*Q);
            cur->m_lNaechstesZusatzteil = L;
            cur = Q;
        }
    }
    return true;
}

bool CMFensterSatz::ErzeugeSprossenBild(long index, CIniFile& ini) {
    if (!m_SprossenBild.ReadFromBuffer(ini)) return false;
    bool ok = m_SprossenBild.ErzeugeSprossen(this, index);
    m_SprossenBild.m_lFluegelIndex = index;
    return ok;
}

CMBauteil* CMFensterSatz::AddSprosse(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip) {
    return SprosseAnhaengen(vorlage, a, b, clip, m_SprossenBauteile);
}

void CMFensterSatz::ClippSprossen(CPolygon p, std::vector<CMBauteil>& list) {
    p.SetFlags(0.0, 0);
    for (CMBauteil& b : list) p.ClippKante(b.Achse(0), b.m_dBreite);
}

void CMFensterSatz::ClippSprossen() {
    CPolygon p;
    ErzeugeRahmenInnenPolygon(true, p);
    ClippSprossen(p, m_SprossenBauteile);
}

bool CMSprossenBild::ErzeugeSprossen(CPolygon P, long index, CMBauteil T, std::vector<CMBauteil>& list,
                                     const CMFensterSatz* sash) const {
    using winmakro_zusatz::Polar;
    P.SetFlags(0.0, 0);
    XY lo, hi;
    P.GetBox(lo, hi);
    const double W = hi.x - lo.x, H = hi.y - lo.y;
    if (m_dBereich < 1e-6) return false;
    const double s = 100.0 / m_dBereich;
    if (m_dBreite * s > 1e-6) T.m_dBreite = m_dBreite * s;
    if (m_dDicke * s > 1e-6) T.m_dDicke = m_dDicke * s;
    T.m_lArt = CMBauteil::SPROSSE;
    double fx = s, fy = s;
    XY o{(lo.x + hi.x) / 2, lo.y};
    if (m_bSkalieren) {
        fx = (T.m_dBreite + W) / m_dBereich;
        fy = (T.m_dBreite + H) / m_dBereich;
        o = XY{lo.x - T.m_dBreite / 2, lo.y - T.m_dBreite / 2};
    }
    std::vector<std::pair<XY, XY>> bars;
    for (const CMSprosse& b : m_Punktsprossen) {
        bars.emplace_back(XY{o.x + b.werte[0] * fx, o.y + b.werte[1] * fy}, XY{o.x + b.werte[2] * fx, o.y + b.werte[3] * fy});
    }
    for (const CMSprosse& b : m_Richtungssprossen) {
        XY a{o.x + b.werte[0] * fx, o.y + b.werte[1] * fy};
        bars.emplace_back(a, Polar(a, b.werte[2], b.werte[3] * s));
    }
    for (const CMSprosse& b : m_Bezugssprossen) {
        const auto ref = static_cast<CMFensterSatz::eBezugsPunkt>(b.code & 0xff);
        const int flags = (b.code >> 8) & 0xff;
        XY r;
        if (sash) {
            sash->GetRefPnt(ref, r, false);
        } else {
            CMFensterSatz::GetRefPnt(P, ref, r, false);
        }
        XY a{r.x + b.werte[0] * ((flags & 1) ? fx : s), r.y + b.werte[1] * ((flags & 2) ? fy : s)};
        bars.emplace_back(a, Polar(a, b.werte[2], b.werte[3] * s));
    }
    for (const auto& [a, b] : bars) {
        T.m_lArt = CMBauteil::SPROSSE;
        T.m_lFluegelNr = index;
        AchsSegmentSetzen(a, b, T.Achse(0));
        P.ClippKante(T.Achse(0), T.m_dBreite);
        if (T.Achse(0).dLaenge > 1e-6) list.push_back(T);
    }
    return true;
}

bool CMSprossenBild::ErzeugeSprossen(CMFensterSatz* sash, long index) const {
    if (!sash) return false;
    CPolygon P;
    bool ok = false;
    try {
        ok = sash->ErzeugeRahmenInnenPolygon(true, P);
    } catch (const CMException&) {
        ok = false;
    }
    if (!ok) throw CMException(23, sash->GetName());
    return ErzeugeSprossen(P, index, sash->m_SprossenDefaults, sash->m_SprossenBauteile, sash);
}

bool CMBeschlag::GetPunkt(const CMFensterSatz* sash, XY& p, bool mitOffset) const {
    if (!sash) return false;
    const bool fourth = m_lTyp == LADEN;
    if (!sash->GetRefPnt(static_cast<CMFensterSatz::eBezugsPunkt>(m_lBezugsPunkt), p, fourth)) return false;
    if (mitOffset) {
        p.x += fourth ? -m_dOffsetX : m_dOffsetX;
        p.y += m_dOffsetY;
    }
    return true;
}
