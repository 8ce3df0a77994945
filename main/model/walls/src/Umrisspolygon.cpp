#include "Umrisspolygon.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Formel.h"
#include "Geschoss.h"
#include "Raumbuchflaeche.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace umrisspolygon_intern {

constexpr float kKleinsterVersatz = 0.01f;
constexpr float kGleichePunkte = 0.001f;
constexpr const char* kZahlformat = "%.2f";
// The length unit the formulas print in (metres).
constexpr uint8_t kMeter = 8;
constexpr size_t kTextGroesse = 10001;

float Niveau(const tkvWand& w, int32_t i) {
    tkvEinGeschoss* g = w.dieMauer ? w.dieMauer->dieGeschossVar : nullptr;
    return g ? g->dasNiveau(i) : 0;
}

// The formula's text through the caller's keeper (nil without formula or keeper).
char* TextAbgeben(tFormel* formel, tRBTextRueckruf rueckruf) {
    if (!formel || !rueckruf) return nullptr;
    std::vector<char> puffer(kTextGroesse, 0);
    if (!formel->InPuffer(puffer.data(), puffer.size() - 1)) return nullptr;
    return rueckruf(puffer.data());
}

}  // namespace umrisspolygon_intern

tUmrisspolygon::tUmrisspolygon(const tkvWand& wand)
    : tBasispolygon(8 * wand.nAktiveSegmente() + 8),
      dieUnterkante(umrisspolygon_intern::Niveau(wand, 0)),
      dieOberkante(umrisspolygon_intern::Niveau(wand, 3)),
      dieSEgmente(&wand.dieSegmente) {
    if (wand.dieMauer) {
        derAchsanfang = wand.dieMauer->derAnfangspunkt;
        dasAchsende = wand.dieMauer->derEndpunkt;
        dieAnfangsecke = wand.dieMauer->dieEcken[wand.dieSeite];
        dieSchlussecke = wand.dieMauer->dieEcken[(wand.dieSeite + 1) % 4];
    }
    if (wand.nAktiveSegmente() > 0) {
        derAnfangsparameter = Parameter(wand.Segment(0)->gp(0));
        derEndparameter = Parameter(wand.Segment(wand.nAktiveSegmente() - 1)->gp(1));
    }
}

float tUmrisspolygon::Parameter(const tV2& p) const { return V2Projektion(p, derAchsanfang, dasAchsende); }

void tUmrisspolygon::Sammeln() {
    PunktAnhaengen({derAnfangsparameter, dieUnterkante});
    for (int32_t i = 0; dieSEgmente && i < dieSEgmente->Count; ++i) AddSegment(*dieSEgmente->AtAls<tkvSegment>(i));
    PunktAnhaengen({derEndparameter, dieUnterkante});
    FehlendeEndenKorrigieren();
    if (derAnfangsparameter > derEndparameter) Umdrehen();
}

void tUmrisspolygon::AddSegment(const tkvSegment& s) {
    const tClipObjekt* c = s.dieSchnittClipDaten ? s.dieSchnittClipDaten : s.dieClipDaten;
    const int32_t art = c ? c->Art : 1;
    const float u0 = Parameter(s.gp(0)), u1 = Parameter(s.gp(1));
    if (art == 0 || art == 1) {
        const float h = art == 0 ? dieUnterkante : dieOberkante;
        PunktAnhaengen({u0, h});
        PunktAnhaengen({u1, h});
        return;
    }
    const size_t n = std::min(c->Lambdas.size(), c->Hoehen.size());
    for (size_t k = 0; k < n; ++k) {
        const float l = c->Lambdas[k];
        PunktAnhaengen({l * u1 + (1 - l) * u0, c->Hoehen[k] + dieUnterkante});
    }
}

void tUmrisspolygon::UmrissEndeKorrigieren(int32_t ip, int32_t iq, const WandPunktSatz& ecke, float& parameter) {
    tV2& p = PunkteFeld[ip];
    const tV2& q = PunkteFeld[iq];
    const float l = Parameter(PunktVon(ecke));
    const float t = p.x - l;
    if (std::fabs(t) < umrisspolygon_intern::kKleinsterVersatz) return;
    const float e = q.x - p.x;
    if (std::fabs(e) < umrisspolygon_intern::kKleinsterVersatz || e * t < 0) return;
    // The end edge is followed along its own line out to the corner.
    float y = p.y - (q.y - p.y) * t / e;
    y = std::fmin(std::fmax(y, dieUnterkante), std::fmax(p.y, dieOberkante));
    p = {l, y};
    parameter = l;
}

