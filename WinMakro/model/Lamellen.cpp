// Fillings of sashes and openings, and the louvre blades of louvre fillings.
#include <cmath>

#include "MFenster.h"

void CMFuellung::Set(long art, double dicke, double breite, double winkel, int anzahl) {
    m_lArt = art;
    switch (art) {
    case GLAS:
    case KONSTANT: m_dDicke = dicke; break;
    case LAMELLEN:
        m_dLamellenAbstand = 0.0;
        m_dLamellenBreite = breite;
        m_dDicke = dicke;
        m_lLamellenAnzahl = anzahl;
        m_dDrehWinkel = winkel;
        break;
    case OBJEKT:
        m_dDicke = dicke;
        SetDefaultObjekt();
        break;
    default: break;
    }
}

long CMFensterSatz::_ErmittleAnzahlLamellen(const CMFuellung& f, const CPolygon& p) {
    if (!f.IsLamellen()) return 0;
    double w, h;
    if (!p.GetSize(w, h) || w < 1e-6 || h < 1e-6) return 0;
    if (f.m_lLamellenAnzahl != 0) return f.m_lLamellenAnzahl;
    const double step = f.m_dLamellenBreite + f.m_dLamellenAbstand;
    if (f.m_dLamellenBreite < 1e-6 || step < 1e-6) return 0;
    long n = static_cast<long>(h / step);
    if (h - n * step > 0.1) ++n;
    return n < 0 ? 0 : n;
}

bool CMFensterSatz::_GeneriereLamellenBauteile(long index, const CMFuellung& f, const CPolygon& p,
                                              std::vector<CMBauteil>& list) {
    XY lo, hi;
    if (!p.GetBox(lo, hi)) return false;
    const double h = hi.y - lo.y;
    if (hi.x - lo.x < 1e-6 || h < 1e-6) return false;
    auto add = [&](double y, double width) {
        CMBauteil m;
        m.m_lArt = CMBauteil::LAMELLE;
        m.m_dDicke = f.m_dDicke;
        m.m_dBreite = width;
        m.m_lMaterial1 = f.m_lAttribute[0];
        m.m_lMaterial2 = f.m_lAttribute[1];
        m.m_lCode1 = f.m_lAttribute[2];
        m.m_lCode2 = f.m_lAttribute[3];
        m.m_lFluegelNr = index;
        if (AchseAnPolygonKappen(lo.x, y, 0.0, p, 0.0, m.Achse(0))) list.push_back(m);
    };
    if (f.m_lLamellenAnzahl != 0) {
        const long N = f.m_lLamellenAnzahl;
        const double pitch = h / N;
        if (pitch < 1e-6) return false;
        for (long k = 0; k < N; ++k) add(lo.y + (k + 0.5) * pitch, pitch);
        return true;
    }
    const double step = f.m_dLamellenBreite + f.m_dLamellenAbstand;
    if (f.m_dLamellenBreite < 1e-6 || step < 1e-6) return false;
    const long n = static_cast<long>(h / step);
    const double rest = h - n * step;
    const long count = n + (rest > 0.1 ? 1 : 0);
    double y = lo.y;
    for (long k = 0; k < count; ++k) {
        const double size = k < n ? f.m_dLamellenBreite : rest;
        y += size / 2 + f.m_dLamellenAbstand;
        add(y, size);
        y += size / 2;
    }
    return true;
}

long CMFensterSatz::GetAnzahlLamellen() {
    if (!m_Fuellung.IsLamellen()) return 0;
    CPolygon p;
    if (!ErzeugeRahmenInnenPolygon(true, p)) return 0;
    p.SetFlags(m_Fuellung.m_dRand, 0);
    return _ErmittleAnzahlLamellen(m_Fuellung, p);
}

bool CMFensterSatz::GetFuellung(long index, CPolygon& p, std::vector<CMBauteil>& list) {
    p.Delete();
    if (!ErzeugeRahmenInnenPolygon(true, p)) return false;
    p.SetFlags(m_Fuellung.m_dRand, 0);
    if (m_Fuellung.IsLamellen()) return _GeneriereLamellenBauteile(index, m_Fuellung, p, list);
    return true;
}

bool CMFenster::GetFuellungen(std::vector<CMBauteil>& lamellen, std::vector<CMFuellung>& fuellungen) {
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        CMFensterSatz* s = m_Fluegel[i];
        if (!s) continue;
        CMFuellung copy = s->m_Fuellung;
        if (s->GetFuellung(static_cast<long>(i), copy.m_Umriss, lamellen)) fuellungen.push_back(copy);
    }
    return true;
}
