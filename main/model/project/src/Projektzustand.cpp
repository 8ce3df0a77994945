// The project state block and its font, the older state forms, the project settings record, the
// open project object, length units, snapping and the angle raster.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OvVisu.h"
#include "Planbereich.h"
#include "Projekt.h"

bool GebrocheneDarstellung = false;
bool FeetUndInchesTrennen = false;
bool FangenIstAn = true, FangenImDesignmodusIstAn = true;
bool WinkelrasterAn = true;
float WinkelrasterSchritt = 0.2617994f;

namespace projektzustand_intern {

constexpr float kMeterProEinheit[8] = {0.001f, 0.01f, 1.0f, 0.0254f, 0.914f, 0.3048f, 0.017453292f, 0.01f};
uint8_t gEinheit = 2;
float gFaktor = 1.0f;
bool gFangenTemporaer = false;
float gFangradius = 0, gFangradiusQ = 0;
bool gRasterErlaubt = true, gRasterUmkehr = false, gRasterPerMenue = false, gRasterAngewandt = false;
bool gOrtho = false, gOrthoRasterAn = true;
float gOrthoSchritt = 0;
bool gFangGeaendert = false;
constexpr float kPapier[5][2] = {{0.210f, 0.297f}, {0.297f, 0.420f}, {0.420f, 0.594f}, {0.594f, 0.841f}, {0.841f, 1.189f}};

}  // namespace projektzustand_intern

// ---- font ---------------------------------------------------------------------------------------------

void SchriftKodieren(const tSchrift& s, uint8_t* z) {
    FeldLSetzen(z, 0, s.Hoehe);
    FeldLSetzen(z, 4, s.Breite);
    FeldLSetzen(z, 8, s.Neigung);
    FeldLSetzen(z, 12, s.Ausrichtung);
    FeldLSetzen(z, 16, s.Gewicht);
    const uint8_t b[8] = {s.Kursiv, s.Unterstrichen, s.Durchgestrichen, s.Zeichensatz, s.Ausgabe, s.Clipping, s.Qualitaet, s.Familie};
    std::memcpy(z + 20, b, 8);
    std::memcpy(z + 28, s.Name, 32);
}

namespace projektzustand_intern {
void SchriftBytes(const uint8_t* b, const uint8_t* name, tSchrift& s) {
    s.Kursiv = b[0];
    s.Unterstrichen = b[1];
    s.Durchgestrichen = b[2];
    s.Zeichensatz = b[3];
    s.Ausgabe = b[4];
    s.Clipping = b[5];
    s.Qualitaet = b[6];
    s.Familie = b[7];
    std::memcpy(s.Name, name, 32);
    s.Name[31] = 0;
}
int32_t I16(const uint8_t* q, int off) { return static_cast<int16_t>(q[off] | q[off + 1] << 8); }
}  // namespace projektzustand_intern

void SchriftDekodieren(const uint8_t* q, tSchrift& s) {
    s.Hoehe = FeldL(q, 0);
    s.Breite = FeldL(q, 4);
    s.Neigung = FeldL(q, 8);
    s.Ausrichtung = FeldL(q, 12);
    s.Gewicht = FeldL(q, 16);
    projektzustand_intern::SchriftBytes(q + 20, q + 28, s);
}

void Schrift16Dekodieren(const uint8_t* q, tSchrift& s) {
    using projektzustand_intern::I16;
    s.Hoehe = I16(q, 0);
    s.Breite = I16(q, 2);
    s.Neigung = I16(q, 4);
    s.Ausrichtung = I16(q, 6);
    s.Gewicht = I16(q, 8);
    projektzustand_intern::SchriftBytes(q + 10, q + 18, s);
}

// ---- older states --------------------------------------------------------------------------------------

