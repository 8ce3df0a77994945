// The window: life cycle, copying, axes, sashes and the frame's members.
#include <algorithm>
#include <cmath>
#include <memory>

#include "MFenster.h"
#include "WinMakroSettings.h"

namespace winmakro_fenster {

CString g_makroPath;

}  // namespace winmakro_fenster

CMFenster::CMFenster() = default;

CMFenster::CMFenster(const CMFenster& other) { *this = other; }

CMFenster::~CMFenster() { Delete(); }

CMFenster& CMFenster::operator=(const CMFenster& o) {
    if (this == &o) return *this;
    Delete();
    m_Kommentare = o.m_Kommentare;
    m_bNeu = o.m_bNeu;
    m_Pfad = o.m_Pfad;
    m_Name = o.m_Name;
    m_DateiTitel = o.m_DateiTitel;
    m_dMergeLength = o.m_dMergeLength;
    m_Achsen = o.m_Achsen;
    m_Rahmen = o.m_Rahmen;
    m_ZusatzMasze = o.m_ZusatzMasze;
    for (const CMFensterSatz* s : o.m_Fluegel) {
        if (!s) continue;
        CMFensterSatz* copy = NewFluegelPtr(s->GetForm());
        if (!copy) continue;
        *copy = *s;
        m_Fluegel.push_back(copy);
    }
    for (int i = 0; i < 4; ++i) m_dRahmenBox[i] = o.m_dRahmenBox[i];
    m_lMaszBegrenzungsTyp = o.m_lMaszBegrenzungsTyp;
    m_lFehlerNr = o.m_lFehlerNr;
    m_FehlerText = o.m_FehlerText;
    m_BitmapInnen = o.m_BitmapInnen;
    m_BitmapAussen = o.m_BitmapAussen;
    m_bBruestungVorgegeben = o.m_bBruestungVorgegeben;
    m_dBruestungsHoehe = o.m_dBruestungsHoehe;
    m_bTuer = o.m_bTuer;
    return *this;
}

void CMFenster::Delete() {
    m_Name.Empty();
    m_DateiTitel.Empty();
    m_BitmapInnen.Empty();
    m_BitmapAussen.Empty();
    m_Achsen.Delete();
    m_Rahmen.Delete(true);
    m_ZusatzMasze.clear();
    for (CMFensterSatz* s : m_Fluegel) delete s;
    m_Fluegel.clear();
    m_lFehlerNr = 0;
    m_FehlerText.Empty();
    m_bNeu = true;
}

void CMFenster::AddAchseVerti(double abstand) {
    if (m_Achsen.iGetCntVerti() == 0) m_Achsen.AddVerti(0.0);
    m_Achsen.AddVerti(abstand);
}

void CMFenster::AddAchseHori(double abstand) {
    if (m_Achsen.iGetCntHori() == 0) m_Achsen.AddHori(0.0);
    m_Achsen.AddHori(abstand);
}

CMFensterSatz* CMFenster::NewFluegelPtr(long form) {
    switch (form) {
    case CMFensterSatz::RECHTECK: return new CMFensterSatzRechteck;
    case CMFensterSatz::BOGEN: return new CMFensterSatzBogen;
    case CMFensterSatz::ELLIPSE: return new CMFensterSatzEllipse;
    case CMFensterSatz::HALBBOGEN: return new CMFensterSatzHalbBogen;
    case CMFensterSatz::SPITZBOGEN: return new CMFensterSatzSpitzBogen;
    case CMFensterSatz::SPITZHALBBOGEN: return new CMFensterSatzSpitzHalbBogen;
    default: return nullptr;
    }
}

CMFensterSatz* CMFenster::AddFluegel(long form, long typ, CMKnoten& k1, CMKnoten& k2) {
    return AddFluegel(form, typ, k1, k2, k1, k2);
}

