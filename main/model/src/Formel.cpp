// Formulas of the room book: see Formel.h.
#include "Formel.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Einheiten.h"
#include "ResTexte.h"

namespace formel_intern {

// Exact mode: numbers give their stored value instead of the printed one.
bool gExakt = false;

// Entries of the formula-symbol table.
enum Symbol : int32_t { kMal = 0, kMalBlanks = 1, kHalb = 2, kMinusBlanks = 3, kPlus = 4, kMinus = 6,
                        kPiViertel = 8, kHochZwei = 9, kDurchZwei = 10 };
const char* Sym(int32_t i) { return Formelsymbol(i); }

constexpr int32_t kTextZuKomplex = 16781;
constexpr size_t kZahlPuffer = 64;

template <class T, class... A> tFormel* Neu(A... a) { return new (std::nothrow) T(a...); }

}  // namespace formel_intern

namespace fi = formel_intern;

float tFormel::ExakterWert() {
    const bool vorher = fi::gExakt;
    fi::gExakt = true;
    const float w = Wert();
    fi::gExakt = vorher;
    return w;
}

bool tFormel::InPuffer(char* puffer, size_t groesse) {
    if (!puffer || groesse == 0) return false;
    std::string s;
    const bool ok = Text(s);
    const size_t n = std::min(s.size(), groesse - 1);
    std::memcpy(puffer, s.data(), n);
    puffer[n] = 0;
    return ok;
}

// ---- numbers ----
tFormelZahl::tFormelZahl(const char* format, uint8_t einheit, float wert)
    : Zahl(wert), Format(format ? format : ""), Einheit(einheit) {}

bool tFormelZahl::Drucken(std::string& s, float& gelesen) {
    char text[fi::kZahlPuffer] = {};
    if (EinheitMitUmrechnung(0, Einheit) &&
        ZahlMitEinheitFormatieren(text, sizeof text, 20, RaumbuchDezimalen[Einheit < 9 ? Einheit : 8], Zahl, false,
                                  0, Einheit)) {
        const bool gelesenOk = ZahlLesenMitEinheit(text, gelesen, Einheit, 0);
        s += text;
        return gelesenOk && gelesen != 0;
    }
    RBZahlFormatieren(text, sizeof text, Format.c_str(), 8, Zahl);
    NachkommaNullenEntfernen(text, false);
    ZahlLesen(text, gelesen, 0);
    s += text;
    return gelesen != 0;
}

float tFormelZahl::Wert() {
    if (fi::gExakt) return Zahl;
    std::string s;
    float gelesen = 0;
    Drucken(s, gelesen);
    // With imperial units the text is in feet and inches: the stored value is the value.
    return EinheitMitUmrechnung(0, Einheit) ? Zahl : gelesen;
}

bool tFormelZahl::Text(std::string& s) {
    float gelesen = 0;
    return Drucken(s, gelesen);
}

bool tFormelInt::Text(std::string& s) {
    s += std::to_string(Zahl);
    return true;
}

bool tFormelFehlerInFormel::Text(std::string& s) {
    std::string zahl;
    const bool ok = tFormelZahl::Text(zahl);
    const char* muster = ResText(fi::kTextZuKomplex);
    std::string m = muster ? muster : "%s [Formel zu komplex]";
    const size_t p = m.find("%s");
    if (p != std::string::npos) m.replace(p, 2, zahl);
    s += m;
    return ok;
}

// ---- unary operations ----
float tFormelPiViertelMal::Wert() { return static_cast<float>(dieFormel->Wert() * 0.785398163397448); }
bool tFormelPiViertelMal::Text(std::string& s) {
    s += fi::Sym(fi::kPiViertel);
    return dieFormel->Text(s);
}
float tFormelEinHalbMal::Wert() { return dieFormel->Wert() * 0.5f; }
bool tFormelEinHalbMal::Text(std::string& s) {
    s += fi::Sym(fi::kHalb);
    s += fi::Sym(fi::kMal);
    return dieFormel->Text(s);
}
bool tFormelDurch2::Text(std::string& s) {
    if (!dieFormel->Text(s)) return false;
    s += fi::Sym(fi::kDurchZwei);
    return true;
}
float tFormelMinus::Wert() { return -dieFormel->Wert(); }
bool tFormelMinus::Text(std::string& s) {
    s += fi::Sym(fi::kMinus);
    return dieFormel->Text(s);
}
float tFormelQuadrat::Wert() {
    const float w = dieFormel->Wert();
    return w * w;
}
bool tFormelQuadrat::Text(std::string& s) {
    if (!dieFormel->Text(s)) return false;
    s += fi::Sym(fi::kHochZwei);
    return true;
}
float tFormelKlammer::Wert() { return dieFormel->Wert(); }
bool tFormelKlammer::Text(std::string& s) {
    const size_t start = s.size();
    s += '(';
    if (!dieFormel->Text(s)) {
        s.resize(start);
        return false;
    }
    s += ')';
    return true;
}

// ---- binary operations ----
bool tBinaereOperation::InPufferEX(std::string& s, bool& links, bool& rechts) {
    const size_t start = s.size();
    links = dieFormel0->Text(s);
    if (!links) s.resize(start);
    const size_t opStart = s.size();
    if (links) s += cBinOp();
    const size_t rechtsStart = s.size();
    rechts = dieFormel1->Text(s);
    if (rechts) return true;
    s.resize(links ? opStart : start);
    (void)rechtsStart;
    return links;
}
bool tBinaereOperation::Text(std::string& s) {
    bool l = false, r = false;
    return InPufferEX(s, l, r);
}

