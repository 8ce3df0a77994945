// Linear dimensions: geometry of the dimension line, end marks, value text, drawing and the
// binding of measured points to openings.
#include "Bemassung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Einheiten.h"
#include "ExtDC.h"
#include "ExternerExport.h"
#include "Geschoss.h"
#include "Weltbetrachter.h"
#include "Konstruktionslinien.h"
#include "Massesammlungen.h"
#include "Mauerliste.h"
#include "Wandoeffnung.h"

namespace bemassung_intern {

constexpr float kWurzelHalb = 0.7071f;

tV2 Normiert(tV2 v) {
    V2Normieren(v);
    return v;
}

tV2 Plus(const tV2& a, const tV2& r, float s) {
    return {a.x + s * r.x, a.y + s * r.y};
}

float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }

const char* const kEinheitLabel[8] = {" mm", " cm", " m", "\"", " yd", " ft", "\xB0", "%"};

std::string Zahl(double wert, int32_t dezimalen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", std::clamp(dezimalen, 0, 6), wert);
    return puffer;
}

COLORREF StilFarbe(const tLinienstil& s, bool blass) {
    auto kanal = [&](float f) {
        const float v = std::clamp(f, 0.0f, 1.0f) * 255.0f;
        return static_cast<uint32_t>(s.Art < EingebauteLinientypen ? std::lround(v) : static_cast<long>(v));
    };
    COLORREF c = RGB(kanal(s.Farbe[0]), kanal(s.Farbe[1]), kanal(s.Farbe[2]));
    if (blass && s.Art < EingebauteLinientypen) c = ((c >> 2) & 0x3F3F3F) | 0xC0C0C0;
    return c;
}

// One line of a style; where the construction host draws nothing the pen of the context does,
// so a dimension is visible (and a rubber band erasable) in any case.
void StilLinie(HDC dc, const tWeltAbbildung& a, const tV2& p, const tV2& q, const tLinienstil& s, bool blass,
               bool markiert, COLORREF markierung, int rop) {
    const COLORREF farbe = markiert ? markierung : StilFarbe(s, blass);
    if (rop == R2_COPYPEN && KonstLinieZeichnen(p, q, s.Art, s.Breite, farbe, dc, a)) return;
    HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
    HGDIOBJ alt = ::SelectObject(dc, stift);
    WeltLinieZeichnen(dc, a, p, q);
    ::SelectObject(dc, alt);
    ::DeleteObject(stift);
}

bool AufKante(const tV2& p, const tV2& a, const tV2& b, float& t) {
    tV2 d{b.x - a.x, b.y - a.y};
    const float l = V2Laenge(d);
    if (l <= 1e-9f) return false;
    d = {d.x / l, d.y / l};
    const tV2 r{p.x - a.x, p.y - a.y};
    t = Punkt(r, d);
    if (t < 0 || t > l) return false;
    const float abstand = std::fabs(r.x * d.y - r.y * d.x);
    return abstand < 0.0005f;
}

// Binds p to one opening (its four plan corners): a corner first, then an edge.
bool PunktAnEinzelOeffnungBinden(tkvSelektierbaresMitWandoeffnung* o, const tV2& p, tMassEcke& ecke) {
    const uint8_t art = o->MeinTyp() == OeffnungWandloch ? 4 : 2;
    for (int16_t i = 0; i < 4; ++i)
        if (V2Abstand(p, o->dieEcken[i]) <= 1e-4f) {
            ecke = {};
            ecke.dasObjekt = o;
            ecke.dieArt = art;
            ecke.derIndex = i;
            return true;
        }
    for (int16_t i = 0; i < 4; ++i) {
        float t = 0;
        if (AufKante(p, o->dieEcken[i], o->dieEcken[(i + 1) % 4], t)) {
            ecke = {};
            ecke.dasObjekt = o;
            ecke.dieArt = art;
            ecke.derIndex = i;
            ecke.derKantenabstand = t;
            return true;
        }
    }
    return false;
}

