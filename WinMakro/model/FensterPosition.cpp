// Position files: self-contained positions and positions built from a window macro.
#include <cmath>
#include <cstdio>

#include "MFensterPosition.h"
#include "TextPruefung.h"

namespace winmakro_position {

CString g_makroPath;

CString Key(const char* base, long n) {
    char k[64];
    std::snprintf(k, sizeof(k), "%s%ld", base, n);
    return CString(k);
}

CString WithSlash(const CString& folder) {
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\') return folder;
    return folder + "\\";
}

// Names that become parts of read paths must stay inside their folder.
bool SafeName(const CString& name) {
    const std::string n = name.str();
    return !n.empty() && n.find_first_of("\\/:") == std::string::npos && n.find("..") == std::string::npos;
}

// Member attributes 3, 1, 4, 2 (face 1 code, face 1 material, face 2 code, face 2 material).
void Attributes(CMBauteil& b, const double* v) {
    b.m_lCode1 = static_cast<long>(v[0]);
    b.m_lMaterial1 = static_cast<long>(v[1]);
    b.m_lCode2 = static_cast<long>(v[2]);
    b.m_lMaterial2 = static_cast<long>(v[3]);
}

// Text lines, the window type, glazing-bar picture names and the definition's own texts are
// text; every other value is numbers. (The definition part of a self-contained position is
// checked once more as a definition.)
bool PositionTextKey(const CString& key) {
    for (const char* prefix : {"Text", "Typ", "Sprossenbild", "Name", "Version", "CD", "OeffSeite", "Gangart",
                               "Anschlag", "FuellObj", "BeschlagObjekt", "File"}) {
        const int n = static_cast<int>(std::string(prefix).size());
        if (key.GetLength() >= n && key.Left(n).CompareNoCase(prefix) == 0) return true;
    }
    return false;
}

}  // namespace winmakro_position

void CMFensterPosition::SetFensterMakroPath(const CString& folder) { winmakro_position::g_makroPath = folder; }
CString CMFensterPosition::GetFensterMakroPath() { return winmakro_position::g_makroPath; }

bool CMFensterPosition::Fehler(const CString& text, long nummer) {
    m_FehlerText = text;
    m_lFehlerNr = nummer;
    return nummer == 0;
}

void CMFensterPosition::ReadText(CIniFile& ini) {
    // Every text line is read back, however many were written.
    m_Text.clear();
    for (long i = 1;; ++i) {
        CString line;
        if (!ini.GetString("Allgemeines", winmakro_position::Key("Text", i), line)) break;
        m_Text.push_back(line);
    }
}

void CMFensterPosition::Berechnen(CMFenster& f) {
    if (f.Berechne(false)) return;
    CString text;
    f.GetFehler(text);
    throw CMException(text);
}

bool CMFensterPosition::ReadFromFile(const CString& path) {
    CIniFile ini;
    if (!ini.Read(path)) return false;
    try {
        CString error;
        if (!ZahlenPruefen(ini, winmakro_position::PositionTextKey, error)) throw CMException(path + ", " + error);
        CString typ;
        if (ini.GetString("Allgemeines", "Typ", typ)) {
            ReadParametric(ini, path, GetFensterMakroPath());
        } else {
            if (!DefinitionPruefen(ini, error)) throw CMException(path + ", " + error);
            ReadText(ini);
            m_Fenster.Delete();
            if (!m_Fenster.ReadFromBuffer(ini)) throw CMException(17, path);
            Berechnen(m_Fenster);
        }
    } catch (const CMException& e) {
        return Fehler(e.m_Text, e.m_lNummer);
    }
    return Fehler(CString(), 0);
}

bool CMFensterPosition::ReadFromFile(const CString& path, const CString& makroFolder) {
    try {
        CIniFile ini;
        if (!ini.Read(path)) throw CMException(17, path);
        CString error;
        if (!ZahlenPruefen(ini, winmakro_position::PositionTextKey, error)) throw CMException(path + ", " + error);
        ReadParametric(ini, path, makroFolder);
    } catch (const CMException& e) {
        return Fehler(e.m_Text, e.m_lNummer);
    }
    return Fehler(CString(), 0);
}

