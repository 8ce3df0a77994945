// One view's engine world: construction, the areas, zoom and scroll limits, the coordinate
// mappings and the engine world handles made from the record.
#include "GanzeWelt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Visuhilfen.h"

namespace {

// The render buffers of the views draw one memory pixel per screen pixel.
constexpr float kPixelFaktor = 1.0f;

tGelaendeHoehe g_gelaende = nullptr;

// Row-vector transform with the homogeneous divide. The engine's device matrices may carry a
// 0 in their corner, so this does not treat such a matrix as a marker.
tV3 Transformiert(const tV3& v, const kvmat44 m) {
    float r[4];
    for (int j = 0; j < 4; ++j) r[j] = v.x * m[0][j] + v.y * m[1][j] + v.z * m[2][j] + m[3][j];
    if (r[3] == 0.0f) return {r[0], r[1], r[2]};
    return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

void FensterAusBereich(kvworldtyp& w, const tBereichF& b) {
    w.umin = b.x;
    w.umax = b.x + b.breite;
    w.vmin = b.y;
    w.vmax = b.y + b.hoehe;
}

bool BereichGleich(const tBereichF& a, const tBereichF& b) {
    return a.x == b.x && a.y == b.y && a.breite == b.breite && a.hoehe == b.hoehe;
}
bool BereichGleich(const tBereichL& a, const tBereichL& b) {
    return a.x == b.x && a.y == b.y && a.breite == b.breite && a.hoehe == b.hoehe;
}
bool V3GleichGanzeWelt(const vct3& a, const vct3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace

tWeltEinstellungen& WeltEinstellungen() {
    static tWeltEinstellungen e;
    return e;
}

void GelaendeHoeheSetzen(tGelaendeHoehe abfrage) { g_gelaende = abfrage; }

bool GelaendeHoeheAbfragen(float x, float y, float& hoehe) { return g_gelaende && g_gelaende(x, y, hoehe); }

void VisuFehlerVerwerfen() {
    // The queue is bounded; the cap only guards against an engine that never reports empty.
    for (int i = 0; i < 10000 && kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr); ++i) {
    }
}

bool IstDraufsicht(const kvworldtyp& welt) { return (welt.projFlags & 0xFFFF) != 0 && welt.up.z == 0.0f; }

void SichtweitenBegrenzen(float& nah, float& distanz, float& fern) {
    const tWeltEinstellungen& e = WeltEinstellungen();
    distanz = std::clamp(distanz, e.SichtweiteMin, e.SichtweiteMax);
    nah = std::clamp(nah, std::min(std::max(e.NahAnteil * distanz, e.NahMin), distanz), distanz);
    fern = std::clamp(fern, distanz, std::max(distanz, e.FernMax));
}

void ZeichenauftragFuellen(void* info, const tRechteckL& rechteck, bool flag1, tZeichenauftrag& auftrag,
                           bool flag2) {
    auftrag.Info = info;
    auftrag.Rechteck = rechteck;
    auftrag.Flag1 = flag1 ? 1 : 0;
    auftrag.Flag2 = flag2 ? 1 : 0;
}

tPlanAbbildung& StandardPlanabbildung() {
    static tPlanAbbildung standard{1.0f, 1.0f, 0.0f, 0.0f};
    return standard;
}

// ---- construction -----------------------------------------------------------------------------

teineGanzeWelt* teineGanzeWelt::Create(const kvworldtyp& satz) {
    auto* w = new teineGanzeWelt();
    w->Bildschirmbereich = {satz.vpX, satz.vpY, satz.vpX + satz.vpW, satz.vpY + satz.vpH};
    if (w->Aufbauen(satz)) return w;
    delete w;
    return nullptr;
}

teineGanzeWelt* teineGanzeWelt::CreateMitBildschirm(const kvworldtyp& satz, const tRechteckL& bildschirm) {
    auto* w = new teineGanzeWelt();
    w->Bildschirmbereich = bildschirm;
    if (w->Aufbauen(satz)) return w;
    delete w;
    return nullptr;
}

bool teineGanzeWelt::Aufbauen(const kvworldtyp& satz) {
    Welt = satz;
    Weltbereich = {Welt.umin, Welt.vmin, Welt.umax - Welt.umin, Welt.vmax - Welt.vmin};
    Speicherbereich = {Welt.vpX, Welt.vpY, Welt.vpW, Welt.vpH};
    BerechneMausfaktor();
    if (!WeltSetzenUndKopieren(&Welt, WeltHandle)) {
        VisuFehlerVerwerfen();
        return false;
    }
    if (IstDraufsicht(Welt)) {
        WinWireX = WinWireY = 0;
        PlanabbildungBerechnen();
    }
    WinWireErneuern();
    return true;
}

teineGanzeWelt::~teineGanzeWelt() {
    WeltkopieFreigeben(WeltHandle);
    kvDelWorld(&WinWireHandle);
    kvDelWorld(&GesamtWeltH);
    PickWeltFreigeben();
}

void teineGanzeWelt::PickWeltFreigeben() {
    // A pick world that fell back to the view's own world belongs to the view.
    if (PickWelt && PickWelt != derWeltPtr()) kvDelWorld(&PickWelt);
    PickWelt = nullptr;
}

void teineGanzeWelt::WinWireErneuern() {
    kvDelWorld(&WinWireHandle);
    WinWireHandle = ErzeugeWORLDHfuerWINWIRE(WinWireX, WinWireY);
}

teineGanzeWelt* teineGanzeWelt::KopieMitGroesse(int32_t breite, int32_t hoehe) {
    if (breite <= 0 || hoehe <= 0 || Speicherbereich.hoehe <= 0) return nullptr;
    if (!AnpassenAnEX(Speicherbereich, false, nullptr)) return nullptr;
    const float altesAspekt = static_cast<float>(Speicherbereich.breite) / static_cast<float>(Speicherbereich.hoehe);
    const float neuesAspekt = static_cast<float>(breite) / static_cast<float>(hoehe);
    float b = Weltbereich.breite, h = Weltbereich.hoehe;
    if (altesAspekt >= neuesAspekt) h = b / neuesAspekt;
    else b = neuesAspekt * h;
    kvworldtyp satz = Welt;
    satz.vpX = satz.vpY = 0;
    satz.vpW = breite;
    satz.vpH = hoehe;
    FensterAusBereich(satz, {-b / 2, -h / 2, b, h});
    teineGanzeWelt* kopie = CreateMitBildschirm(satz, {0, 0, breite, hoehe});
    if (kopie && !kopie->AnpassenAnEX(kopie->Speicherbereich, false, nullptr)) {
        delete kopie;
        return nullptr;
    }
    return kopie;
}

bool teineGanzeWelt::ChangeWorld() {
    kvDelWorld(&WinWireHandle);
    PickWeltFreigeben();
    if (!WeltSetzenInKopie(&Welt, derWeltPtr())) {
        VisuFehlerVerwerfen();
        return false;
    }
    if (IstDraufsicht(Welt)) PlanabbildungBerechnen();
    WinWireErneuern();
    return true;
}

// ---- areas ------------------------------------------------------------------------------------

void teineGanzeWelt::SetzeWeltbereich(float x, float y, float breite, float hoehe) { Weltbereich = {x, y, breite, hoehe}; }

void teineGanzeWelt::SetzeZentriertenWeltbereich(float breite, float hoehe) {
    Weltbereich = {-breite / 2, -hoehe / 2, breite, hoehe};
}

void teineGanzeWelt::SetzeSpeicherbereich(const tBereichL& r) { Speicherbereich = r; }

bool teineGanzeWelt::AnpassenAn(const tBereichL& rechteck, tWeltAnpassungsPruefer* pruefer) {
    return AnpassenAnEX(rechteck, true, pruefer);
}

bool teineGanzeWelt::AnpassenAnEX(const tBereichL& r, bool melden, tWeltAnpassungsPruefer* pruefer) {
    if (melden && !(pruefer && pruefer->WeltIstUngueltig(r))) return false;
    BerechneMausfaktor();
    const tBereichL& m = Speicherbereich;
    const tBereichF& w = Weltbereich;
    if (m.breite <= 0 || m.hoehe <= 0) return false;  // no pixels to measure the rectangle in
    const float fx = w.breite / static_cast<float>(m.breite), fy = w.hoehe / static_cast<float>(m.hoehe);
    Welt.umin = static_cast<float>(r.x - m.x) * fx + w.x;
    Welt.umax = static_cast<float>(r.x + r.breite - m.x) * fx + w.x;
    if (Welt.yUp) {
        Welt.vmin = static_cast<float>(r.y - m.y) * fy + w.y;
        Welt.vmax = static_cast<float>(r.y + r.hoehe - m.y) * fy + w.y;
    } else {
        Welt.vmin = static_cast<float>(m.y + m.hoehe - r.y - r.hoehe) * fy + w.y;
        Welt.vmax = static_cast<float>(m.y + m.hoehe - r.y) * fy + w.y;
    }
    Welt.vpX = r.x;
    Welt.vpY = r.y;
    Welt.vpW = r.breite;
    Welt.vpH = r.hoehe;
    return ChangeWorld();
}

void teineGanzeWelt::BerechneMausfaktor() {
    const tWeltEinstellungen& e = WeltEinstellungen();
    if (Speicherbereich.breite > 0 && Speicherbereich.hoehe > 0) {
        const float a = std::max(Weltbereich.hoehe / static_cast<float>(Speicherbereich.hoehe),
                                 Weltbereich.breite / static_cast<float>(Speicherbereich.breite));
        Mausfaktor = std::clamp(e.Mausschritt / kPixelFaktor * a, e.MausfaktorMin, e.MausfaktorMax);
        MausfaktorTeil = Mausfaktor * e.MausfaktorAnteil;
    }
    MausfaktorSechstel = Mausfaktor / 6.0f;
}

void teineGanzeWelt::BeschraenkeSichtbereich() {
    const float d = Welt.dist;
    const tBereichF& w = Weltbereich;
    if (w.breite == 0.0f || w.hoehe == 0.0f || d <= 0.0f) return;
    constexpr double kGrad = 3.14159265358979323846 / 180.0;
    float e = static_cast<float>(std::max(w.breite, w.hoehe) / (2.0 * d * std::tan(75.0 * kGrad)));
    if (e <= 1.0f) {
        const double halberMinWinkel = WeltEinstellungen().SichtwinkelMinGrad / 2.0 * kGrad;
        e = static_cast<float>(std::min(w.breite, w.hoehe) / (2.0 * d * std::tan(halberMinWinkel)));
        if (e >= 1.0f) return;
    }
    SetzeZentriertenWeltbereich(w.breite / e, w.hoehe / e);
}

namespace {

// One axis of the scroll limit: c is the target's coordinate, v the visible size.
float ImBereichHalten(float c, float v, float speicherGroesse, float lo, float hi) {
    if (v >= hi - lo) return (lo + hi) / 2;
    const float rand = kPixelFaktor * v * 32.0f / (speicherGroesse != 0.0f ? speicherGroesse : v);
    if (c - v / 2 < lo - rand) return v / 2 + lo - rand;
    if (c + v / 2 > hi + rand) return hi + rand - v / 2;
    return c;
}

}  // namespace

void teineGanzeWelt::VerschiebeSichtbereich(const tBereichF& g) {
    if (!IstDraufsicht(Welt)) return;
    Welt.lookAt.x = ImBereichHalten(Welt.lookAt.x, Weltbereich.breite, static_cast<float>(Speicherbereich.breite), g.x,
                                    g.x + g.breite);
    Welt.lookAt.y = ImBereichHalten(Welt.lookAt.y, Weltbereich.hoehe, static_cast<float>(Speicherbereich.hoehe), g.y,
                                    g.y + g.hoehe);
    Welt.eye.x = Welt.lookAt.x;
    Welt.eye.y = Welt.lookAt.y;
}

// ---- coordinates ------------------------------------------------------------------------------

void teineGanzeWelt::BildschirmNachSpeicher(const tV3& p, tV3& s) const {
    s.x = p.x / kPixelFaktor + static_cast<float>(Bildschirmbereich.links);
    s.y = (static_cast<float>(Bildschirmbereich.unten) - p.y) / kPixelFaktor + static_cast<float>(Bildschirmbereich.oben);
    s.z = p.z;
}

void teineGanzeWelt::BildschirmNachWelt(const tV3& p, tV3& w) const {
    tV3 s;
    BildschirmNachSpeicher(p, s);
    w = Transformiert(s, Welt.dcToWc);
}

void teineGanzeWelt::WeltNachBildschirm(const tV3& w, tV3& p) const { SpeicherNachBildschirm(Transformiert(w, Welt.wcToDc), p); }

void teineGanzeWelt::SpeicherNachBildschirm(const tV3& s, tV3& p) const {
    p.x = kPixelFaktor * (s.x - static_cast<float>(Bildschirmbereich.links));
    p.y = static_cast<float>(Bildschirmbereich.unten) - kPixelFaktor * (s.y - static_cast<float>(Bildschirmbereich.oben));
    p.z = s.z;
}

void teineGanzeWelt::PlanabbildungBerechnen() {
    // A top view maps plan x and y independently: two unit steps give scale and offset.
    tV3 null, ex, ey;
    WeltNachBildschirm({0, 0, 0}, null);
    WeltNachBildschirm({1, 0, 0}, ex);
    WeltNachBildschirm({0, 1, 0}, ey);
    Planabbildung = {ex.x - null.x, ey.y - null.y, null.x, null.y};
}

void teineGanzeWelt::WK_DK2EX(tPlanAbbildung& abbildung) {
    if (!WK_DK2OK() && IstDraufsicht(Welt)) PlanabbildungBerechnen();
    abbildung = WK_DK2OK() ? Planabbildung : StandardPlanabbildung();
}

// ---- world handles ----------------------------------------------------------------------------

void teineGanzeWelt::SetzeVooDooWelt(kvworldtyp* satz, void* extra) {
    if (satz != VooDooWelt || extra != VooDooExtra) PickWeltFreigeben();
    VooDooWelt = satz;
    VooDooExtra = extra;
}

kvworldtyp* teineGanzeWelt::GesamtWeltHandle() {
    if (GesamtWeltH && V3GleichGanzeWelt(GesamtSatz.eye, Welt.eye) && V3GleichGanzeWelt(GesamtSatz.lookAt, Welt.lookAt) &&
        BereichGleich(GesamtWeltbereich, Weltbereich) && BereichGleich(GesamtSpeicherbereich, Speicherbereich))
        return GesamtWeltH;
    GesamtWeltbereich = Weltbereich;
    GesamtSpeicherbereich = Speicherbereich;
    GesamtSatz = Welt;
    GesamtSatz.vpX = Speicherbereich.x;
    GesamtSatz.vpY = Speicherbereich.y;
    GesamtSatz.vpW = Speicherbereich.breite;
    GesamtSatz.vpH = Speicherbereich.hoehe;
    FensterAusBereich(GesamtSatz, Weltbereich);
    const bool ok = GesamtWeltH ? kvChangeWorld(&GesamtSatz, GesamtWeltH) : kvNewWorld(&GesamtSatz, &GesamtWeltH);
    if (!ok) VisuFehlerVerwerfen();
    PickWeltFreigeben();
    return GesamtWeltH;
}

kvworldtyp* teineGanzeWelt::ErzeugeWORLDHfuerWINWIRE(int32_t x, int32_t y) const {
    kvworldtyp satz = Welt;
    satz.vpX = x - 1;
    satz.vpY = y - 1;
    satz.vpW = Welt.vpW + 1;
    satz.vpH = Welt.vpH + 1;
    satz.yUp = 0;
    kvworldtyp* h = nullptr;
    if (!kvNewWorld(&satz, &h)) {
        VisuFehlerVerwerfen();
        return nullptr;
    }
    return h;
}