std::vector<tkvSelektierbaresMitWandoeffnung*> OeffnungenDesGeschosses(tkvEinGeschoss* geschoss) {
    tkvMauerliste* liste = geschoss ? MauerlisteVon(geschoss) : nullptr;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return {};
    return OeffnungenVon(*liste).Alle();
}

}  // namespace bemassung_intern

// ---- records ------------------------------------------------------------------------------------

void MassPropsSchreiben(const tMassProps& p, uint8_t* z) {
    const uint8_t bytes[10] = {p.dieNachkommastellen, p.derMasstyp, p.architektengerecht, p.architektengerechtInCM,
                               p.ohneMasseinheit, p.oeffnungshoeheFT, p.dieAusrichtungsart, p.oeffnungshoeheWL,
                               p.automatischPositionieren, p.dieTextausrichtung};
    std::memcpy(z, bytes, sizeof bytes);
    FeldSSetzen(z, 10, p.dieSchenkellaenge);
    FeldSSetzen(z, 14, p.derKreisradius);
    FeldSSetzen(z, 18, p.derSchriftwinkel);
}

void MassPropsLesen(const uint8_t* q, tMassProps& p) {
    p.dieNachkommastellen = q[0];
    p.derMasstyp = q[1];
    p.architektengerecht = q[2];
    p.architektengerechtInCM = q[3];
    p.ohneMasseinheit = q[4];
    p.oeffnungshoeheFT = q[5];
    p.dieAusrichtungsart = q[6];
    p.oeffnungshoeheWL = q[7];
    p.automatischPositionieren = q[8];
    p.dieTextausrichtung = q[9];
    p.dieSchenkellaenge = FeldS(q, 10);
    p.derKreisradius = FeldS(q, 14);
    p.derSchriftwinkel = FeldS(q, 18);
}

void TextPropsSchreiben(const tTextProps& t, uint8_t* ziel) {
    std::memcpy(ziel, &t.Schrift, sizeof(LOGFONTA));
    FeldLSetzen(ziel, 60, static_cast<int32_t>(t.Farbe));
    FeldLSetzen(ziel, 64, t.Viertel);
}

void TextPropsLesen(const uint8_t* quelle, tTextProps& t) {
    std::memcpy(&t.Schrift, quelle, sizeof(LOGFONTA));
    t.Schrift.lfFaceName[LF_FACESIZE - 1] = 0;   // a stored name is not trusted to end
    t.Farbe = static_cast<uint32_t>(FeldL(quelle, 60));
    t.Viertel = FeldL(quelle, 64);
}

void LinienstilSchreiben(const tLinienstil& s, uint8_t* ziel) {
    FeldLSetzen(ziel, 0, s.Art);
    FeldSSetzen(ziel, 4, s.Breite);
    for (int32_t i = 0; i < 3; ++i) FeldSSetzen(ziel, 8 + 4 * static_cast<size_t>(i), s.Farbe[i]);
}

void LinienstilLesen(const uint8_t* quelle, tLinienstil& s) {
    s.Art = FeldL(quelle, 0);
    s.Breite = FeldS(quelle, 4);
    for (int32_t i = 0; i < 3; ++i) s.Farbe[i] = FeldS(quelle, 8 + 4 * static_cast<size_t>(i));
}

const tTextProps& StandardMassSchrift() {
    static const tTextProps schrift = [] {
        tTextProps t;
        std::strcpy(t.Schrift.lfFaceName, "Arial");
        t.Schrift.lfHeight = -9;
        t.Schrift.lfWeight = 400;
        t.Schrift.lfCharSet = ANSI_CHARSET;
        return t;
    }();
    return schrift;
}

tBemassungsvorgaben& Bemassungsvorgaben() {
    static tBemassungsvorgaben vorgaben = [] {
        tBemassungsvorgaben v;
        v.Text = StandardMassSchrift();
        return v;
    }();
    return vorgaben;
}

float MassPlotfaktor() { return PlanMassstab(); }

