// The text element: measuring, box, angle, drawing, moves and its undo steps.
#include "Textelement.h"
#include "ExtDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Geschoss.h"
#include "Sammlungsblock.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"
#include "Windowshilfen.h"
#include "Zahlen.h"

namespace textelement_intern {

constexpr float kPi = 3.14159265f;

// Tenths of a degree of an angle, truncated toward zero.
LONG Zehntelgrad(float phi) {
    const double z = static_cast<double>(phi) * 1800.0 / 3.14159265358979;
    if (!std::isfinite(z)) return phi >= 1 ? 1 : -1;
    return static_cast<LONG>(z);
}

// The font of the text turned by its angle.
HFONT GedrehteSchrift(const tTextProps& props, LONG zehntel) {
    LOGFONTA lf = props.Schrift;
    lf.lfEscapement = lf.lfOrientation = zehntel;
    return ::CreateFontIndirectA(&lf);
}

// Insertion and deletion: the step keeps the text while it is out of its collection.
class tUndoTextLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoTextLoeschen(tkvText* t, bool einfuegung, int32_t zusatz)
        : tUnDoSelektierbaresLoeschen(t, einfuegung, t->UndoResID(), zusatz, nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* t = static_cast<tkvText*>(Element());
        if (!t) return false;
        (t->meineSammlung ? *t->meineSammlung : GlobaleTexte()).Insert(t);
        return true;
    }
};

// A move: each undo and redo swaps the kept anchor with the text's.
class tUndoTextVerschieben : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoTextVerschieben(tkvText* t) : tUndoSelektierbaresVeraendern(t, t->UndoResID(), UndoVerschieben, nullptr) {
        Erfassen();
    }
    tV2 Anker;
    uint8_t vonHand = 0;
    bool UNDOREDOIntern(int32_t nurErfassen) override {
        auto* t = static_cast<tkvText*>(Element());
        if (!t) return false;
        const tV2 anker = t->derAnker;
        const uint8_t hand = t->vonHandVerschoben;
        if (!nurErfassen) {
            t->tkvText::NeuePosition(Anker);
            t->vonHandVerschoben = vonHand;
        }
        Anker = anker;
        vonHand = hand;
        return true;
    }
};

// An edit: the whole earlier text, font, anchor and angles.
class tUndoTextDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoTextDBLCLK(tkvText* t) : tUndoSelektierbaresVeraendern(t, t->UndoResID(), UndoBearbeiten, nullptr) {
        Erfassen();
    }
    uint8_t mitGebaeude = 0;
    std::string Text;
    tTextProps Props;
    tV2 Anker;
    float Winkel = 0;
    bool UNDOREDOIntern(int32_t nurErfassen) override {
        auto* t = static_cast<tkvText*>(Element());
        if (!t) return false;
        const uint8_t g = t->mitGebaeudeDrehen;
        const std::string text = t->derText;
        const tTextProps props = t->dieTextProps;
        const tV2 anker = t->derAnker;
        const float winkel = t->derFreieWinkel;
        if (!nurErfassen) {
            t->mitGebaeudeDrehen = mitGebaeude;
            t->dieTextProps = Props;
            t->derFreieWinkel = Winkel;
            t->SetzeText(Text.c_str());
            t->NeuePosition(Anker);
        }
        mitGebaeude = g;
        Text = text;
        Props = props;
        Anker = anker;
        Winkel = winkel;
        return true;
    }
};

}  // namespace textelement_intern

namespace tei = textelement_intern;

tkvText::tkvText(tkvAlleTexte* sammlung, const tTextProps& props, const tV2& anker, const char* text,
                 tkvEinGeschoss* geschoss, bool folgtGebaeude)
    : tkvSelektierbares(TextTypeInfo, 0, geschoss, nullptr, 0), dieTextProps(props) {
    if (std::abs(dieTextProps.Viertel) > kTextViertelGrenze) dieTextProps.Viertel = 0;
    mitGebaeudeDrehen = folgtGebaeude ? 1 : 0;
    derAnker = anker;
    meineSammlung = sammlung;
    for (tV2& e : dieEcken) e = {};
    // Derived texts measure once they are complete: the measurement asks virtual operations.
    derText = text ? text : "";
    nichtGemessen = 1;
    NeueTextProps();
}

tkvText* tkvText::CreateMitWinkel(tkvAlleTexte* sammlung, const tTextProps& props, const tV2& anker, const char* text,
                                  tkvEinGeschoss* geschoss, bool folgtGebaeude, float freierWinkel) {
    auto* t = new tkvText(sammlung, props, anker, text, geschoss, folgtGebaeude);
    t->derFreieWinkel = freierWinkel;
    t->vonHandVerschoben = 0;
    t->NeueTextProps();
    return t;
}

