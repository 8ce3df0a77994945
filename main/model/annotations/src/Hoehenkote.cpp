// Height marks: the level figure, the texts and their places, the box, the plan symbol and the
// undo steps of marks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Geschoss.h"
#include "ExtDC.h"
#include "Hoehenkoten.h"
#include "ResTexte.h"
#include "Sammlungsblock.h"
#include "Texte.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace hoehenkote_intern {

constexpr float kSin60 = 0.8660254037844f;
constexpr float kDurchmesser = 0.004f;   // "Durchmesser Höhenkoten Planung"
constexpr float kGrau = 192;
// Default additional texts of kinds 2 and 3: shown without and with the computed level.
constexpr int32_t kZusatztext1[2] = {4890, 4891};
constexpr int32_t kZusatztext2[2] = {4892, 4893};

std::string Zahl(double wert, int stellen) {
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
    return puffer;
}

// Replaces the first occurrence of the placeholder.
void Ersetzen(std::string& text, const char* platzhalter, const std::string& durch) {
    const size_t i = text.find(platzhalter);
    if (i != std::string::npos) text.replace(i, std::strlen(platzhalter), durch);
}

std::string ZusatzZahl(float wert, uint8_t stellen, bool zeichnen) {
    std::string s = Zahl(wert, stellen);
    if (zeichnen && std::fabs(wert) < 0.0001f) s = "\xB1 " + s;
    return s;
}

// The undo steps of marks: insertion and deletion keep the mark while it is out.
class tUndoKoteLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoKoteLoeschen(tovpHoehenkote* k, bool einfuegung, int32_t zusatz)
        : tUnDoSelektierbaresLoeschen(k, einfuegung, KoteUndoResID, zusatz, nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* k = static_cast<tovpHoehenkote*>(Element());
        if (!k || !k->MeineHoehenkoten) return false;
        k->MeineHoehenkoten->Insert(k);
        return true;
    }
};

// A move keeps point and line end; an edit the whole property record. Each undo and redo swaps.
class tUndoKoteVeraendern : public tUndoSelektierbaresVeraendern {
public:
    tUndoKoteVeraendern(tovpHoehenkote* k, bool ganz)
        : tUndoSelektierbaresVeraendern(k, KoteUndoResID, ganz ? UndoBearbeiten : UndoVerschieben, nullptr), Ganz(ganz) {
        Erfassen();
    }
    bool Ganz;
    tKotenProps Props;
    bool UNDOREDOIntern(int32_t nurErfassen) override {
        auto* k = static_cast<tovpHoehenkote*>(Element());
        if (!k) return false;
        const tKotenProps jetzt = k->dieProps;
        if (!nurErfassen) {
            tKotenProps neu = jetzt;
            if (Ganz) {
                neu = Props;
            } else {
                neu.Punkt = Props.Punkt;
                neu.Linienende = Props.Linienende;
            }
            k->SetzeProps(neu, true);
        }
        Props = jetzt;
        return true;
    }
};

}  // namespace hoehenkote_intern

namespace hki = hoehenkote_intern;

// ---- records and settings ------------------------------------------------------------------------

tKotenProps& KotenVorgabe() {
    static tKotenProps vorgabe = [] {
        tKotenProps p;
        p.Text = TextVorgaben().Schrift;
        return p;
    }();
    return vorgabe;
}

uint8_t& KotenByteVorgabe() {
    static uint8_t wert = 3;
    return wert;
}

uint8_t& NNWertBerechnenVorgabe() {
    static uint8_t wert = 0;
    return wert;
}

float& ProjektNNHoehe() {
    static float hoehe = 0;
    return hoehe;
}

tKotenMasse KotenMasseGrundriss(float faktor) {
    const float d = hki::kDurchmesser * MassPlotfaktor() * faktor;
    return {d, d * hki::kSin60};
}

std::string KotenBeschriftung(float hoehe, bool& mit5) {
    // Half centimetres, rounded to the nearest half with a bias of a ten-thousandth of a centimetre.
    const float halbe = (std::fabs(hoehe) / 0.01f + 0.2501f) * 2.0f;
    const int64_t n = std::isfinite(halbe) && halbe < 9.0e15f ? static_cast<int64_t>(halbe) : 0;
    const int64_t ganz = n / 2;
    mit5 = (n % 2) != 0;
    if (ganz == 0 && !mit5) return "\xB1 0.00";
    return std::string(hoehe > 0 ? "+ " : "- ") + hki::Zahl(static_cast<double>(ganz) * 0.01, 2);
}

std::string KotenZusatztextAufloesen(const std::string& text, float hoehe, float nn, bool nnBerechnen,
                                     uint8_t stellen, bool zeichnen) {
    std::string s = text;
    hki::Ersetzen(s, "[Wert]", hki::ZusatzZahl(hoehe, stellen, zeichnen));
    hki::Ersetzen(s, "[NN]", hki::ZusatzZahl(nnBerechnen ? hoehe + nn : nn, stellen, zeichnen));
    return s;
}

