// Display switches, multiple-copy placement, class codes and sectioned text files.
#include "Modellhilfen.h"

#include <cmath>
#include <cstring>

#include "Meldungen.h"
#include "Programmzustand.h"
#include "Speicherabbild.h"

tTransformMitDet TransformMitDet(const tMatrix44& m) {
    float r[17];
    MatrixMitDeterminante(m, r);
    tTransformMitDet t;
    std::memcpy(&t.Matrix, r, sizeof t.Matrix);
    t.Determinante = r[16];
    return t;
}

bool DachflaechenAnzeigen() { return (AnzeigeSchalter & 1024u) != 0; }
bool HolzkonstruktionAnzeigen() { return (AnzeigeSchalter & 2048u) != 0; }
bool DachflaechenOderHolzAnzeigen() { return DachflaechenAnzeigen() || HolzkonstruktionAnzeigen(); }
bool LandschaftAnzeigen() { return (AnzeigeSchalter & 16384u) != 0; }
bool Elemente2DAnzeigen() { return (ZweiteAnzeigeSchalter & 2048u) != 0; }
bool PodesteAnzeigen() { return (ZweiteAnzeigeSchalter & 8192u) != 0; }
bool GelaenderAnzeigen() { return (ZweiteAnzeigeSchalter & 16384u) != 0; }
bool UrgelaendeAnzeigen() { return (OptionsSchalter & 4u) != 0; }
bool Sollgelaende3DAnzeigen() { return false; }
bool FarbigeDraufsicht() { return (OptionsSchalter & 32u) != 0; }
bool HoehenpunkteAnzeigen() { return (OptionsSchalter & 64u) != 0; }
bool ReferenzpunktAnzeigen() { return (OptionsSchalter & 128u) != 0; }

int32_t MaximaleDarstellungsstufe = 4;
bool AllePolygoneBeiBewegung = false;
int32_t PolygonlimitEinstellung = 1000;
tV3 StandardBasisvektor{1, 0, 0};

int32_t BegrenzeDarstellungsstufe(int32_t stufe) {
    if (stufe == 4) return MaximaleDarstellungsstufe != 0 ? 4 : 0;
    return stufe < MaximaleDarstellungsstufe ? stufe : MaximaleDarstellungsstufe;
}

int32_t PolygonlimitBeiBewegung() { return AllePolygoneBeiBewegung ? 0 : PolygonlimitEinstellung; }

float AusrichtungsWinkel(const tMehrfachkopie& r) {
    const float pi = 3.14159265358979f;
    switch (r.Richtungsart) {
        case 0: return pi;
        case 2: return pi / 2;
        case 3: return 3 * pi / 2;
        case 4: return r.Winkel;
        default: return 0;
    }
}

void AusrichtungsMatrix(const tMehrfachkopie& r, const tV3& position, const tV3& basis, tMatrix44& m, int32_t n) {
    const float s = AusrichtungsWinkel(r) + std::atan2(basis.y, basis.x);
    tV3 versatz{0, 0, 0};
    if (r.Drehung == 0) {
        const float laenge = n * r.Schritt + n * (n - 1) / 2.0f * r.Zuwachs;
        versatz = {laenge * std::cos(s), laenge * std::sin(s), 0};
        MatrixVerschiebungAus(versatz, m);
        return;
    }
    // With a rotation the copies follow chords that turn by the rotation per copy.
    const float s2 = s + r.Drehung / 2;
    tV2 sehne{r.Schritt * std::cos(s2), r.Schritt * std::sin(s2)};
    tV2 zuwachs{r.Zuwachs * std::cos(s2), r.Zuwachs * std::sin(s2)};
    tV2 summe = n >= 1 ? sehne : tV2{0, 0};
    for (int32_t k = 2; k <= n; ++k) {
        V2Drehe(sehne, r.Drehung);
        if (r.Zuwachs != 0) {
            V2Drehe(zuwachs, r.Drehung);
            V2AddiereAuf(sehne, zuwachs);
        }
        V2AddiereAuf(summe, sehne);
    }
    tMatrix44 hin, dreh, zurueck, verschiebung, t;
    MatrixVerschiebungAus(tV3{-position.x, -position.y, -position.z}, hin);
    MatrixDrehungAus(2, dreh, n * r.Drehung);
    MatrixVerschiebungAus(position, zurueck);
    MatrixVerschiebungAus(tV3{summe.x, summe.y, 0}, verschiebung);
    MatrixProdukt(hin, dreh, t);
    MatrixProdukt(t, zurueck, m);
    MatrixProdukt(m, verschiebung, t);
    m = t;
}

void AusrichtungsMatrix2D(const tMehrfachkopie& r, const tV2& position, int32_t n, tMatrix44& m) {
    AusrichtungsMatrix(r, tV3{position.x, position.y, 0}, StandardBasisvektor, m, n);
}

