// The sections of the frame and of every sash in the window definition text.
#include <cmath>
#include <cstdio>

#include "MFensterSatz.h"

namespace winmakro_satztext {

CString Key(const char* base, long n) {
    char k[64];
    std::snprintf(k, sizeof(k), "%s%ld", base, n);
    return CString(k);
}

CString Key(const CString& base, const char* suffix) { return base + CString(suffix); }

long Trunc(double v) { return static_cast<long>(v); }

void SetNode(CIniFile& ini, const CString& s, const char* key, const CMKnoten& k) {
    const double v[2] = {static_cast<double>(k.J()), static_cast<double>(k.K())};
    ini.SetDoubles(s, key, 2, v);
}

bool GetNode(CIniFile& ini, const CString& s, const char* key, CMKnoten& k) {
    double v[2];
    if (!ini.GetDoubles(s, key, 2, v)) return false;
    k.Set(Trunc(v[0]), Trunc(v[1]));
    return true;
}

// Width, overlap, then the face settings 1, m, 1, m and the thickness.
void SetFrameList(CIniFile& ini, const CString& s, const CString& key, const CMBauteil& b, double m) {
    const double v[7] = {b.m_dBreite, b.m_dUeberschlag, 1, m, 1, m, b.m_dDicke};
    ini.SetDoubles(s, key, 7, v);
}

void SetFaces(CMBauteil& b, const double* v) {
    b.m_lCode1 = Trunc(v[0]);
    b.m_lMaterial1 = Trunc(v[1]);
    b.m_lCode2 = Trunc(v[2]);
    b.m_lMaterial2 = Trunc(v[3]);
}

CMBauteil BarFromList(const double* v, double width, double thickness) {
    CMBauteil b;
    b.m_lArt = CMBauteil::SPROSSE;
    GEOM2_Achse& a = b.Achse(0);
    a.dX = v[0];
    a.dY = v[1];
    a.dWinkel = v[2];
    a.dLaenge = v[3];
    b.m_dBreite = width;
    b.m_dUeberschlag = 0.0;
    b.m_dDicke = thickness;
    return b;
}

void ReadOpening(CIniFile& ini, const CString& s, long k, const double* v, CMOeffnung& o) {
    o.m_lForm = Trunc(v[0]);
    o.m_lAusrichtung = Trunc(v[1]);
    o.m_lBezugsPunkt = Trunc(v[2]);
    o.m_dOffsetX = v[3];
    o.m_dOffsetY = v[4];
    o.m_dBreite = v[5];
    o.m_dHoehe = v[6];
    o.m_bEinfassung = Trunc(v[7]) != 0;
    o.m_dEinfassBreite = v[8];
    o.m_dEinfassDicke = v[9];
    const CString base = Key("Oeffnung", k);
    o.m_Fuellung.ReadFromFile(ini, s, Key(base, "Fuell"));
    double f[8];
    ini.GetDoubles(s, Key(base, "Params"), 8, f);
    for (long i = 0; i < 4; ++i) o.m_Fase.SetPunkt(i, f[2 * i], f[2 * i + 1]);
    for (long i = 0;; ++i) {
        char key[48];
        std::snprintf(key, sizeof(key), "SP%ld-%04lu", k, static_cast<unsigned long>(i));
        double p[2];
        if (!ini.GetDoubles(s, key, 2, p)) break;
        o.m_Polygon.AddPunkt(p[0], p[1]);
    }
    for (long j = 1;; ++j) {
        double b[6];
        if (!ini.GetDoubles(s, Key(Key(base, "S"), j), 6, b)) break;
        CMBauteil bar = BarFromList(b, b[4], b[5]);
        bar.m_lCode1 = bar.m_lCode2 = 1;
        bar.m_lMaterial1 = bar.m_lMaterial2 = 2;
        o.m_SprossenBauteile.push_back(bar);
    }
}

void SaveOpening(CIniFile& ini, const CString& s, long k, const CMOeffnung& o) {
    const CString base = Key("Oeffnung", k);
    const double v[10] = {static_cast<double>(o.m_lForm), static_cast<double>(o.m_lAusrichtung),
                          static_cast<double>(o.m_lBezugsPunkt), o.m_dOffsetX, o.m_dOffsetY, o.m_dBreite, o.m_dHoehe,
                          o.m_bEinfassung ? 1.0 : 0.0, o.m_dEinfassBreite, o.m_dEinfassDicke};
    ini.SetDoubles(s, base, 10, v);
    o.m_Fuellung.SaveToFile(ini, s, Key(base, "Fuell"));
    double f[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    for (long i = 0; i < 4 && i < o.m_Fase.lGetAnzahl(); ++i) {
        f[2 * i] = o.m_Fase.GetX(i);
        f[2 * i + 1] = o.m_Fase.GetY(i);
    }
    ini.SetDoubles(s, Key(base, "Params"), 8, f);
    for (long i = 0; i < o.m_Polygon.lGetAnzahl(); ++i) {
        char key[48];
        std::snprintf(key, sizeof(key), "SP%ld-%04lu", k, static_cast<unsigned long>(i));
        const double p[2] = {o.m_Polygon.GetX(i), o.m_Polygon.GetY(i)};
        ini.SetDoubles(s, key, 2, p);
    }
    long j = 1;
    for (const CMBauteil& b : o.m_SprossenBauteile) {
        if (b.m_dBreite < 1e-6 || b.m_Achsen.empty()) continue;
        const GEOM2_Achse& a = b.m_Achsen[0];
        const double w[6] = {a.dX, a.dY, a.dWinkel, a.dLaenge, b.m_dBreite, b.m_dDicke};
        ini.SetDoubles(s, Key(Key(base, "S"), j++), 6, w);
    }
}

}  // namespace winmakro_satztext

bool CMFensterSatz::SaveGangartToIniFile(CIniFile& ini, const CString& s) const {
    ini.SetBool(s, "Mit Rahmen", m_bMitRahmen);
    ini.SetString(s, "OeffSeite", GetOeffSeitenKurzText(m_lOeffSeite));
    ini.SetString(s, "Gangart", GetGangArtKurzText(m_lGangArt));
    ini.SetString(s, "Anschlag", GetAnschlagKurzText(m_lAnschlag));
    return true;
}

bool CMFensterSatz::ReadGangartFromIniFile(CIniFile& ini, const CString& s) {
    ini.GetBool(s, "Mit Rahmen", m_bMitRahmen);
    CString code;
    long i;
    if (ini.GetString(s, "OeffSeite", code) && (i = GetOeffSeitenIndex(code)) >= 0) m_lOeffSeite = i;
    if (ini.GetString(s, "Gangart", code) && (i = GetGangArtIndex(code)) >= 0) m_lGangArt = i;
    if (ini.GetString(s, "Anschlag", code) && (i = GetAnschlagIndex(code)) >= 0) m_lAnschlag = i;
    return true;
}

bool CMFensterSatz::SaveToIniFile(const CString& s, CIniFile& ini) {
    using namespace winmakro_satztext;
    if (m_Name.GetLength() >= 2) ini.SetString(s, "Name", m_Name);
    m_Fuellung.SaveToFile(ini, s, CString());
    ini.SetDouble(s, "Rahmendicke", m_RahmenDefaults.m_dDicke);
    ini.SetDouble(s, "Z-Versatz", m_dZVersatz);
    SaveGangartToIniFile(ini, s);
    ini.SetBool(s, "ZuerstAufgehend", m_bZuerstAufgehend);
    ini.SetBool(s, "TuerElem", m_bTuerElement);
    const double m = s == CString("Rahmen") ? 2.0 : 3.0;
    SetFrameList(ini, s, "RahmenDefaults", m_RahmenDefaults, m);
    const double sd[6] = {m_SprossenDefaults.m_dBreite, m_SprossenDefaults.m_dDicke, 1, 1, 4, 4};
    ini.SetDoubles(s, "SprossenDefaults", 6, sd);
    SetNode(ini, s, "Knoten1", m_Knoten1);
    SetNode(ini, s, "Knoten2", m_Knoten2);
    if (m_KnotenAL.J() != m_Knoten1.J()) SetNode(ini, s, "KnotenAL", m_KnotenAL);
    if (m_KnotenAR.J() != m_Knoten2.J()) SetNode(ini, s, "KnotenAR", m_KnotenAR);
    long k = 1;
    for (const CMBauteil& b : m_RahmenBauteile) {
        if (b.GetAchsLaenge() >= 1e-6) SetFrameList(ini, s, Key("R", k++), b, m);
    }
    k = 1;
    for (const CMBauteil& b : m_EinzelBauteile) {
        if (b.m_dBreite < 1e-6 || b.m_lArt != CMBauteil::RAHMENTEIL) continue;
        const double v[11] = {static_cast<double>(b.m_Knoten1.J()), static_cast<double>(b.m_Knoten1.K()),
                              static_cast<double>(b.m_Knoten2.J()), static_cast<double>(b.m_Knoten2.K()),
                              b.m_dBreite, b.m_dDicke, b.m_dUeberschlag, 1, 2, 1, 2};
        ini.SetDoubles(s, Key("Z", k++), 11, v);
    }
    for (const CMBauteil& b : m_EinzelBauteile) {
        if (b.m_dBreite < 1e-6 || (b.m_lArt != CMBauteil::ZUSATZ_INNEN && b.m_lArt != CMBauteil::ZUSATZ_AUSSEN)) continue;
        long e = b.m_lKantenIndex;
        if (e >= 0 && e < m_Grundform.lGetAnzahl() && m_Grundform.GetFlag(e) >= 0) e = m_Grundform.GetFlag(e);
        const double v[9] = {static_cast<double>(e), b.m_dBreite, b.m_dDicke, 1, m, 1, m,
                             static_cast<double>(b.m_lAbschnittsTypAnfang), static_cast<double>(b.m_lAbschnittsTypEnde)};
        ini.SetDoubles(s, Key("Z", k++), b.IsZusatzteilAussen() ? 9 : 7, v);
    }
    k = 1;
    for (const CMBauteil& b : m_SprossenBauteile) {
        if (b.m_dBreite < 1e-6 || b.m_Achsen.empty()) continue;
        const GEOM2_Achse& a = b.m_Achsen[0];
        const double v[10] = {a.dX, a.dY, a.dWinkel, a.dLaenge, b.m_dBreite, 1, 4, 1, 4, b.m_dDicke};
        ini.SetDoubles(s, Key("S", k++), 10, v);
    }
    for (size_t i = 0; i < m_Beschlaege.size(); ++i) {
        const CMBeschlag& f = m_Beschlaege[i];
        const double v[8] = {static_cast<double>(f.m_lTyp), static_cast<double>(f.m_lObjektAusrichtung),
                             static_cast<double>(f.m_lBezugsPunkt), f.m_dOffsetX, f.m_dOffsetY, f.m_dDrehung,
                             static_cast<double>(f.m_lPlatzierung), f.m_bGespiegelt ? 1.0 : 0.0};
        ini.SetDoubles(s, Key("Beschlag", static_cast<long>(i + 1)), 8, v);
        ini.SetString(s, Key("BeschlagObjekt", static_cast<long>(i + 1)), f.m_Objekt);
    }
    for (size_t i = 0; i < m_Oeffnungen.size(); ++i) SaveOpening(ini, s, static_cast<long>(i + 1), m_Oeffnungen[i]);
    return true;
}

bool CMFensterSatz::ReadFromIniFile(const CString& s, CIniFile& ini) {
    using namespace winmakro_satztext;
    ini.GetString(s, "Name", m_Name);
    m_Fuellung.ReadFromFile(ini, s, CString());
    double dicke = 0.0;
    if (!ini.GetDouble(s, "Rahmendicke", dicke)) return false;
    ini.GetDouble(s, "Z-Versatz", m_dZVersatz);
    double v[11];
    if (ini.GetDoubles(s, "RahmenDefaults", 6, v)) {
        SetRahmenDefaults(v[0], dicke, v[1], Trunc(v[2]), Trunc(v[3]), Trunc(v[4]), Trunc(v[5]));
    }
    if (ini.GetDoubles(s, "SprossenDefaults", 6, v)) {
        CMBauteil& d = m_SprossenDefaults;
        d.m_dBreite = v[0];
        d.m_dDicke = v[1];
        d.m_lCode2 = Trunc(v[2]);
        d.m_lCode1 = Trunc(v[3]);
        d.m_lMaterial2 = Trunc(v[4]);
        d.m_lMaterial1 = Trunc(v[5]);
    }
    if (!GetNode(ini, s, "Knoten1", m_Knoten1) || !GetNode(ini, s, "Knoten2", m_Knoten2)) return false;
    if (!GetNode(ini, s, "KnotenAL", m_KnotenAL)) m_KnotenAL = m_Knoten1;
    if (!GetNode(ini, s, "KnotenAR", m_KnotenAR)) m_KnotenAR = m_Knoten2;
    ReadGangartFromIniFile(ini, s);
    ini.GetBool(s, "ZuerstAufgehend", m_bZuerstAufgehend);
    ini.GetBool(s, "TuerElem", m_bTuerElement);
    for (long k = 1; ini.GetDoubles(s, Key("R", k), 7, v); ++k) {
        CMBauteil b;
        b.m_dBreite = v[0];
        b.m_dUeberschlag = v[1];
        SetFaces(b, v + 2);
        b.m_dDicke = v[6];
        m_RahmenBauteile.push_back(b);
    }
    long c = 0;
    for (long k = 1; ini.GetDoubles(s, Key("Z", k), 11, v, c); ++k) {
        CMBauteil b;
        if (c == 11) {
            b.m_Knoten1.Set(Trunc(v[0]), Trunc(v[1]));
            b.m_Knoten2.Set(Trunc(v[2]), Trunc(v[3]));
            b.m_dBreite = v[4];
            b.m_dDicke = v[5];
            b.m_dUeberschlag = v[6];
            SetFaces(b, v + 7);
        } else if (c == 7 || c == 9) {
            b.m_lArt = c == 7 ? CMBauteil::ZUSATZ_INNEN : CMBauteil::ZUSATZ_AUSSEN;
            b.m_lKantenIndex = Trunc(v[0]);
            b.m_dBreite = v[1];
            b.m_dDicke = v[2];
            SetFaces(b, v + 3);
            if (c == 9) b.SetAbschittsTypen(Trunc(v[7]), Trunc(v[8]));
        } else {
            continue;
        }
        m_EinzelBauteile.push_back(b);
    }
    for (long k = 1; ini.GetDoubles(s, Key("S", k), 10, v); ++k) {
        CMBauteil b = BarFromList(v, v[4], v[9]);
        SetFaces(b, v + 5);
        m_SprossenBauteile.push_back(b);
    }
    for (long k = 1; ini.GetDoubles(s, Key("Beschlag", k), 9, v, c); ++k) {
        CMBeschlag f;
        f.m_lTyp = Trunc(v[0]);
        f.m_lObjektAusrichtung = Trunc(v[1]);
        f.m_lBezugsPunkt = Trunc(v[2]);
        f.m_dOffsetX = v[3];
        f.m_dOffsetY = v[4];
        f.m_dDrehung = v[5];
        f.m_lPlatzierung = c >= 7 ? Trunc(v[6]) : 0;
        f.m_bGespiegelt = c >= 8 && std::fabs(v[7]) > 1e-6;
        if (!ini.GetString(s, Key("BeschlagObjekt", k), f.m_Objekt)) f.m_Objekt.Empty();
        m_Beschlaege.push_back(f);
    }
    for (long k = 1; ini.GetDoubles(s, Key("Oeffnung", k), 10, v); ++k) {
        CMOeffnung o;
        ReadOpening(ini, s, k, v, o);
        m_Oeffnungen.push_back(o);
    }
    return true;
}

bool CMFensterSatz::SaveBauteileToParameterFormular(long kind, const CString& s, CIniFile& ini) const {
    using winmakro_satztext::Key;
    const long F = static_cast<long>(m_RahmenBauteile.size());
    const long N = F + static_cast<long>(m_EinzelBauteile.size());
    for (long k = 1; k <= N; ++k) {
        const CMBauteil& b = k <= F ? m_RahmenBauteile[static_cast<size_t>(k - 1)]
                                    : m_EinzelBauteile[static_cast<size_t>(k - 1 - F)];
        const double faces[4] = {static_cast<double>(b.m_lCode1), static_cast<double>(b.m_lMaterial1),
                                 static_cast<double>(b.m_lCode2), static_cast<double>(b.m_lMaterial2)};
        if (kind != 0) {
            const double v[6] = {b.m_dBreite * 10, b.m_dUeberschlag * 10, faces[0], faces[1], faces[2], faces[3]};
            ini.SetDoubles(s, Key("F", k), 6, v);
        } else {
            const double v[5] = {b.m_dBreite * 10, faces[0], faces[1], faces[2], faces[3]};
            ini.SetDoubles(s, Key("R", k), 5, v);
        }
    }
    return true;
}

// Shape keys after the sash keys.

bool CMFensterSatzRechteck::SaveToIniFile(const CString& s, CIniFile& ini) {
    if (!CMFensterSatz::SaveToIniFile(s, ini)) return false;
    for (long i = 1; i <= 4; ++i) {
        const double v[2] = {m_dFormBeiwertX[i - 1], m_bFormBeiwertXAktiv[i - 1] ? 1.0 : 0.0};
        ini.SetDoubles(s, winmakro_satztext::Key("X", i), 2, v);
    }
    for (long i = 1; i <= 4; ++i) {
        const double v[2] = {m_dFormBeiwertY[i - 1], m_bFormBeiwertYAktiv[i - 1] ? 1.0 : 0.0};
        ini.SetDoubles(s, winmakro_satztext::Key("Y", i), 2, v);
    }
    return true;
}

bool CMFensterSatzRechteck::ReadFromIniFile(const CString& s, CIniFile& ini) {
    if (!CMFensterSatz::ReadFromIniFile(s, ini)) return false;
    for (long i = 1; i <= 4; ++i) {
        double v[2];
        ini.GetDoubles(s, winmakro_satztext::Key("X", i), 2, v);
        SetFormBeiwertX(i - 1, v[0], v[1] > 0.1);
    }
    for (long i = 1; i <= 4; ++i) {
        double v[2];
        ini.GetDoubles(s, winmakro_satztext::Key("Y", i), 2, v);
        SetFormBeiwertY(i - 1, v[0], v[1] > 0.1);
    }
    return true;
}

bool CMFensterSatzRahmen::SaveToIniFile(const CString& s, CIniFile& ini) {
    if (!CMFensterSatzRechteck::SaveToIniFile(s, ini)) return false;
    const double z[5] = {static_cast<double>(m_lZargenArt), m_dZargeInnenBreite, m_dZargeInnenDicke, m_dZargeAussenBreite,
                         m_dZargeAussenDicke};
    ini.SetDoubles(s, "Zarge", 5, z);
    const double f[3] = {static_cast<double>(m_lFaschenArt), m_dFaschenBreite, m_dFaschenDicke};
    ini.SetDoubles(s, "Faschen", 3, f);
    return true;
}

bool CMFensterSatzRahmen::ReadFromIniFile(const CString& s, CIniFile& ini) {
    if (!CMFensterSatzRechteck::ReadFromIniFile(s, ini)) return false;
    double v[5];
    if (ini.GetDoubles(s, "Zarge", 5, v)) {
        m_lZargenArt = static_cast<long>(v[0]);
        m_dZargeInnenBreite = v[1];
        m_dZargeInnenDicke = v[2];
        m_dZargeAussenBreite = v[3];
        m_dZargeAussenDicke = v[4];
    }
    const long k = lGetAnzahlRahmenBauteile(false);
    if (m_lZargenArt == 1 && k >= 1) {
        for (long i = 0; i < k; ++i) ErzeugeUmfassBauteil(true), ErzeugeUmfassBauteil(false);
        SetUmfassBreite(0, 0.0, true);
        SetUmfassBreite(0, 0.0, false);
    }
    if (ini.GetDoubles(s, "Faschen", 3, v)) {
        m_lFaschenArt = static_cast<long>(v[0]);
        m_dFaschenBreite = v[1];
        m_dFaschenDicke = v[2];
    }
    if (m_lFaschenArt >= 1 && k >= 1) {
        for (long i = 0; i < k; ++i) ErzeugeFaschenBauteil(true), ErzeugeFaschenBauteil(false);
        if (m_lFaschenArt == 1) SetFaschenBreite(0, 0.0, true), SetFaschenBreite(0, 0.0, false);
    }
    return true;
}

namespace winmakro_satztext {

// The keys of the arch shapes, in the order they are written: rises and basket arch ("Stich"),
// slope and distance ("Neigung"), then the mirrored flag.
enum FormKeys { STICH = 1, NEIGUNG = 2, GESPIEGELT = 4 };

// One list of the shape keys serves writing and reading, so the two can never drift apart.
template <class Visit>
void VisitFormKeys(CMFensterSatz& f, int keys, Visit&& visit) {
    if (keys & STICH) {
        visit("Stich", f.m_dStich);
        visit("Stich unten", f.m_dStichUnten);
        visit("Korbbogen", f.m_bKorbbogen);
    }
    if (keys & NEIGUNG) {
        visit("Neigung", f.m_dNeigung);
        visit("Abstand", f.m_dAbstand);
    }
    if (keys & GESPIEGELT) visit("Gespiegelt", f.m_bGespiegelt);
}

void Put(CIniFile& ini, const CString& s, const char* key, double v) { ini.SetDouble(s, key, v); }
void Put(CIniFile& ini, const CString& s, const char* key, bool v) { ini.SetBool(s, key, v); }
void Take(CIniFile& ini, const CString& s, const char* key, double& v) { ini.GetDouble(s, key, v); }
void Take(CIniFile& ini, const CString& s, const char* key, bool& v) { ini.GetBool(s, key, v); }

void SaveFormKeys(CMFensterSatz& f, const CString& s, CIniFile& ini, int keys) {
    VisitFormKeys(f, keys, [&](const char* key, auto& v) { Put(ini, s, key, v); });
}

void ReadFormKeys(CMFensterSatz& f, const CString& s, CIniFile& ini, int keys) {
    VisitFormKeys(f, keys, [&](const char* key, auto& v) { Take(ini, s, key, v); });
}

}  // namespace winmakro_satztext

#define WINMAKRO_FORM_KEYS(CLASS, KEYS)                                           \
    bool CLASS::SaveToIniFile(const CString& s, CIniFile& ini) {                  \
        if (!CMFensterSatz::SaveToIniFile(s, ini)) return false;                  \
        winmakro_satztext::SaveFormKeys(*this, s, ini, KEYS);                     \
        return true;                                                              \
    }                                                                             \
    bool CLASS::ReadFromIniFile(const CString& s, CIniFile& ini) {                \
        if (!CMFensterSatz::ReadFromIniFile(s, ini)) return false;                \
        winmakro_satztext::ReadFormKeys(*this, s, ini, KEYS);                     \
        return true;                                                              \
    }

WINMAKRO_FORM_KEYS(CMFensterSatzBogen, winmakro_satztext::STICH)
WINMAKRO_FORM_KEYS(CMFensterSatzHalbBogen, winmakro_satztext::STICH | winmakro_satztext::GESPIEGELT)
WINMAKRO_FORM_KEYS(CMFensterSatzSpitzBogen, winmakro_satztext::NEIGUNG)
WINMAKRO_FORM_KEYS(CMFensterSatzSpitzHalbBogen, winmakro_satztext::NEIGUNG | winmakro_satztext::GESPIEGELT)

#undef WINMAKRO_FORM_KEYS
