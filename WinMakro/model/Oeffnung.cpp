// Openings of a sash: outline from the placement parameters, edging members and the inner field.
#include <cmath>

#include "MException.h"
#include "MFensterSatz.h"
#include "RahmenAchsen.h"
#include "WinMakroSettings.h"

namespace winmakro_oeffnung {

constexpr double kPi = 3.14159265358979323846;

template <class T>
T* At(std::vector<T>& list, long i) {
    return (i >= 0 && i < static_cast<long>(list.size())) ? &list[static_cast<size_t>(i)] : nullptr;
}

// A template outline scaled into the w x h box at the origin, then moved to r.
void Scaled(CPolygon p, double w, double h, bool dropShort, const XY& r, CPolygon& out) {
    p.SkaliereXY(w, h);
    if (dropShort) p.NullkantenLoeschen(1e-6);
    p.VerschiebeXY(r.x, r.y);
    for (long i = 0; i < p.lGetAnzahl(); ++i) out.AddPunkt(p.GetX(i), p.GetY(i));
}

}  // namespace winmakro_oeffnung

CMOeffnung::CMOeffnung() {
    for (int i = 0; i < 4; ++i) m_Fase.AddPunkt(0.0, 0.0);
}

bool CMOeffnung::Berechne(const CMFensterSatz* sash) {
    ErzeugeUmrissPolygon(sash);
    return ErzeugeEinfassBauteile();
}

bool CMOeffnung::ErzeugeUmrissPolygon(const CMFensterSatz* sash) {
    if (!sash) return false;
    XY r;
    const CMFensterSatz::eBezugsPunkt ref = static_cast<CMFensterSatz::eBezugsPunkt>(m_lBezugsPunkt);
    if (!sash->GetRefPnt(ref, r, false)) return false;
    m_Umriss.Delete();
    const double w = m_dBreite, h = m_dHoehe;
    r.x += m_dOffsetX;
    r.y += m_dOffsetY;
    static const double kShift[9][2] = {{0, 0}, {-0.5, 0}, {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0, -0.5},
                                        {-0.5, -0.5}};
    if (m_lAusrichtung >= 1 && m_lAusrichtung <= 8) {
        r.x += kShift[m_lAusrichtung][0] * w;
        r.y += kShift[m_lAusrichtung][1] * h;
    }
    CPolygon& u = m_Umriss;
    switch (m_lForm) {
    case RECHTECK:
        u.AddPunkt(r.x, r.y), u.AddPunkt(r.x + w, r.y), u.AddPunkt(r.x + w, r.y + h), u.AddPunkt(r.x, r.y + h);
        break;
    case FASE: {
        double cx[4] = {0, 0, 0, 0}, cy[4] = {0, 0, 0, 0};
        for (long k = 0; k < 4 && k < m_Fase.lGetAnzahl(); ++k) cx[k] = m_Fase.GetX(k), cy[k] = m_Fase.GetY(k);
        u.AddPunkt(r.x + cx[2], r.y), u.AddPunkt(r.x + w - cx[3], r.y), u.AddPunkt(r.x + w, r.y + cy[3]);
        u.AddPunkt(r.x + w, r.y + h - cy[1]), u.AddPunkt(r.x + w - cx[1], r.y + h), u.AddPunkt(r.x + cx[0], r.y + h);
        u.AddPunkt(r.x, r.y + h - cy[0]), u.AddPunkt(r.x, r.y + cy[2]);
        u.NullkantenLoeschen(1e-6);
        break;
    }
    case ELLIPSE:
        for (int k = 0; k < 32; ++k) {
            double a = k * winmakro_oeffnung::kPi / 16;
            u.AddPunkt(r.x + w / 2 + std::cos(a) * w / 2, r.y + h / 2 + std::sin(a) * h / 2);
        }
        break;
    case FLUEGELFORM: winmakro_oeffnung::Scaled(sash->m_Grundform, w, h, true, r, u); break;
    case POLYGON: winmakro_oeffnung::Scaled(m_Polygon, w, h, false, r, u); break;
    default: break;
    }
    CMFensterSatz::RahmenSegmenteZusammenfassen(20.0, 25.0, m_Umriss, 1);
    return true;
}

