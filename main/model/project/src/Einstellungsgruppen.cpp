// The settings groups: the store, the value encodings, the tables of the groups and start-up.
#include "Einstellungsgruppen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Bearbeitungsgruppen.h"
#include "Beschriftungsvorgaben.h"
#include "Darstellungsgruppen.h"
#include "Din277.h"
#include "Einheiten.h"
#include "Elementvorgaben.h"
#include "Kleinlisten.h"
#include "Liniendaten.h"
#include "Meldungen.h"
#include "Objektmanager.h"
#include "Programmordner.h"
#include "Projekt.h"
#include "Projektablauf.h"
#include "Projekteinstellungen.h"
#include "Raumkolorierungen.h"
#include "ResTexte.h"
#include "Texte.h"

namespace einstellungsgruppen_intern {

tEinstellungsspeicher gSpeicher;
std::string gDatei;

// At most 20000 characters of a text are read back.
constexpr DWORD kTextLaenge = 20001;

bool DateiLesen(const char* sektion, const char* schluessel, std::string& wert) {
    std::string puffer(kTextLaenge, '\0');
    const std::string datei = EinstellungsdateiName();
    const DWORD n = GetPrivateProfileStringA(sektion, schluessel, "", puffer.data(), kTextLaenge, datei.c_str());
    wert.assign(puffer.data(), n);
    return n > 0;
}

bool DateiSchreiben(const char* sektion, const char* schluessel, const char* wert) {
    const std::string datei = EinstellungsdateiName();
    return WritePrivateProfileStringA(sektion, schluessel, wert, datei.c_str()) != 0;
}

std::vector<std::string> DateiSchluessel(const char* sektion) {
    std::vector<char> puffer(65536);
    const std::string datei = EinstellungsdateiName();
    const DWORD n = GetPrivateProfileStringA(sektion, nullptr, "", puffer.data(), static_cast<DWORD>(puffer.size()), datei.c_str());
    std::vector<std::string> r;
    for (DWORD i = 0; i < n;) {
        const std::string k(puffer.data() + i);
        if (k.empty()) break;
        r.push_back(k);
        i += static_cast<DWORD>(k.size()) + 1;
    }
    return r;
}

std::string OhneEndleerzeichen(const std::string& t) {
    size_t n = t.size();
    while (n > 0 && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    return t.substr(0, n);
}

std::vector<std::string> Felder(const std::string& text) {
    std::vector<std::string> r;
    size_t anfang = 0;
    for (;;) {
        const size_t komma = text.find(',', anfang);
        r.push_back(text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang));
        if (komma == std::string::npos) return r;
        anfang = komma + 1;
    }
}

std::string Zahl(int64_t v) { return std::to_string(v); }

// The bytes of a Windows colour as a colour triple and back.
void FarbeZuTripel(COLORREF c, float (&t)[3]) {
    t[0] = GetRValue(c) / 255.0f;
    t[1] = GetGValue(c) / 255.0f;
    t[2] = GetBValue(c) / 255.0f;
}
COLORREF TripelZuFarbe(const float (&t)[3]) {
    auto b = [](float f) { return static_cast<BYTE>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return RGB(b(t[0]), b(t[1]), b(t[2]));
}

template <class T>
void Begrenzen(T& wert, const tEinstellung& e) {
    if (!(e.Min < e.Max)) return;
    if (!(wert >= static_cast<T>(e.Min))) wert = static_cast<T>(e.Min);
    if (wert > static_cast<T>(e.Max)) wert = static_cast<T>(e.Max);
}

void WertLesen(const char* sektion, const tEinstellung& e) {
    std::string text;
    if (!EinstellungLesen(sektion, e.Schluessel, text)) return;
    int32_t i = 0;
    float f = 0;
    switch (e.Art) {
        case tWertArt::Wahr:
            if (TextZuGanzzahl(text, i)) *static_cast<bool*>(e.Feld) = i != 0;
            break;
        case tWertArt::Byte:
            if (!TextZuGanzzahl(text, i)) break;
            Begrenzen(i, e);
            *static_cast<uint8_t*>(e.Feld) = static_cast<uint8_t>(i);
            break;
        case tWertArt::Ganzzahl16: {
            if (!TextZuGanzzahl(text, i)) break;
            // A negative value comes back from its zero-extended form through the low 16 bits.
            int32_t w = static_cast<int16_t>(static_cast<uint16_t>(i));
            Begrenzen(w, e);
            *static_cast<int16_t*>(e.Feld) = static_cast<int16_t>(w);
            break;
        }
        case tWertArt::Ganzzahl:
            if (!TextZuGanzzahl(text, i)) break;
            Begrenzen(i, e);
            *static_cast<int32_t*>(e.Feld) = i;
            break;
        case tWertArt::Single:
            if (!TextZuFloat(text, f)) break;
            Begrenzen(f, e);
            *static_cast<float*>(e.Feld) = f;
            break;
        case tWertArt::Text:
            *static_cast<std::string*>(e.Feld) = ZeilenDekodieren(text);
            break;
        case tWertArt::Floatliste:
            FloatlisteLesen(text, static_cast<float*>(e.Feld), e.Anzahl);
            break;
        case tWertArt::Farbe: {
            float t[3];
            FarbeZuTripel(*static_cast<COLORREF*>(e.Feld), t);
            FloatlisteLesen(text, t, 3);
            *static_cast<COLORREF*>(e.Feld) = TripelZuFarbe(t);
            break;
        }
        case tWertArt::WahrByte:
            if (TextZuGanzzahl(text, i)) *static_cast<uint8_t*>(e.Feld) = i != 0;
            break;
        case tWertArt::Kennung: {
            GUID& g = *static_cast<GUID*>(e.Feld);
            int32_t w[11] = {static_cast<int32_t>(g.Data1), g.Data2, g.Data3};
            for (int k = 0; k < 8; ++k) w[3 + k] = g.Data4[k];
            GanzzahllisteLesen(text, w, 11);
            g.Data1 = static_cast<uint32_t>(w[0]);
            g.Data2 = static_cast<uint16_t>(w[1]);
            g.Data3 = static_cast<uint16_t>(w[2]);
            for (int k = 0; k < 8; ++k) g.Data4[k] = static_cast<uint8_t>(w[3 + k]);
            break;
        }
        case tWertArt::Linienstil: {
            // Fields that are empty or cannot be converted keep their values.
            tLiniendaten& l = *static_cast<tLiniendaten*>(e.Feld);
            const std::vector<std::string> f = Felder(text);
            if (!f.empty()) TextZuGanzzahl(f[0], l.Linientyp);
            if (f.size() > 1) TextZuFloat(f[1], l.Breite);
            for (size_t k = 0; k < 3 && k + 2 < f.size(); ++k) TextZuFloat(f[k + 2], l.Farbe[k]);
            break;
        }
    }
}

std::string WertText(const tEinstellung& e) {
    switch (e.Art) {
        case tWertArt::Wahr: return *static_cast<const bool*>(e.Feld) ? "1" : "0";
        case tWertArt::Byte: return Zahl(*static_cast<const uint8_t*>(e.Feld));
        case tWertArt::Ganzzahl16: return Zahl(static_cast<uint16_t>(*static_cast<const int16_t*>(e.Feld)));
        case tWertArt::Ganzzahl: return Zahl(*static_cast<const int32_t*>(e.Feld));
        case tWertArt::Single: return FloatText(*static_cast<const float*>(e.Feld));
        case tWertArt::Text: return ZeilenKodieren(*static_cast<const std::string*>(e.Feld));
        case tWertArt::Floatliste: return FloatlisteText(static_cast<const float*>(e.Feld), e.Anzahl);
        case tWertArt::Farbe: {
            float t[3];
            FarbeZuTripel(*static_cast<const COLORREF*>(e.Feld), t);
            return FloatlisteText(t, 3);
        }
        case tWertArt::WahrByte: return *static_cast<const uint8_t*>(e.Feld) ? "1" : "0";
        case tWertArt::Kennung: {
            const GUID& g = *static_cast<const GUID*>(e.Feld);
            int32_t w[11] = {static_cast<int32_t>(g.Data1), g.Data2, g.Data3};
            for (int k = 0; k < 8; ++k) w[3 + k] = g.Data4[k];
            return GanzzahllisteText(w, 11);
        }
        case tWertArt::Linienstil: {
            const tLiniendaten& l = *static_cast<const tLiniendaten*>(e.Feld);
            return Zahl(l.Linientyp) + "," + FloatText(l.Breite) + "," + FloatlisteText(l.Farbe, 3);
        }
    }
    return {};
}

// The project settings defaults and the save options read through the same store when the main
// window has not put its own in place.
float QuelleSingle(const char* s, const char* k, float v) {
    std::string t;
    float f = v;
    return EinstellungLesen(s, k, t) && TextZuFloat(t, f) ? f : v;
}
int32_t QuelleGanzzahl(const char* s, const char* k, int32_t v) {
    std::string t;
    int32_t i = v;
    return EinstellungLesen(s, k, t) && TextZuGanzzahl(t, i) ? i : v;
}
bool QuelleWahr(const char* s, const char* k, bool v) { return QuelleGanzzahl(s, k, v ? 1 : 0) != 0; }
void QuelleSingleSchreiben(const char* s, const char* k, float v) { EinstellungSchreiben(s, k, FloatText(v)); }
void QuelleGanzzahlSchreiben(const char* s, const char* k, int32_t v) { EinstellungSchreiben(s, k, Zahl(v)); }
void QuelleWahrSchreiben(const char* s, const char* k, bool v) { EinstellungSchreiben(s, k, v ? "1" : "0"); }

void QuelleEinrichten() {
    tEinstellungsquelle& q = ProjektEinstellungsquelle();
    if (q.Single) return;
    q = {&QuelleSingle, &QuelleGanzzahl, &QuelleWahr, &QuelleSingleSchreiben, &QuelleGanzzahlSchreiben,
         &QuelleWahrSchreiben};
}

constexpr double kGrad = 0.017453292519943295;

}  // namespace einstellungsgruppen_intern

namespace egi = einstellungsgruppen_intern;

// ---- the store ---------------------------------------------------------------------------------------------

void EinstellungsspeicherSetzen(const tEinstellungsspeicher* speicher) { egi::gSpeicher = speicher ? *speicher : tEinstellungsspeicher{}; }

void EinstellungsdateiFestlegen(const std::string& datei) { egi::gDatei = datei; }

std::string EinstellungsdateiName() { return egi::gDatei.empty() ? ProgrammVerzeichnis() + "Orvan.ini" : egi::gDatei; }

tEinstellungsdateiWechsel::tEinstellungsdateiWechsel(const std::string& datei) : vorher_(egi::gDatei) {
    EinstellungsdateiFestlegen(datei);
}
tEinstellungsdateiWechsel::~tEinstellungsdateiWechsel() { EinstellungsdateiFestlegen(vorher_); }

bool EinstellungLesen(const char* sektion, const char* schluessel, std::string& wert) {
    const bool da = egi::gSpeicher.Lesen ? egi::gSpeicher.Lesen(sektion, schluessel, wert)
                                         : egi::DateiLesen(sektion, schluessel, wert);
    return da && !wert.empty();
}

bool EinstellungSchreiben(const char* sektion, const char* schluessel, const std::string& wert) {
    return egi::gSpeicher.Schreiben ? egi::gSpeicher.Schreiben(sektion, schluessel, wert.c_str())
                                    : egi::DateiSchreiben(sektion, schluessel, wert.c_str());
}

std::vector<std::string> EinstellungsSchluessel(const char* sektion) {
    return egi::gSpeicher.Schluessel ? egi::gSpeicher.Schluessel(sektion) : egi::DateiSchluessel(sektion);
}

void EinstellungLoeschen(const char* sektion, const char* schluessel) {
    if (egi::gSpeicher.Schreiben) egi::gSpeicher.Schreiben(sektion, schluessel, nullptr);
    else WritePrivateProfileStringA(sektion, schluessel, nullptr, EinstellungsdateiName().c_str());
}

void EinstellungsSektionLoeschen(const char* sektion) {
    if (egi::gSpeicher.Schreiben) egi::gSpeicher.Schreiben(sektion, nullptr, nullptr);
    else WritePrivateProfileStringA(sektion, nullptr, nullptr, EinstellungsdateiName().c_str());
}

// ---- encodings ---------------------------------------------------------------------------------------------

std::string FloatText(float wert) {
    char t[64];
    std::snprintf(t, sizeof t, "%.5f", static_cast<double>(wert));
    return t;
}

bool TextZuFloat(const std::string& text, float& wert) {
    const std::string t = egi::OhneEndleerzeichen(text);
    if (t.empty()) return false;
    char* ende = nullptr;
    const double v = std::strtod(t.c_str(), &ende);
    if (!ende || *ende || !std::isfinite(v)) return false;
    wert = static_cast<float>(v);
    return true;
}

bool TextZuGanzzahl(const std::string& text, int32_t& wert) {
    const std::string t = egi::OhneEndleerzeichen(text);
    if (t.empty()) return false;
    char* ende = nullptr;
    const long long v = std::strtoll(t.c_str(), &ende, 10);
    if (!ende || *ende || v < INT32_MIN || v > UINT32_MAX) return false;
    wert = static_cast<int32_t>(v);
    return true;
}

std::string FloatlisteText(const float* werte, int32_t n) {
    std::string r;
    for (int32_t i = 0; i < n; ++i) r += (i ? "," : "") + FloatText(werte[i]);
    return r;
}

void FloatlisteLesen(const std::string& text, float* werte, int32_t n) {
    const std::vector<std::string> f = egi::Felder(text);
    for (int32_t i = 0; i < n && static_cast<size_t>(i) < f.size(); ++i) TextZuFloat(f[static_cast<size_t>(i)], werte[i]);
}

std::string GanzzahllisteText(const int32_t* werte, int32_t n) {
    std::string r;
    for (int32_t i = 0; i < n; ++i) {
        char t[32];
        std::snprintf(t, sizeof t, "%7ld", static_cast<long>(werte[i]));
        r += (i ? "," : "") + std::string(t);
    }
    return r;
}

void GanzzahllisteLesen(const std::string& text, int32_t* werte, int32_t n) {
    const std::vector<std::string> f = egi::Felder(text);
    for (int32_t i = 0; i < n && static_cast<size_t>(i) < f.size(); ++i) {
        std::string feld = f[static_cast<size_t>(i)];
        feld.erase(0, feld.find_first_not_of(' '));
        TextZuGanzzahl(feld, werte[i]);
    }
}

std::string ZeilenKodieren(const std::string& text) {
    const char zeichen = static_cast<char>(166);
    if (text.find("\r\n") == std::string::npos || text.find(zeichen) != std::string::npos) return text;
    std::string r;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            r += std::string(2, zeichen);
            ++i;
        } else {
            r += text[i];
        }
    }
    return r + zeichen;
}

