#include "RBVolumenClipper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Basispolygon.h"
#include "Formel.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Raum.h"
#include "Raumbuchflaeche.h"
#include "Segment.h"
#include "Strecken.h"

namespace rbvolumenclipper_intern {

constexpr float kGleicheLaenge = 0.0005f;
// The formulas print lengths in metres.
constexpr uint8_t kMeter = 8;

bool OhneUmfang(uint8_t art) { return art == 1 || art == 3 || art == 5; }

float Niveau(const tkvRaum* r, int32_t i) {
    const tkvKontur* k = r ? r->dieKontur : nullptr;
    return k && k->dasGeschoss ? k->dasGeschoss->dasNiveau(i) : 0;
}

// The polygon thinned of points that lie on a straight run (the ring as given when it cannot
// be built).
std::vector<tV2> Ausgeduennt(const std::vector<tV2>& ring) {
    if (ring.size() < 2) return ring;
    std::unique_ptr<tBasispolygon> p(
        tBasispolygon::CreateAusPunkten(ring.data(), static_cast<int32_t>(ring.size()) - 1, 4));
    if (!p) return ring;
    p->UeberfluessigePunkteEntfernen(0.00001f, 0);
    return std::vector<tV2>(p->PunkteFeld, p->PunkteFeld + p->Anzahl);
}

float Ringflaeche(const std::vector<tV2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += static_cast<double>(p[i].x) * p[(i + 1) % n].y - static_cast<double>(p[(i + 1) % n].x) * p[i].y;
    return static_cast<float>(std::fabs(a) / 2);
}

tFormel* Ringformel(const std::vector<tV2>& p, const char* format, float faktor) {
    tRBFlaeche* f = nullptr;
    if (!RBFlaecheAusPunkten(static_cast<int32_t>(p.size()), p.data(), f)) return nullptr;
    tFormel* r = FlaechenFormelAusRBFlaeche(f, format, kMeter, faktor);
    RBFlaecheFreigeben(f);
    return r;
}

}  // namespace rbvolumenclipper_intern

tRBVolumenClipper::tRBVolumenClipper(tkvRaum* raum, int32_t extraKonturen, const TCollection*, float hoehenkappe,
                                     uint8_t art)
    : derRaum(raum), Hoehenkappe(hoehenkappe), Art(art) {
    // No roof cuts rooms yet: the clip result of every room is its own outline.
    dieKonturen.reserve(static_cast<size_t>(std::max(0, extraKonturen)) + 1);
}

void tRBVolumenClipper::KonturenHolen(const TCollection* extra, bool) {
    dieKonturen.clear();
    if (!derRaum || !derRaum->dieKontur) return;
    dieKonturen.push_back(derRaum->dieKontur->V2ArrayLinks());
    for (int32_t i = 0; i < derRaum->dieLoecher.Count; ++i)
        dieKonturen.push_back(derRaum->dieLoecher.AtAls<tkvKontur>(i)->V2ArrayLinks());
    for (int32_t i = 0; extra && i < extra->Count; ++i) {
        const auto* p = extra->AtAls<tBasispolygon>(i);
        dieKonturen.emplace_back(p->PunkteFeld, p->PunkteFeld + p->Anzahl);
    }
}

void tRBVolumenClipper::StueckeZusammenfassen(const std::vector<float>& laengen, const std::vector<bool>& echt) {
    Stuecklaengen.clear();
    Vielfache.clear();
    EchteAnzahl.clear();
    nStuecke = static_cast<int32_t>(laengen.size());
    if (laengen.size() < 2) {
        Stuecklaengen = laengen;
        return;
    }
    std::vector<bool> markiert(laengen.size(), false);
    for (size_t i = 0; i < laengen.size(); ++i) {
        if (markiert[i]) continue;
        Stuecklaengen.push_back(laengen[i]);
        Vielfache.push_back(1);
        EchteAnzahl.push_back(echt[i] ? 1 : 0);
        for (size_t j = i + 1; j < laengen.size(); ++j) {
            if (markiert[j] || !(std::fabs(laengen[j] - laengen[i]) < rbvolumenclipper_intern::kGleicheLaenge)) continue;
            markiert[j] = true;
            ++Vielfache.back();
            if (echt[j]) ++EchteAnzahl.back();
        }
    }
    nStuecke = static_cast<int32_t>(Stuecklaengen.size());
}

