// Display units, unit texts, number texts and their reading, paper formats.
#include "Einheiten.h"

#include <OvUtil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ResTexte.h"
#include "Texte.h"
#include "Zahlen.h"

uint8_t Anzeigeeinheit = 2;
bool ImperialeEinheiten = false;
bool FussUndZoll = false;

const double EinheitFaktor[9] = {0.001, 0.01, 1.0, 0.0254, 0.9144, 0.3048, 0.01745329, 0.01, 1.0};
const char* const EinheitSuffix[12] = {" mm", " cm", " m", "\"", " yd", " ft", "°", "%", "", " mm²", " cm²", " m²"};
const int32_t EinheitFormatcode[12] = {49, 33, 17, -1, 9, -1, 48, 32, 16, 6, 8, 3};
const int32_t EinheitCodeUtil[9] = {2, 1, 0, 5, 3, 4, -1, -1, -1};
const int32_t RaumbuchDezimalen[9] = {1, 2, 3, 2, 3, 3, 2, 1, 3};

namespace {

// ---- unit texts ----
const char* const kEingebautEinheiten[5][9] = {
    {"mm", "cm", "m", "Inch", "Yard", "Feet", "Grad", "Prozent", ""},
    {"mm", "cm", "m", "Inch", "Yard", "Feet", "Grad", "%", ""},
    {" mm", " cm", " m", "\"", " yd", " ft", "°", "%", ""},
    {" mm²", " cm²", " m²", "\"", " yd²", " ft²", "°", "%", ""},
    {" mm³", " cm³", " m³", "\"", " yd³", " ft³", "°", "%", ""},
};
const char* const kSymboleEingebaut[13] = {"×", " × ", "½", " - ", " + ", " - ", "-", "±", "pi/4×", "²", "/2", "%.2f", "%.3f"};

struct Texttabellen {
    char* einheiten[5][9] = {};
    char* symbole[13] = {};
    bool geladen = false;
    ~Texttabellen() {
        for (auto& art : einheiten)
            for (char*& t : art) StrFreigeben(t);
        for (char*& t : symbole) StrFreigeben(t);
    }
} gTexte;

// ---- numbers ----
char gKommaPuffer[KommaPufferGroesse];

void KopierenEinheiten(char* dest, size_t groesse, const char* text) { StrKopiereSicher(dest, groesse, text); }

// Fixed-point text of x with width and decimals, leading blanks removed.
void Festkomma(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, long double x) {
    if (!dest || groesse == 0) return;
    breite = std::clamp(breite, 0, 64);
    dezimalen = std::clamp(dezimalen, 0, 30);
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, "%*.*Lf", breite, dezimalen, x);
    const char* p = puffer;
    while (*p == ' ') ++p;
    KopierenEinheiten(dest, groesse, p);
}

std::string OhneEndBlanks(const char* text) {
    std::string s = StrOderLeer(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The language's number reading: optional blanks and sign, digits with an optional point and
// exponent, and nothing after them.
bool ZahlText(const std::string& s, long double& wert) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t ziffern = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++ziffern;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++ziffern;
    }
    if (ziffern == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exp;
        if (exp == 0) return false;
    }
    if (i != s.size()) return false;
    wert = std::strtold(s.c_str() + start, nullptr);
    return std::isfinite(wert);
}

bool Rechnen(const char* text, double& wert) {
    double ergebnis = 0;
    int ok = 0;
    calc_init(7);
    calc_expression(text, &ergebnis, &ok);
    if (!ok || !std::isfinite(ergebnis)) return false;
    wert = ergebnis;
    return true;
}

// The utility library's unit conversion into dest; false (dest empty) unless it answers 4096.
bool UtilFormatieren(char* dest, size_t groesse, float x, int32_t einheit, int32_t dezimalen) {
    char puffer[2048] = {};
    const int code = einheit >= 0 && einheit < 9 ? EinheitCodeUtil[einheit] : -1;
    const int r = ConvDoubleToString(x, code, Einheitenformat(einheit), dezimalen, puffer);
    if (r != KonvertierungOk) {
        KopierenEinheiten(dest, groesse, "");
        return false;
    }
    puffer[sizeof puffer - 1] = 0;
    KopierenEinheiten(dest, groesse, puffer);
    return true;
}