std::string ZeilenDekodieren(const std::string& text) {
    const char zeichen = static_cast<char>(166);
    if (text.empty() || text.back() != zeichen) return text;
    std::string r;
    const std::string inhalt = text.substr(0, text.size() - 1);
    for (size_t i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] == zeichen && i + 1 < inhalt.size() && inhalt[i + 1] == zeichen) {
            r += "\r\n";
            ++i;
        } else {
            r += inhalt[i];
        }
    }
    return r;
}

std::string RautenDekodieren(const std::string& text) {
    std::string r;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '#') {
            r += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '#') {
            r += "\r\n";
            ++i;
        } else {
            r += '\r';
        }
    }
    return r;
}

// ---- groups ------------------------------------------------------------------------------------------------

void GruppeLesen(const tEinstellungsgruppe& gruppe) {
    for (const tEinstellung& e : gruppe.Werte) egi::WertLesen(gruppe.Sektion, e);
}

void GruppeSchreiben(const tEinstellungsgruppe& gruppe) {
    for (const tEinstellung& e : gruppe.Werte) EinstellungSchreiben(gruppe.Sektion, e.Schluessel, egi::WertText(e));
}

// ---- grid -----------------------------------------------------------------------------------------------------

namespace einstellungsgruppen_intern {

tEinstellungsgruppe RasterGruppe(tRastereinstellungen& r) {
    using A = tWertArt;
    return {"Raster",
            {{"Rasterart", A::Ganzzahl, &r.Rasterart, 0, 4},
             {"Rasterabstand", A::Single, &r.Rasterabstand, 0.01, 10.0},
             {"Winkelraster immer benutzen", A::Wahr, &r.WinkelrasterImmer},
             {"Winkelraster auch bei Fangpunkten benutzen", A::Wahr, &r.WinkelrasterAuchBeiFangpunkten},
             {"Winkelrasterabstand", A::Single, &r.Winkelrasterabstand, 0.017453292, 1.5707964},
             {"Orthogonales Raster projizieren", A::Wahr, &r.OrthogonalesRasterProjizieren},
             {"Längenraster", A::Wahr, &r.Laengenraster},
             {"RasterAn/Aus im Projekt speichern", A::Wahr, &r.RasterImProjektSpeichern}}};
}

}  // namespace einstellungsgruppen_intern