void CMFensterPosition::ReadParametric(CIniFile& ini, const CString& path, const CString& makroFolder) {
    using namespace winmakro_position;
    const CString folder = WithSlash(makroFolder);
    CString typ;
    if (!ini.GetString("Allgemeines", "Typ", typ)) throw CMException(16);
    if (!SafeName(typ)) throw CMException(17, path + ": Typ=" + typ);
    m_Fenster.Delete();
    if (!m_Fenster.ReadFromFile(folder + "Fenster\\" + typ + ".ini")) {
        CString text;
        m_Fenster.GetFehler(text);
        throw CMException(text);
    }
    CMFenster reference(m_Fenster);
    Berechnen(reference);
    ReadParameter(ini);
    ReadSprossenBilder(ini, folder + "Sprossen\\");
    const long c = reference.GetRahmenPtr()->lGetAnzahlRahmenBauteile(true);
    const long w = m_Fenster.GetRahmenPtr()->lGetAnzahlRahmenBauteile(true);
    if (std::labs(w - c) > 1) throw CMException(w > c ? 24 : 25);
    for (long i = 0; i < m_Fenster.lGetAnzahlFluegel(); ++i) {
        CMFensterSatz* ref = reference.GetFluegelPtr(i);
        CMFensterSatz* s = m_Fenster.GetFluegelPtr(i);
        if (!ref || !s) continue;
        const long rc = ref->lGetAnzahlRahmenBauteile(true), sc = s->lGetAnzahlRahmenBauteile(true);
        if (std::labs(sc - rc) > 1) throw CMException(sc > rc ? 26 : 27, s->GetName());
    }
    const CPolygon& rahmen = m_Fenster.GetRahmenPtr()->m_Grundform;
    for (long i = 0; CMFensterSatz* s = m_Fenster.GetFluegelPtr(i); ++i) {
        for (const CPolygonPunkt& p : s->m_Grundform.m_Punkte) {
            if (!rahmen.IsPunktInnerhalb(1, p.x, p.y, 0.1)) throw CMException(28, s->GetName());
        }
    }
    for (const CMBauteil& b : m_Fenster.GetRahmenPtr()->m_EinzelBauteile) {
        CMStrecke axis;
        if (b.IsSprosse() || !b.GetAchspunkte(axis)) continue;
        for (long i = 0; CMFensterSatz* s = m_Fenster.GetFluegelPtr(i); ++i) {
            for (long k = 0; k < s->m_Grundform.lGetAnzahl(); ++k) {
                XY a, e;
                s->m_Grundform.GetKante(k, a, e);
                CMStrecke edge;
                edge.SetPunkte(a, e);
                if (axis.IsCross(edge)) throw CMException(29, s->GetName());
            }
        }
    }
}

void CMFensterPosition::ReadParameter(CIniFile& ini) {
    ReadText(ini);
    for (long i = 0; CMZusatzMasz* d = m_Fenster.GetZusatzMaszPtr(i); ++i) {
        double v = 0.0;
        if (ini.GetDouble("Masze", d->m_Name, v)) d->m_dLaenge = d->m_dLaenge < -1e-6 ? v * -0.1 : v * 0.1;
    }
    if (m_Fenster.lGetAnzahlZusatzMasze() > 0) Berechnen(m_Fenster);
    ReadFensterSatz(ini, "Rahmen", *m_Fenster.GetRahmenPtr(), true);
    if (m_Fenster.lGetAnzahlFluegel() > 0) {
        for (long n = 1; n <= m_Fenster.lGetAnzahlFluegel(); ++n) {
            ReadFensterSatz(ini, winmakro_position::Key("Fluegel", n), *m_Fenster.GetFluegelPtr(n - 1), false);
        }
        Berechnen(m_Fenster);
    }
}

