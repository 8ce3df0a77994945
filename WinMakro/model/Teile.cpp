// Fillings, additional objects and glazing-bar patterns in the definition text.
#include <cmath>
#include <cstdio>

#include "MException.h"
#include "MOeffnung.h"
#include "MTeile.h"
#include "TextPruefung.h"
#include "resource.h"

namespace winmakro_teile {

CString Numbered(const char* format, long n) {
    char key[32];
    std::snprintf(key, sizeof(key), format, n);
    return CString(key);
}

// Bars "<letter>1", "<letter>2", ... up to the first missing key; numbers missing from a list read as 0.
void ReadBars(CIniFile& ini, const CString& section, const char* format, long count, std::vector<CMSprosse>& bars) {
    for (long i = 1;; ++i) {
        double v[5];
        long found = 0;
        if (!ini.GetDoubles(section, Numbered(format, i), count, v, found)) break;
        CMSprosse bar;
        int first = count == 5 ? 1 : 0;
        if (count == 5) bar.code = static_cast<int16_t>(static_cast<long>(v[0]));
        for (int k = 0; k < 4; ++k) bar.werte[k] = v[first + k];
        bars.push_back(bar);
    }
}

void WriteBars(CIniFile& ini, const CString& section, const char* format, bool withCode,
               const std::vector<CMSprosse>& bars) {
    for (size_t i = 0; i < bars.size(); ++i) {
        double v[5];
        int n = 0;
        if (withCode) v[n++] = bars[i].code;
        for (double w : bars[i].werte) v[n++] = w;
        ini.SetDoubles(section, Numbered(format, static_cast<long>(i + 1)), n, v);
    }
}

}  // namespace winmakro_teile

void CMFuellung::SetDefaultObjekt() { m_ObjektDatei = WinMakroString(IDS_WINMAKRO_OBJ_AZT); }

bool CMFuellung::SaveToFile(CIniFile& ini, const CString& section, const CString& prefix) const {
    CString key = prefix.IsEmpty() ? CString("Fuellung") : prefix;
    const double v[15] = {static_cast<double>(m_lArt), m_dLamellenBreite, m_dLamellenAbstand, m_dDicke, m_dDrehWinkel,
                          m_dWert2, m_dWert1, m_dRand, 5, 5, 1, 1, static_cast<double>(m_lLamellenAnzahl),
                          m_bObjInsideOut ? 1.0 : 0.0, m_bObjLeftRight ? 1.0 : 0.0};
    ini.SetDoubles(section, key, 15, v);
    return ini.SetString(section, "FuellObj", m_ObjektDatei) != 0;
}

bool CMFuellung::ReadFromFile(CIniFile& ini, const CString& section, const CString& prefix) {
    CString key = prefix.IsEmpty() ? CString("Fuellung") : prefix;
    double v[15];
    long found = 0;
    if (!ini.GetDoubles(section, key, 15, v, found)) return false;
    m_lArt = static_cast<long>(v[0]);
    m_dLamellenBreite = std::trunc(v[1]);
    m_dLamellenAbstand = v[2];
    m_dDicke = v[3];
    m_dDrehWinkel = v[4];
    m_dWert2 = v[5];
    m_dWert1 = v[6];
    m_dRand = v[7];
    for (int i = 0; i < 4; ++i) m_lAttribute[i] = static_cast<long>(v[8 + i]);
    m_lLamellenAnzahl = (v[12] < 1e-6 || !std::isfinite(v[12])) ? 0 : static_cast<long>(v[12]);
    if (found > 13) m_bObjInsideOut = static_cast<long>(v[13]) != 0;
    if (found > 14) m_bObjLeftRight = static_cast<long>(v[14]) != 0;
    m_ObjektDatei.Empty();
    ini.GetString(section, "FuellObj", m_ObjektDatei);
    return true;
}

bool CMObjekt::SaveToBuffer(CIniFile& ini, const CString& section) const {
    ini.SetString(section, "File", m_Datei);
    const double pos[11] = {static_cast<double>(m_lTyp), static_cast<double>(m_lAusrichtung),
                            static_cast<double>(m_lBezugsPunkt), m_dOffsetX, m_dOffsetY, m_dDrehung3,
                            static_cast<double>(m_lPlatzierung), m_bPlatziert ? 1.0 : 0.0, m_dOffsetZ, m_dDrehung1,
                            m_dDrehung2};
    ini.SetDoubles(section, "Pos", 11, pos);
    const double scale[9] = {m_dFaktor[0], m_dFaktor[1], m_dFaktor[2], m_dGroesse[0], m_dGroesse[1], m_dGroesse[2],
                             static_cast<double>(m_lSkalierung[0]), static_cast<double>(m_lSkalierung[1]),
                             static_cast<double>(m_lSkalierung[2])};
    ini.SetDoubles(section, "Scale", 9, scale);
    return true;
}