void WeltLinieZeichnen(HDC dc, const tWeltAbbildung& a, const tV2& p, const tV2& q) {
    int32_t x0, y0, x1, y1;
    a.WeltZuBild(p, x0, y0);
    a.WeltZuBild(q, x1, y1);
    ::MoveToEx(dc, x0, y0, nullptr);
    ::LineTo(dc, x1, y1);
}

tV2 EinheitsRichtung(const tV2& von, const tV2& nach) {
    tV2 d{nach.x - von.x, nach.y - von.y};
    V2Normieren(d);
    return d;
}

// ---- geometry helpers ---------------------------------------------------------------------------

void MassEndeBerechnenMitGroessen(tMassEnde& ende, const tV2& f, const tV2& r, float x, float senkrecht,
                                  float waagerecht, float kringel) {
    using namespace bemassung_intern;
    const float m = MassPlotfaktor();
    const float s = senkrecht * m, w = waagerecht * m, k = kringel * m;
    const tV2 n{-r.y, r.x};
    const tV2 t{(n.x - r.x) / 2, (n.y - r.y) / 2};
    ende.Ueberstand[0] = Plus(f, n, x * w);
    ende.Ueberstand[1] = Plus(f, n, -x * w);
    ende.Hilfslinie[0] = Plus(f, r, -s);
    ende.Hilfslinie[1] = Plus(f, r, s);
    ende.Strich[0] = Plus(f, t, -k);
    ende.Strich[1] = Plus(f, t, k);
    const tV2 basis = Plus(f, r, -3 * x * w);
    ende.Pfeil[0] = Plus(basis, n, -x * w);
    ende.Pfeil[1] = Plus(basis, n, x * w);
}

void PunktAufOeffnungskante(const tV2 ecken[4], int32_t i, tV2& q, float abstand) {
    const tV2& a = ecken[i & 3];
    tV2 d{ecken[(i + 1) & 3].x - a.x, ecken[(i + 1) & 3].y - a.y};
    V2Normieren(d);
    q = bemassung_intern::Plus(a, d, abstand);
}

bool PunktAnOeffnungBinden(tkvEinGeschoss* geschoss, const tV2& p, tMassEcke& ecke) {
    ecke = {};
    for (tkvSelektierbaresMitWandoeffnung* o : bemassung_intern::OeffnungenDesGeschosses(geschoss))
        if (bemassung_intern::PunktAnEinzelOeffnungBinden(o, p, ecke)) return true;
    return false;
}

void PunkteAnOeffnungenBinden(tkvEinGeschoss* geschoss, const tV2& p0, tMassEcke& ecke0, tMassEcke& ecke1,
                              const tV2& p1) {
    ecke0 = {};
    ecke1 = {};
    for (tkvSelektierbaresMitWandoeffnung* o : bemassung_intern::OeffnungenDesGeschosses(geschoss)) {
        tMassEcke a, b;
        if (bemassung_intern::PunktAnEinzelOeffnungBinden(o, p0, a) &&
            bemassung_intern::PunktAnEinzelOeffnungBinden(o, p1, b)) {
            ecke0 = a;
            ecke1 = b;
            return;
        }
    }
    PunktAnOeffnungBinden(geschoss, p0, ecke0);
    PunktAnOeffnungBinden(geschoss, p1, ecke1);
}

// ---- the dimension ------------------------------------------------------------------------------