// The room book's printf of one Single value. The format comes from settings texts, so only a
// format with exactly one floating-point conversion is passed to printf; another falls back to
// "%.2f".
bool RBFormatGueltig(const char* f) {
    int konversionen = 0;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') { ++p; continue; }
        ++p;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        int ziffern = 0;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++ziffern;
        if (*p == '.') {
            ++p;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++ziffern;
        }
        if (ziffern > 4 || !*p || !std::strchr("fFeEgG", *p)) return false;
        ++konversionen;
    }
    return konversionen == 1;
}

int32_t RBprintf(char* dest, size_t groesse, const char* format, float wert) {
    if (StrIstLeer(format) || !RBFormatGueltig(format)) format = "%.2f";
    const int n = std::snprintf(dest, groesse, format, static_cast<double>(wert));
    return n < 0 ? 0 : static_cast<int32_t>(std::min<size_t>(n, groesse ? groesse - 1 : 0));
}

}  // namespace

// ---- texts ----

const char* EinheitText(int32_t art, int32_t einheit) {
    if (art < 0 || art > 4 || einheit < 0 || einheit > 8) return "";
    const char* t = gTexte.einheiten[art][einheit];
    return t ? t : kEingebautEinheiten[art][einheit];
}

const char* Formelsymbol(int32_t index) {
    if (index < 0 || index > 12) return "";
    const char* t = gTexte.symbole[index];
    return t ? t : kSymboleEingebaut[index];
}

void EinheitenTexteLaden() {
    if (gTexte.geladen) return;
    gTexte.geladen = true;
    for (int32_t art = 0; art < 5; ++art)
        for (int32_t i = 0; i < 9; ++i)
            if (char* t = ResTextNeu(19296 + i + 16 * art)) {   // nil for a missing or empty text
                StrFreigeben(gTexte.einheiten[art][i]);
                gTexte.einheiten[art][i] = t;
            }
    for (int32_t i = 0; i < 13; ++i)
        if (char* t = ResTextNeu(19280 + i)) {
            StrFreigeben(gTexte.symbole[i]);
            gTexte.symbole[i] = t;
        }
}

tPapierformat Papierformate[11] = {{0.21f, 0.297f}, {0.297f, 0.21f}, {0.297f, 0.42f}, {0.42f, 0.297f},
                                   {0.42f, 0.594f}, {0.594f, 0.42f}, {0.594f, 0.841f}, {0.841f, 0.594f},
                                   {0.841f, 1.189f}, {1.189f, 0.841f}, {0.21f, 0.297f}};
float PapierformatMaxAbnahme[2] = {0, 0};

void PapierformateLaden(int32_t id) {
    const std::string text = std::string(StrOderLeer(ResText(id))) + "|||||||||";
    size_t pos = 0;
    for (int32_t i = 0; i < 22; ++i) {
        if (pos > text.size()) break;
        size_t ende = text.find('|', pos);
        if (ende == std::string::npos) ende = text.size();
        const std::string feld = text.substr(pos, ende - pos);
        pos = ende + 1;
        float wert;
        if (!ZahlLesen(feld.c_str(), wert, 0)) continue;
        float& ziel = (i % 2 == 0) ? Papierformate[i / 2].breite : Papierformate[i / 2].hoehe;
        PapierformatMaxAbnahme[i % 2] = std::max(PapierformatMaxAbnahme[i % 2], ziel - wert);
        ziel = wert;
    }
}

// ---- number texts ----

bool ZahlFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x, bool nullenWeg) {
    Festkomma(dest, groesse, breite, dezimalen, x);
    if (nullenWeg) NachkommaNullenEntfernen(dest, true);
    return true;
}
bool ZahlFormatierenLang(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x) {
    return ZahlFormatieren(dest, groesse, breite, dezimalen, x, false);
}
bool ZahlFormatierenKurz(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x) {
    return ZahlFormatieren(dest, groesse, breite, dezimalen, x, true);
}
bool ZahlFormatierenD(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, double x, bool nullenWeg) {
    Festkomma(dest, groesse, breite, dezimalen, x);
    if (nullenWeg) NachkommaNullenEntfernen(dest, true);
    return true;
}