// ---- text and measurement ----------------------------------------------------------------------

std::vector<std::string> tkvText::Zeilen() const {
    std::vector<std::string> z;
    size_t pos = 0;
    for (;;) {
        const size_t cr = derText.find('\r', pos);
        if (cr == std::string::npos) {
            z.push_back(derText.substr(pos));
            return z;
        }
        z.push_back(derText.substr(pos, cr - pos));
        pos = std::min(cr + 2, derText.size());   // the next line starts behind CR and LF
    }
}

void tkvText::SetzeText(const char* text) {
    derText = text ? text : "";
    nichtGemessen = 1;
    NeueTextProps();
}

void tkvText::RotationBeschraenken() {
    const BYTE p = dieTextProps.Schrift.lfOutPrecision;
    if (p != OUT_STROKE_PRECIS && p != OUT_TT_PRECIS) dieTextProps.Viertel = 0;
}

float tkvText::TextPhi() {
    float phi = dieTextProps.Viertel != 0 ? static_cast<float>(dieTextProps.Viertel) * (tei::kPi / 2) : 0.0f;
    if (mitGebaeudeDrehen && dasGeschoss())
        if (tovpGebaeude* g = dasGebaeude()) phi += g->derDrehwinkel;
    return phi + derFreieWinkel;
}

bool tkvText::Rotiere() {
    const int32_t vorher = dieTextProps.Viertel;
    dieTextProps.Viertel = (dieTextProps.Viertel + 1) % 4;
    RotationBeschraenken();
    if (dieTextProps.Viertel == vorher) return false;
    nichtGemessen = 1;
    BerechneEcken();
    return true;
}

void tkvText::NeueTextProps() {
    RotationBeschraenken();
    dieTextProps.Schrift.lfEscapement = tei::Zehntelgrad(TextPhi());
    HDC dc = ::GetDC(nullptr);
    HFONT schrift = tei::GedrehteSchrift(dieTextProps, dieTextProps.Schrift.lfEscapement);
    HGDIOBJ alt = dc && schrift ? ::SelectObject(dc, schrift) : nullptr;
    BerechneTextrahmen(dc, schrift);
    // The export measures its line height unturned.
    HFONT flach = tei::GedrehteSchrift(dieTextProps, 0);
    dieExportZeilenhoehe = 0;
    if (dc && flach) {
        HGDIOBJ vorher = ::SelectObject(dc, flach);
        for (const std::string& z : Zeilen()) {
            SIZE s{};
            if (TextAusdehnung(dc, z.c_str(), static_cast<int>(z.size()), s, flach))
                dieExportZeilenhoehe = std::max<int32_t>(dieExportZeilenhoehe, s.cy);
        }
        ::SelectObject(dc, vorher);
    }
    if (flach) ::DeleteObject(flach);
    if (alt) ::SelectObject(dc, alt);
    if (schrift) ::DeleteObject(schrift);
    if (dc) ::ReleaseDC(nullptr, dc);
}

void tkvText::BerechneTextrahmen(HDC dc, HFONT schrift) {
    dieBlockbreite = dieZeilenhoehe = dieZeilenzahl = 0;
    bool zeichen = false;
    for (const std::string& z : Zeilen()) {
        ++dieZeilenzahl;
        if (z.empty()) continue;
        zeichen = true;
        SIZE s{};
        if (!TextAusdehnung(dc, z.c_str(), static_cast<int>(z.size()), s, schrift)) continue;
        dieBlockbreite = std::max<int32_t>(dieBlockbreite, s.cx);
        dieZeilenhoehe = std::max<int32_t>(dieZeilenhoehe, s.cy);
    }
    if (!zeichen) dieBlockbreite = dieZeilenhoehe = std::max<int32_t>(10, dieTextProps.Schrift.lfHeight);
    dieBlockhoehe = ohneRandabstand ? dieZeilenhoehe * dieZeilenzahl : (dieZeilenhoehe + 1) * dieZeilenzahl;
    BerechneEcken();
}

float tkvText::Fonteinheit(bool mitUnsicherheit) {
    float f = Weltfaktor() * PunktInMetern * MassPlotfaktor();
    if (mitUnsicherheit && nichtGemessen) f *= dieFUnsicherheit();
    return f;
}

void tkvText::BerechneEcken() { BerechneEckenEx(dieBlockhoehe); }