tRastereinstellungen& Rastereinstellungen() {
    static tRastereinstellungen r;
    return r;
}

float Rasterschritt(int32_t art, float freierAbstand, uint8_t einheit) {
    if (art == 4) return freierAbstand;
    static const float kSchritte[6][4] = {{125, 250, 500, 1000}, {12.5f, 25, 50, 100}, {0.125f, 0.25f, 0.5f, 1.0f},
                                          {5, 10, 20, 40},       {0.1f, 0.25f, 0.5f, 1.0f}, {0.5f, 1, 2, 4}};
    // The yard is taken as 0.914 m, as the grid has always done.
    static const float kFaktor[6] = {0.001f, 0.01f, 1.0f, 0.0254f, 0.914f, 0.3048f};
    const int32_t e = std::min<int32_t>(einheit, 5);
    return kSchritte[e][std::clamp(art, 0, 3)] * kFaktor[e];
}

void RasterLesen() {
    tRastereinstellungen& r = Rastereinstellungen();
    r.RasterImProjektSpeichern = true;
    GruppeLesen(egi::RasterGruppe(r));
    // The angle step is kept in whole hundredths of a degree.
    r.Winkelrasterabstand = static_cast<float>(std::round(r.Winkelrasterabstand / egi::kGrad * 100) / 100 * egi::kGrad);
    r.Schritt = Rasterschritt(r.Rasterart, r.Rasterabstand, ProjektEinstellungen().Einheit);
}

void RasterSchreiben() { GruppeSchreiben(egi::RasterGruppe(Rastereinstellungen())); }

// ---- zoom, new view, print options, image saving, ray tracer, printer ------------------------------------------