// ---- the texts of a mark ---------------------------------------------------------------------------

tKotenText::tKotenText(tovpHoehenkote* kote, const tV2& anker)
    : tAbhaengigerTextMit05(kote, &kote->dieBeschriftung, kote->dieProps.Text, anker, kote->dieBeschriftung.c_str(),
                            kote->dasGeschoss()),
      dieKote(kote) {}

void tKotenText::PositionNachfuehren(bool folgen) {
    tKotenProps& p = dieKote->dieProps;
    p.BeschriftungFolgt = (p.BeschriftungFolgt || folgen) ? 1 : 0;
    if (!p.BeschriftungFolgt) return;
    const tKotenMasse m = KotenMasseGrundriss(dieKote->Weltfaktor());
    // The text's lower corner sits on the symbol's top (above), its anchor under the symbol (below).
    const float unten = derAnker.y - dieEcken[1].y;
    const float y = p.TextOben ? p.Punkt.y + m.Hoehe + unten : p.Punkt.y - m.Hoehe;
    tkvText::NeuePosition({p.Punkt.x - m.Breite / 2, y});
}

void tKotenText::NeuePosition(const tV2& anker) {
    tkvText::NeuePosition(anker);
    dieKote->dieProps.BeschriftungFolgt = 0;   // the user placed the text
}

tKotenZusatzText::tKotenZusatzText(tovpHoehenkote* kote, const tV2& anker, const char* text)
    : tAbhaengigerText(kote, nullptr, kote->dieProps.Text, anker, text, kote->dasGeschoss()), dieKote(kote) {}

void tKotenZusatzText::NeuePosition(const tV2& anker) {
    tkvText::NeuePosition(anker);
    dieKote->dieProps.BeschriftungFolgt = 0;
}

// ---- the mark ----------------------------------------------------------------------------------------

tovpHoehenkote::tovpHoehenkote(tkvEinGeschoss* geschoss, bool schnitt, bool mitTexten, const tKotenProps& props,
                               tAlleHoehenkoten* sammlung)
    : tkvInNurEinemGeschossSelektierbares(1, 0, geschoss, nullptr, 0), MeineHoehenkoten(sammlung), dieProps(props) {
    NNWertBerechnen = NNWertBerechnenVorgabe();
    istSchnittkote = schnitt ? 1 : 0;
    if (mitTexten) denTextErzeugen(dieProps.Punkt);
    BerechneEcken();
}

tovpHoehenkote::~tovpHoehenkote() = default;

float tovpHoehenkote::dieHoehe() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return 0;
    return g->dasNiveau(dieProps.Art == 1 || dieProps.Art == 2 ? 1 : 0);
}

void tovpHoehenkote::denTextErzeugen(const tV2& anker) {
    if (derKotentext) return;
    const int32_t art = dieProps.Art == 3 ? 1 : 0;
    // Resource texts share one buffer: each is copied before the next is loaded.
    const std::string text1 = dieProps.Art >= 2 ? StrOderLeer(ResText(hki::kZusatztext1[art])) : "";
    const std::string text2 = dieProps.Art >= 2 ? StrOderLeer(ResText(hki::kZusatztext2[art])) : "";
    denTextErzeugenEX(anker, text1.c_str(), "", text2.c_str());
}

void tovpHoehenkote::denTextErzeugenEX(const tV2& anker, const char* text1, const char* textFrei, const char* text2) {
    if (derKotentext) return;
    derKotentext = std::make_unique<tKotenText>(this, anker);
    derKotentext->derFreieWinkel = dieProps.Textwinkel;
    if (dieProps.Art >= 2) {
        try {
            derZusatzText1 = std::make_unique<tKotenZusatzText>(this, dieProps.Linienende, text1);
            derZusatzText2 = std::make_unique<tKotenZusatzText>(this, dieProps.Linienende, text2);
            derZusatzTextFrei = std::make_unique<tKotenZusatzText>(this, dieProps.Linienende, textFrei);
        } catch (...) {
            // the texts made so far stay; the mark is usable without the rest
        }
        for (tKotenZusatzText* t : {derZusatzText1.get(), derZusatzText2.get(), derZusatzTextFrei.get()})
            if (t) t->derFreieWinkel = dieProps.Textwinkel;
    }
    BerechneBeschriftung();
    derKotentext->PositionNachfuehren(false);   // placed by the box of the figure it shows
}

tKotenZusatzText* tovpHoehenkote::GezeigterZusatztext() const {
    return NNWertBerechnen ? derZusatzText2.get() : derZusatzText1.get();
}