bool ZustandKonvertieren(const std::vector<uint8_t>& eingang, uint8_t* neu) {
    std::vector<uint8_t> alt;
    if (eingang.size() == static_cast<size_t>(kZustandAeltestGroesse)) {
        // The earliest form lacks the two colours and the reference point: bytes 5 on move up.
        alt.assign(kZustandAltGroesse, 0);
        alt[0] = eingang[0];
        std::memcpy(alt.data() + 1, eingang.data() + 1, 4);
        std::memcpy(alt.data() + 41, eingang.data() + 5, eingang.size() - 5);
        const tProjektEinstellungen& v = VorgabeEinstellungen();
        for (int i = 0; i < 3; ++i) {
            FeldSSetzen(alt.data(), 5 + 4 * i, v.NachtFarbe[i]);
            FeldSSetzen(alt.data(), 17 + 4 * i, v.TagFarbe[i]);
        }
    } else if (eingang.size() == static_cast<size_t>(kZustandAltGroesse)) {
        alt = eingang;
    } else {
        return false;
    }
    std::memset(neu, 0, kZustandGroesse);
    neu[0] = alt[0];
    FeldSSetzen(neu, 1, FeldS(alt.data(), 1) / 0.8f);
    std::memcpy(neu + 5, alt.data() + 5, 120);
    std::memcpy(neu + 125, alt.data() + 125, 8992 - 117);
    std::memcpy(neu + 9000, alt.data() + 9000, 704);
    neu[9704] = alt[9704];
    neu[9705] = alt[9705];
    std::memcpy(neu + 9706, alt.data() + 9706, 411);
    tSchrift s;
    Schrift16Dekodieren(alt.data() + 10117, s);
    SchriftKodieren(s, neu + 10117);
    std::memcpy(neu + 10177, alt.data() + 10167, 4);
    FeldLSetzen(neu, 10181, projektzustand_intern::I16(alt.data(), 10171));
    std::memcpy(neu + 10185, alt.data() + 10173, 2);
    std::memcpy(neu + 10187, alt.data() + 10175, 254);
    return true;
}

// ---- project settings record ----------------------------------------------------------------------------

void EinstellungenKodieren(const tProjektEinstellungen& e, uint8_t* z) {
    std::memset(z, 0, kEinstellungenGroesse);
    for (int i = 0; i < 3; ++i) {
        FeldSSetzen(z, 4 * i, e.NachtFarbe[i]);
        FeldSSetzen(z, 12 + 4 * i, e.TagFarbe[i]);
        FeldSSetzen(z, 24 + 4 * i, e.Bezugspunkt[i]);
    }
    z[36] = e.Massstab;
    z[37] = static_cast<uint8_t>(e.MassstabFrei);
    z[38] = static_cast<uint8_t>(e.MassstabFrei >> 8);
    z[39] = e.Einheit;
    z[40] = e.Papierformat;
    FeldSSetzen(z, 43, e.Geschosshoehe);
    FeldSSetzen(z, 47, e.Papierbreite);
    FeldSSetzen(z, 51, e.Papierhoehe);
    std::memcpy(z + 55, e.Reserviert, 61);
    z[116] = static_cast<uint8_t>(e.Reserve1);
    z[117] = static_cast<uint8_t>(static_cast<uint16_t>(e.Reserve1) >> 8);
    z[118] = e.Reserve2;
}

void EinstellungenDekodieren(const uint8_t* q, tProjektEinstellungen& e) {
    for (int i = 0; i < 3; ++i) {
        e.NachtFarbe[i] = FeldS(q, 4 * i);
        e.TagFarbe[i] = FeldS(q, 12 + 4 * i);
        e.Bezugspunkt[i] = FeldS(q, 24 + 4 * i);
    }
    e.Massstab = q[36];
    e.MassstabFrei = static_cast<uint16_t>(q[37] | q[38] << 8);
    e.Einheit = q[39];
    e.Papierformat = q[40];
    e.Geschosshoehe = FeldS(q, 43);
    e.Papierbreite = FeldS(q, 47);
    e.Papierhoehe = FeldS(q, 51);
    std::memcpy(e.Reserviert, q + 55, 61);
    e.Reserve1 = static_cast<int16_t>(q[116] | q[117] << 8);
    e.Reserve2 = q[118];
}

bool Papiergroesse(uint8_t format, float& breite, float& hoehe) {
    if (format > 9) return false;
    const float* p = projektzustand_intern::kPapier[format / 2];
    breite = format % 2 ? p[1] : p[0];
    hoehe = format % 2 ? p[0] : p[1];
    return true;
}

tProjektEinstellungen& VorgabeEinstellungen() {
    static tProjektEinstellungen e;
    return e;
}

// ---- units ------------------------------------------------------------------------------------------------