void AusrichtungsMatrixEX(const tMehrfachkopie& r0, const tV3& position0, const tV3& basis0, tMatrix44& m, int32_t n,
                          float schrittArt23, float schrittSonst) {
    tMehrfachkopie r = r0;
    tV3 position = position0, basis = basis0;
    if (r.MitBasisvektor && r.SchrittNachArt)
        r.Schritt += (r.Richtungsart == 2 || r.Richtungsart == 3) ? schrittArt23 : schrittSonst;
    if (!r.MitBasisvektor) {
        if (std::fabs(basis0.x) >= std::fabs(basis0.y)) basis = {std::round(basis0.x), 0, 0};
        else basis = {0, std::round(basis0.y), 0};
    }
    if (r.MitHub) position.z += n * r.Hub;
    AusrichtungsMatrix(r, position, basis, m, n);
}

void KlasseKodieren(uint8_t& b, int32_t& l, int32_t klasse) {
    if (klasse >= 0 && klasse < 32) {
        b = static_cast<uint8_t>(klasse);
        l = static_cast<int32_t>(1u << klasse);
    } else {
        b = 255;
        l = klasse;
    }
}
int32_t KlasseDekodieren(uint8_t b, int32_t l) { return b == 255 ? l : b; }
int32_t KlasseAlsByte(int32_t klasse) { return klasse > 31 ? 0 : klasse; }

namespace {
uint8_t gModusEinstellungen[4] = {0, 0, 0, 0};
int32_t ModusPlatz(int32_t modus) {
    switch (modus) {
        case 3: return 0;
        case 17: return 1;
        case 18: return 2;
        case 26: return 3;
        default: return -1;
    }
}
}  // namespace

bool ModusHatEigeneEinstellung(int32_t modus) { return ModusPlatz(modus) >= 0; }
uint8_t* ModusEinstellung(int32_t modus) {
    const int32_t p = ModusPlatz(modus);
    return p >= 0 ? &gModusEinstellungen[p] : nullptr;
}
uint8_t* EinstellungDesAktuellenModus() { return ModusEinstellung(Eingabemodus); }

void EigenePolHols2DFreigeben(tEigenePolHols2D& r) {
    if (r.Bloecke)
        for (int32_t i = 0; i < r.Anzahl; ++i) FreeGlobal(r.Bloecke[i]);
    FreeGlobal(r.Bloecke);
    FreeGlobal(r.Weiterer);
    r = {};
}

void PolygonsatzFreigeben(tPolygonsatz& r) {
    for (void*& b : r.Bloecke) FreeGlobal(b);
    r = {};
}

void BlocklisteFreigeben(tBlockliste& r) {
    if (r.Bloecke)
        for (int32_t i = 0; i < r.Anzahl; ++i) FreeGlobal(r.Bloecke[i]);
    FreeGlobal(r.Bloecke);
    r = {};
}

namespace {
const char* OhneFuehrendeLeerzeichen(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}
bool ZeileLesen(std::FILE* datei, int32_t& zeilennummer, char* puffer, int32_t groesse) {
    if (!std::fgets(puffer, groesse, datei)) return false;
    ++zeilennummer;
    size_t n = std::strlen(puffer);
    while (n > 0 && (puffer[n - 1] == '\n' || puffer[n - 1] == '\r')) puffer[--n] = 0;
    return true;
}
bool Kommentar(const char* p) { return *p == 0 || *p == ';'; }
}  // namespace

bool NaechsteZeileLesen(std::FILE* datei, int32_t& zeilennummer, char* puffer, int32_t groesse) {
    if (!datei || !puffer || groesse <= 1) return false;
    while (ZeileLesen(datei, zeilennummer, puffer, groesse))
        if (!Kommentar(OhneFuehrendeLeerzeichen(puffer))) return true;
    puffer[0] = 0;
    return false;
}

bool NaechsterAbschnitt(std::FILE* datei, int32_t& zeilennummer, char* puffer, const char* dateiname, bool melden,
                        const char*& start, bool zeileSchonGelesen, int32_t groesse) {
    if (!datei || !puffer || groesse <= 1) return false;
    bool gelesen = zeileSchonGelesen;
    for (;;) {
        if (!gelesen && !ZeileLesen(datei, zeilennummer, puffer, groesse)) return false;
        gelesen = false;
        start = OhneFuehrendeLeerzeichen(puffer);
        if (*start == '[') return true;
        if (melden && !Kommentar(start)) SyntaxfehlerMelden(zeilennummer, dateiname, puffer);
    }
}

void SyntaxfehlerMelden(int32_t zeilennummer, const char* dateiname, const char* zeile) {
    Fehlermeldung("Syntaxfehler in %s \r\n\r\nZeile %li: %s",
                  Argumente(dateiname ? dateiname : "", static_cast<long>(zeilennummer), zeile ? zeile : ""));
}
