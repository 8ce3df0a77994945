#include "RBVolumenClipper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Basispolygon.h"
#include "Einheiten.h"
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
// A room is bounded by the roofs' inner surfaces.
constexpr int32_t kInnenflaechen = 0;
constexpr float kAufStrecke = 0.0001f;

bool OhneUmfang(uint8_t art) { return art == 1 || art == 3 || art == 5; }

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

std::vector<tV2> Ring(const kvpolholtyp& p, int32_t r) {
    if (r >= p.count || !p.conturs || !p.counts) return {};
    return RingAusPunkten(p.conturs[r], p.counts[r], 2);
}

std::string Zahl(const char* format, float wert) {
    char z[64];
    RBZahlFormatieren(z, sizeof z, format, kMeter, wert);
    return z;
}

// The edge lies along the segment: both its ends on the segment or both segment ends on it.
bool Entlang(const tV2& p, const tV2& q, const tkvSegment& s) {
    const tV2 a = s.gp(0), b = s.gp(1);
    auto auf = [](const tV2& x, const tV2& u, const tV2& v) {
        const float l = V2Abstand(u, v);
        return l > 0 && std::fabs(V2Abstand(u, x) + V2Abstand(x, v) - l) <= 2 * kAufStrecke;
    };
    return (auf(p, a, b) && auf(q, a, b)) || (auf(a, p, q) && auf(b, p, q));
}

}  // namespace rbvolumenclipper_intern

tRBVolumenClipper::tRBVolumenClipper(tkvRaum* raum, int32_t extraKonturen, const Dachliste* daecher,
                                     float hoehenkappe, uint8_t art)
    : tovpDachclipper(std::max(extraKonturen, 0) + (raum ? raum->dieLoecher.Count : 0)),
      derRaum(raum),
      dieDaecher(daecher),
      Hoehenkappe(hoehenkappe),
      Art(art) {}

float tRBVolumenClipper::Raumniveau(const tkvRaum* raum, int32_t i) {
    const tkvKontur* k = raum ? raum->dieKontur : nullptr;
    return k && k->dasGeschoss ? k->dasGeschoss->dasNiveau(i) : 0;
}

void tRBVolumenClipper::AreaResultsLoeschen() {
    zerlegungA_.Freigeben();
    zerlegungB_.Freigeben();
    zerlegung3D_.Freigeben();
}

void tRBVolumenClipper::KonturenHolen(const TCollection* extra, bool) {
    KonturenLoeschen();
    AreaResultsLoeschen();
    if (!derRaum || !derRaum->dieKontur) return;
    SetzeKontur(0, derRaum->dieKontur->V2ArrayLinks());
    for (int32_t i = 0; i < derRaum->dieLoecher.Count; ++i)
        SetzeKontur(i + 1, derRaum->dieLoecher.AtAls<tkvKontur>(i)->V2ArrayLinks());
    MehrLoecher(derRaum->dieLoecher.Count + 1, extra);
}

void tRBVolumenClipper::PolHolKonturenHolen(const tDachclipErgebnis& teile, const TCollection* extra, bool) {
    KonturenLoeschen();
    AreaResultsLoeschen();
    if (!derRaum || !derRaum->dieKontur) return;
    SetzeKontur(0, derRaum->dieKontur->V2ArrayLinks());
    const int32_t n = teile.Liste ? teile.Anzahl : 0;
    for (int32_t i = 0; i < n; ++i) SetzeKontur(i + 1, rbvolumenclipper_intern::Ring(teile.Liste[i], 0));
    MehrLoecher(n + 1, extra);
}

void tRBVolumenClipper::MehrLoecher(int32_t erster, const TCollection* polygone) {
    for (int32_t i = 0; polygone && i < polygone->Count; ++i) {
        const auto* p = polygone->AtAls<tBasispolygon>(i);
        SetzeKontur(erster + i, std::vector<tV2>(p->PunkteFeld, p->PunkteFeld + p->Anzahl));
    }
}

void tRBVolumenClipper::KonturenSichern() {
    if (AnzahlKonturen() == 0) KonturenHolen(nullptr, false);
}

bool tRBVolumenClipper::Clippen(float unten, float oben) {
    KonturenSichern();
    static const Dachliste keine{};
    return ClippeAnDaechernOnly(dieDaecher ? *dieDaecher : keine, rbvolumenclipper_intern::kInnenflaechen, unten,
                                oben, true, true, true, false);
}

const tRBZerlegung& tRBVolumenClipper::RBZerlegung(bool mitB) {
    KonturenSichern();
    tRBZerlegung& z = mitB ? zerlegungB_ : zerlegungA_;
    if (!z.Gueltig) RBZerlegungBauen(*this, mitB, z);
    return z;
}