void tRBVolumenClipper::UmfangBesorgen() {
    nStuecke = 0;
    Umfang = EchterUmfang = 0;
    Stuecklaengen.clear();
    Vielfache.clear();
    EchteAnzahl.clear();
    if (rbvolumenclipper_intern::OhneUmfang(Art)) return;
    if (dieKonturen.empty()) KonturenHolen(nullptr, false);
    // A piece runs along a virtual wall when one of the room's virtual segments covers it.
    std::vector<std::pair<tV2, tV2>> virtuell;
    const std::vector<const tkvKontur*> konturen = [&] {
        std::vector<const tkvKontur*> k;
        if (derRaum && derRaum->dieKontur) k.push_back(derRaum->dieKontur);
        for (int32_t i = 0; derRaum && i < derRaum->dieLoecher.Count; ++i) k.push_back(derRaum->dieLoecher.AtAls<tkvKontur>(i));
        return k;
    }();
    for (const tkvKontur* k : konturen)
        for (int32_t i = 0; i < k->AnzahlSegmente(); ++i)
            if (k->Segment(i)->binVirtuell()) virtuell.emplace_back(k->Segment(i)->gp(0), k->Segment(i)->gp(1));
    auto entlangVirtuell = [&](const tV2& a, const tV2& b) {
        for (const auto& [p, q] : virtuell)
            if (V2AufStrecke(p, a, q) && V2AufStrecke(p, b, q)) return true;
        return false;
    };
    std::vector<float> laengen;
    std::vector<bool> echt;
    for (const std::vector<tV2>& ring : dieKonturen) {
        if (ring.size() < 2) continue;
        const std::vector<tV2> r = rbvolumenclipper_intern::Ausgeduennt(ring);
        const size_t n = r.size();
        for (size_t k = 0; k < n; ++k) {
            const tV2& p = r[(k + n - 1) % n];
            const tV2& q = r[k];
            const float l = V2Abstand(p, q);
            const bool e = !entlangVirtuell(p, q);
            laengen.push_back(l);
            echt.push_back(e);
            Umfang += l;
            if (e) EchterUmfang += l;
        }
    }
    StueckeZusammenfassen(laengen, echt);
}

float tRBVolumenClipper::LichteHoehe() const {
    const float z1 = rbvolumenclipper_intern::Niveau(derRaum, 1);
    float z3 = rbvolumenclipper_intern::Niveau(derRaum, 3);
    if (Art == 1) z3 = std::fmin(z3, z1 + Hoehenkappe);
    return z3 - z1;
}

float tRBVolumenClipper::Zerlegungsflaeche() const {
    if (dieKonturen.empty()) return 0;
    float a = rbvolumenclipper_intern::Ringflaeche(dieKonturen[0]);
    for (size_t i = 1; i < dieKonturen.size(); ++i) a -= rbvolumenclipper_intern::Ringflaeche(dieKonturen[i]);
    return a;
}

tFormel* tRBVolumenClipper::Zerlegungsformel(const char* format, float faktor) const {
    if (dieKonturen.empty()) return nullptr;
    tFormel* f = rbvolumenclipper_intern::Ringformel(dieKonturen[0], format, faktor);
    for (size_t i = 1; i < dieKonturen.size(); ++i)
        f = tFormel::DifferenzMK(f, rbvolumenclipper_intern::Ringformel(dieKonturen[i], format, faktor));
    return f;
}

float tRBVolumenClipper::PutzAbzug(const tkvKontur* kontur, float dicke, bool auchVirtuelle) const {
    double summe = 0;
    for (int32_t i = 0; kontur && i < kontur->AnzahlSegmente(); ++i) {
        const tkvSegment* s = kontur->Segment(i);
        if (s->binVirtuell() && !auchVirtuelle) continue;
        summe += static_cast<double>(s->Laenge()) * (s->mitPutz ? s->diePutzstaerke : dicke);
    }
    return static_cast<float>(summe);
}