tkvBemassung::tkvBemassung(tkvAlleMasse* sammlung, const tMassProps& props, const tMassEcke& ecke0,
                           const tMassEcke& ecke1, const tV2& p0, const tV2& p1, const tMLInfo& ml,
                           tkvEinGeschoss* geschoss, const tTextProps& textProps, bool texteErzeugen)
    : tkvSelektierbares(MassTypeInfo, 0, geschoss, nullptr, 0), meineSammlung(sammlung), dieTextProps(textProps) {
    dieMassProps = props;
    if (std::abs(dieTextProps.Viertel) > 1256) dieTextProps.Viertel = 0;
    diePunkte[0] = p0;
    diePunkte[1] = p1;
    dieMassEcken[0] = ecke0;
    dieMassEcken[1] = ecke1;
    const tBemassungsvorgaben& v = Bemassungsvorgaben();
    derUeberstandStil = v.Stile[0];
    derHilfslinienStil = v.Stile[1];
    derBegrenzungStil = v.Stile[2];
    derStrichSenkrecht = v.Strichgroessen[0];
    derStrichWaagerecht = v.Strichgroessen[1];
    derKringelRadius = v.Strichgroessen[2];
    dieTextVerschiebung = v.Strichgroessen[3];
    InitMLInfo(ml, p0, p1);
    NeuerMasspunkt(0, ecke0, p0);
    NeuerMasspunkt(1, ecke1, p1);
    (void)texteErzeugen;   // the value is drawn from derMassString, rebuilt with every computation
    abstandAnwenden = 0;
    textAutomatisch = v.TexteAutomatisch ? 1 : 0;
    derTextversatz = textAutomatisch ? tV2{} : v.Textversatz;
}

tkvBemassung::~tkvBemassung() = default;

void tkvBemassung::InitMLInfo(const tMLInfo& ml, const tV2& p0, const tV2& p1) {
    dieMLInfo = ml;
    if (dieMLInfo.dieNormale.x == 0 && dieMLInfo.dieNormale.y == 0) {
        tV2 n{-(p1.y - p0.y), p1.x - p0.x};
        V2Normieren(n);
        dieMLInfo.dieNormale = n;
        dieMLInfo.derVersatz += bemassung_intern::Punkt(n, p0);
    }
}

float tkvBemassung::Masslaenge() {
    if (dieFesteLaenge > 0) return dieFesteLaenge;
    return V2Abstand(diePunkte[3], diePunkte[2]);
}

void tkvBemassung::NeuerMasspunkt(int32_t i, const tMassEcke& ecke, const tV2& p) {
    if (i < 0 || i > 1) return;
    diePunkte[i] = p;
    dieMassEcken[i] = ecke;
    if (!dieMassEcken[i].dasObjekt) dieMassEcken[i].dieArt = 0;
    WandbindungenEintragen();
    NeuBerechnen();
}

void tkvBemassung::MassInvalidieren() { alleWeltbetrachter().ElementInvalidierenEX(this, nullptr); }

void tkvBemassung::MasspunkteNeuSetzen(bool mitUndo) {
    const bool schritt = mitUndo && UndoschrittBeginnen(2);
    tWandMass::MasspunkteNeuSetzen(false);
    if (schritt) UndoschrittBeenden(true);
}

void tkvBemassung::NeuBerechnen() {
    if (dieMassProps.dieAusrichtungsart == 1) {
        dieMassrichtung = dieMLInfo.dieNormale;
    } else {
        tV2 r{-(diePunkte[1].y - diePunkte[0].y), diePunkte[1].x - diePunkte[0].x};
        V2Normieren(r);
        dieMassrichtung = r;
    }
    BerechneMasslinie(dieMLInfo, true, true);
}