void CMFensterPosition::ReadFensterSatz(CIniFile& ini, const CString& s, CMFensterSatz& satz, bool rahmen) {
    using namespace winmakro_position;
    double v[9];
    if (ini.GetDouble(s, "Rahmendicke", v[0])) satz.m_RahmenDefaults.m_dDicke = v[0] * 0.1;
    const long frames = static_cast<long>(satz.m_RahmenBauteile.size());
    const long all = frames + static_cast<long>(satz.m_EinzelBauteile.size());
    for (long i = 1; i <= all; ++i) {
        CMBauteil& b = i <= frames ? satz.m_RahmenBauteile[static_cast<size_t>(i - 1)]
                                   : satz.m_EinzelBauteile[static_cast<size_t>(i - 1 - frames)];
        if (rahmen) {
            if (!ini.GetDoubles(s, Key("R", i), 5, v)) continue;
            b.m_dBreite = v[0] * 0.1;
            b.m_dUeberschlag = 0.0;
            Attributes(b, v + 1);
        } else {
            if (!ini.GetDoubles(s, Key("F", i), 6, v)) continue;
            b.m_dBreite = v[0] * 0.1;
            b.m_dUeberschlag = v[1] * 0.1;
            Attributes(b, v + 2);
        }
    }
    if (rahmen) {
        for (long j = 1; j < 1000; ++j) {
            if (!ini.GetDoubles(s, Key("Z", j), 9, v)) break;
            CMBauteil b;
            b.m_lArt = CMBauteil::ZUSATZ_AUSSEN;
            b.m_lKantenIndex = static_cast<long>(v[0]) - 1;
            b.m_dBreite = v[1] * 0.1;
            b.m_dDicke = v[2] * 0.1;
            Attributes(b, v + 3);
            b.SetAbschittsTypen(static_cast<long>(v[7]), static_cast<long>(v[8]));
            satz.m_EinzelBauteile.push_back(b);
        }
    }
    satz.ReadGangartFromIniFile(ini, s);
    ini.GetBool(s, "ZuerstAufgehend", satz.m_bZuerstAufgehend);
    ini.GetBool(s, "TuerElem", satz.m_bTuerElement);
    satz.m_Fuellung.ReadFromFile(ini, s, CString());
    if (satz.GetForm() == CMFensterSatz::BOGEN || satz.GetForm() == CMFensterSatz::HALBBOGEN) {
        ini.GetDouble(s, "Stich", satz.m_dStich);
        ini.GetDouble(s, "Stich unten", satz.m_dStichUnten);
    }
}

void CMFensterPosition::ReadSprossenBilder(CIniFile& ini, const CString& folder) {
    using namespace winmakro_position;
    for (long n = 1; n <= m_Fenster.lGetAnzahlFluegel(); ++n) {
        CMFensterSatz* s = m_Fenster.GetFluegelPtr(n - 1);
        if (!s) break;
        const CString section = Key("Fluegel", n);
        for (long k = 1; k <= 1000; ++k) {
            const CString key = Key("Sprossenbild", k);
            CString text;
            if (!ini.GetString(section, key, text)) break;
            double v[7];
            long found = 0;
            ini.GetDoubles(section, key, 7, v, found);
            Attributes(s->m_SprossenDefaults, v + 1);
            s->m_SprossenDefaults.m_dBreite = found >= 6 ? v[5] / 10 : 0.0;
            s->m_SprossenDefaults.m_dDicke = found >= 7 ? v[6] / 10 : 0.0;
            const int comma = text.Find(',');
            const CString name = comma >= 2 ? text.Left(comma) : text;
            if (name.CompareNoCase("00") == 0) continue;
            if (!SafeName(name)) throw CMException(23, s->GetName());
            CIniFile picture;
            if (picture.Read(folder + name + ".ini")) s->ErzeugeSprossenBild(n - 1, picture);
        }
    }
}

bool CMFensterPosition::SaveToFile(const CString& path) {
    try {
        CIniFile ini;
        for (size_t i = 0; i < m_Text.size(); ++i) {
            ini.SetString("Allgemeines", winmakro_position::Key("Text", static_cast<long>(i + 1)), m_Text[i]);
        }
        if (!m_Fenster.SaveToBuffer(ini) || !ini.Write(path)) throw CMException(18, path);
    } catch (const CMException& e) {
        return Fehler(e.m_Text, (e.m_lNummer >= 10 && e.m_lNummer <= 28) ? e.m_lNummer - 8 : 1);
    }
    return Fehler(CString(), 0);
}

bool CMFensterPosition::SaveToFile(const CString& path, const CString& folder) {
    return SaveToFile(winmakro_position::WithSlash(folder) + path);
}