void NachkommaNullenEntfernen(char* text, bool ganz) {
    if (!text) return;
    char* punkt = std::strchr(text, '.');
    if (!punkt) return;
    size_t n = std::strlen(text);
    const size_t minimum = static_cast<size_t>(punkt - text) + (ganz ? 0 : 2);
    while (n > minimum && text[n - 1] == '0') text[--n] = 0;
    if (ganz && n == static_cast<size_t>(punkt - text) + 1) text[--n] = 0;
}

const char* KommaZuPunkt(const char* text) {
    if (!text || !std::strchr(text, ',')) return text;
    const size_t n = std::strlen(text);
    if (n >= KommaPufferGroesse) return "";
    for (size_t i = 0; i <= n; ++i) gKommaPuffer[i] = text[i] == ',' ? '.' : text[i];
    return gKommaPuffer;
}

bool ZahlLesen(const char* text, float& x, float vorgabe) {
    const std::string s = OhneEndBlanks(KommaZuPunkt(text));
    long double wert;
    if (s.empty() || !ZahlText(s, wert) || std::fabs(wert) > 3.4028234663852886e38L) {
        x = vorgabe;
        return false;
    }
    x = static_cast<float>(wert);
    return true;
}

bool ZahlAusAusdruckD(const char* text, double& x, double vorgabe) {
    const char* t = KommaZuPunkt(text);
    double wert;
    if (StrIstLeer(t) || !Rechnen(t, wert)) {
        x = vorgabe;
        return false;
    }
    x = wert;
    return true;
}

bool ZahlAusAusdruck(const char* text, float& x, float vorgabe) {
    double wert;
    if (!ZahlAusAusdruckD(text, wert, vorgabe) || std::fabs(wert) > 3.4028234663852886e38) {
        x = vorgabe;
        return false;
    }
    x = static_cast<float>(wert);
    return true;
}

bool ZahlAusAusdruckOhnePlus(const char* text, double& x) {
    if (text && *text == '+') ++text;
    return ZahlAusAusdruckD(text, x, 0);
}

int32_t GanzzahlLesen(char* text) {
    if (!text) return 0;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    const char* p = text;
    while (*p == ' ') ++p;
    char* ende = nullptr;
    const long long wert = std::strtoll(p, &ende, 10);
    if (ende == p || *ende || wert < INT32_MIN || wert > INT32_MAX) return 0;
    return static_cast<int32_t>(wert);
}

bool ZahlenlisteLesen(const char* text, float* werte, int32_t n) {
    if (!werte || n < 0) return false;
    const std::string s = StrOderLeer(text);
    bool ok = true;
    size_t pos = 0;
    for (int32_t i = 0; i <= n; ++i) {
        size_t ende = s.find(',', pos);
        const bool letztes = ende == std::string::npos;
        if (letztes) ende = s.size();
        std::string feld = pos <= s.size() ? s.substr(pos, ende - pos) : std::string();
        const size_t a = feld.find_first_not_of(' ');
        feld = a == std::string::npos ? std::string() : feld.substr(a);
        float wert;
        if (ZahlLesen(feld.c_str(), wert, 0)) werte[i] = wert;
        else ok = false;
        pos = letztes ? s.size() + 1 : ende + 1;
    }
    return ok;
}

bool DezimaltrennerTauschen(char*& text, bool zuKomma) {
    const char alt = zuKomma ? '.' : ',';
    const char* stelle = StrSucheZeichenSicher(text, alt);
    if (!stelle) return false;
    std::string neu = text;
    neu[stelle - text] = zuKomma ? ',' : '.';
    StrErsetzen(text, neu.c_str());
    return true;
}

// ---- units ----

bool EinheitMitUmrechnung(int32_t, int32_t einheit) {
    return (ImperialeEinheiten && einheit >= 3 && einheit <= 5) || (FussUndZoll && einheit == 5);
}
bool IstImperialeEinheit(int32_t, int32_t einheit) { return einheit >= 3 && einheit <= 5; }
int32_t EinheitenSystem(int32_t einheit) { return einheit >= 3 && einheit <= 5 ? 3 : 1; }