void tkvText::BerechneEckenEx(int32_t hoehe) {
    const float f = Fonteinheit(true);
    const float phi = TextPhi();
    const float w = static_cast<float>(ohneRandabstand ? dieBlockbreite : dieBlockbreite + 2);
    const float h = static_cast<float>(ohneRandabstand ? hoehe : hoehe + 2);
    const tV2 s{w * f * std::cos(phi), w * f * std::sin(phi)};
    const tV2 r{h * f * std::cos(phi + tei::kPi / 2), h * f * std::sin(phi + tei::kPi / 2)};
    dieEcken[0] = derAnker;
    dieEcken[1] = {derAnker.x - r.x, derAnker.y - r.y};
    dieEcken[2] = {dieEcken[1].x + s.x, dieEcken[1].y + s.y};
    dieEcken[3] = {derAnker.x + s.x, derAnker.y + s.y};
}

bool tkvText::HoleEcken(tV2* ecken, const void*) {
    if (!ecken) return false;
    for (int i = 0; i < 4; ++i) ecken[i] = dieEcken[i];
    return true;
}

// ---- position ------------------------------------------------------------------------------------

void tkvText::NeuePosition(const tV2& anker) {
    derAnker = anker;
    BerechneEcken();
}

void tkvText::NeuePositionMitUndo(const tV2& anker) {
    const bool schritt = UndoschrittBeginnen(2);
    NeuePosition(anker);
    if (schritt) UndoschrittBeenden(true);
}

void tkvText::VerschiebeHorizontal(const tV2& d) { NeuePosition({derAnker.x + d.x, derAnker.y + d.y}); }

void tkvText::TransformiereLinear(const tTransformMitDet& t) {
    tV2 anker;
    V2MitMatrix(derAnker, t.Matrix, anker);
    NeuePosition(anker);
}

void tkvText::RotiereRelativ(const tV2& zentrum, float winkel) {
    derFreieWinkel += winkel;
    const float c = std::cos(winkel), s = std::sin(winkel);
    const tV2 d{derAnker.x - zentrum.x, derAnker.y - zentrum.y};
    NeuePosition({zentrum.x + c * d.x - s * d.y, zentrum.y + s * d.x + c * d.y});
}

void tkvText::neuerTextOderPosition(bool invalidieren, bool) {
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    NeueTextProps();
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
}

// ---- element operations ------------------------------------------------------------------------------

bool tkvText::AllgemeinLoeschenIntern(bool& flag) { return AnnotationLoeschen(meineSammlung, this, flag); }

tUndoObjekt* tkvText::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new tei::tUndoTextLoeschen(this, true, UndoEinfuegen);
        case 1: return new tei::tUndoTextLoeschen(this, false, UndoLoeschenText);
        case 2: return new tei::tUndoTextVerschieben(this);
        case 3: return new tei::tUndoTextDBLCLK(this);
        default: return nullptr;
    }
}

tkvSelektierbares* tkvText::KopieVonElement(void* geschoss) {
    try {
        return CreateMitWinkel(meineSammlung, dieTextProps, derAnker, derText.c_str(),
                               static_cast<tkvEinGeschoss*>(geschoss), mitGebaeudeDrehen != 0, derFreieWinkel);
    } catch (...) {
        return nullptr;
    }
}

// ---- drawing ------------------------------------------------------------------------------------------

void tkvText::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleMitAbbildung(dc->DC(), a, (modus & 2) != 0, true);
}