void LaengeneinheitSetzen(uint8_t index) {
    if (index > 7) return;
    projektzustand_intern::gEinheit = index;
    projektzustand_intern::gFaktor = 1.0f / projektzustand_intern::kMeterProEinheit[index];
}
uint8_t Laengeneinheit() { return projektzustand_intern::gEinheit; }
float LaengeneinheitFaktor() { return projektzustand_intern::gFaktor; }

bool FangenAktiv() { return FangenIstAn != projektzustand_intern::gFangenTemporaer; }
bool FangenImDesignmodusAktiv() { return FangenImDesignmodusIstAn != projektzustand_intern::gFangenTemporaer; }
void FangenUmschalten() { projektzustand_intern::gFangenTemporaer = !projektzustand_intern::gFangenTemporaer; }

void FangradiusSetzen(float weltProPixel, int32_t toleranzPixel) {
    projektzustand_intern::gFangradius = static_cast<float>(toleranzPixel) * weltProPixel;
    projektzustand_intern::gFangradiusQ = projektzustand_intern::gFangradius * projektzustand_intern::gFangradius;
}

bool ImFangradius(const tV2& a, const tV2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < projektzustand_intern::gFangradiusQ;
}

void WinkelrasterZulassen(bool erlaubt) {
    projektzustand_intern::gRasterErlaubt = erlaubt;
    if (!erlaubt) projektzustand_intern::gRasterAngewandt = false;
}

bool WinkelrasterUmgeschaltet() {
    return projektzustand_intern::gRasterErlaubt && projektzustand_intern::gRasterUmkehr != WinkelrasterAn;
}

bool WinkelrasterAktiv() {
    if (!projektzustand_intern::gRasterErlaubt) return false;
    // The secondary button is the right one unless the buttons are swapped.
    const int knopf = GetSystemMetrics(SM_SWAPBUTTON) ? VK_LBUTTON : VK_RBUTTON;
    return projektzustand_intern::gRasterUmkehr != WinkelrasterAn || (GetAsyncKeyState(knopf) & 0x8000) != 0;
}

bool WinkelrasterEingabeBeginnen() {
    projektzustand_intern::gFangenTemporaer = false;
    bool aktiv = WinkelrasterAktiv();
    if (!aktiv && !projektzustand_intern::gRasterPerMenue) {
        projektzustand_intern::gRasterUmkehr = projektzustand_intern::gOrtho;
        aktiv = projektzustand_intern::gOrtho;
    }
    return aktiv;
}

void WinkelrasterUmschaltenMerker() {
    projektzustand_intern::gRasterUmkehr = !projektzustand_intern::gRasterUmkehr;
    projektzustand_intern::gRasterPerMenue = true;
    projektzustand_intern::gFangGeaendert = true;
}

void OrthoUmschalten() {
    using namespace projektzustand_intern;
    if (!gOrtho) {
        // Orthogonal mode: a raster of right angles; the user's raster is kept meanwhile.
        gOrthoRasterAn = WinkelrasterAn;
        gOrthoSchritt = WinkelrasterSchritt;
        WinkelrasterAn = true;
        WinkelrasterSchritt = 1.5707964f;
        gOrtho = true;
    } else {
        WinkelrasterAn = gOrthoRasterAn;
        WinkelrasterSchritt = gOrthoSchritt;
        gOrtho = false;
    }
}

bool OrthoModus() { return projektzustand_intern::gOrtho; }

// ---- the open project ----------------------------------------------------------------------------------------

uint8_t tKVPProjekt::neuerArbeitsmodus(uint8_t modus) {
    const uint8_t alt = Zustand[0];
    Zustand[0] = modus;
    return alt;
}

tProjektEinstellungen tKVPProjekt::Einstellungen() const {
    tProjektEinstellungen e;
    EinstellungenDekodieren(Zustand + 5, e);
    return e;
}

void tKVPProjekt::EinstellungenSetzen(const tProjektEinstellungen& e) { EinstellungenKodieren(e, Zustand + 5); }

tSchrift tKVPProjekt::Schrift() const {
    tSchrift s;
    SchriftDekodieren(Zustand + kZustandSchrift, s);
    return s;
}