bool CMOeffnung::ErzeugeInnenPolygon() {
    const long n = m_Umriss.lGetAnzahl();
    if (n < 3) return false;
    std::vector<double> d(static_cast<size_t>(n), 0.0);
    for (long i = 0; i < n; ++i) {
        if (CMBauteil* e = GetEinfassBauteilPtr(m_Umriss, i)) {
            d[static_cast<size_t>(i)] = -e->m_dBreite;
        } else if (m_bEinfassung) {
            d[static_cast<size_t>(i)] = -m_dEinfassBreite;
        }
    }
    m_Umriss.GetOffsetPolyMitVariablenAbstaenden(d.data(), m_Innen, false);
    if (!m_Innen.EckenSanieren(1e-6)) throw CMException(12);
    m_Innen.SetFlags(0.0, 0);
    return true;
}

bool CMOeffnung::ErzeugeEinfassBauteile() {
    m_EinfassBauteile.clear();
    const long n = m_Umriss.lGetAnzahl();
    if (n < 3) return false;
    if (m_bEinfassung) {
        for (long i = 0; i < n; ++i) {
            CMBauteil* e = GetEinfassBauteilPtr(m_Umriss, i);
            if (!e) {
                CMBauteil b;
                b.m_dBreite = m_dEinfassBreite;
                b.m_dDicke = m_dEinfassDicke;
                m_EinfassBauteile.push_back(b);
                e = GetEinfassBauteilPtr(m_Umriss, i);
            }
            if (!e) throw CMException(10);
            m_Umriss.SetAbst(i, e->m_dBreite);
        }
    }
    ErzeugeInnenPolygon();
    if (!m_bEinfassung) return true;
    // The inner polygon has lost its marks; the outline's marks give each edge its width.
    RahmenAchsenErzeugen(m_Umriss, m_Innen, n, [this](long k) { return GetEinfassBauteilPtr(k); });
    return true;
}

bool CMOeffnung::GetUmrissPolygon(CPolygon& out, const CMFensterSatz* sash) {
    if (m_Umriss.lGetAnzahl() == 0) ErzeugeUmrissPolygon(sash);
    return GetUmrissPolygon(out);
}

bool CMOeffnung::GetUmrissPolygon(CPolygon& out) const {
    out = m_Umriss;
    return out.lGetAnzahl() > 0;
}

bool CMOeffnung::GetInnenPolygon(CPolygon& out) {
    if (m_Innen.lGetAnzahl() == 0) ErzeugeInnenPolygon();
    out = m_Innen;
    return out.lGetAnzahl() > 0;
}

long CMOeffnung::GetEinfassBauteilNr(const CPolygon& p, long i) const {
    return (i >= 0 && i < p.lGetAnzahl()) ? p.GetFlag(i) : -1;
}

CMBauteil* CMOeffnung::GetEinfassBauteilPtr(const CPolygon& p, long i) {
    return winmakro_oeffnung::At(m_EinfassBauteile, GetEinfassBauteilNr(p, i));
}

CMBauteil* CMOeffnung::GetEinfassBauteilPtr(long k) { return winmakro_oeffnung::At(m_EinfassBauteile, k); }
CMBauteil* CMOeffnung::GetSprossenBauteilPtr(long k) { return winmakro_oeffnung::At(m_SprossenBauteile, k); }

CMBauteil* CMOeffnung::ErzeugeSprossenBauteil(const CMBauteil& vorlage, const XY& a, const XY& b, CPolygon& clip) {
    return SprosseAnhaengen(vorlage, a, b, clip, m_SprossenBauteile);
}

void CMOeffnung::GetSprossenBauteileAchsen(std::vector<CMStrecke>& out) const {
    for (const CMBauteil& b : m_SprossenBauteile) {
        CMStrecke s;
        b.GetAchspunkte(s);
        out.push_back(s);
    }
}

void CMOeffnung::VerschiebeSprossenBauteile(double dx, double dy) {
    for (CMBauteil& b : m_SprossenBauteile) b.Verschieben(dx, dy);
}

void CMOeffnung::ErzeugeSprossenBauteile(long index, CIniFile& ini) {
    CMSprossenBild bild;
    if (!bild.ReadFromBuffer(ini)) return;
    m_SprossenBauteile.clear();
    CMBauteil vorlage;
    if (CWinMakroIni* settings = GetWinMakroIniPtr()) {
        vorlage.m_dBreite = settings->m_dRungWidth;
        vorlage.m_dDicke = settings->m_dRungThickness;
    }
    bild.ErzeugeSprossen(m_Innen, index, vorlage, m_SprossenBauteile, nullptr);
}