void tkvText::MaleMitAbbildung(HDC dc, const tWeltAbbildung& a, bool blass, bool rahmen) {
    if (!dc || derText.empty()) return;
    const float phi = TextPhi();
    LONG zehntel = tei::Zehntelgrad(phi);
    if (zehntel > 3599) zehntel %= 3600;
    dieTextProps.Schrift.lfEscapement = zehntel;
    HFONT schrift = tei::GedrehteSchrift(dieTextProps, zehntel);
    const COLORREF farbe = blass ? AufgehellteFarbe(dieTextProps.Farbe) : dieTextProps.Farbe;
    const COLORREF altFarbe = ::SetTextColor(dc, farbe);
    const int altHintergrund = ::SetBkMode(dc, TRANSPARENT);
    HGDIOBJ altSchrift = schrift ? ::SelectObject(dc, schrift) : nullptr;
    // Logical units become font units with the origin at the anchor, y down as on the device.
    const float f = Weltfaktor() * PunktInMetern * MassPlotfaktor();
    constexpr int kFenster = 10000;
    const int32_t vx = RundeBegrenzt(kFenster * std::fabs(a.sx) * f);
    const int32_t vy = RundeBegrenzt(kFenster * std::fabs(a.sy) * f);
    if (vx > 0 && vy > 0) {
        const int altModus = ::SetMapMode(dc, MM_ANISOTROPIC);
        SIZE altFensterExt{}, altViewExt{};
        POINT altUrsprung{};
        ::SetWindowExtEx(dc, kFenster, kFenster, &altFensterExt);
        ::SetViewportExtEx(dc, vx, vy, &altViewExt);
        int32_t ax = 0, ay = 0;
        a.WeltZuBild(derAnker, ax, ay);
        ::SetViewportOrgEx(dc, ax, ay, &altUrsprung);
        nichtGemessen = 0;
        BerechneTextrahmen(dc, schrift);
        const int dx = static_cast<int>(std::cos(phi - tei::kPi / 2) * static_cast<float>(dieZeilenhoehe + 1));
        const int dy = -static_cast<int>(std::sin(phi - tei::kPi / 2) * static_cast<float>(dieZeilenhoehe + 1));
        int i = 0;
        for (const std::string& z : Zeilen()) {
            ::TextOutA(dc, i * dx, i * dy, z.c_str(), static_cast<int>(z.size()));
            ++i;
        }
        Evtl5Ausgeben(dc, schrift, phi);
        ::SetMapMode(dc, altModus);
        ::SetViewportOrgEx(dc, altUrsprung.x, altUrsprung.y, nullptr);
        ::SetWindowExtEx(dc, altFensterExt.cx, altFensterExt.cy, nullptr);
        ::SetViewportExtEx(dc, altViewExt.cx, altViewExt.cy, nullptr);
    }
    if (altSchrift) ::SelectObject(dc, altSchrift);
    if (schrift) ::DeleteObject(schrift);
    ::SetBkMode(dc, altHintergrund);
    ::SetTextColor(dc, altFarbe);
    if (rahmen && FuerMalenSelektiert()) {
        POINT p[5];
        for (int k = 0; k < 5; ++k) {
            int32_t x = 0, y = 0;
            a.WeltZuBild(dieEcken[k % 4], x, y);
            p[k] = {x, y};
        }
        HPEN stift = ::CreatePen(PS_SOLID, 0, Markierungsfarbe());
        HGDIOBJ alt = ::SelectObject(dc, stift);
        ::Polyline(dc, p, 5);
        ::SelectObject(dc, alt);
        ::DeleteObject(stift);
    }
}

// ---- dependent texts ------------------------------------------------------------------------------

tAbhaengigerText::tAbhaengigerText(tkvSelektierbares* besitzer, std::string* quelle, const tTextProps& props,
                                   const tV2& anker, const char* text, tkvEinGeschoss* geschoss)
    : tkvText(nullptr, props, anker, text, geschoss, false), derBesitzer(besitzer), dieTextquelle(quelle) {
    NeueTextProps();   // measured again now that the dependent uncertainty applies
}

bool tAbhaengigerText::WerdeGeloeschtMit(tkvSelektierbares* element) {
    return element == derBesitzer || (derBesitzer && derBesitzer->WerdeGeloeschtMit(element));
}

void tAbhaengigerText::SetzeText(const char* text) {
    tkvText::SetzeText(text);
    if (dieTextquelle && dieTextquelle != &derText) *dieTextquelle = derText;
}

void tAbhaengigerText::neuerTextOderPosition(bool invalidieren, bool folgen) {
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    const std::string text = dieTextquelle ? *dieTextquelle : derText;
    SetzeText(text.c_str());
    PositionNachfuehren(folgen);
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
}

void tAbhaengigerTextMit05::Evtl5Ausgeben(HDC dc, HFONT& schrift, float phi) {
    if (!mit05) return;
    LOGFONTA lf = dieTextProps.Schrift;
    lf.lfHeight = (lf.lfHeight * 3) / 4;
    HFONT klein = ::CreateFontIndirectA(&lf);
    if (!klein) return;
    ::SelectObject(dc, klein);
    if (schrift) ::DeleteObject(schrift);
    schrift = klein;
    const float r = static_cast<float>(std::abs(lf.lfHeight) / 3);
    const float w = static_cast<float>(dieBlockbreite);
    ::TextOutA(dc, static_cast<int>(std::lround(w * std::cos(phi) - r * std::sin(phi))),
               static_cast<int>(std::lround(-w * std::sin(phi) - r * std::cos(phi))), "5", 1);
}