CMFensterSatz* CMFenster::AddFluegel(long form, long typ, CMKnoten& k1, CMKnoten& k2, CMKnoten& k3, CMKnoten& k4) {
    std::unique_ptr<CMFensterSatz> s(NewFluegelPtr(form));
    if (!s) return nullptr;
    XY p1, p2;
    m_Achsen.GetPunkt(k1, p1);
    m_Achsen.GetPunkt(k2, p2);
    if (std::fabs(p2.x - p1.x) < 1e-6 || std::fabs(p2.y - p1.y) < 1e-6) throw CMException(13);
    s->m_dBreite = std::fabs(p2.x - p1.x);
    s->m_dHoehe = std::fabs(p2.y - p1.y);
    s->m_Knoten1 = k1;
    s->m_Knoten2 = k2;
    s->m_KnotenAL = k3;
    s->m_KnotenAR = k4;
    CWinMakroIni* ini = GetWinMakroIniPtr();
    s->m_dZVersatz = ini ? ini->m_dZOffset : 1.5;
    s->m_RahmenDefaults.m_dUeberschlag = ini ? ini->m_dXYOffset : 2.0;
    if (!m_Fluegel.empty()) {
        std::vector<CPolygon> formen;
        GetFluegelGrundformen(formen);
        XY a, b, c, d;
        s->GetPlazierungsPunkte(m_Achsen, a, b, c, d);
        CPolygon neu;
        s->BerechneGrundform(a, b, c, d, neu);
        for (const CPolygon& f : formen) {
            CPolygon innen;
            long err = 0;
            OffsetPolyMitAbstand(f, innen, -0.1, err);
            if (err != 0) innen = f;
            if (PolygoneBeruehrenSich(neu, innen, 1e-4)) throw CMException(14);
        }
    }
    s->m_lTyp = typ;
    if (m_bTuer) {
        s->m_bMitRahmen = false;
        s->m_Fuellung.Set(CMFuellung::KONSTANT, ini ? ini->m_dDoorFillThickness : 4.0, 0.0, 0.0, 0);
    } else {
        s->m_Fuellung.m_dDicke = ini ? ini->m_dWindowFillThickness : 1.0;
    }
    m_Fluegel.push_back(s.release());
    m_bNeu = true;
    m_ZusatzMasze.clear();
    m_Rahmen.Delete(true);
    return m_Fluegel.back();
}

bool CMFenster::DeleteFluegel(long nr) {
    if (nr < 0 || nr >= lGetAnzahlFluegel() || !m_Fluegel[static_cast<size_t>(nr)]) return false;
    delete m_Fluegel[static_cast<size_t>(nr)];
    m_Fluegel.erase(m_Fluegel.begin() + nr);
    m_bNeu = true;
    m_ZusatzMasze.clear();
    m_Rahmen.Delete(true);
    return true;
}

CMFensterSatz* CMFenster::GetFluegelPtr(long nr) {
    return (nr >= 0 && nr < lGetAnzahlFluegel()) ? m_Fluegel[static_cast<size_t>(nr)] : nullptr;
}

CMFensterSatz* CMFenster::GetFluegelPtr(const CString& name) {
    for (CMFensterSatz* s : m_Fluegel) {
        if (s && s->GetName().CompareNoCase(name) == 0) return s;
    }
    return nullptr;
}

long CMFenster::GetFluegelNr(const CMFensterSatz* s) const {
    if (!s) return -1;
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        if (m_Fluegel[i] == s) return static_cast<long>(i);
    }
    return -1;
}

CMBauteil* CMFenster::GetFluegelBauteilPtr(bool einzel, long fluegel, long bauteil) {
    CMFensterSatz* s = GetFluegelPtr(fluegel);
    if (!s) return nullptr;
    return einzel ? s->GetEinzelBauteilPtr(bauteil) : s->GetRahmenBauteilPtr(bauteil);
}

bool CMFenster::GetFluegelGrundformen(std::vector<CPolygon>& formen) {
    double breite;
    return GetFluegelGrundformen(formen, breite);
}

bool CMFenster::GetFluegelGrundformen(std::vector<CPolygon>& formen, double& breite) {
    formen.clear();
    double lo = 1e30, hi = -1e30;
    for (CMFensterSatz* s : m_Fluegel) {
        if (!s) continue;
        XY p[4];
        s->GetPlazierungsPunkte(m_Achsen, p[0], p[1], p[2], p[3]);
        for (const XY& q : p) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
        CPolygon f;
        s->BerechneGrundform(p[0], p[1], p[2], p[3], f);
        f.UmlaufsinnDrehen(true);
        formen.push_back(f);
    }
    breite = hi - lo;
    return !formen.empty();
}