void tUmrisspolygon::FehlendeEndenKorrigieren() {
    if (Anzahl < 4) return;
    UmrissEndeKorrigieren(1, 2, dieAnfangsecke, derAnfangsparameter);
    UmrissEndeKorrigieren(Anzahl - 2, Anzahl - 3, dieSchlussecke, derEndparameter);
}

float tUmrisspolygon::Laenge() const { return std::fabs(derEndparameter - derAnfangsparameter); }

float tUmrisspolygon::Flaeche() const {
    double f = 0;
    for (int32_t i = 1; i < Anzahl; ++i) {
        const tV2& a = PunkteFeld[i - 1];
        const tV2& b = PunkteFeld[i];
        f += std::fabs(b.x - a.x) * ((b.y + a.y) / 2 - dieUnterkante);
    }
    return static_cast<float>(f);
}

tFormel* tUmrisspolygon::Formel() const {
    tRBFlaeche* flaeche = nullptr;
    if (!RBFlaecheAusPunkten(Anzahl, PunkteFeld, flaeche)) return nullptr;
    tFormel* f = FlaechenFormelAusRBFlaeche(flaeche, umrisspolygon_intern::kZahlformat, umrisspolygon_intern::kMeter, 1);
    RBFlaecheFreigeben(flaeche);
    return f;
}

bool UmrissErstellen(const tkvWand* wand, tUmrisspolygon*& umriss) {
    umriss = nullptr;
    if (!wand || wand->nAktiveSegmente() == 0) return true;
    try {
        auto u = std::make_unique<tUmrisspolygon>(*wand);
        u->Sammeln();
        umriss = u.release();
        return true;
    } catch (...) {
        return false;
    }
}

bool UmrisseGleich(const tUmrisspolygon& a, const tUmrisspolygon& b) {
    if (a.Anzahl != b.Anzahl) return false;
    for (int32_t i = 0; i < a.Anzahl; ++i)
        if (V2Abstand(a.PunkteFeld[i], b.PunkteFeld[i]) > umrisspolygon_intern::kGleichePunkte) return false;
    return true;
}

bool tkvUrmauer::RB_HoleMassen(float& flaeche, char*& text, float& laenge, tRBTextRueckruf rueckruf) {
    using namespace umrisspolygon_intern;
    flaeche = 0;
    text = nullptr;
    laenge = 0;
    if (ErweiterterMauerabschluss) {
        const std::vector<tV2>* k = nullptr;
        for (int32_t seite : {0, 2}) {
            const tkvWand* w = dieWandseiten[seite];
            if (!k && w && w->nAktiveSegmente() == 1 && w->Segment(0)->KonturPolyBearbeitet)
                k = &w->Segment(0)->dasKonturPoly;
        }
        if (k && k->size() >= 3) {
            tRBFlaeche* rb = nullptr;
            std::unique_ptr<tFormel> formel;
            if (RBFlaecheAusPunkten(static_cast<int32_t>(k->size()), k->data(), rb)) {
                formel.reset(FlaechenFormelAusRBFlaeche(rb, kZahlformat, kMeter, 1));
                flaeche = rb->Flaeche;
                RBFlaecheFreigeben(rb);
            }
            float minX = (*k)[0].x, maxX = minX;
            for (const tV2& p : *k) minX = std::fmin(minX, p.x), maxX = std::fmax(maxX, p.x);
            laenge = maxX - minX;
            text = TextAbgeben(formel.get(), rueckruf);
            return true;
        }
    }
    tUmrisspolygon* u0 = nullptr;
    tUmrisspolygon* u2 = nullptr;
    const bool ok = UmrissErstellen(dieWandseiten[0], u0) && UmrissErstellen(dieWandseiten[2], u2);
    std::unique_ptr<tUmrisspolygon> h0(u0), h2(u2);
    if (!ok || (!u0 && !u2)) return false;
    std::unique_ptr<tFormel> formel;
    if (!u0 || !u2 || UmrisseGleich(*u0, *u2)) {
        const tUmrisspolygon& u = u0 ? *u0 : *u2;
        formel.reset(u.Formel());
        laenge = u.Laenge();
        flaeche = u.Flaeche();
    } else {
        formel.reset(tFormel::Mittel(u0->Formel(), u2->Formel()));
        laenge = (u0->Laenge() + u2->Laenge()) / 2;
        flaeche = (u0->Flaeche() + u2->Flaeche()) / 2;
    }
    text = TextAbgeben(formel.get(), rueckruf);
    return true;
}
