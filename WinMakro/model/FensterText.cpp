// The window definition text: the window's own sections, the sash and pattern sections in their
// order, the definition file and the blank parameter form beside it.
#include <cmath>
#include <cstdio>

#include "MFenster.h"
#include "TextPruefung.h"

namespace winmakro_fenstertext {

CString Key(const char* base, long n) {
    char k[64];
    std::snprintf(k, sizeof(k), "%s%ld", base, n);
    return CString(k);
}

CString CommentKey(long i) {
    char k[32];
    std::snprintf(k, sizeof(k), "CD%04lu", static_cast<unsigned long>(i));
    return CString(k);
}

void SetNode(CIniFile& ini, const CString& s, const char* key, const CMKnoten& k) {
    if (k.IsAufAchse()) {
        const double v[2] = {static_cast<double>(k.J()), static_cast<double>(k.K())};
        ini.SetDoubles(s, key, 2, v);
    } else {
        const double v[4] = {static_cast<double>(k.J()), static_cast<double>(k.K()), k.X(), k.Y()};
        ini.SetDoubles(s, key, 4, v);
    }
}

bool GetNode(CIniFile& ini, const CString& s, const char* key, CMKnoten& k) {
    double v[4];
    long found = 0;
    if (!ini.GetDoubles(s, key, 4, v, found)) return false;
    k.Set(static_cast<long>(v[0]), static_cast<long>(v[1]));
    if (found == 4) k.SetEckpu(v[2], v[3]);
    return true;
}

bool ReadDimension(CIniFile& ini, const CString& s, CMZusatzMasz& d) {
    CString name;
    double v[64];
    long found = 0;
    bool horizontal = false;
    CMKnoten k1, k2, k3;
    if (!ini.GetString(s, "Name", name)) return false;
    if (!ini.GetDoubles(s, "Laenge", 3, v, found)) return false;
    d.m_Name = name;
    d.m_dLaenge = v[0];
    d.m_dLinienAbstand = v[1];
    if (found == 3) d.m_bZeichnen = std::fabs(v[2] - 1.0) < 1e-6;
    if (!ini.GetBool(s, "Richtung", horizontal)) return false;
    if (!GetNode(ini, s, "Knoten1", k1) || !GetNode(ini, s, "Knoten2", k2)) return false;
    if (GetNode(ini, s, "Knoten3", k3)) {
        horizontal ? d.SetHorizontal(k1, k2, k3) : d.SetVertikal(k1, k2, k3);
    } else {
        horizontal ? d.SetHorizontal(k1, k2) : d.SetVertikal(k1, k2);
    }
    d.m_bFixed = false;
    d.m_FixedLengths.clear();
    if (ini.GetDoubles(s, "Fixed", 64, v, found) && found >= 2) {
        d.m_bFixed = v[0] != 0.0;
        d.m_FixedLengths.assign(v + 1, v + found);
    }
    return true;
}

void SaveDimension(CIniFile& ini, const CString& s, const CMZusatzMasz& d) {
    ini.SetString(s, "Name", d.m_Name);
    const double l[3] = {d.m_dLaenge, d.m_dLinienAbstand, d.m_bZeichnen ? 1.0 : 0.0};
    ini.SetDoubles(s, "Laenge", 3, l);
    ini.SetBool(s, "Richtung", d.IsHorizonal());
    SetNode(ini, s, "Knoten1", d.m_Knoten1);
    SetNode(ini, s, "Knoten2", d.m_Knoten2);
    if (d.IsZentrisch()) SetNode(ini, s, "Knoten3", d.m_Knoten3);
    std::vector<double> f;
    f.push_back(d.m_bFixed ? 1.0 : 0.0);
    f.insert(f.end(), d.m_FixedLengths.begin(), d.m_FixedLengths.end());
    ini.SetDoubles(s, "Fixed", static_cast<long>(f.size()), f.data());
}

}  // namespace winmakro_fenstertext

bool CMFenster::SaveToBuffer(CIniFile& ini) {
    using namespace winmakro_fenstertext;
    const CString all("Allgemeines");
    ini.SetString(all, "Version", "27.00");
    ini.SetString(all, "Name", m_Name);
    const double brh[2] = {m_bBruestungVorgegeben ? 1.0 : 0.0, m_dBruestungsHoehe};
    ini.SetDoubles(all, "BRH", 2, brh);
    ini.SetBool(all, "Tuer", m_bTuer);
    for (size_t i = 0; i < m_Kommentare.size(); ++i) ini.SetString(all, CommentKey(static_cast<long>(i)), m_Kommentare[i]);
    m_Achsen.SaveToIniFile(ini);
    for (long n = 0; CMZusatzMasz* d = GetZusatzMaszPtr(n); ++n) SaveDimension(ini, Key("Masz", n + 1), *d);
    m_Rahmen.SaveToIniFile("Rahmen", ini);
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        CMFensterSatz* s = m_Fluegel[i];
        const CString section = Key("Fluegel", static_cast<long>(i + 1));
        const double typ[2] = {static_cast<double>(s->GetForm()), static_cast<double>(s->m_lTyp)};
        ini.SetDoubles(section, "Typ", 2, typ);
        s->SaveToIniFile(section, ini);
    }
    long n = 1;
    for (CMFensterSatz* s : m_Fluegel) {
        if (s->m_SprossenBild.m_lFluegelIndex >= 0) s->m_SprossenBild.SaveToBuffer(ini, Key("Sprossenbild", n++));
    }
    n = 1;
    for (const CMObjekt& o : m_Rahmen.m_Objekte) o.SaveToBuffer(ini, Key("Objekt", n++));
    return true;
}