CMBauteil* CMFenster::AddRahmenEinzelBauteil(const CMKnoten& a, const CMKnoten& b, const CMBauteil& vorlage) {
    CMBauteil m = vorlage;
    m.m_Achsen.clear();
    m.m_Knoten1 = a;
    m.m_Knoten2 = b;
    m.m_lNaechstesZusatzteil = -1;
    m.m_lKantenIndex = -1;
    m.m_lArt = CMBauteil::RAHMENTEIL;
    m_Rahmen.m_EinzelBauteile.push_back(m);
    return &m_Rahmen.m_EinzelBauteile.back();
}

bool CMFenster::GetBauteile(std::vector<CMBauteil>& rahmen) {
    long nr = 0;
    for (CMBauteil& b : m_Rahmen.m_RahmenBauteile) {
        b.m_lFluegelNr = -1;
        b.m_lLaufNr = nr++;
        rahmen.push_back(b);
    }
    for (CMBauteil& b : m_Rahmen.m_EinzelBauteile) {
        b.m_lFluegelNr = -1;
        b.m_lLaufNr = nr++;
        b.m_lEbene = 1;
        rahmen.push_back(b);
    }
    return true;
}

bool CMFenster::GetBauteile(std::vector<CMBauteil>& rahmen, std::vector<CMBauteil>& fluegel) {
    GetBauteile(rahmen);
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        CMFensterSatz* s = m_Fluegel[i];
        if (!s) continue;
        const long sash = static_cast<long>(i);
        long nr = 0;
        if (s->m_bMitRahmen) {
            for (CMBauteil& b : s->m_RahmenBauteile) {
                b.m_lFluegelNr = sash;
                b.m_lLaufNr = nr++;
                b.m_lEbene = s->m_bZuerstAufgehend ? 1 : 0;
                fluegel.push_back(b);
            }
        }
        for (CMBauteil& b : s->m_EinzelBauteile) {
            b.m_lFluegelNr = sash;
            b.m_lLaufNr = nr++;
            b.m_lEbene = 2;
            fluegel.push_back(b);
        }
        for (CMBauteil& b : s->m_SprossenBauteile) {
            b.m_lFluegelNr = sash;
            b.m_lLaufNr = nr;
            b.m_lEbene = 3;
            fluegel.push_back(b);
        }
    }
    return true;
}

void CMFenster::GetSize(double& breite, double& hoehe) const {
    breite = std::max(0.0, m_dRahmenBox[2] - m_dRahmenBox[0]);
    hoehe = std::max(0.0, m_dRahmenBox[3] - m_dRahmenBox[1]);
}

void CMFenster::GetSize(CSize& size) const {
    size.cx = std::max(0L, static_cast<long>(m_dRahmenBox[2] - m_dRahmenBox[0]));
    size.cy = std::max(0L, static_cast<long>(m_dRahmenBox[3] - m_dRahmenBox[1]));
}

bool CMFenster::GetKnotenKoordinate(const CMKnoten& k, XY& p) const {
    m_Achsen.GetPunkt(k, p);
    p.x += k.X();
    p.y += k.Y();
    return true;
}

void CMFenster::GetMinMaxAchsIndizes(long& minJ, long& maxJ, long& minK, long& maxK) const {
    minJ = minK = 30000;
    maxJ = maxK = 0;
    for (const CMFensterSatz* s : m_Fluegel) {
        if (!s) continue;
        for (const CMKnoten* k : {&s->m_Knoten1, &s->m_Knoten2}) {
            minJ = std::min(minJ, static_cast<long>(k->J()));
            maxJ = std::max(maxJ, static_cast<long>(k->J()));
            minK = std::min(minK, static_cast<long>(k->K()));
            maxK = std::max(maxK, static_cast<long>(k->K()));
        }
    }
}

CString CMFenster::CMFensterGetMakroPath() { return winmakro_fenster::g_makroPath; }
void CMFenster::CMFensterSetMakroPath(const CString& path) { winmakro_fenster::g_makroPath = path; }