bool tKVPProjekt::KopieVorBearbeitungAnlegen(const std::string& datei, std::string* kopie) {
    if (!KopieVorBearbeitung) return false;
    KopieVorBearbeitung = false;
    const size_t ordner = datei.find_last_of("\\/:");
    const size_t punkt = datei.find('.', ordner == std::string::npos ? 0 : ordner + 1);
    std::string endung = Versionstext;
    for (char& c : endung)
        if (c == '.' || c == ' ') c = '_';
    if (endung.empty()) endung = "old";
    const std::string name = (punkt == std::string::npos ? datei + "." : datei.substr(0, punkt + 1)) + endung;
    if (kopie) *kopie = name;
    return name != datei && CopyFileA(datei.c_str(), name.c_str(), FALSE);
}

int32_t tKVPProjekt::ViewAnzahl() const {
    return ViewListe.size() >= 4 ? static_cast<int32_t>(ViewListe[2] | ViewListe[3] << 8) : 0;
}

bool tKVPProjekt::ViewEintragHolen(int32_t n, std::vector<uint8_t>& status, std::vector<uint8_t>& bild) const {
    status.clear();
    bild.clear();
    if (n < 1 || n > ViewAnzahl() || ViewListe.size() < static_cast<size_t>(4 + kViewStatusGroesse * n)) return false;
    const uint8_t* s = ViewListe.data() + 4 + kViewStatusGroesse * (n - 1);
    status.assign(s, s + kViewStatusGroesse);
    if (Desktop.size() >= 16 && FeldL(Desktop.data(), 12) >= n) {
        size_t pos = static_cast<size_t>(FeldL(Desktop.data(), 0));
        for (int32_t i = 1; i <= n && pos + 8 <= Desktop.size(); ++i) {
            const int32_t laenge = FeldL(Desktop.data(), pos + 4);
            if (laenge < 8 || pos + static_cast<size_t>(laenge) > Desktop.size()) break;
            if (i == n) bild.assign(Desktop.data() + pos, Desktop.data() + pos + laenge);
            pos += static_cast<size_t>(laenge);
        }
    }
    return true;
}

bool DesktopPruefen(const std::vector<uint8_t>& block) {
    if (block.size() < 16) return false;
    if (FeldL(block.data(), 8) > 0) return false;
    const int32_t kopf = FeldL(block.data(), 0);
    return kopf >= 16 && static_cast<size_t>(kopf) <= block.size();
}

tProjektFenster& ProjektFenster() {
    static tProjektFenster f;
    return f;
}

// ---- applying the state -----------------------------------------------------------------------------------

namespace projektzustand_intern {
float gLichtintensitaet = 0.8f;
}

float GlobaleLichtintensitaet() { return projektzustand_intern::gLichtintensitaet; }

float Massstabsfaktor(const tProjektEinstellungen& e) {
    static const float kFaktoren[3] = {20, 50, 100};
    if (e.Massstab < 3) return kFaktoren[e.Massstab];
    return e.Massstab == 3 ? static_cast<float>(e.MassstabFrei) : 1.0f;
}

void ZustandAnwenden(tKVPProjekt& p, bool zentrieren) {
    const float intensitaet = std::clamp(FeldS(p.Zustand, 1), 0.1f, 10.0f);
    projektzustand_intern::gLichtintensitaet = std::isfinite(intensitaet) ? intensitaet : 0.8f;
    kvSetGlobalIntensity(projektzustand_intern::gLichtintensitaet);
    const tProjektEinstellungen e = p.Einstellungen();
    float breite = e.Papierbreite, hoehe = e.Papierhoehe;
    Papiergroesse(e.Papierformat, breite, hoehe);
    const float f = Massstabsfaktor(e);
    tV2 mitte{0, 0};
    if (zentrieren) PlanbereichMitte(mitte);
    SetzePlanbereich(mitte.x - breite * f / 2, mitte.y - hoehe * f / 2, breite * f, hoehe * f);
    PlanmassstabSetzen(f, e.Einheit);
}

void BezugspunktImPlanbereich(tKVPProjekt& p) {
    tProjektEinstellungen e = p.Einstellungen();
    tBereichF b;
    HolePlanbereich(b);
    const float rand = 0.02f * Massstabsfaktor(e);
    e.Bezugspunkt[0] = b.x + rand;
    e.Bezugspunkt[1] = b.y + rand;
    e.Bezugspunkt[2] = 0;
    p.EinstellungenSetzen(e);
}