bool CMFenster::ReadFromBuffer(CIniFile& ini) {
    using namespace winmakro_fenstertext;
    const CString all("Allgemeines");
    ini.GetString(all, "Name", m_Name);
    double brh[2];
    ini.GetDoubles(all, "BRH", 2, brh);
    m_bBruestungVorgegeben = static_cast<long>(brh[0]) != 0;
    m_dBruestungsHoehe = brh[1];
    ini.GetBool(all, "Tuer", m_bTuer);
    m_Kommentare.clear();
    for (long i = 0;; ++i) {
        CString line;
        if (!ini.GetString(all, CommentKey(i), line)) break;
        m_Kommentare.push_back(line);
    }
    m_Achsen.ReadFromIniFile(ini);
    for (long n = 1; n <= 49; ++n) {
        CMZusatzMasz d;
        if (!ReadDimension(ini, Key("Masz", n), d)) break;
        AddZusatzMasz(d);
    }
    if (!m_Rahmen.ReadFromIniFile("Rahmen", ini)) return false;
    for (long n = 1; n <= 49; ++n) {
        const CString section = Key("Fluegel", n);
        double typ[2];
        if (!ini.GetDoubles(section, "Typ", 2, typ)) break;
        CMFensterSatz* s = NewFluegelPtr(static_cast<long>(typ[0]));
        if (!s) break;
        if (s->ReadFromIniFile(section, ini)) {
            s->m_lTyp = static_cast<long>(typ[1]);
            m_Fluegel.push_back(s);
        } else {
            delete s;
        }
    }
    const long m = lGetAnzahlFluegel();
    for (long n = 1;; ++n) {
        CMSprossenBild bild;
        if (!bild.ReadFromBuffer(ini, Key("Sprossenbild", n))) break;
        if (bild.m_lFluegelIndex >= 0 && bild.m_lFluegelIndex < m) {
            m_Fluegel[static_cast<size_t>(bild.m_lFluegelIndex)]->m_SprossenBild = bild;
        }
    }
    for (long n = 1;; ++n) {
        CMObjekt o;
        if (!o.ReadFromBuffer(ini, Key("Objekt", n))) break;
        m_Rahmen.m_Objekte.push_back(o);
    }
    return true;
}

bool CMFenster::ReadFromFile(const CString& path) {
    try {
        if (path.IsEmpty()) throw CMException(17, path);
        CIniFile ini;
        if (!ini.Read(path)) throw CMException(17, path);
        // A damaged text is refused before anything is emptied: the window keeps what it held.
        CString error;
        if (!DefinitionPruefen(ini, error)) {
            SetFehler(1, path + CString(", ") + error);
            return false;
        }
        Delete();
        m_Pfad = path;
        m_bNeu = true;
        m_lFehlerNr = 1;
        ReadFromBuffer(ini);
        m_lFehlerNr = 0;
        return true;
    } catch (const CMException& e) {
        Delete();
        m_FehlerText = e.m_Text;
        m_lFehlerNr = e.m_lNummer;
        return false;
    }
}

bool CMFenster::SaveToFile(bool mitFormular, const CString& path) {
    if (path.IsEmpty()) return false;
    m_Pfad = path;
    AchsRasterOptimieren();
    CIniFile ini;
    SaveToBuffer(ini);
    if (!ini.Write(path)) return false;
    if (!mitFormular) return true;
    CString p = path;
    p.MakeLower();
    const int d = p.ReverseFind('.'), b = p.ReverseFind('\\');
    if (b >= 0 && b < d) m_DateiTitel = p.Mid(b + 1, d - b - 1);
    if (d > 1) {
        p = p.Left(p.GetLength() - 3) + "txt";
        // A definition file that already ends in txt would be overwritten by its own form.
        if (p.CompareNoCase(path) == 0) return false;
        CIniFile form;
        SaveParameterBlankoFormularToBuffer(form);
        if (!form.Write(p)) return false;
    }
    return true;
}

bool CMFenster::SaveParameterBlankoFormularToBuffer(CIniFile& ini) {
    using winmakro_fenstertext::Key;
    const CString all("Allgemeines");
    ini.SetString(all, "Typ", m_DateiTitel);
    for (long i = 1; i <= 4; ++i) ini.SetString(all, Key("Text", i), CString());
    for (size_t i = 0; i < m_ZusatzMasze.size(); ++i) {
        const CMZusatzMasz& d = m_ZusatzMasze[i];
        if (d.m_Name.IsEmpty()) continue;
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j) seen = m_ZusatzMasze[j].m_Name.CompareNoCase(d.m_Name) == 0;
        if (!seen) ini.SetDouble("Masze", d.m_Name, std::fabs(d.m_dLaenge * 10));
    }
    m_Rahmen.SaveBauteileToParameterFormular(0, "Rahmen", ini);
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        CMFensterSatz* s = m_Fluegel[i];
        const CString section = Key("Fluegel", static_cast<long>(i + 1));
        s->SaveGangartToIniFile(ini, section);
        s->m_Fuellung.SaveToFile(ini, section, CString());
        ini.SetBool(section, "ZuerstAufgehend", s->m_bZuerstAufgehend);
        ini.SetBool(section, "TuerElem", s->m_bTuerElement);
        s->SaveBauteileToParameterFormular(1, section, ini);
        ini.SetString(section, "Sprossenbild1", "00,1,2,1,2");
    }
    return true;
}