void tovpHoehenkote::BerechneBeschriftung() {
    bool mit5 = false;
    dieBeschriftung = KotenBeschriftung(dieHoehe(), mit5);
    if (derKotentext) {
        derKotentext->mit05 = mit5 ? 1 : 0;
        derKotentext->SetzeText(dieBeschriftung.c_str());
    }
    // The additional texts start at the line end: texts 1 and 2 a line higher, all moved right.
    const tKotenMasse m = KotenMasseGrundriss(Weltfaktor());
    const float x = dieProps.Linienende.x + 0.7f * m.Breite;
    for (tKotenZusatzText* t : {derZusatzText1.get(), derZusatzText2.get(), derZusatzTextFrei.get()}) {
        if (!t) continue;
        t->SetzeText(t->derText.c_str());
        const float l = static_cast<float>(t->dieBlockhoehe) * PunktInMetern * MassPlotfaktor();
        t->tkvText::NeuePosition({x, dieProps.Linienende.y + (t == derZusatzTextFrei.get() ? 0 : l)});
    }
}

void tovpHoehenkote::BerechneEcken() {
    const tKotenMasse m = KotenMasseGrundriss(Weltfaktor());
    const tV2 p = dieProps.Punkt, q = dieProps.Linienende;
    const float a = 0.001f * MassPlotfaktor();
    const float symbolY = dieProps.TextOben ? p.y + m.Hoehe : p.y - m.Hoehe;
    derSymbolrahmen[0] = p.x - m.Breite / 2;
    derSymbolrahmen[1] = std::min(p.y, symbolY);
    derSymbolrahmen[2] = p.x + m.Breite / 2;
    derSymbolrahmen[3] = std::max(p.y, symbolY);
    derLinienrahmen[0] = std::min(p.x, q.x) - a;
    derLinienrahmen[1] = p.y - a - 0.05f;
    derLinienrahmen[2] = std::max(p.x, q.x) + a;
    derLinienrahmen[3] = p.y + a + 0.05f;
    float r[4] = {std::min(derSymbolrahmen[0], derLinienrahmen[0]), std::min(derSymbolrahmen[1], derLinienrahmen[1]),
                  std::max(derSymbolrahmen[2], derLinienrahmen[2]), std::max(derSymbolrahmen[3], derLinienrahmen[3])};
    // Shown additional texts widen the box to their right edge plus a symbol width.
    auto erweitern = [&](tkvText* t, bool auchUnten) {
        if (!t || t->derText.empty()) return;
        float xmax = t->dieEcken[0].x, ymin = t->dieEcken[0].y, ymax = ymin;
        for (const tV2& e : t->dieEcken) {
            xmax = std::max(xmax, e.x);
            ymin = std::min(ymin, e.y);
            ymax = std::max(ymax, e.y);
        }
        r[2] = std::max(r[2], xmax + m.Breite);
        r[3] = std::max(r[3], ymax);
        if (auchUnten) r[1] = std::min(r[1], ymin);
    };
    if (dieProps.Art >= 2) {
        erweitern(GezeigterZusatztext(), false);
        erweitern(derZusatzTextFrei.get(), true);
    }
    dieEcken[0] = {r[0], r[1]};
    dieEcken[1] = {r[2], r[1]};
    dieEcken[2] = {r[2], r[3]};
    dieEcken[3] = {r[0], r[3]};
}

bool tovpHoehenkote::HoleEcken(tV2* ecken, const void*) {
    if (!ecken) return false;
    BerechneEcken();
    for (int i = 0; i < 4; ++i) ecken[i] = dieEcken[i];
    return true;
}

void tovpHoehenkote::SetzeProps(const tKotenProps& props, bool invalidieren) {
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    dieProps = props;
    for (tkvText* t : {static_cast<tkvText*>(derKotentext.get()), static_cast<tkvText*>(derZusatzText1.get()),
                       static_cast<tkvText*>(derZusatzText2.get()), static_cast<tkvText*>(derZusatzTextFrei.get())})
        if (t) t->dieTextProps = dieProps.Text;
    BerechneBeschriftung();
    if (derKotentext) derKotentext->PositionNachfuehren(false);
    BerechneEcken();
    if (invalidieren) alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
}

void tovpHoehenkote::GeschossVerschieben() {
    BerechneEcken();
    BerechneBeschriftung();
    if (derKotentext) derKotentext->PositionNachfuehren(false);
}

void tovpHoehenkote::VerschiebeHorizontal(const tV2& d) {
    dieProps.Punkt = {dieProps.Punkt.x + d.x, dieProps.Punkt.y + d.y};
    dieProps.Linienende = {dieProps.Linienende.x + d.x, dieProps.Linienende.y + d.y};
    PunkteNachgefuehrt();
}