const tRBZerlegung& tRBVolumenClipper::RB3DZerlegung() {
    if (!zerlegung3D_.Gueltig) RB3DZerlegungBauen(Dachstuecke(), AnzahlDachstuecke(), zerlegung3D_);
    return zerlegung3D_;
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
    KonturenSichern();
    // The rings of the floor: the clipped polygons, or the contours where nothing was cut.
    std::vector<std::vector<tV2>> ringe;
    const tDachclipErgebnis& a = ErgebnisA();
    if (a.Art == 1) {
        for (int32_t i = 0; i < AnzahlKonturen(); ++i) ringe.push_back(Eingabekontur(i));
    } else if (a.Art == 2) {
        for (int32_t p = 0; a.Liste && p < a.Anzahl; ++p)
            for (int32_t r = 0; r < a.Liste[p].count; ++r) ringe.push_back(rbvolumenclipper_intern::Ring(a.Liste[p], r));
    } else {
        return;
    }
    // A piece runs along a virtual wall when one of the room's virtual segments covers it.
    std::vector<std::pair<tV2, tV2>> virtuell;
    std::vector<const tkvKontur*> konturen;
    if (derRaum && derRaum->dieKontur) konturen.push_back(derRaum->dieKontur);
    for (int32_t i = 0; derRaum && i < derRaum->dieLoecher.Count; ++i) konturen.push_back(derRaum->dieLoecher.AtAls<tkvKontur>(i));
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
    for (const std::vector<tV2>& ring : ringe) {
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
    const float z1 = Raumniveau(derRaum, 1);
    float z3 = Raumniveau(derRaum, 3);
    if (Art == 1) z3 = std::fmin(z3, z1 + Hoehenkappe);
    return z3 - z1;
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

tFormel* tRBVolumenClipper::KonturUmfangFormel(const char* format, const tkvKontur* kontur, float dicke,
                                               float dickeFaktor, float laengeFaktor, const char* dickeFormat) {
    using namespace rbvolumenclipper_intern;
    // The pieces: the real segments, or where the roofs cut the floor, the clipped outline's
    // edges along them; grouped by plaster thickness in the order met.
    std::vector<float> dicken;
    std::vector<tFormel*> summen;
    auto stueck = [&](float laenge, float t) {
        size_t g = std::find(dicken.begin(), dicken.end(), t) - dicken.begin();
        if (g == dicken.size()) {
            dicken.push_back(t);
            summen.push_back(nullptr);
        }
        summen[g] = tFormel::Summe(summen[g], tFormel::ZahlE(format, kMeter, laenge * laengeFaktor));
    };
    auto dickeVon = [&](const tkvSegment* s) { return s->mitPutz ? s->diePutzstaerke : dicke; };
    const tDachclipErgebnis& a = ErgebnisA();
    if (a.Art != 2 || !a.Liste || a.Anzahl == 0) {
        for (int32_t i = 0; i < kontur->AnzahlSegmente(); ++i)
            if (!kontur->Segment(i)->binVirtuell()) stueck(kontur->Segment(i)->Laenge(), dickeVon(kontur->Segment(i)));
    } else {
        for (int32_t p = 0; p < a.Anzahl; ++p) {
            const std::vector<tV2> ring = Ring(a.Liste[p], 0);
            for (size_t k = 0, n = ring.size(); k < n; ++k) {
                const tV2& u = ring[k];
                const tV2& v = ring[(k + 1) % n];
                for (int32_t i = 0; i < kontur->AnzahlSegmente(); ++i) {
                    const tkvSegment* s = kontur->Segment(i);
                    if (s->binVirtuell() || !Entlang(u, v, *s)) continue;
                    stueck(V2Abstand(u, v), dickeVon(s));
                    break;
                }
            }
        }
    }
    tFormel* r = nullptr;
    for (size_t g = 0; g < dicken.size(); ++g)
        r = tFormel::Summe(r, tFormel::MalKlammer(tFormel::ZahlE(dickeFormat, kMeter, dicken[g] * dickeFaktor), summen[g]));
    return r;
}

tFormel* tRBVolumenClipper::UmfangFormel(const char* format, const tkvKontur* kontur, int32_t, float dicke,
                                         float dickeFaktor, float laengeFaktor, const char* dickeFormat) {
    using namespace rbvolumenclipper_intern;
    if (kontur) return KonturUmfangFormel(format, kontur, dicke, dickeFaktor, laengeFaktor, dickeFormat);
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

bool tRBVolumenClipper::UmfangInPuffer(std::string& text, const char* format, int32_t, float dicke,
                                       float dickeFaktor, float laengeFaktor, const char* dickeFormat) {
    using namespace rbvolumenclipper_intern;
    if (nStuecke == 0 || !(dicke > 0) || !(Umfang > 0) || RBZahlIstNull(dickeFormat, kMeter, dicke * dickeFaktor))
        return false;
    text += Zahl(dickeFormat, dicke * dickeFaktor) + " \xD7 (";
    for (int32_t g = 0; g < nStuecke; ++g) {
        if (g > 0) text += " + ";
        const int32_t m = Vielfache.empty() ? 1 : Vielfache[static_cast<size_t>(g)];
        if (m > 1) text += std::to_string(m) + "\xD7";
        text += Zahl(format, Stuecklaengen[static_cast<size_t>(g)] * laengeFaktor);
    }
    text += ")";
    return true;
}

float tRBVolumenClipper::NGFFlaeche(int32_t variante, bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    float a = RBFlaechenWert(RBZerlegung(variante == 1));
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
                                      int32_t praezision, float, bool, int32_t variante, float dicke,
                                      float dickeFaktor, float faktor) {
    tFormel* z = RBFlaechenFormel(RBZerlegung(variante == 1), format, faktor);
    if (!kontur && nStuecke == 0) UmfangBesorgen();
    tFormel* u = UmfangFormel(format, kontur, praezision, dicke, dickeFaktor, faktor, dickeFormat);
    return tFormel::DifferenzMK(z, u);
}

bool tRBVolumenClipper::NGFFormelInPuffer(std::string& text, const char* format, int32_t praezision,
                                          int32_t variante, float dicke, float dickeFaktor, float faktor,
                                          const char* dickeFormat) {
    if (!RBFlaechenText(RBZerlegung(variante == 1), text, format, faktor)) return false;
    if (nStuecke == 0) UmfangBesorgen();
    const size_t zurueck = text.size();
    text += " - ";
    if (!UmfangInPuffer(text, format, praezision, dicke, dickeFaktor, faktor, dickeFormat)) text.resize(zurueck);
    return true;
}

float tRBVolumenClipper::NRIVolumen(bool mitStuetzen, const tkvKontur* kontur, float dicke) {
    const float h = LichteHoehe();
    const float z1 = Raumniveau(derRaum, 1);
    float v = RBFlaechenWert(RBZerlegung(true)) * h + RBVolumenWert(RB3DZerlegung(), z1);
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
    using rbvolumenclipper_intern::kMeter;
    if (!kontur && nStuecke == 0) UmfangBesorgen();
    const float h = LichteHoehe() * faktor;
    const float z1 = Raumniveau(derRaum, 1);
    tFormel* voll = tFormel::MalKlammer(tFormel::ZahlE(format, kMeter, h),
                                        RBFlaechenFormel(RBZerlegung(true), format, faktor));
    tFormel* r = tFormel::Summe(RBVolumenFormel(RB3DZerlegung(), format, faktor, z1), voll);
    tFormel* umfang = UmfangFormel(format, kontur, praezision, dicke, dickeFaktor, faktor, dickeFormat);
    tFormel* putz = umfang ? tFormel::Mal(tFormel::ZahlE(format, kMeter, h), umfang) : nullptr;
    return tFormel::DifferenzMK(r, putz);
}

bool tRBVolumenClipper::NRIFormelInPuffer(std::string& text, const char* format, int32_t praezision, float dicke,
                                          float dickeFaktor, float faktor, const char* dickeFormat) {
    using namespace rbvolumenclipper_intern;
    const size_t anfang = text.size();
    const float z1 = Raumniveau(derRaum, 1);
    const float h = LichteHoehe() * faktor;
    if (RBVolumenText(RB3DZerlegung(), text, format, faktor, z1) && text.size() > anfang) text += " + ";
    const size_t vorFlaeche = text.size();
    text += Zahl(format, h) + " \xD7 (";
    if (RBFlaechenText(RBZerlegung(true), text, format, faktor))
        text += ")";
    else
        text.resize(vorFlaeche > anfang ? vorFlaeche - 3 : anfang);
    const bool geschrieben = text.size() > anfang;
    if (nStuecke == 0) UmfangBesorgen();
    if (geschrieben && !RBZahlIstNull(format, kMeter, h)) {
        const size_t zurueck = text.size();
        text += " - " + Zahl(format, h) + "\xD7";
        if (!UmfangInPuffer(text, format, praezision, dicke, dickeFaktor, faktor, dickeFormat)) text.resize(zurueck);
    }
    return geschrieben;
}