int32_t FlaechenEinheit(int32_t einheit) {
    switch (einheit) {
    case 0: case 1: case 2: return 2;
    case 3: return 5;
    default: return einheit;
    }
}

int32_t Einheitenformat(int32_t einheit) {
    if (einheit == 3) return ImperialeEinheiten ? 5 : 7;
    if (einheit == 5) {
        if (ImperialeEinheiten) return FussUndZoll ? 0 : 18;
        return FussUndZoll ? 2 : 4;
    }
    if (einheit < 0 || einheit > 11) return 16;
    return EinheitFormatcode[einheit];
}

bool ZahlMitEinheitFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x,
                               bool nullenWeg, int32_t flag, int32_t einheit) {
    if (EinheitMitUmrechnung(flag, einheit)) return UtilFormatieren(dest, groesse, x, einheit, dezimalen);
    return ZahlFormatieren(dest, groesse, breite, dezimalen, x, nullenWeg);
}

bool LaengeFormatieren(char* dest, size_t groesse, int32_t, int32_t dezimalen, float x, bool halbeZentimeter,
                       bool nurZentimeter, bool ohneSuffix, bool, bool& halb) {
    if (halbeZentimeter) {
        const int32_t h = AbschneidenSicher((x / 0.01L + 0.2501L) * 2);
        const int32_t c = h / 2;
        halb = (h & 1) != 0;
        char puffer[64];
        if (c * 0.01 >= 1 && !nurZentimeter) Festkomma(puffer, sizeof puffer, 0, 2, c * 0.01L);
        else std::snprintf(puffer, sizeof puffer, "%ld", static_cast<long>(c));
        KopierenEinheiten(dest, groesse, puffer);
        return true;
    }
    const int32_t einheit = Anzeigeeinheit < 9 ? Anzeigeeinheit : 2;
    Festkomma(dest, groesse, dezimalen, dezimalen, x / EinheitFaktor[einheit]);
    if (einheit != 2 && !ohneSuffix) StrAnhaengenSicher(dest, groesse, EinheitText(2, einheit));
    return true;
}

bool LaengeMitEinheitFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x,
                                 bool vierterSchalter, int32_t flag, int32_t einheit, bool halbeZentimeter,
                                 bool nurZentimeter, bool ohneSuffix, bool& halb) {
    if (EinheitMitUmrechnung(flag, einheit)) return UtilFormatieren(dest, groesse, x, einheit, dezimalen);
    return LaengeFormatieren(dest, groesse, breite, dezimalen, x, halbeZentimeter, nurZentimeter, ohneSuffix,
                             vierterSchalter, halb);
}

bool ZahlLesenMitEinheit(const char* text, float& x, int32_t einheit, float vorgabe) {
    if (!EinheitMitUmrechnung(0, einheit)) return ZahlAusAusdruck(text, x, vorgabe);
    double wert = 0;
    if (ConvStringToDouble(StrOderLeer(text), Einheitenformat(einheit), &wert) != KonvertierungOk ||
        std::fabs(wert) > 3.4028234663852886e38) {
        x = vorgabe;
        return false;
    }
    x = static_cast<float>(wert);
    return true;
}

int32_t RBZahlFormatieren(char* dest, size_t groesse, const char* format, int32_t einheit, float x) {
    if (EinheitMitUmrechnung(0, einheit)) {
        ZahlMitEinheitFormatieren(dest, groesse, 20, RaumbuchDezimalen[einheit], x, false, 0, einheit);
        return 0;
    }
    return RBprintf(dest, groesse, format, x);
}

// ---- exports ----

extern "C" __declspec(dllexport) int32_t DoubleToString(double x, int32_t dezimalen, int32_t nullenWeg, char* dest,
                                                        int32_t breite) {
    try {
        if (!dest) return 1;
        ZahlFormatierenD(dest, DoubleToStringPuffer, breite, dezimalen, x, nullenWeg != 0);
        return 1;
    } catch (...) {
        return 1;
    }
}

extern "C" __declspec(dllexport) int32_t StringToDouble(const char* text, double* x) {
    try {
        double wert;
        if (!x || !ZahlAusAusdruckD(text, wert, 0)) return 0;
        *x = wert;
        return 1;
    } catch (...) {
        return 0;
    }
}