bool CMObjekt::ReadFromBuffer(CIniFile& ini, const CString& section) {
    if (!ini.GetString(section, "File", m_Datei)) return false;
    double pos[11];
    if (!ini.GetDoubles(section, "Pos", 11, pos)) return false;
    m_lTyp = static_cast<long>(pos[0]);
    m_lAusrichtung = static_cast<long>(pos[1]);
    m_lBezugsPunkt = static_cast<long>(pos[2]);
    m_dOffsetX = pos[3];
    m_dOffsetY = pos[4];
    m_dDrehung3 = pos[5];
    m_lPlatzierung = static_cast<long>(pos[6]);
    m_bPlatziert = std::fabs(pos[7]) > 1e-6;
    m_dOffsetZ = pos[8];
    m_dDrehung1 = pos[9];
    m_dDrehung2 = pos[10];
    double scale[9];
    if (!ini.GetDoubles(section, "Scale", 9, scale)) return false;
    for (int i = 0; i < 3; ++i) {
        m_dFaktor[i] = scale[i];
        m_dGroesse[i] = scale[3 + i];
        m_lSkalierung[i] = static_cast<long>(scale[6 + i]);
    }
    return true;
}

void CMSprossenBild::Init() { *this = CMSprossenBild(); }

bool CMSprossenBild::SaveToBuffer(CIniFile& ini, const CString& section) const {
    ini.SetLong(section, "FluegelIndex", m_lFluegelIndex);
    ini.SetBool(section, "Skalieren", m_bSkalieren);
    ini.SetDoubles(section, "Bereich", 1, &m_dBereich);
    ini.SetDouble(section, "Breite", m_dBreite);
    ini.SetDouble(section, "Dicke", m_dDicke);
    ini.SetDouble(section, "ZVersatz", m_dZVersatz);
    winmakro_teile::WriteBars(ini, section, "A%ld", false, m_Punktsprossen);
    winmakro_teile::WriteBars(ini, section, "D%ld", false, m_Richtungssprossen);
    winmakro_teile::WriteBars(ini, section, "F%ld", true, m_Bezugssprossen);
    return true;
}

bool CMSprossenBild::ReadFromBuffer(CIniFile& ini, const CString& section) {
    Init();
    ini.GetLong(section, "FluegelIndex", m_lFluegelIndex);
    m_bSkalieren = true;
    ini.GetBool(section, "Skalieren", m_bSkalieren);
    double bereich = 0.0;
    ini.GetDoubles(section, "Bereich", 1, &bereich);
    if (bereich < 1e-6) return false;
    m_dBereich = bereich;
    ini.GetDouble(section, "Breite", m_dBreite);
    ini.GetDouble(section, "Dicke", m_dDicke);
    ini.GetDouble(section, "ZVersatz", m_dZVersatz);
    winmakro_teile::ReadBars(ini, section, "A%ld", 4, m_Punktsprossen);
    winmakro_teile::ReadBars(ini, section, "D%ld", 4, m_Richtungssprossen);
    winmakro_teile::ReadBars(ini, section, "F%ld", 5, m_Bezugssprossen);
    return true;
}

bool CMSprossenBild::ReadFromFile(const CString& path, CString* error) {
    CIniFile ini;
    if (!ini.Read(path)) return false;
    // Every value of a pattern is a number: a damaged line is refused, not read as 0.
    CString bad;
    if (!ZahlenPruefen(ini, nullptr, bad)) {
        if (error) *error = path + ", " + bad;
        return false;
    }
    return ReadFromBuffer(ini);
}

int CMOeffnung::ReadScaleablePolygonFromFile(const CString& path, double width, double height, CPolygon& polygon,
                                             CString* error) {
    CIniFile ini;
    if (!ini.Read(path)) return 0;
    CString bad;
    if (!ZahlenPruefen(ini, nullptr, bad)) {
        if (error) *error = path + ", " + bad;
        return 0;
    }
    double ref[2];
    ini.GetDoubles("ScaleablePolygon", "RefSize", 2, ref);
    if (ref[0] < 1e-6 || ref[1] < 1e-6) return 0;
    polygon.Delete();
    double sx = width / ref[0], sy = height / ref[1];
    for (long i = 0;; ++i) {
        double p[2];
        long found = 0;
        if (!ini.GetDoubles("ScaleablePolygon", winmakro_teile::Numbered("P%04ld", i), 2, p, found)) break;
        polygon.AddPunkt(sx * p[0], sy * p[1]);
    }
    return polygon.lGetAnzahl() >= 4 ? 1 : 0;
}