void tkvBemassung::BerechneMasslinie(const tMLInfo& ml, bool mitVersatz, bool ausPunkten) {
    using namespace bemassung_intern;
    dieMLInfo = ml;
    const float a = dieMLInfo.derAbstand;
    const tV2& r = dieMassrichtung;
    if (dieMassProps.dieAusrichtungsart == 1) {
        const tV2& n = dieMLInfo.dieNormale;
        const float v = dieMLInfo.derVersatz;
        diePunkte[3] = Plus(diePunkte[0], n, v - Punkt(n, diePunkte[0]));
        diePunkte[2] = Plus(diePunkte[1], n, v - Punkt(n, diePunkte[1]));
        if (abstandAnwenden && mitVersatz) {
            diePunkte[3] = Plus(diePunkte[3], n, a);
            diePunkte[2] = Plus(diePunkte[2], n, a);
        }
    } else if (ausPunkten) {
        diePunkte[3] = Plus(diePunkte[0], r, a);
        diePunkte[2] = Plus(diePunkte[1], r, a);
    }
    const float l = V2Abstand(diePunkte[3], diePunkte[2]);
    tV2 u{1, 0};
    if (l > 0) u = {(diePunkte[2].x - diePunkte[3].x) / l, (diePunkte[2].y - diePunkte[3].y) / l};
    MassEndeBerechnenMitGroessen(dieEnden[0], diePunkte[2], r, -1, derStrichSenkrecht, derStrichWaagerecht,
                                 derKringelRadius);
    MassEndeBerechnenMitGroessen(dieEnden[1], diePunkte[3], r, 1, derStrichSenkrecht, derStrichWaagerecht,
                                 derKringelRadius);

    // The value and the gap it leaves in the line.
    bool fuenf = false;
    bool weggelassen = false;
    derMassString = einMassStrng(false, false, fuenf, Masslaenge());
    float w = 0, h = 0;
    MasstextGroesse(derMassString, w, h);
    if (w > l && mitMasstext(Masslaenge()) && KannMasstextWeglassen()) {
        derMassString = einMassStrng(false, true, fuenf, Masslaenge());
        MasstextGroesse(derMassString, w, h);
        weggelassen = true;
    }
    mit05 = fuenf;
    const float b = std::max(l - 1.1f * w, 0.0f) * 0.5f;
    diePunkte[4] = Plus(diePunkte[3], u, b);
    diePunkte[5] = Plus(diePunkte[2], u, -b);

    // The selection outline.
    const float m = MassPlotfaktor();
    if (dieMassProps.dieAusrichtungsart == 1) {
        tV2 mi = diePunkte[0], ma = diePunkte[0];
        for (int32_t i = 1; i < 4; ++i) {
            V2Minimum(mi, diePunkte[i]);
            V2Maximum(ma, diePunkte[i]);
        }
        const float rand = std::max(derStrichSenkrecht, derStrichWaagerecht) * m;
        dieEcken[0] = {mi.x - rand, mi.y - rand};
        dieEcken[1] = {ma.x + rand, mi.y - rand};
        dieEcken[2] = {ma.x + rand, ma.y + rand};
        dieEcken[3] = {mi.x - rand, ma.y + rand};
    } else {
        const float s1 = std::fabs(std::min(0.0f, l - w)) / 2 + 2 * derStrichWaagerecht * m;
        const float s2 = std::fabs(std::min(0.0f, std::fabs(a) - 1.5f * h)) + 2 * derStrichSenkrecht * m;
        const float g = 0.0015f * m;
        if (a > 0) {
            dieEcken[0] = Plus(Plus(diePunkte[0], u, -s1), r, -s2);
            dieEcken[1] = Plus(Plus(diePunkte[1], u, s1), r, -s2);
            dieEcken[3] = Plus(dieEcken[0], r, s2 + a + g + h);
            dieEcken[2] = Plus(dieEcken[1], r, s2 + a + g + h);
        } else {
            dieEcken[0] = Plus(Plus(diePunkte[1], u, s1), r, s2);
            dieEcken[1] = Plus(Plus(diePunkte[0], u, -s1), r, s2);
            dieEcken[3] = Plus(dieEcken[0], r, a - g - h - s2);
            dieEcken[2] = Plus(dieEcken[1], r, a - g - h - s2);
        }
    }
    einheitWeggelassen = weggelassen ? 1 : 0;
    if (V2FastGleich(diePunkte[3], diePunkte[0])) {
        tV2 d{diePunkte[1].x - diePunkte[0].x, diePunkte[1].y - diePunkte[0].y};
        V2Normieren(d);
        dieHilfslinienrichtung = {-d.y, d.x};
    } else {
        dieHilfslinienrichtung = Normiert({diePunkte[3].x - diePunkte[0].x, diePunkte[3].y - diePunkte[0].y});
    }
}

