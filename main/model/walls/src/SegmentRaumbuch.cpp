// A wall segment's line in the room book: the face's length, area and the formula a surveyor
// checks by hand (length × height, or the rectangles and triangles of a face under a roof), and
// the record the automation interface reads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Einheiten.h"
#include "Formel.h"
#include "Kontur.h"
#include "Raum.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

namespace segmentraumbuch_intern {

constexpr uint8_t kOhneEinheit = 8;
constexpr const char* kStandardformat = "%.2f";
constexpr size_t kTextGroesse = 10001;
// The rectangle of an unclipped face starts this far below the floor, so that the room book's
// decomposition never loses its bottom edge to rounding.
constexpr float kUnterBoden = 0.001f;

float Projektion(const tV2& p, const tV2& a, const tV2& e) {
    const float l = std::hypot(e.x - a.x, e.y - a.y);
    return l > 0 ? ((p.x - a.x) * (e.x - a.x) + (p.y - a.y) * (e.y - a.y)) / l : 0;
}

float Flaecheninhalt(const std::vector<tV2>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const tV2& a = p[i];
        const tV2& b = p[(i + 1) % p.size()];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(s / 2);
}

bool GleicheUmrisse(const std::vector<tV2>& a, const std::vector<tV2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

tRBFlaecheHalter AusPunkten(const std::vector<tV2>& p) {
    tRBFlaeche* f = nullptr;
    RBFlaecheAusPunkten(static_cast<int32_t>(p.size()), p.data(), f);
    return tRBFlaecheHalter(f);
}

// The unit the room book prints areas in for the display unit.
uint8_t RaumbuchEinheitZurAnzeige() { return static_cast<uint8_t>(FlaechenEinheit(Anzeigeeinheit)); }

}  // namespace segmentraumbuch_intern

std::vector<tV2> tkvSegment::AllocV2Array() const {
    using namespace segmentraumbuch_intern;
    const tkvUrmauer* m = dieMauer();
    std::vector<tV2> p;
    const int32_t art = Geclippt();
    if (!m || art == 0) return p;
    const float a = Projektion(gp(0), m->derAnfangspunkt, m->derEndpunkt);
    const float b = Projektion(gp(1), m->derAnfangspunkt, m->derEndpunkt);
    if (art == 1) {
        const float h = MeinNiveau(3);
        p = {{a, -kUnterBoden}, {b, -kUnterBoden}, {b, h}, {a, h}};
    } else {
        const tClipObjekt& c = *dieClipDaten;
        p = {{a, 0}, {b, 0}};
        for (size_t i = c.Lambdas.size(); i-- > 0;)
            p.push_back({a + (b - a) * c.Lambdas[i], i < c.Hoehen.size() ? c.Hoehen[i] : 0});
    }
    if (Flaecheninhalt(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

const tRBFlaeche* tkvSegment::RBZerlegung() {
    using namespace segmentraumbuch_intern;
    if (Geclippt() != 2) {
        dieRBFlaeche.reset();
        dieRBUmriss.clear();
        RBZerlegt = false;
        return nullptr;
    }
    std::vector<tV2> umriss = AllocV2Array();
    // A changed clip profile is a new face: its decomposition is made again.
    if (RBZerlegt && !GleicheUmrisse(umriss, dieRBUmriss)) {
        dieRBFlaeche.reset();
        RBZerlegt = false;
    }
    if (!RBZerlegt && !dieRBFlaeche && umriss.size() >= 3) {
        RBZerlegt = true;
        dieRBFlaeche = AusPunkten(umriss);
        dieRBUmriss = std::move(umriss);
    }
    return dieRBFlaeche.get();
}

float tkvSegment::RBFlaeche() {
    using namespace segmentraumbuch_intern;
    if (hatKonturPoly && dasKonturPoly.size() >= 3) {
        const tRBFlaecheHalter f = AusPunkten(dasKonturPoly);
        return f ? f->Flaeche : 0;
    }
    switch (Geclippt()) {
    case 1: {
        const float unten = dieKontur() ? dieKontur()->WandUnten() : MeinNiveau(0);
        const float oben = dieKontur() ? dieKontur()->WandOben() : MeinNiveau(4);
        return (oben - unten) * Laenge();
    }
    case 2: {
        const tRBFlaeche* z = RBZerlegung();
        return z ? z->Flaeche : 0;
    }
    default: return 0;
    }
}

void tkvSegment::RB_AnzahlFTWLs(int32_t& fenster, int32_t& tueren, int32_t& loecher) const {
    fenster = tueren = loecher = 0;
    for (const tSegmentOeffnung& o : dieFTWLs__.dieOeffnungen) {
        fenster += o.Art == 0;
        tueren += o.Art == 1;
        loecher += o.Art == 2;
    }
}

void tkvSegment::RB_Wand(tRBWandSatz& satz, const char* format, tRBTextAblage ablage) {
    using namespace segmentraumbuch_intern;
    satz = {};
    if (!format) {
        format = kStandardformat;
        RBLaengeneinheitSetzen(RaumbuchEinheitZurAnzeige());
    }
    const float f = RBLaengeneinheitFaktor();
    const uint8_t einheit = RBLaengeneinheit();
    const float unten = dieKontur() ? dieKontur()->WandUnten() : MeinNiveau(0);
    const float oben = dieKontur() ? dieKontur()->WandOben() : MeinNiveau(4);
    const float laenge = f * Laenge(), hoehe = f * (oben - unten);
    satz.Laenge = laenge;
    satz.Flaeche = f * f * RBFlaeche();
    const char* lf = RaumbuchEinfacherModus ? format : RBLaengenformat();
    const char* af = RaumbuchEinfacherModus ? format : RBFlaechenformat();
    const bool kontur = hatKonturPoly && dasKonturPoly.size() >= 3;
    const int32_t art = Geclippt();

    std::unique_ptr<tFormel> formel;
    tRBFlaecheHalter konturflaeche = kontur ? AusPunkten(dasKonturPoly) : tRBFlaecheHalter();
    if (kontur)
        formel.reset(FlaechenFormelAusRBFlaeche(konturflaeche.get(), lf, einheit, f));
    else if (art == 0)
        formel.reset(tFormel::ZahlE(af, kOhneEinheit, 0));
    else if (art == 1)
        formel.reset(tFormel::EvtlQuadratE(lf, einheit, laenge, hoehe, 0));
    else if (art == 2)
        formel.reset(FlaechenFormelAusRBFlaeche(RBZerlegung(), af, einheit, f));

    std::vector<char> text(kTextGroesse, 0);
    if (formel) {
        if (!formel->InPuffer(text.data(), text.size())) text[0] = 0;
        if (!RaumbuchEinfacherModus) satz.Flaeche = formel->Wert();
    } else if (kontur) {
        RBFlaechenFormelText(text.data(), text.size(), konturflaeche.get(), lf, f, einheit);
    } else if (art == 0) {
        RBZahlFormatieren(text.data(), text.size(), af, einheit, 0);
    } else if (art == 1) {
        std::string s;
        char zahl[64];
        RBZahlFormatieren(zahl, sizeof zahl, af, einheit, laenge);
        s = std::string(zahl) + "\xD7";
        RBZahlFormatieren(zahl, sizeof zahl, af, einheit, hoehe);
        s += zahl;
        std::snprintf(text.data(), text.size(), "%s", s.c_str());
    } else if (art == 2) {
        RBFlaechenFormelText(text.data(), text.size(), RBZerlegung(), af, f, einheit);
    }
    satz.Text = ablage ? ablage(text.data()) : 0;
    int32_t loecher = 0;
    RB_AnzahlFTWLs(satz.Fenster, satz.Tueren, loecher);
    satz.Selektiert = istSelektiert() ? 1 : 0;
    satz.Segment = static_cast<int32_t>(EID.id);
}

void tkvSegment::OCXData(tSegmentOCXDaten& d, tRBTextAblage ablage) {
    d = {};
    d.Start = gp(0);
    d.Ende = gp(1);
    const tClipObjekt* c = dieClipDaten;
    d.Unten = c ? c->Basisniveau : dieKontur() ? dieKontur()->WandUnten() : MeinNiveau(0);
    d.Oben = c ? c->Oberniveau : dieKontur() ? dieKontur()->WandOben() : MeinNiveau(4);
    d.Clipart = c ? c->Art : 1;
    d.nClip = c ? static_cast<int32_t>(c->Lambdas.size()) : 0;
    d.ClipTabelle = c && d.nClip ? static_cast<int32_t>(EID.id) : 0;
    if (!binVirtuell() && dieKontur()) {
        tRBWandSatz satz;
        RB_Wand(satz, nullptr, ablage);
        d.Laenge = satz.Laenge;
        d.Flaeche = satz.Flaeche;
    }
    const tkvUrmauer* m = dieMauer();
    d.Mauer = m ? static_cast<int32_t>(m->EID.id) : 0;
    d.Seite = dieWand ? dieWand->dieSeite : 0;
    const tkvKontur* k = dieKontur();
    d.Kontur = k ? static_cast<int32_t>(k->EID.id) : 0;
    const tkvRaum* r = k ? k->derInterneRaum : nullptr;
    d.PersRaum = r && !r->binDieWohnung() && r->derPersRaum ? r->derPersRaum->Nummer : 0;
    d.Virtuell = binVirtuell() ? 1 : 0;
    d.Aussen = binAussen() ? 1 : 0;
    RB_AnzahlFTWLs(d.Fenster, d.Tueren, d.Loecher);
}