namespace einstellungsgruppen_intern {

using A = tWertArt;

tEinstellungsgruppe ZoomGruppe(tZoomeinstellungen& z) {
    return {"Zoom", {{"Zoommodus", A::Ganzzahl, &z.Zoommodus, 0, 5}, {"Zoomfaktor", A::Single, &z.Zoomfaktor, 1.0 / 20, 20}}};
}

tEinstellungsgruppe DruckoptionenGruppe(tDruckoptionen& d) {
    return {"Druckoptionen",
            {{"Grundriss oder View", A::Wahr, &d.GrundrissOderView},
             {"nicht skalieren", A::Wahr, &d.NichtSkalieren},
             {"Hintergrund weiss", A::Wahr, &d.HintergrundWeiss},
             {"auf Seiten", A::Single, &d.AufSeiten},
             {"Auflösung", A::Ganzzahl, &d.Aufloesung, 0, 4},
             {"Farbe für den Grundrissdruck", A::Ganzzahl, &d.Grundrissfarbe, 0, 2},
             {"Druckerverhalten", A::Wahr, &d.Druckerverhalten}}};
}

tEinstellungsgruppe BildSpeichernGruppe(tBildSpeichern& b) {
    return {"BildSpeichern",
            {{"WMF oder BMP", A::Wahr, &b.WMFOderBMP},
             {"Groesse wie Ansicht", A::Byte, &b.GroesseWieAnsicht, 0, 2},
             {"Breite", A::Ganzzahl, &b.Breite},
             {"Höhe", A::Ganzzahl, &b.Hoehe},
             {"Farbtiefe", A::Wahr, &b.Farbtiefe},
             {"Oversampling", A::Byte, &b.Oversampling, 0, 3},
             {"mit Kantenfilter", A::Wahr, &b.MitKantenfilter},
             {"als Raytracebild", A::Wahr, &b.AlsRaytracebild},
             {"anwenden", A::Wahr, &b.Anwenden},
             {"automatisch", A::Wahr, &b.Automatisch},
             {"automatisch beschneiden", A::Wahr, &b.AutomatischBeschneiden}}};
}

tEinstellungsgruppe RaytracerGruppe(tRaytracerEinstellungen& r) {
    return {"Raytracer",
            {{"mit Schatten", A::Wahr, &r.MitSchatten},
             {"Schatten schnell", A::Wahr, &r.SchattenSchnell},
             {"mit Spiegelung", A::Wahr, &r.MitSpiegelung},
             {"mit Brechung", A::Wahr, &r.MitBrechung},
             {"reines Phong-Shading", A::Wahr, &r.ReinesPhong},
             {"Weiche Schatten", A::Wahr, &r.WeicheSchatten},
             {"Schatten von Wänden", A::Byte, &r.SchattenVonWaenden, 0, 2}}};
}

tEinstellungsgruppe DruckerGruppe(tDruckerEinstellungen& d) {
    return {"Drucker",
            {{"Standarddrucker", A::Wahr, &d.Standarddrucker},
             {"Treiber", A::Text, &d.Treiber},
             {"Gerät", A::Text, &d.Geraet},
             {"Schnittstelle", A::Text, &d.Schnittstelle},
             {"Orientation", A::Wahr, &d.Querformat},
             {"Papiergroesse", A::Ganzzahl, &d.Papiergroesse, 0, 11}}};
}

tEinstellungsgruppe DiversesGruppe(tDiverses& d) {
    return {"Diverses",
            {{"Bubblehelp", A::Wahr, &d.Bubblehelp},
             {"Bubblehelp In Ansichten", A::Wahr, &d.BubblehelpInAnsichten},
             {"Position bei Kopieren", A::Byte, &d.PositionBeiKopieren, 0, 3},
             {"Löschen bestätigen", A::Wahr, &d.LoeschenBestaetigen},
             {"Texturen sofort anzeigen", A::Wahr, &d.TexturenSofort},
             {"Objekte sofort anzeigen", A::Wahr, &d.ObjekteSofort},
             {"Textur- und Objektexplorer anzeigen", A::Wahr, &d.ExplorerAnzeigen},
             {"Textur- und Objektexplorer andocken", A::Wahr, &d.ExplorerAndocken},
             {"Storyboard anzeigen", A::Wahr, &d.StoryboardAnzeigen},
             {"Storyboard andocken", A::Wahr, &d.StoryboardAndocken},
             {"Formeln im Rauminfo exakt berechnen", A::Wahr, &d.FormelnExakt},
             // Five length formats, seven area and volume formats.
             {"Rauminfo: Präzision für Strecken", A::Ganzzahl, &d.PraezisionStrecken, 0, 4},
             {"Rauminfo: Präzision für Flächen", A::Ganzzahl, &d.PraezisionFlaechen, 0, 6},
             {"Rauminfo: Präzision für Volumina", A::Ganzzahl, &d.PraezisionVolumina, 0, 6},
             {"In Dialogen Rohbaumaße verwenden", A::Wahr, &d.Rohbaumasse},
             {"Positionsmaße bei der Eingabe", A::Wahr, &d.Positionsmasse}}};
}

tEinstellungsgruppe ExtrasGruppe(tExtras& x) {
    return {"EXTRAS",
            {{"Alle Polygone", A::Wahr, &x.AllePolygone},
             {"n Polygone", A::Ganzzahl, &x.nPolygone},
             {"Darstellung bei Bewegung", A::Ganzzahl16, &x.DarstellungBeiBewegung, 0, 3},
             {"Lampen leuchtend bewegen", A::Wahr, &x.LampenLeuchtend},
             {"Bewegung in allen Views", A::Wahr, &x.BewegungInAllen},
             {"Animation in allen Views", A::Wahr, &x.AnimationInAllen},
             {"bei Betrachtungsknopf links und rechts vertauscht", A::Wahr, &x.KnopfVertauscht},
             {"Rechte Maustaste: GradDerEntscheidung", A::Single, &x.RechteMaustasteWinkel, -1.5707964, 1.5707964},
             {"Rechte Maustaste", A::Ganzzahl16, &x.RechteMaustaste, 0, 4},
             {"Schrittweite für Betrachterknopf", A::Single, &x.SchrittBetrachter, 0.0017453292, 1.5707964},
             {"Schrittweite für Aufzug", A::Single, &x.SchrittAufzug, 0.01, 10},
             {"Mit Joystick", A::Ganzzahl, &x.Joystick, 0, 2},
             {"Kollisionskontrolle beim Durchwandern", A::Wahr, &x.Kollisionskontrolle},
             {"im Vollbildmodus durchwandern", A::Wahr, &x.Vollbild},
             {"MausradZoom", A::Ganzzahl16, &x.MausradZoom, 0, 1},
             {"SelektionMitMenue", A::Wahr, &x.SelektionMitMenue},
             {"SelektionMitMenueImmer", A::Wahr, &x.SelektionMitMenueImmer},
             {"3D-ObjekteMitRahmen", A::Wahr, &x.ObjekteMitRahmen},
             {"Shortcuts mitStrg", A::Wahr, &x.ShortcutsMitStrg},
             {"WinkelrasterAusBeiRechteck", A::Wahr, &x.WinkelrasterAusBeiRechteck},
             {"Max. Anzahl Sicherungen", A::Ganzzahl, &x.MaxSicherungen}}};
}

tEinstellungsgruppe EingabeGruppe(const char* sektion, tEingabeeinstellungen& e) {
    const std::string s = sektion;
    if (s == "Hilfslinien")
        return {sektion,
                {{"Winkel zur Referenzlinie", A::Single, &e.HilfslinienWinkel},
                 {"Teilugsverhältnis", A::Single, &e.HilfslinienTeilung, 0, 1},
                 {"Strichlierung", A::Ganzzahl, &e.HilfslinienStrich, 0, 4},
                 {"Farbe", A::Ganzzahl, &e.HilfslinienFarbe}}};
    if (s == "Wände")
        return {sektion, {{"Winkel zur Referenzlinie", A::Single, &e.WandWinkel}, {"Teilugsverhältnis", A::Single, &e.WandTeilung, 0, 1}}};
    if (s == "Fenstereingabe" || s == "Tuereneingabe") {
        const bool fenster = s == "Fenstereingabe";
        return {sektion,
                {{"Abstand zum Referenzpunkt", A::Single, fenster ? &e.FensterAbstand : &e.TuerAbstand, 0, 100},
                 {"Teilugsverhältnis", A::Single, fenster ? &e.FensterTeilung : &e.TuerTeilung, 0, 1},
                 {"Bezugspunkt automatisch", A::Wahr, &e.BezugspunktAutomatisch}}};
    }
    if (s == "Spiegeln")
        return {sektion,
                {{"Fenster", A::Wahr, &e.SpiegelnFenster},
                 {"Tueren", A::Wahr, &e.SpiegelnTueren},
                 {"Wandoeffnungen", A::Wahr, &e.SpiegelnWandoeffnungen},
                 {"Objekte", A::Wahr, &e.SpiegelnObjekte},
                 {"Nur Zentrum", A::Wahr, &e.SpiegelnNurZentrum},
                 {"GebRotierenUmRefPunkt", A::Wahr, &e.RotierenUmRefPunkt},
                 {"GebRotierenMitTerrain", A::Wahr, &e.RotierenMitTerrain},
                 {"GebRotierenSichtbare", A::Wahr, &e.RotierenSichtbare}}};
    if (s == "RahmenSelektionVerschieben")
        return {sektion, {{"Geschosse", A::Ganzzahl, &e.RahmenGeschosse, 0, 3}, {"mitEinrichtung", A::Wahr, &e.RahmenMitEinrichtung}}};
    if (s == "Ursprungsdaten")
        return {sektion,
                {{"KSystemWieGebaeude", A::Wahr, &e.KSystemWieGebaeude},
                 {"KSystemWinkel", A::Single, &e.KSystemWinkel},
                 {"RaSystemWinkelTyp", A::Ganzzahl, &e.RaSystemWinkelTyp, 0, 2},
                 {"RaSystemWinkel", A::Single, &e.RaSystemWinkel}}};
    return {sektion, {{"Anzeige", A::Ganzzahl, &e.GaubenwandAnzeige}}};
}

// The input groups in their reading order (the door section last: it decides the shared flag).
const char* const kEingabeSektionen[] = {"Wände", "Fenstereingabe", "Tuereneingabe", "Hilfslinien", "Spiegeln",
                                         "RahmenSelektionVerschieben", "Ursprungsdaten", "GaubenwaendeKModus"};

}  // namespace einstellungsgruppen_intern