void tkvBemassung::MasslinieDurch(const tV2& q) {
    if (dieMassProps.dieAusrichtungsart == 1) {
        dieMLInfo.derVersatz = bemassung_intern::Punkt(dieMLInfo.dieNormale, q);
        BerechneMasslinie(dieMLInfo, true, true);
        return;
    }
    tMLInfo ml;
    ml.derAbstand = bemassung_intern::Punkt({q.x - diePunkte[0].x, q.y - diePunkte[0].y}, dieMassrichtung);
    BerechneMasslinie(ml, true, true);
}

void tkvBemassung::SetzeMassLaenge(const float* laenge) {
    dieFesteLaenge = laenge ? *laenge : 0;
    NeuBerechnen();
}

void tkvBemassung::Entfernen() {
    dieMassEcken[0] = {};
    dieMassEcken[1] = {};
}

bool tkvBemassung::mitMasstext(float) const { return Anzeigeeinheit != 2 && !dieMassProps.ohneMasseinheit; }

bool tkvBemassung::InMetern(float wert) const { return wert >= 1 && !dieMassProps.architektengerechtInCM; }

std::string tkvBemassung::einMassStrng(bool keinImperial, bool einheitDarfFehlen, bool& fuenf, float wert) {
    using namespace bemassung_intern;
    fuenf = false;
    const int32_t u = std::clamp<int32_t>(Anzeigeeinheit, 0, 7);
    if (!keinImperial && u >= 3 && u <= 5) {
        char puffer[32] = {};
        if (ZahlMitEinheitFormatieren(puffer, sizeof puffer, 20, dieMassProps.dieNachkommastellen, wert, false,
                                      ImperialeEinheiten ? 1 : 0, u))
            return puffer;
    }
    if (dieMassProps.architektengerecht) {
        const int64_t halbe = static_cast<int64_t>((wert / 0.01 + 0.2501) * 2);
        const int64_t cm = halbe / 2;
        fuenf = (halbe % 2) != 0;
        if (InMetern(static_cast<float>(cm) * 0.01f)) return Zahl(static_cast<double>(cm) * 0.01, 2);
        return std::to_string(cm);
    }
    std::string s = Zahl(wert / EinheitFaktor[u], dieMassProps.dieNachkommastellen);
    if (mitMasstext(wert) && !(einheitDarfFehlen && KannMasstextWeglassen())) s += kEinheitLabel[u];
    return s;
}

void tkvBemassung::MasstextGroesse(const std::string& text, float& breite, float& hoehe) const {
    breite = hoehe = 0;
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (!dc) return;
    LOGFONTA lf = dieTextProps.Schrift;
    lf.lfEscapement = 0;
    HFONT schrift = ::CreateFontIndirectA(&lf);
    HGDIOBJ alt = ::SelectObject(dc, schrift);
    SIZE s{};
    if (::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &s)) {
        const float f = PunktInMetern * MassPlotfaktor();
        breite = static_cast<float>(s.cx) * f;
        hoehe = static_cast<float>(s.cy) * f;
    }
    ::SelectObject(dc, alt);
    ::DeleteObject(schrift);
    ::DeleteDC(dc);
}

// ---- drawing ------------------------------------------------------------------------------------