tFormel* tRBVolumenClipper::UmfangFormel(const char* format, const tkvKontur* kontur, int32_t, float dicke,
                                         float dickeFaktor, float laengeFaktor, const char* dickeFormat) {
    using namespace rbvolumenclipper_intern;
    if (kontur) {
        // The pieces are the real segments, grouped by their plaster thickness in the order met.
        std::vector<float> dicken;
        std::vector<tFormel*> summen;
        for (int32_t i = 0; i < kontur->AnzahlSegmente(); ++i) {
            const tkvSegment* s = kontur->Segment(i);
            if (s->binVirtuell()) continue;
            const float t = s->mitPutz ? s->diePutzstaerke : dicke;
            size_t g = std::find(dicken.begin(), dicken.end(), t) - dicken.begin();
            if (g == dicken.size()) {
                dicken.push_back(t);
                summen.push_back(nullptr);
            }
            summen[g] = tFormel::Summe(summen[g], tFormel::ZahlE(format, kMeter, s->Laenge() * laengeFaktor));
        }
        tFormel* r = nullptr;
        for (size_t g = 0; g < dicken.size(); ++g)
            r = tFormel::Summe(r, tFormel::MalKlammer(tFormel::ZahlE(dickeFormat, kMeter, dicken[g] * dickeFaktor), summen[g]));
        return r;
    }
    if (!(nStuecke > 0 && dicke > 0 && EchterUmfang > 0)) return nullptr;
    tFormel* summe = nullptr;
    for (int32_t g = 0; g < nStuecke; ++g) {
        const int32_t u = EchteAnzahl.empty() ? 1 : EchteAnzahl[static_cast<size_t>(g)];
        if (u == 0) continue;
        tFormel* l = tFormel::ZahlE(format, kMeter, Stuecklaengen[static_cast<size_t>(g)] * laengeFaktor);
        summe = tFormel::Summe(summe, u == 1 ? l : tFormel::Mal(tFormel::Int(u), l));
    }
    return tFormel::MalKlammer(tFormel::ZahlE(dickeFormat, kMeter, dicke * dickeFaktor), summe);
}

float tRBVolumenClipper::Stuetzenflaeche() const {
    // The storey keeps no columns or chimneys yet: nothing stands in the room.
    return 0;
}

float tRBVolumenClipper::NGFFlaeche(int32_t, bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    if (dieKonturen.empty()) KonturenHolen(nullptr, false);
    float a = Zerlegungsflaeche();
    if (kontur) {
        a -= PutzAbzug(kontur, dicke, false);
    } else {
        if (nStuecke == 0) UmfangBesorgen();
        a -= dicke * EchterUmfang;
    }
    if (mitStuetzen) a -= Stuetzenflaeche();
    return a;
}

tFormel* tRBVolumenClipper::NGFFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                                      int32_t praezision, float, bool, int32_t, float dicke, float dickeFaktor,
                                      float faktor) {
    if (dieKonturen.empty()) KonturenHolen(nullptr, false);
    if (!kontur && nStuecke == 0) UmfangBesorgen();
    tFormel* z = Zerlegungsformel(format, faktor);
    tFormel* u = UmfangFormel(format, kontur, praezision, dicke, dickeFaktor, faktor, dickeFormat);
    return tFormel::DifferenzMK(z, u);
}

float tRBVolumenClipper::NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    if (dieKonturen.empty()) KonturenHolen(nullptr, false);
    const float h = LichteHoehe();
    // Without roofs there are no sloped side pieces above the floor: the volume is a prism.
    float v = Zerlegungsflaeche() * h;
    if (kontur) {
        v -= h * PutzAbzug(kontur, dicke, true);
    } else {
        if (nStuecke == 0) UmfangBesorgen();
        v -= dicke * EchterUmfang * h;
    }
    if (mitStuetzen) v -= Stuetzenflaeche() * h;
    return v;
}

tFormel* tRBVolumenClipper::NRIFormel(const char* format, const char* dickeFormat, const tkvKontur* kontur,
                                      int32_t praezision, bool, float dicke, float dickeFaktor, float faktor) {
    if (dieKonturen.empty()) KonturenHolen(nullptr, false);
    if (!kontur && nStuecke == 0) UmfangBesorgen();
    const float h = LichteHoehe() * faktor;
    tFormel* flaeche = tFormel::MalKlammer(tFormel::ZahlE(format, rbvolumenclipper_intern::kMeter, h),
                                           Zerlegungsformel(format, faktor));
    tFormel* umfang = UmfangFormel(format, kontur, praezision, dicke, dickeFaktor, faktor, dickeFormat);
    tFormel* putz = umfang ? tFormel::Mal(tFormel::ZahlE(format, rbvolumenclipper_intern::kMeter, h), umfang) : nullptr;
    return tFormel::DifferenzMK(flaeche, putz);
}