tZoomeinstellungen& Zoomeinstellungen() {
    static tZoomeinstellungen z;
    return z;
}
void ZoomLesen() { GruppeLesen(egi::ZoomGruppe(Zoomeinstellungen())); }
void ZoomSchreiben() { GruppeSchreiben(egi::ZoomGruppe(Zoomeinstellungen())); }

tNeueViewEinstellungen& NeueViewEinstellungen() {
    static tNeueViewEinstellungen n;
    return n;
}

void NeueViewLesen() {
    tNeueViewEinstellungen& n = NeueViewEinstellungen();
    int32_t tagNacht = n.Tag ? 0 : n.Nacht ? 2 : 1;
    GruppeLesen({"Neue View",
                 {{"Art", tWertArt::Ganzzahl, &n.Art, 0, 3},
                  {"3D-Darstellung", tWertArt::Ganzzahl, &n.Darstellung3D, 0, 3},
                  {"Tag oder Nacht", tWertArt::Ganzzahl, &tagNacht}}});
    n.Tag = tagNacht == 0;
    n.Nacht = tagNacht == 2;
}

void NeueViewSchreiben() {
    tNeueViewEinstellungen& n = NeueViewEinstellungen();
    int32_t tagNacht = n.Tag ? 0 : n.Nacht ? 2 : 1;
    GruppeSchreiben({"Neue View",
                     {{"Art", tWertArt::Ganzzahl, &n.Art},
                      {"3D-Darstellung", tWertArt::Ganzzahl, &n.Darstellung3D},
                      {"Tag oder Nacht", tWertArt::Ganzzahl, &tagNacht}}});
}

tDruckoptionen& Druckoptionen() {
    static tDruckoptionen d;
    return d;
}
void DruckoptionenLesen() { GruppeLesen(egi::DruckoptionenGruppe(Druckoptionen())); }
void DruckoptionenSchreiben() {
    GruppeSchreiben(egi::DruckoptionenGruppe(Druckoptionen()));
    EinstellungSchreiben("Drucker", "Orientation", DruckerEinstellungen().Querformat ? "1" : "0");
}

tBildSpeichern& BildSpeichernEinstellungen() {
    static tBildSpeichern b;
    return b;
}
void BildSpeichernLesen() { GruppeLesen(egi::BildSpeichernGruppe(BildSpeichernEinstellungen())); }
void BildSpeichernSchreiben() { GruppeSchreiben(egi::BildSpeichernGruppe(BildSpeichernEinstellungen())); }

tRaytracerEinstellungen& RaytracerEinstellungen() {
    static tRaytracerEinstellungen r;
    return r;
}
void RaytracerLesen() { GruppeLesen(egi::RaytracerGruppe(RaytracerEinstellungen())); }
void RaytracerSchreiben(const tRaytracerEinstellungen& r) {
    tRaytracerEinstellungen kopie = r;
    GruppeSchreiben(egi::RaytracerGruppe(kopie));
}

tDruckerEinstellungen& DruckerEinstellungen() {
    static tDruckerEinstellungen d;
    return d;
}
void DruckerLesen() { GruppeLesen(egi::DruckerGruppe(DruckerEinstellungen())); }
void DruckerSchreiben() { GruppeSchreiben(egi::DruckerGruppe(DruckerEinstellungen())); }

tDiverses& Diverses() {
    static tDiverses d;
    return d;
}
void DiversesLesen() { GruppeLesen(egi::DiversesGruppe(Diverses())); }
void DiversesSchreiben() { GruppeSchreiben(egi::DiversesGruppe(Diverses())); }

tExtras& Extras() {
    static tExtras x;
    return x;
}

void ExtrasLesen() {
    tExtras& x = Extras();
    // A stored 0 or a missing key keeps the mouse step.
    int16_t mauspixel = 0;
    GruppeLesen({"EXTRAS", {{"Mauspixel", tWertArt::Ganzzahl16, &mauspixel}}});
    if (mauspixel != 0) x.Mauspixel = static_cast<int16_t>(std::clamp<int>(mauspixel, 30, 200));
    x.WinkelrasterAusBeiRechteck = true;
    GruppeLesen(egi::ExtrasGruppe(x));
    // The key is not read: the flag is always on once the extras are read.
    x.EigenschaftenAuchBTT = true;
    // The highlight pair changes only when a stored colour differs from the one held; its shade
    // is the colour at half strength.
    COLORREF rot = x.RoteFarbe;
    GruppeLesen({"EXTRAS", {{"Rote Farbe", tWertArt::Farbe, &rot}}});
    if (rot != x.RoteFarbe) {
        x.RoteFarbe = rot;
        x.RoteFarbeSchatten = RGB(GetRValue(rot) / 2, GetGValue(rot) / 2, GetBValue(rot) / 2);
    }
    Speicheroptionen().MaxSicherungen = x.MaxSicherungen;
}

void ExtrasSchreiben() {
    tExtras& x = Extras();
    x.MaxSicherungen = Speicheroptionen().MaxSicherungen;
    GruppeSchreiben({"EXTRAS",
                     {{"Mauspixel", tWertArt::Ganzzahl16, &x.Mauspixel},
                      {"2D-EigenschaftenAuchBTT", tWertArt::Wahr, &x.EigenschaftenAuchBTT},
                      {"Rote Farbe", tWertArt::Farbe, &x.RoteFarbe}}});
    GruppeSchreiben(egi::ExtrasGruppe(x));
}