void tkvBemassung::MaleInDCExt(HDC dc, const tWeltAbbildung& a, bool selektiertZeigen, bool texte, bool blass) {
    using namespace bemassung_intern;
    if (!dc) return;
    const int rop = ::GetROP2(dc);
    const bool markiert = selektiertZeigen && FuerMalenSelektiert();
    const COLORREF markierung = markiert ? Markierungsfarbe() : 0;
    const bool kringel = dieMassProps.derMasstyp > 2;
    // The ends: extension stroke, overshoot to the foot, and the tick or the circle.
    const tV2 fuesse[2] = {diePunkte[2], diePunkte[3]};
    for (int32_t i = 0; i < 2; ++i) {
        const tMassEnde& e = dieEnden[i];
        StilLinie(dc, a, e.Hilfslinie[0], e.Hilfslinie[1], derHilfslinienStil, blass, markiert, markierung, rop);
        StilLinie(dc, a, e.Ueberstand[0], fuesse[i], derUeberstandStil, blass, markiert, markierung, rop);
        if (!kringel) {
            StilLinie(dc, a, e.Strich[0], e.Strich[1], derBegrenzungStil, blass, markiert, markierung, rop);
        } else {
            int32_t x, y;
            a.WeltZuBild(fuesse[i], x, y);
            const int radius = static_cast<int>(std::lround(0.001f * MassPlotfaktor() * a.sx / std::sqrt(2.0f)));
            HGDIOBJ pinsel = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1);
            ::SelectObject(dc, pinsel);
        }
    }
    // The line, split around the value for the types that write it into the gap.
    if (dieMassProps.derMasstyp == 2 || dieMassProps.derMasstyp == 5) {
        StilLinie(dc, a, diePunkte[2], diePunkte[5], derUeberstandStil, blass, markiert, markierung, rop);
        StilLinie(dc, a, diePunkte[4], diePunkte[3], derUeberstandStil, blass, markiert, markierung, rop);
    } else {
        StilLinie(dc, a, diePunkte[2], diePunkte[3], derUeberstandStil, blass, markiert, markierung, rop);
    }
    if (!texte || derMassString.empty()) return;
    // The value, turned with the line so that it never reads upside down.
    tV2 r{diePunkte[2].x - diePunkte[3].x, diePunkte[2].y - diePunkte[3].y};
    V2Normieren(r);
    if (!(r.y > 0)) r = {-r.x, -r.y};
    float phi = std::atan2(r.y, r.x);
    float sinn = 1;
    if (phi > 1.5707964f + 0.007853982f) {
        phi += 3.1415927f;
        sinn = -1;
    }
    LOGFONTA lf = dieTextProps.Schrift;
    long grad = std::lround(phi * 1800.0f / 3.1415927f);
    while (grad > 3599) grad -= 3600;
    while (grad < 0) grad += 3600;
    lf.lfEscapement = lf.lfOrientation = grad;
    const float f = PunktInMetern * MassPlotfaktor();
    lf.lfHeight = static_cast<LONG>(std::lround(static_cast<float>(lf.lfHeight) * f * std::fabs(a.sx)));
    if (lf.lfHeight == 0) return;
    HFONT schrift = ::CreateFontIndirectA(&lf);
    HGDIOBJ alt = ::SelectObject(dc, schrift);
    const int altModus = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF altFarbe = ::SetTextColor(dc, markiert ? markierung : dieTextProps.Farbe);
    float w = 0, h = 0;
    MasstextGroesse(derMassString, w, h);
    const tV2 n{-r.y, r.x};
    tV2 m;
    V2Mitte(diePunkte[2], diePunkte[3], m);
    float faktor = 0;
    if (dieMassProps.derMasstyp == 0 || dieMassProps.derMasstyp == 3) faktor = -1;
    if (dieMassProps.derMasstyp == 1 || dieMassProps.derMasstyp == 4) faktor = 1;
    if ((std::fabs(r.x) >= std::fabs(r.y) ? r.x : r.y) < 0) faktor = -faktor;
    tV2 anker = Plus(Plus(m, r, -sinn * w / 2), n, sinn * h / 2 + 0.75f * h * faktor);
    if (V2Abstand(diePunkte[2], diePunkte[3]) <= w)
        anker = Plus(anker, dieMassrichtung, dieTextVerschiebung * MassPlotfaktor() + h / 2);
    int32_t x, y;
    a.WeltZuBild(anker, x, y);
    ::TextOutA(dc, x, y, derMassString.c_str(), static_cast<int>(derMassString.size()));
    ::SetTextColor(dc, altFarbe);
    ::SetBkMode(dc, altModus);
    ::SelectObject(dc, alt);
    ::DeleteObject(schrift);
}

