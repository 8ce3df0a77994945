// The sash base: construction, opening codes, member lookups, reference points, openings and the
// rise adaptation shared by the arch shapes.
#include <cmath>

#include "MException.h"
#include "MFenster.h"
#include "MFensterSatz.h"
#include "WinMakroSettings.h"

namespace winmakro_satz {

const char* const kOeffSeiten[] = {"In", "Au"};
const char* const kGangArten[] = {"Fe", "Dr", "Ki", "Kl", "DK", "HD", "Sw", "We", "Sc", "HS", "Fa", "HSK", "Pen"};
const char* const kAnschlaege[] = {"Li", "Re", "Ob", "Un"};

template <size_t N>
CString Code(const char* const (&table)[N], long i) {
    return (i >= 0 && i < static_cast<long>(N)) ? CString(table[i]) : CString();
}

template <size_t N>
long CodeIndex(const char* const (&table)[N], const CString& code) {
    for (size_t i = 0; i < N; ++i) {
        if (code.CompareNoCase(table[i]) == 0) return static_cast<long>(i);
    }
    return -1;
}

template <class T>
T* At(std::vector<T>& list, long i) {
    return (i >= 0 && i < static_cast<long>(list.size())) ? &list[static_cast<size_t>(i)] : nullptr;
}

template <class T>
long IndexOf(const std::vector<T>& list, const T* p) {
    if (!p || list.empty() || p < list.data() || p >= list.data() + list.size()) return -1;
    return static_cast<long>(p - list.data());
}

bool IsValid(const CMBauteil& b) { return b.m_dBreite >= 1e-6 && b.GetAchsLaenge() >= 1e-6; }

XY Mid(const XY& a, const XY& b) { return XY{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace winmakro_satz

CMFensterSatz::CMFensterSatz() { Init(); }

void CMFensterSatz::Init() {
    m_Name.Empty();
    m_dZVersatz = 0.0;
    m_lOeffSeite = m_lGangArt = m_lAnschlag = 0;
    m_lTyp = 0;
    m_SprossenDefaults.m_dDicke = 4.0;
    m_SprossenDefaults.m_dBreite = 4.0;
    for (int i = 0; i < 4; ++i) {
        m_dFormBeiwertX[i] = m_dFormBeiwertY[i] = 0.0;
        m_bFormBeiwertXAktiv[i] = m_bFormBeiwertYAktiv[i] = true;
    }
    m_bZuerstAufgehend = m_bTuerElement = false;
    m_bKorbbogen = m_bGespiegelt = false;
    m_Beschlaege.clear();
    m_Oeffnungen.clear();
}

void CMFensterSatz::Delete(bool einzelBauteile) {
    m_RahmenBauteile.clear();
    if (einzelBauteile) m_EinzelBauteile.clear();
    m_SprossenBauteile.clear();
    m_Grundform.Delete();
    Init();
}

void CMFensterSatz::SetRahmenDefaults(double width, double thickness, int code1, int mat1, int code2, int mat2) {
    SetRahmenDefaults(width, thickness, m_RahmenDefaults.m_dUeberschlag, code1, mat1, code2, mat2);
}

void CMFensterSatz::SetRahmenDefaults(double width, double thickness, double overlap, int code1, int mat1, int code2,
                                      int mat2) {
    CMBauteil& d = m_RahmenDefaults;
    d.m_dBreite = width;
    d.m_dDicke = thickness;
    d.m_dUeberschlag = overlap;
    d.m_lCode1 = code1;
    d.m_lMaterial1 = mat1;
    d.m_lCode2 = code2;
    d.m_lMaterial2 = mat2;
}

void CMFensterSatz::SetRahmenDefaults(double width, double thickness, double overlap, int code, int material) {
    SetRahmenDefaults(width, thickness, overlap, code, material, code, material);
}

void CMFensterSatz::SetFormBeiwertX(long i, double value, bool active) {
    m_dFormBeiwertX[i] = value;
    m_bFormBeiwertXAktiv[i] = active;
}

void CMFensterSatz::SetFormBeiwertY(long i, double value, bool active) {
    m_dFormBeiwertY[i] = value;
    m_bFormBeiwertYAktiv[i] = active;
}

CString CMFensterSatz::GetOeffSeitenKurzText(long i) { return winmakro_satz::Code(winmakro_satz::kOeffSeiten, i); }
CString CMFensterSatz::GetGangArtKurzText(long i) { return winmakro_satz::Code(winmakro_satz::kGangArten, i); }
CString CMFensterSatz::GetAnschlagKurzText(long i) { return winmakro_satz::Code(winmakro_satz::kAnschlaege, i); }
long CMFensterSatz::GetOeffSeitenIndex(const CString& c) { return winmakro_satz::CodeIndex(winmakro_satz::kOeffSeiten, c); }
long CMFensterSatz::GetGangArtIndex(const CString& c) { return winmakro_satz::CodeIndex(winmakro_satz::kGangArten, c); }
long CMFensterSatz::GetAnschlagIndex(const CString& c) { return winmakro_satz::CodeIndex(winmakro_satz::kAnschlaege, c); }

void CMFensterSatz::GetAnschlagParams(int& inward, int& sideHinged, int& left) const {
    inward = m_lOeffSeite == 0 ? 1 : 0;
    sideHinged = (m_lGangArt == 1 || m_lGangArt == 4 || m_lGangArt == 5 || m_lGangArt == 12) ? 1 : 0;
    left = m_lAnschlag == 0 ? 1 : 0;
}

long CMFensterSatz::GetBauteilNr(const CPolygon& outline, long i) const {
    if (i < 0 || i >= outline.lGetAnzahl()) return -1;
    return outline.GetFlag(i);
}

CMBauteil* CMFensterSatz::GetBauteilPtr(const CPolygon& outline, long i) {
    return winmakro_satz::At(m_RahmenBauteile, GetBauteilNr(outline, i));
}

CMBauteil* CMFensterSatz::GetRahmenBauteilPtr(long i) {
    if (!m_bMitRahmen || i < 0) return nullptr;
    if (i >= static_cast<long>(m_RahmenBauteile.size())) return &m_RahmenDefaults;
    return &m_RahmenBauteile[static_cast<size_t>(i)];
}

long CMFensterSatz::GetRahmenBauteilNr(const CMBauteil* b) const { return winmakro_satz::IndexOf(m_RahmenBauteile, b); }
CMBauteil* CMFensterSatz::GetEinzelBauteilPtr(long i) { return winmakro_satz::At(m_EinzelBauteile, i); }
long CMFensterSatz::GetEinzelBauteilNr(const CMBauteil* b) const { return winmakro_satz::IndexOf(m_EinzelBauteile, b); }
CMBauteil* CMFensterSatz::GetSprossenBauteilPtr(long i) { return winmakro_satz::At(m_SprossenBauteile, i); }
CMBeschlag* CMFensterSatz::GetBeschlagPtr(long i) { return winmakro_satz::At(m_Beschlaege, i); }
CMOeffnung* CMFensterSatz::GetOeffnungPtr(long i) { return winmakro_satz::At(m_Oeffnungen, i); }

long CMFensterSatz::lGetAnzahlRahmenBauteile(bool nurGueltige) const {
    if (!nurGueltige) return static_cast<long>(m_RahmenBauteile.size());
    long n = 0;
    for (const CMBauteil& b : m_RahmenBauteile) n += winmakro_satz::IsValid(b) ? 1 : 0;
    return n;
}

long CMFensterSatz::lGetAnzahlEinzelBauteile() const {
    long n = 0;
    for (const CMBauteil& b : m_EinzelBauteile) n += winmakro_satz::IsValid(b) ? 1 : 0;
    return n;
}

long CMFensterSatz::lGetAnzahlSprossenBauteile() const {
    long n = 0;
    for (const CMBauteil& b : m_SprossenBauteile) n += winmakro_satz::IsValid(b) ? 1 : 0;
    return n;
}

bool CMFensterSatz::DeleteEinzelBauteil(long i) {
    CMBauteil* b = GetEinzelBauteilPtr(i);
    if (!b) return false;
    b->m_dBreite = 0.0;
    return true;
}

long CMFensterSatz::ErzeugeOeffnung() {
    CMOeffnung o;
    if (CWinMakroIni* ini = GetWinMakroIniPtr()) {
        o.m_dBreite = ini->m_dHoleWidth;
        o.m_dHoehe = ini->m_dHoleHeight;
        o.m_dEinfassBreite = ini->m_dEdgingWidth;
        o.m_dEinfassDicke = ini->m_dEdgingThickness;
    }
    m_Oeffnungen.push_back(o);
    return static_cast<long>(m_Oeffnungen.size()) - 1;
}

void CMFensterSatz::DeleteOeffnung(long i) {
    if (i >= 0 && i < lGetAnzahlOeffnungen()) m_Oeffnungen.erase(m_Oeffnungen.begin() + i);
}

void CMFensterSatz::GetPlazierungsPunkte(const CMAchsen& achsen, XY& p1, XY& p2, XY& pAL, XY& pAR) const {
    achsen.GetPunkt(m_Knoten1, p1);
    achsen.GetPunkt(m_Knoten2, p2);
    achsen.GetPunkt(m_KnotenAL, pAL);
    achsen.GetPunkt(m_KnotenAR, pAR);
}

void CMFensterSatz::GetMinMaxKnotenIndizes(long out[4]) const {
    // Only the larger indices of the two corner nodes are known to be wanted; the last two
    // places repeat them.
    out[0] = out[2] = std::max(m_Knoten1.J(), m_Knoten2.J());
    out[1] = out[3] = std::max(m_Knoten1.K(), m_Knoten2.K());
}

bool CMFensterSatz::GetRefPnt(const CPolygon& outline, const eBezugsPunkt& ref, XY& out, bool mirrored) {
    using winmakro_satz::Mid;
    out = XY{0.0, 0.0};
    if (outline.lGetAnzahl() < 1) return false;
    XY p[9];
    if (outline.lGetAnzahl() == 4) {
        XY c[4];
        for (long i = 0; i < 4; ++i) c[i] = XY{outline.GetX(i), outline.GetY(i)};
        p[0] = c[0], p[1] = Mid(c[0], c[1]), p[2] = c[1], p[3] = Mid(c[1], c[2]);
        p[4] = c[2], p[5] = Mid(c[2], c[3]), p[6] = c[3], p[7] = Mid(c[3], c[0]);
        p[8] = XY{(Mid(c[3], c[2]).x + Mid(c[0], c[1]).x) / 2, (Mid(c[1], c[2]).y + Mid(c[3], c[0]).y) / 2};
    } else {
        XY lo, hi;
        outline.GetBox(lo, hi);
        double mx = (lo.x + hi.x) / 2, my = (lo.y + hi.y) / 2;
        const XY box[9] = {{lo.x, lo.y}, {mx, lo.y}, {hi.x, lo.y}, {hi.x, my}, {hi.x, hi.y},
                           {mx, hi.y}, {lo.x, hi.y}, {lo.x, my}, {mx, my}};
        for (int i = 0; i < 9; ++i) p[i] = box[i];
    }
    if (mirrored) {
        CPolygon m;
        for (const XY& q : p) m.AddPunkt(q.x, q.y);
        m.Spiegeln(1);
        for (long i = 0; i < 9; ++i) p[i] = XY{m.GetX(i), m.GetY(i)};
    }
    if (ref >= 0 && ref <= 8) out = p[ref];
    return true;
}

bool CMFensterSatz::GetRefPnt(const eBezugsPunkt& ref, XY& out, bool mirrored) const {
    return GetRefPnt(m_Grundform, ref, out, mirrored);
}

bool CMFensterSatz::Get4BorderPoints(XY& a, XY& b, XY& c, XY& d, CPolygon& outline) {
    XY lo, hi;
    outline.GetBox(lo, hi);
    a = XY{lo.x, hi.y};
    b = XY{lo.x, lo.y};
    c = XY{hi.x, hi.y};
    d = XY{hi.x, lo.y};
    return true;
}

bool CMFensterSatz::FormBeiwerteAnpassen(bool, CMAchsen&, const CMStrecke&, const CMStrecke&) { return true; }
bool CMFensterSatz::FormBeiwerteAnpassen(bool, CMAchsen&, long, long, double) { return true; }
bool CMFensterSatz::bStichAnpassen(CMFenster&) { return false; }
bool CMFensterSatz::BerechneGrundform(XY&, XY&, XY&, XY&, CPolygon&) { return false; }

bool CMFensterSatz::bBaseStichAnpassen(CMFenster& fenster) {
    const CMAchsen& achsen = *fenster.GetAchsenPtr();
    XY p1, p2;
    achsen.GetPunkt(m_Knoten1, p1);
    achsen.GetPunkt(m_Knoten2, p2);
    const double xlo = std::min(p1.x, p2.x), xhi = std::max(p1.x, p2.x), ylo = std::min(p1.y, p2.y);
    const double s = m_dHoehe + ylo - m_dStich;
    bool changed = false;
    for (long i = 0; CMZusatzMasz* e = fenster.GetZusatzMaszPtr(i); ++i) {
        if (!e->IsVertikal() || e->IsZentrisch() || e->m_Knoten2.IsAufAchse()) continue;
        XY a, b;
        achsen.GetPunkt(e->m_Knoten1, a);
        achsen.GetPunkt(e->m_Knoten2, b);
        a.y += e->m_Knoten1.Y();
        b.y += e->m_Knoten2.Y();
        if (b.x < xlo - 1e-6 || b.x > xhi + 1e-6) continue;
        if (std::fabs(b.y - s) >= 1e-6) continue;
        const double d = e->m_dLaenge + a.y - s;
        if (std::fabs(d) > 1e-6 && !changed) {
            const double neu = m_dStich - d;
            if (neu < -1e-6 || neu > m_dBreite + 1e-6) throw CMException(22, e->m_Name);
            m_dStich = neu;
            changed = true;
        }
        e->m_Knoten2.SetY(e->m_dLaenge);
    }
    return changed;
}