tPfadeinstellungen& Pfadeinstellungen() {
    static tPfadeinstellungen p;
    return p;
}

namespace einstellungsgruppen_intern {

std::vector<tEinstellungsgruppe> PfadGruppen(tPfadeinstellungen& p, int32_t& explorer) {
    return {{"3D", {{"Skalierungsfaktor", A::Ganzzahl, &p.Skalierungsfaktor, 0, 2}, {"True Color", A::Wahr, &p.TrueColor}}},
            {"Texturen",
             {{"MipMaps", A::Wahr, &p.MipMaps},
              {"Cache", A::Ganzzahl, &p.Cache, 100, 10240},
              {"Pfade", A::Text, &p.Texturpfade},
              {"alternative Texturpfade", A::Text, &p.AlternativeTexturpfade}}},
            {"Kataloge", {{"Basispfad", A::Text, &p.Basispfad}, {"alternative Objektfade", A::Text, &p.AlternativeObjektpfade}}},
            {"Material", {{"Pfade", A::Text, &p.Materialpfade}, {"alternative Materialpfade", A::Text, &p.AlternativeMaterialpfade}}},
            {"Textur- und Objektexplorer", {{"ini_exPlID", A::Ganzzahl, &explorer}}}};
}

constexpr int32_t kExplorerAn = 1670;

}  // namespace einstellungsgruppen_intern

void PfadeLesen() {
    tPfadeinstellungen& p = Pfadeinstellungen();
    p = tPfadeinstellungen{};
    int32_t explorer = 1;
    for (const tEinstellungsgruppe& g : egi::PfadGruppen(p, explorer)) GruppeLesen(g);
    p.Explorer = explorer == egi::kExplorerAn;
}

void PfadeSchreiben() {
    tPfadeinstellungen& p = Pfadeinstellungen();
    int32_t explorer = p.Explorer ? egi::kExplorerAn : 1;
    for (const tEinstellungsgruppe& g : egi::PfadGruppen(p, explorer)) GruppeSchreiben(g);
}

// ---- storey heights and input groups --------------------------------------------------------------------------

namespace einstellungsgruppen_intern {

tEinstellungsgruppe GeschossGruppe(tGRec& r) {
    return {"Geschoß",
            {{"Decke: Dicke Belag", A::Single, &r.dieBelagdicke, 0, 10},
             {"Decke: Dicke Rohdecke", A::Single, &r.dieRohdeckendicke, 0.01, 10},
             {"Decke: Dicke Unterbau", A::Single, &r.dieUnterbaudicke, 0, 10},
             {"Höhe", A::Single, &r.dieGeschosshoehe, 0.1, 100}}};
}

}  // namespace einstellungsgruppen_intern

void GeschosshoehenLesen(tGRec& r) { GruppeLesen(egi::GeschossGruppe(r)); }
void GeschosshoehenSchreiben(const tGRec& r) {
    tGRec kopie = r;
    GruppeSchreiben(egi::GeschossGruppe(kopie));
}

tEingabeeinstellungen& Eingabeeinstellungen() {
    static tEingabeeinstellungen e;
    return e;
}

void EingabegruppenLesen() {
    for (const char* s : egi::kEingabeSektionen) GruppeLesen(egi::EingabeGruppe(s, Eingabeeinstellungen()));
}

void EingabegruppenSchreiben() {
    for (const char* s : egi::kEingabeSektionen) GruppeSchreiben(egi::EingabeGruppe(s, Eingabeeinstellungen()));
}

// ---- display of new projects, project window, preview window, video, brightness --------------------------------

namespace einstellungsgruppen_intern {

tEinstellungsgruppe AnzeigeGruppe(tGlobaleAnzeige& a) {
    return {"GlobaleAnzeige",
            {{"RasterAnAus", A::Wahr, &a.Raster},
             {"ArchGerechtAnAus", A::Wahr, &a.ArchGerecht},
             {"oesterreichischeOeffnungsBemassung", A::Wahr, &a.OesterreichischeBemassung},
             {"AchsmassBeiFenstern", A::Wahr, &a.AchsmassFenster},
             {"AchsmassBeiTueren", A::Wahr, &a.AchsmassTueren},
             {"Nordrichtung", A::Wahr, &a.Nordrichtung},
             {"Schriftfeld", A::Wahr, &a.Schriftfeld},
             {"Normalansicht", A::Wahr, &a.Normalansicht},
             {"Ursprung", A::Wahr, &a.Ursprung}}};
}

std::vector<tEinstellungsgruppe> FensterGruppen(tProjektfenster& f) {
    return {{"Projektfenster",
             {{"Combobox Variante anzeigen", A::Wahr, &f.VarianteAnzeigen},
              {"Breite Pulldown Gebäude", A::Ganzzahl, &f.BreiteGebaeude},
              {"Breite Pulldown Geschosse", A::Ganzzahl, &f.BreiteGeschosse},
              {"Breite Pulldown Varianten", A::Ganzzahl, &f.BreiteVarianten}}},
            {"3D-Preview",
             {{"Left", A::Ganzzahl, &f.Vorschau[0]},
              {"Top", A::Ganzzahl, &f.Vorschau[1]},
              {"Right", A::Ganzzahl, &f.Vorschau[2]},
              {"Bottom", A::Ganzzahl, &f.Vorschau[3]}}}};
}

tEinstellungsgruppe VideoGruppe(tVideoeinstellungen& v) {
    return {"Videoaufzeichnung",
            {{"Animierte Zeit", A::Wahr, &v.AnimierteZeit},
             {"Festes Ende", A::Wahr, &v.FestesEnde},
             {"Zeit einblenden", A::Wahr, &v.ZeitEinblenden},
             {"Bilder pro Sekunde", A::Ganzzahl, &v.BilderProSekunde, 1, 1000}}};
}

}  // namespace einstellungsgruppen_intern

tGlobaleAnzeige& GlobaleAnzeige() {
    static tGlobaleAnzeige a;
    return a;
}
void GlobaleAnzeigeLesen() { GruppeLesen(egi::AnzeigeGruppe(GlobaleAnzeige())); }
void GlobaleAnzeigeSchreiben() { GruppeSchreiben(egi::AnzeigeGruppe(GlobaleAnzeige())); }

tProjektfenster& Projektfenster() {
    static tProjektfenster f;
    return f;
}
void ProjektfensterLesen() {
    for (const tEinstellungsgruppe& g : egi::FensterGruppen(Projektfenster())) GruppeLesen(g);
}
void ProjektfensterSchreiben() {
    for (const tEinstellungsgruppe& g : egi::FensterGruppen(Projektfenster())) GruppeSchreiben(g);
}