float tFormelSumme::Wert() { return dieFormel0->Wert() + dieFormel1->Wert(); }
const char* tFormelSumme::cBinOp() { return fi::Sym(fi::kPlus); }
float tFormelDifferenz::Wert() { return dieFormel0->Wert() - dieFormel1->Wert(); }
const char* tFormelDifferenz::cBinOp() { return fi::Sym(fi::kMinusBlanks); }
float tFormelMal::Wert() { return dieFormel0->Wert() * dieFormel1->Wert(); }
const char* tFormelMal::cBinOp() { return fi::Sym(fi::kMal); }
bool tFormelMal::Text(std::string& s) {
    const size_t start = s.size();
    bool l = false, r = false;
    InPufferEX(s, l, r);
    if (l && r && Wert() != 0) return true;
    s.resize(start);
    return false;
}
const char* tFormelMalKlammer::cBinOp() { return fi::Sym(fi::kMalBlanks); }

float tFormelpmProzent::Wert() {
    const float p = dieFormel1->Wert() * 0.01f;
    return dieFormel0->Wert() * (Minus ? 1 - p : p + 1);
}
const char* tFormelpmProzent::cBinOp() { return fi::Sym(Minus ? fi::kMinusBlanks : fi::kPlus); }
bool tFormelpmProzent::Text(std::string& s) {
    if (!tBinaereOperation::Text(s)) return false;
    s += '%';
    return true;
}

// ---- builders ----
tFormel* tFormel::ZahlE(const char* format, uint8_t einheit, float wert) {
    return fi::Neu<tFormelZahl>(format, einheit, wert);
}
tFormel* tFormel::_Zahl(const char* format, float wert) { return ZahlE(format, 8, wert); }
tFormel* tFormel::Int(int32_t wert) { return fi::Neu<tFormelInt>(wert); }
tFormel* tFormel::FehlerInFormelE(const char* format, uint8_t einheit, float wert) {
    return fi::Neu<tFormelFehlerInFormel>(format, einheit, wert);
}
tFormel* tFormel::FehlerInFormel(const char* format, float wert) { return FehlerInFormelE(format, 8, wert); }

tFormel* tFormel::EvtlQuadratE(const char* format, uint8_t einheit, float a, float b, float toleranz) {
    if (std::fabs(a - b) > toleranz) return Mal(ZahlE(format, einheit, a), ZahlE(format, einheit, b));
    return Quadrat(ZahlE(format, einheit, a));
}
tFormel* tFormel::_EvtlQuadrat(const char* format, float a, float b, float toleranz) {
    return EvtlQuadratE(format, 8, a, b, toleranz);
}

namespace formel_intern {
template <class T> tFormel* Einstellig(tFormel* f) {
    if (!f) return nullptr;
    tFormel* r = Neu<T>(f);
    if (!r) delete f;
    return r;
}
template <class T> tFormel* Zweistellig(tFormel* a, tFormel* b) {
    tFormel* r = Neu<T>(a, b);
    if (!r) {
        delete a;
        delete b;
    }
    return r;
}
}  // namespace formel_intern

tFormel* tFormel::PiViertelMal(tFormel* f) { return fi::Einstellig<tFormelPiViertelMal>(f); }
tFormel* tFormel::EinHalbMal(tFormel* f) { return fi::Einstellig<tFormelEinHalbMal>(f); }
tFormel* tFormel::Minus(tFormel* f) { return fi::Einstellig<tFormelMinus>(f); }
tFormel* tFormel::Klammer(tFormel* f) {
    if (dynamic_cast<tFormelKlammer*>(f)) return f;
    return fi::Einstellig<tFormelKlammer>(f);
}
tFormel* tFormel::Quadrat(tFormel* f) { return fi::Einstellig<tFormelQuadrat>(f); }

tFormel* tFormel::Summe(tFormel* a, tFormel* b) {
    if (!a) return b;
    if (!b) return a;
    return fi::Zweistellig<tFormelSumme>(a, b);
}
tFormel* tFormel::Mittel(tFormel* a, tFormel* b) {
    if (!a) return b;
    if (!b) return a;
    return fi::Einstellig<tFormelDurch2>(Klammer(Summe(a, b)));
}
tFormel* tFormel::Differenz(tFormel* a, tFormel* b) {
    if (!a) return Minus(b);
    if (!b) return a;
    return fi::Zweistellig<tFormelDifferenz>(a, b);
}
tFormel* tFormel::DifferenzMK(tFormel* a, tFormel* b) {
    if (b && b->BraucheKlammer()) b = Klammer(b);
    return Differenz(a, b);
}
tFormel* tFormel::Mal(tFormel* a, tFormel* b) {
    if (!a || !b) {
        delete a;
        delete b;
        return nullptr;
    }
    return fi::Zweistellig<tFormelMal>(a, b);
}
tFormel* tFormel::MalKlammer(tFormel* zahl, tFormel* f) {
    if (!zahl || !f) {
        delete zahl;
        delete f;
        return nullptr;
    }
    return fi::Zweistellig<tFormelMalKlammer>(zahl, Klammer(f));
}
tFormel* tFormel::PlusMinusProzent(tFormel* f, const char*, double faktor) {
    if (!f || faktor == 1) return f;
    const int32_t p = static_cast<int32_t>(std::nearbyint(std::fabs(1 - faktor) * 100));   // half to even
    tFormel* r = new (std::nothrow) tFormelpmProzent(f, faktor < 1, p);
    if (!r) delete f;
    return r;
}