void tkvBemassung::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleInDCExt(dc->DC(), a, true, true, (modus & 2) != 0);
}

// ---- element operations -----------------------------------------------------------------------

bool tkvBemassung::anKlickOrt(const tAnsichtsKontext*, const tV2& punkt, float toleranz) {
    auto nahe = [&](const tV2& a, const tV2& b) {
        tV2 d{b.x - a.x, b.y - a.y};
        const float l2 = d.x * d.x + d.y * d.y;
        float t = 0;
        if (l2 > 0) t = std::clamp(((punkt.x - a.x) * d.x + (punkt.y - a.y) * d.y) / l2, 0.0f, 1.0f);
        const tV2 q{a.x + t * d.x, a.y + t * d.y};
        return V2Abstand(q, punkt) <= toleranz;
    };
    return nahe(diePunkte[2], diePunkte[3]) || nahe(diePunkte[0], diePunkte[3]) || nahe(diePunkte[1], diePunkte[2]) ||
           istInnerhalb(punkt);
}

void tkvBemassung::VerschiebeHorizontal(const tV2& d) {
    for (tV2& p : diePunkte) V2AddiereAuf(p, d);
    if (dieMassProps.dieAusrichtungsart == 1) dieMLInfo.derVersatz += bemassung_intern::Punkt(dieMLInfo.dieNormale, d);
    dieMassEcken[0] = {};
    dieMassEcken[1] = {};
    NeuBerechnen();
}

void tkvBemassung::TransformiereLinear(const tTransformMitDet& t) {
    bool geaendert = false;
    for (int32_t i = 0; i < 2; ++i) {
        const tMassEcke& e = dieMassEcken[i];
        if (e.dieArt != MassbindungKeine && e.dasObjekt) continue;
        const tV2 p = diePunkte[i];
        V2MitMatrix(p, t.Matrix, diePunkte[i]);
        geaendert = true;
    }
    if (t.Determinante < 0) {
        dieMLInfo.derAbstand = -dieMLInfo.derAbstand;
        geaendert = true;
    }
    if (dieMassProps.dieAusrichtungsart == 1) {
        // Two points on the line's normal through the origin carry normal and offset along.
        const tV2 n = dieMLInfo.dieNormale;
        const float v = dieMLInfo.derVersatz;
        tV2 q0, q1;
        V2MitMatrix({n.x * v, n.y * v}, t.Matrix, q0);
        V2MitMatrix({n.x * (v + 1), n.y * (v + 1)}, t.Matrix, q1);
        tV2 neu{q1.x - q0.x, q1.y - q0.y};
        const float laenge = std::hypot(neu.x, neu.y);
        if (laenge > 0) {
            dieMLInfo.dieNormale = {neu.x / laenge, neu.y / laenge};
            dieMLInfo.derVersatz = bemassung_intern::Punkt(dieMLInfo.dieNormale, q0);
            geaendert = true;
        }
    }
    if (!geaendert) return;
    NeuBerechnen();
}

void tkvBemassung::RotiereRelativ(const tV2& zentrum, float winkel) {
    for (int32_t i = 0; i < 2; ++i) {
        tV2 r{diePunkte[i].x - zentrum.x, diePunkte[i].y - zentrum.y};
        V2Drehe(r, winkel);
        diePunkte[i] = {zentrum.x + r.x, zentrum.y + r.y};
    }
    if (dieMassProps.dieAusrichtungsart == 1) {
        V2Drehe(dieMLInfo.dieNormale, winkel);
        tV2 fuss{diePunkte[3].x - zentrum.x, diePunkte[3].y - zentrum.y};
        V2Drehe(fuss, winkel);
        dieMLInfo.derVersatz = bemassung_intern::Punkt(dieMLInfo.dieNormale, {zentrum.x + fuss.x, zentrum.y + fuss.y});
    }
    NeuBerechnen();
}