void VideoaufzeichnungLesen(tVideoeinstellungen& v) { GruppeLesen(egi::VideoGruppe(v)); }
void VideoaufzeichnungSchreiben(const tVideoeinstellungen& v) {
    tVideoeinstellungen kopie = v;
    GruppeSchreiben(egi::VideoGruppe(kopie));
}

namespace einstellungsgruppen_intern {

// The import record's keys; the two paths travel separately (relative to the object folder).
tEinstellungsgruppe DreiDStudioGruppe(tDreiDStudio& d) {
    return {"3D-Studio",
            {{"Ladeart", A::Ganzzahl, &d.Ladeart, 0, 1},
             {"ObjekteSuchen", A::Wahr, &d.ObjekteSuchen},
             {"NameAutomatisch", A::Wahr, &d.NameAutomatisch},
             {"Scalefaktor.x", A::Single, &d.Skalierung[0], 0.0001, 1000},
             {"Scalefaktor.y", A::Single, &d.Skalierung[1], 0.0001, 1000},
             {"Scalefaktor.z", A::Single, &d.Skalierung[2], 0.0001, 1000},
             {"Gleichm\xE4\xDFig skalieren", A::Wahr, &d.GleichmaessigSkalieren},
             {"ForceTwoSided", A::Wahr, &d.ForceTwoSided},
             {"AutoTextureGenMode", A::Ganzzahl, &d.AutoTextureGenMode, 0, 6},
             {"ForcedTextureUScale", A::Single, &d.ForcedTextureUScale, 0.001, 1000},
             {"ForcedTextureVScale", A::Single, &d.ForcedTextureVScale, 0.001, 1000},
             {"UseSmoothingGroops", A::Wahr, &d.UseSmoothingGroups},
             {"AutoSmoothAngle", A::Single, &d.AutoSmoothAngle, -90, 90},
             {"LongitudeStartAngle", A::Single, &d.LongitudeStartAngle, 0, 360},
             {"LongitudeStopAngle", A::Single, &d.LongitudeStopAngle, 0, 360},
             {"LatitudeStartAngle", A::Single, &d.LatitudeStartAngle, -90, 90},
             {"LatitudeStopAngle", A::Single, &d.LatitudeStopAngle, -90, 90},
             {"LongitudeStepCnt", A::Ganzzahl, &d.LongitudeStepCnt, 4, 100},
             {"LatitudeStepCnt", A::Ganzzahl, &d.LatitudeStepCnt, 4, 100},
             {"DelteUnvisibleAreas", A::Wahr, &d.DeleteUnvisibleAreas},
             {"TestObjsSeperatly", A::Wahr, &d.TestObjsSeparately},
             {"CullAufloesung", A::Ganzzahl, &d.CullAufloesung, 0, 2},
             {"SollCullen", A::Wahr, &d.SollCullen},
             {"Fall", A::Ganzzahl, &d.Fall, 0, 2}}};
}

// A stored object path resolved against the object folder; a missing key keeps the held path.
void ObjektpfadLesen(const char* schluessel, std::string& pfad) {
    std::string gelesen;
    if (!EinstellungLesen("3D-Studio", schluessel, gelesen)) return;
    char* voll = PfadMitBasis(gelesen.c_str(), Objektbasisordner().c_str());
    pfad = voll ? voll : "";
    StrFreigeben(voll);
}

void ObjektpfadSchreiben(const char* schluessel, const std::string& pfad) {
    std::vector<char> markiert(pfad.begin(), pfad.end());
    markiert.push_back('\0');
    PfadRelativMarkieren(markiert.data(), Objektbasisordner().c_str());
    EinstellungSchreiben("3D-Studio", schluessel, std::string(markiert.data()));
}

}  // namespace einstellungsgruppen_intern

std::string Objektbasisordner() {
    std::string ordner = derObjektmanager() && derObjektmanager()->derObjektordner
                             ? derObjektmanager()->derObjektordner
                             : ProgrammObjektordner();
    // The base ends where the stored mark stands: without its closing backslash.
    while (!ordner.empty() && (ordner.back() == '\\' || ordner.back() == '/')) ordner.pop_back();
    return ordner;
}

void DreiDStudioLesen(tDreiDStudio& d) {
    GruppeLesen(egi::DreiDStudioGruppe(d));
    egi::ObjektpfadLesen("SuchBasisPfad", d.SuchBasisPfad);
    egi::ObjektpfadLesen("SpeicherBasisPfad", d.SpeicherBasisPfad);
}

void DreiDStudioSchreiben(const tDreiDStudio& d) {
    tDreiDStudio kopie = d;
    GruppeSchreiben(egi::DreiDStudioGruppe(kopie));
    egi::ObjektpfadSchreiben("SuchBasisPfad", d.SuchBasisPfad);
    egi::ObjektpfadSchreiben("SpeicherBasisPfad", d.SpeicherBasisPfad);
}

void HelligkeitLesen(float& intensitaet) { GruppeLesen({"Helligkeit", {{"Intensitaet", tWertArt::Single, &intensitaet}}}); }
void HelligkeitSchreiben(float intensitaet) {
    GruppeSchreiben({"Helligkeit", {{"Intensitaet", tWertArt::Single, &intensitaet}}});
}

// ---- materials ---------------------------------------------------------------------------------------------

namespace einstellungsgruppen_intern {

tEinstellungsgruppe MaterialGruppe(const char* sektion, tMaterialvorgabe& m) {
    return {sektion,
            {{"RGBDiffus", A::Floatliste, m.RGBDiffus, 0, 0, 3},
             {"RGBSpiegel", A::Floatliste, m.RGBSpiegel, 0, 0, 3},
             {"Alpha", A::Single, &m.Alpha},
             {"KAmbient", A::Single, &m.KAmbient},
             {"KDiffus", A::Single, &m.KDiffus},
             {"KSpiegel", A::Single, &m.KSpiegel},
             {"Oe", A::Single, &m.Oe}}};
}

}  // namespace einstellungsgruppen_intern

void MaterialVorgabeLesen(const char* sektion, tMaterialvorgabe& m) { GruppeLesen(egi::MaterialGruppe(sektion, m)); }
void MaterialVorgabeSchreiben(const char* sektion, const tMaterialvorgabe& m) {
    tMaterialvorgabe kopie = m;
    GruppeSchreiben(egi::MaterialGruppe(sektion, kopie));
}

tMaterialvorgabe& Standardmaterial() {
    static tMaterialvorgabe m;
    return m;
}

void StandardmaterialLesen() {
    MaterialVorgabeLesen("Material, Standard", Standardmaterial());
    Standardmaterial().Alpha = 0;
}

// ---- start-up and exit ---------------------------------------------------------------------------------------------

tProgrammstart& Programmstart() {
    static tProgrammstart s;
    return s;
}