void tovpHoehenkote::TransformiereLinear(const tTransformMitDet& t) {
    const tV2 punkt = dieProps.Punkt, ende = dieProps.Linienende;
    V2MitMatrix(punkt, t.Matrix, dieProps.Punkt);
    V2MitMatrix(ende, t.Matrix, dieProps.Linienende);
    PunkteNachgefuehrt();
}

void tovpHoehenkote::PunkteNachgefuehrt() {
    BerechneBeschriftung();
    BerechneEcken();
    if (derKotentext) derKotentext->PositionNachfuehren(false);
}

// ---- drawing ------------------------------------------------------------------------------------------

void tovpHoehenkote::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const tWeltAbbildung a = ansicht ? *static_cast<const tWeltAbbildung*>(ansicht) : tWeltAbbildung{};
    MaleMitAbbildung(dc->DC(), a, (modus & 2) != 0);
}

void tovpHoehenkote::MaleMitAbbildung(HDC dc, const tWeltAbbildung& a, bool blass) {
    if (!dc || wirdVerschoben) return;
    const bool markiert = !blass && FuerMalenSelektiert();
    const COLORREF farbe = blass ? RGB(hki::kGrau, hki::kGrau, hki::kGrau) : markiert ? Markierungsfarbe() : RGB(0, 0, 0);
    const tKotenMasse m = KotenMasseGrundriss(Weltfaktor());
    const tV2 p = dieProps.Punkt;
    float rechts = p.x + 0.75f * m.Breite;
    if (dieProps.Art >= 2) {
        // The additional texts, with their placeholders filled in for this drawing only.
        const float h = dieHoehe();
        for (tKotenZusatzText* t : {GezeigterZusatztext(), derZusatzTextFrei.get()}) {
            if (!t || t->derText.empty()) continue;
            const std::string gespeichert = t->derText;
            t->tkvText::SetzeText(KotenZusatztextAufloesen(gespeichert, h, ProjektNNHoehe(), NNWertBerechnen != 0,
                                                           dieProps.Nachkommastellen, true)
                                      .c_str());
            t->MaleMitAbbildung(dc, a, blass, false);
            rechts = std::max(rechts, t->dieEcken[3].x);
            t->tkvText::SetzeText(gespeichert.c_str());
        }
        BerechneEcken();
    }
    HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
    HBRUSH pinsel = ::CreateSolidBrush(farbe);
    HGDIOBJ altStift = ::SelectObject(dc, stift);
    HGDIOBJ altPinsel = ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
    WeltLinieZeichnen(dc, a, {p.x - 0.75f * m.Breite, p.y}, {rechts, p.y});
    WeltLinieZeichnen(dc, a, {p.x, p.y - 0.75f * m.Breite}, {p.x, p.y + 0.75f * m.Breite});
    int32_t l, o, r, u, cx, cy;
    a.WeltZuBild({p.x - m.Breite / 2, p.y + m.Breite / 2}, l, o);
    a.WeltZuBild({p.x + m.Breite / 2, p.y - m.Breite / 2}, r, u);
    a.WeltZuBild(p, cx, cy);
    if (l > r) std::swap(l, r);
    if (o > u) std::swap(o, u);
    ::Ellipse(dc, l, o, r + 1, u + 1);
    if (dieProps.Art < 2 || dieProps.Art == 3) {
        // Two opposite quarters: between the +y and +x radius, and between the -y and -x radius.
        ::SelectObject(dc, pinsel);
        ::Pie(dc, l, o, r + 1, u + 1, r, cy, cx, o);
        ::Pie(dc, l, o, r + 1, u + 1, l, cy, cx, u);
    }
    ::SelectObject(dc, altPinsel);
    ::SelectObject(dc, altStift);
    ::DeleteObject(pinsel);
    ::DeleteObject(stift);
    if (dieProps.Art < 2 && derKotentext) derKotentext->MaleMitAbbildung(dc, a, blass, false);
}

// ---- element operations ------------------------------------------------------------------------------

bool tovpHoehenkote::AllgemeinLoeschenIntern(bool& flag) { return AnnotationLoeschen(MeineHoehenkoten, this, flag); }

tUndoObjekt* tovpHoehenkote::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new hki::tUndoKoteLoeschen(this, true, UndoEinfuegen);
        case 1: return new hki::tUndoKoteLoeschen(this, false, UndoLoeschenText);
        case 2: return new hki::tUndoKoteVeraendern(this, false);
        case 3: return new hki::tUndoKoteVeraendern(this, true);
        default: return nullptr;
    }
}

tkvSelektierbares* tovpHoehenkote::KopieVonElement(void* geschoss) {
    try {
        auto* k = new tovpHoehenkote(static_cast<tkvEinGeschoss*>(geschoss), istSchnittkote != 0, false, dieProps,
                                     MeineHoehenkoten);
        if (derKotentext) k->denTextErzeugen(derKotentext->derAnker);
        return k;
    } catch (...) {
        return nullptr;
    }
}