namespace einstellungsgruppen_intern {

// Before snapping is read: the selection colour, the snap symbol's size and colour.
void MarkierungenVorgeben() {
    Selektionseinstellungen().Selektionsfarbe = RGB(255, 0, 0);
    Fangeinstellungen().SymbolLaenge = 10;
    Fangeinstellungen().SymbolDicke = 5;
    Fangeinstellungen().SymbolFarbe = RGB(0, 255, 0);
}

void FangUndSchalterLesen() {
    FangLesen();
    DiverseSchalterLesen();
}

void TextschriftLesen() { SchriftLesen("Schrift", Textschrift()); }

void MultiKopienLesen() {
    MKParamsLesen(true, MultiKopie(true));
    MKParamsLesen(false, MultiKopie(false));
}

HGLOBAL gFarbenblock = nullptr;
tStartHaken gHaken;

void Haken(void (*schritt)()) {
    if (schritt) schritt();
}
void DateilisteLesen() { Haken(gHaken.DateilisteLesen); }
void KlaengeLesen() { Haken(gHaken.KlaengeLesen); }

// The room colourings start from the first wall kind's surface and the floor and ceiling
// defaults; a room type the colouring file lacks is added to it with those.
void RaumkolorierungenStarten() {
    tWandvorgabe waende[kWandtypen];
    float freieLiniendicke = 0;
    WandvorgabenLesen(waende, freieLiniendicke);
    tBodenDecke bd;
    BodenDeckeLesen(bd);
    RaumkolorierungenLesen(waende[0].Oberflaeche, bd.Boden, bd.Decke);
}

}  // namespace einstellungsgruppen_intern

tStartHaken& StartHaken() { return egi::gHaken; }

COLORREF* Farbenblock() { return static_cast<COLORREF*>(egi::gFarbenblock); }

bool OptionVorhanden(const std::vector<std::string>& argumente, const char* option) {
    const size_t n = std::strlen(option);
    for (size_t i = 1; i < argumente.size(); ++i)
        if (argumente[i].size() >= n && _strnicmp(argumente[i].c_str(), option, n) == 0) return true;
    return false;
}

std::vector<std::string> EinstellungenLesen() {
    egi::QuelleEinrichten();
    struct tSchritt {
        const char* Name;
        void (*Lesen)();
    };
    static const tSchritt kFolge[] = {
        {"Dateiliste", &egi::DateilisteLesen},
        {"Projekt", &ProjektEinstellungenLesen}, {"Speicheroptionen", &SpeicheroptionenLesen},
        {"BildSpeichern", &BildSpeichernLesen},  {"Markierungen", &egi::MarkierungenVorgeben},
        {"Diverses", &DiversesLesen},            {"EXTRAS", &ExtrasLesen},
        {"Fang", &egi::FangUndSchalterLesen},    {"Raster", &RasterLesen},
        {"Zoom", &ZoomLesen},                    {"Neue View", &NeueViewLesen},
        {"Druckoptionen", &DruckoptionenLesen},  {"Raytracer", &RaytracerLesen},
        {"Eingabe", &EingabegruppenLesen},       {"Kl\xE4nge", &egi::KlaengeLesen},
        {"Schrift", &egi::TextschriftLesen},
        {"Standardmaterial", &StandardmaterialLesen}, {"MultiKopie", &egi::MultiKopienLesen},
        {"Drucker", &DruckerLesen},
        {"Pfade", &PfadeLesen}};
    std::vector<std::string> folge;
    for (const tSchritt& s : kFolge) {
        s.Lesen();
        folge.push_back(s.Name);
    }
    return folge;
}

bool EinstellungenSchreiben() {
    const tProgrammstart& s = Programmstart();
    if (!s.StartAbgeschlossen || !s.EinstellungsdateiVorhanden) return false;
    DiversesSchreiben();
    return true;
}

std::string KommandozeilenprojektLesen(const std::vector<std::string>& argumente) {
    for (size_t i = 1; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a.empty() || a[0] == '-' || a[0] == '"') continue;
        char voll[523] = {};
        const DWORD n = GetFullPathNameA(a.c_str(), sizeof voll, voll, nullptr);
        return n > 0 && n < sizeof voll ? std::string(voll) : a;
    }
    return {};
}

bool VideoFuerWindowsPruefen(const char* modul) {
    HMODULE m = LoadLibraryA(modul);
    if (!m) return false;
    const bool alle = GetProcAddress(m, "DrawDibOpen") && GetProcAddress(m, "DrawDibDraw") &&
                      GetProcAddress(m, "DrawDibRealize") && GetProcAddress(m, "DrawDibClose");
    FreeLibrary(m);
    return alle;
}

bool ProgrammStarten(const std::vector<std::string>& argumente, const char* drawDibModul) {
    tProgrammstart& s = Programmstart();
    s.ErsteInstanz = FindWindowA("KVPHauptfenster {A94E5242-83B4-11d2-B3B1-0060972FB964}", nullptr) == nullptr;
    s.Programmtitel = ResText(4098);
    SetzeMeldungstitel(s.Programmtitel.c_str());
    s.StartAbgeschlossen = false;
    // The colour dialog's custom colours: the backgrounds' main colours, later the project's.
    if (!egi::gFarbenblock) egi::gFarbenblock = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT | GMEM_SHARE, 256);
    if (COLORREF* f = Farbenblock()) {
        f[0] = egi::TripelZuFarbe(TagHintergrund().Col);
        f[8] = egi::TripelZuFarbe(NachtHintergrund().Col);
    }
    s.Dialoge3D = !OptionVorhanden(argumente, "-NOCTL3D");
    const std::string datei = EinstellungsdateiName();
    s.EinstellungsdateiVorhanden = GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!s.EinstellungsdateiVorhanden) {
        const int64_t arg[1] = {reinterpret_cast<int64_t>(datei.c_str())};
        FehlerAusResource(16387, arg);
    }
    if (!VideoFuerWindowsPruefen(drawDibModul)) {
        FehlerAusResource(16404);
        return false;
    }
    PapierformateLaden(4107);
    // Without a settings file every key is missing: the groups keep their built-in values.
    EinstellungenLesen();
    egi::RaumkolorierungenStarten();
    if (COLORREF* f = Farbenblock()) {
        f[1] = egi::TripelZuFarbe(VorgabeEinstellungen().NachtFarbe);
        f[9] = egi::TripelZuFarbe(VorgabeEinstellungen().TagFarbe);
    }
    Wiederherstellungsdatei() = WiederherstellungsdateiBestimmen(ProgrammVerzeichnis());
    s.Kommandozeilenprojekt = KommandozeilenprojektLesen(argumente);
    // The usage kinds read their file when first needed.
    NutzArtINIDateiSetzen((VerzeichnisseBilden(ProgrammVerzeichnis(), "").Tabelle[8] + "\\NutzArt.ini").c_str());
    s.StartAbgeschlossen = true;
    return true;
}

void ProgrammBeenden() {
    if (egi::gFarbenblock) egi::gFarbenblock = GlobalFree(egi::gFarbenblock);
    EinstellungenSchreiben();
    Programmstart().Kommandozeilenprojekt.clear();
    RaumkolorierungenFreigeben();
}
