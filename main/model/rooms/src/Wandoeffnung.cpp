#include "Wandoeffnung.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "Kontur.h"
#include "MassAnWand.h"
#include "Mauerliste.h"
#include "Raum.h"
#include "Raumbuch.h"
#include "Segment.h"
#include "Speicherabbild.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace wandoeffnung_intern {

constexpr float kStichAbstand = 0.0001f;
constexpr float kBeruehrung = 0.0001f;


// The list owns its register: freed with the list even where nobody told the rooms layer, so no
// later list inherits the openings of one that went.
struct tRegisterAnhang : tListenanhang {
    explicit tRegisterAnhang(tkvMauerliste* liste) : Register(liste) {}
    tOeffnungsregister Register;
};

tOeffnungsregister* RegisterVon(const tkvMauerliste& liste) {
    auto* a = static_cast<tRegisterAnhang*>(liste.derOeffnungsanhang.get());
    return a ? &a->Register : nullptr;
}

void Anhaengen(std::vector<tV2>& punkte, const tV2& p) {
    if (punkte.empty() || V2Abstand(punkte.back(), p) >= kStichAbstand) punkte.push_back(p);
}

tkvRaum* RaumVon(const tkvSegment* s) {
    const tkvKontur* k = s ? s->dieKontur() : nullptr;
    return k ? k->derInterneRaum : nullptr;
}

// Two polygons intersect unless they are apart: no crossing edges and neither holds the other.
bool Schneiden(const std::vector<tV2>& a, const std::vector<tV2>& b) {
    auto kreuz = [](const tV2& o, const tV2& p, const tV2& q) {
        return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
    };
    auto innen = [](const std::vector<tV2>& poly, const tV2& p) {
        bool drin = false;
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
                p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
                drin = !drin;
        return drin;
    };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const tV2 &p1 = a[i], &p2 = a[(i + 1) % a.size()], &q1 = b[j], &q2 = b[(j + 1) % b.size()];
            const float d1 = kreuz(q1, q2, p1), d2 = kreuz(q1, q2, p2), d3 = kreuz(p1, p2, q1), d4 = kreuz(p1, p2, q2);
            if (((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0)) {
                // Collinear pieces only count when their boxes meet.
                if (std::min(p1.x, p2.x) <= std::max(q1.x, q2.x) && std::min(q1.x, q2.x) <= std::max(p1.x, p2.x) &&
                    std::min(p1.y, p2.y) <= std::max(q1.y, q2.y) && std::min(q1.y, q2.y) <= std::max(p1.y, p2.y))
                    return true;
            }
        }
    if (innen(a, b[0]) || innen(b, a[0])) return true;
    // Outlines that only touch collide as well; positions computed along different ways may miss
    // each other by a rounding step.
    auto beruehrt = [&](const std::vector<tV2>& p, const std::vector<tV2>& q) {
        for (const tV2& v : p)
            for (size_t j = 0; j < q.size(); ++j)
                if (V2NaheStrecke(q[j], v, q[(j + 1) % q.size()], kBeruehrung)) return true;
        return false;
    };
    return beruehrt(a, b) || beruehrt(b, a);
}

// An outline in wall coordinates: along the axis from the opening's start or end, y upwards;
// every test polygon runs the same way round.
std::vector<tV2> InWandkoordinaten(const tkvSelektierbaresMitWandoeffnung& o, const tOeffnungsUmriss& u) {
    std::vector<tV2> p;
    if (u.Punkte.size() < 3) return p;
    const float ls = o.LochLambda(false), le = o.LochLambda(true);
    p.reserve(u.Punkte.size());
    double flaeche = 0;
    for (const tV2& q : u.Punkte) p.push_back({o.dieSeite ? ls + q.x : le - q.x, std::max(q.y, -10000.01f)});
    for (size_t i = 0; i < p.size(); ++i)
        flaeche += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    if (flaeche < 0) std::reverse(p.begin(), p.end());
    return p;
}

bool Rechteckstoerung(const tkvSelektierbaresMitWandoeffnung& o, const tLochmasse& m, float p) {
    if (o.tmpDeaktiviert) return false;
    tLochmasse e;
    o.dasLoch(e);
    const float c = o.dasLambda;
    return std::max(p - m.Breite / 2, c - e.Breite / 2) <= std::min(p + m.Breite / 2, c + e.Breite / 2) &&
           std::max(m.BRH, e.BRH) <= std::min(m.Hoehe + m.BRH, e.Hoehe + e.BRH);
}

bool UmrisseSchneiden(const tkvSelektierbaresMitWandoeffnung& a, const tkvSelektierbaresMitWandoeffnung& b) {
    for (int32_t i = 0; i < a.MachtNLoecher(false); ++i)
        for (const tOeffnungsUmriss* ua : {&a.OeffnungInnen(i), &a.OeffnungAussen(i)}) {
            const std::vector<tV2> pa = InWandkoordinaten(a, *ua);
            if (pa.empty()) continue;
            for (int32_t j = 0; j < b.MachtNLoecher(false); ++j)
                for (const tOeffnungsUmriss* ub : {&b.OeffnungInnen(j), &b.OeffnungAussen(j)}) {
                    const std::vector<tV2> pb = InWandkoordinaten(b, *ub);
                    if (!pb.empty() && Schneiden(pa, pb)) return true;
                }
        }
    return false;
}

}  // namespace wandoeffnung_intern

void MehrwandFelderSchreiben(const tkvSelektierbaresMitWandoeffnung& o, uint8_t* k, size_t b) {
    FeldLSetzen(k, b, o.ueberMehrereWaende);
    FeldLSetzen(k, b + 4, o.derMehrwandBegleiter);
    FeldLSetzen(k, b + 8, o.dieMauer ? o.dieMauer->EID.id : 0);
    FeldSSetzen(k, b + 12, o.dieBezugsbreite);
    FeldSSetzen(k, b + 16, o.dieMehrwandRichtung.x);
    FeldSSetzen(k, b + 20, o.dieMehrwandRichtung.y);
    FeldLSetzen(k, b + 24, o.StichAZeigen);
    FeldLSetzen(k, b + 28, o.StichBZeigen);
    for (size_t i = 0; i < 2; ++i)
        FeldSSetzen(k, b + 32 + 8 * i, o.dieMehrwandEnden[i].x), FeldSSetzen(k, b + 36 + 8 * i, o.dieMehrwandEnden[i].y);
    for (size_t i = 0; i < 5; ++i) FeldLSetzen(k, b + 48 + 4 * i, o.dieSegmentpunktWorte[i]);
    FeldLSetzen(k, b + 68, static_cast<int32_t>(o.dieSegmentpunkte.size()));
}

// ---- the opening ----

tkvSelektierbaresMitWandoeffnung::tkvSelektierbaresMitWandoeffnung(int32_t typInfo, tkvEinGeschoss* geschoss,
                                                                   tkvSegment* links, tkvSegment* rechts, float lambda,
                                                                   bool seite)
    : tkvInNurEinemGeschossSelektierbares(typInfo, 0, geschoss, nullptr, 0) {
    if (!links || !rechts) throw std::invalid_argument("Wandoeffnung ohne Segmente");
    dieMauer = links->dieMauer();
    daslSegment = links;
    dasrSegment = rechts;
    dasLambda = lambda;
    dieSeite = seite;
}

// Dimension points bound to the opening lose their binding and keep their place.
tkvSelektierbaresMitWandoeffnung::~tkvSelektierbaresMitWandoeffnung() { MassbindungenAnObjektLoesen(this); }

float tkvSelektierbaresMitWandoeffnung::LochLambda(bool rechts) const {
    tLochmasse m;
    dasLoch(m);
    return rechts ? dasLambda + m.Breite / 2 : dasLambda - m.Breite / 2;
}

void tkvSelektierbaresMitWandoeffnung::AchseSetzen() {
    if (!dieMauer) return;
    const tV2 a = dieMauer->derAnfangspunkt, e = dieMauer->derEndpunkt;
    tV2 d{e.x - a.x, e.y - a.y};
    V2Normiert(d, d);
    derBezugspunkt = {a.x + d.x * dasLambda, a.y + d.y * dasLambda};
    dieRichtung = dieSeite ? d : tV2{-d.x, -d.y};
}

void tkvSelektierbaresMitWandoeffnung::NeueSegmente(tkvSegment* links, tkvSegment* rechts) {
    daslSegment = links;
    dasrSegment = rechts;
    tLochmasse m;
    dasLoch(m);
    const float tiefe = std::min(dieMauer ? dieMauer->DieDicke() : 1e9f, OeffnungAussen(0).Tiefe);
    for (tkvSegment* s : {links, rechts}) {
        float von = 0, bis = 0;
        if (s && SichtbaresLoch() && StreckeAufSegment(*s, von, bis))
            s->dieFTWLs__.Einfuegen({von, bis, m.BRH, m.BRH + m.Hoehe, tiefe, mitEigenerSeite ? -1 : MeinTyp()});
    }
}

bool tkvSelektierbaresMitWandoeffnung::StreckeAufSegment(const tkvSegment& s, float& von, float& bis) const {
    const tV2 a = s.gp(0), b = s.gp(1);
    const float laenge = V2Abstand(a, b);
    if (laenge <= 0) return false;
    const tV2 d{(b.x - a.x) / laenge, (b.y - a.y) / laenge};
    auto abstand = [&](const tV2& p) { return std::fabs((p.x - a.x) * d.y - (p.y - a.y) * d.x); };
    // The pair of corners on the segment's face: E0-E1 or E3-E2.
    const bool erstes = abstand(dieEcken[0]) <= abstand(dieEcken[3]);
    const tV2& p = dieEcken[erstes ? 0 : 3];
    const tV2& q = dieEcken[erstes ? 1 : 2];
    const float u = (p.x - a.x) * d.x + (p.y - a.y) * d.y, v = (q.x - a.x) * d.x + (q.y - a.y) * d.y;
    von = std::max(0.0f, std::min(u, v));
    bis = std::min(laenge, std::max(u, v));
    return bis > von;
}

float tkvSelektierbaresMitWandoeffnung::BreiteAufWand(int32_t seite) const {
    if (seite != 0 && seite != 2) return 0;
    const bool vorne = (seite == 0) == dieSeite;
    return V2Abstand(dieEcken[vorne ? 0 : 2], dieEcken[vorne ? 1 : 3]) - 0.000001f;
}

void tkvSelektierbaresMitWandoeffnung::StichEintragen(std::vector<tV2>& punkte, int32_t seite) const {
    using wandoeffnung_intern::Anhaengen;
    if ((seite != 0) == EffektiveSeite()) {
        Anhaengen(punkte, dieEcken[2]);
        if (mitGehrungB) Anhaengen(punkte, dieStufenpunkte[2]), Anhaengen(punkte, dieStufenpunkte[1]);
        Anhaengen(punkte, dieEcken[1]);
    } else {
        Anhaengen(punkte, dieEcken[0]);
        if (mitGehrungA) Anhaengen(punkte, dieStufenpunkte[0]), Anhaengen(punkte, dieStufenpunkte[3]);
        Anhaengen(punkte, dieEcken[3]);
    }
}

bool NiveauZwischenRaeumen(const tkvSegment* links, const tkvSegment* rechts, int32_t k, float& niveau) {
    const tkvRaum* a = wandoeffnung_intern::RaumVon(links);
    const tkvRaum* b = wandoeffnung_intern::RaumVon(rechts);
    if (!a || !b) return false;
    const float na = RaumNiveau(*a, k), nb = RaumNiveau(*b, k);
    niveau = k == 1 ? std::max(na, nb) : std::min(na, nb);
    return true;
}

float OeffnungsNiveau(const tkvSegment* links, const tkvSegment* rechts, tkvEinGeschoss* geschoss, int32_t k) {
    float n = 0;
    if (k >= 1 && k <= 3 && NiveauZwischenRaeumen(links, rechts, k, n)) return n;
    return geschoss ? geschoss->dasNiveau(k) : 0;
}

float tkvSelektierbaresMitWandoeffnung::Niveau(int32_t k) const {
    return OeffnungsNiveau(daslSegment, dasrSegment, dieGeschossVar, k);
}

// ---- the collection ----

int32_t tkvFTWLSammlung::Compare(void* a, void* b) {
    auto* oa = static_cast<tkvSelektierbaresMitWandoeffnung*>(static_cast<TBPObject*>(a));
    auto* ob = static_cast<tkvSelektierbaresMitWandoeffnung*>(static_cast<TBPObject*>(b));
    const float la = oa->LochLambda(false), lb = ob->LochLambda(false);
    if (la < lb) return -1;
    if (la > lb) return 1;
    return oa->EID.id < ob->EID.id ? -1 : oa->EID.id > ob->EID.id ? 1 : 0;
}

void tkvFTWLSammlung::WegMit(tkvSelektierbaresMitWandoeffnung* o) {
    for (int32_t i = 0; i < Count; ++i)
        if (Oeffnung(i) == o) {
            AtDelete(i);
            return;
        }
}

bool tkvFTWLSammlung::neuAnordnen() {
    if (Count < 2) return false;
    std::vector<void*> alle(Items, Items + Count);
    DeleteAll();
    for (void* o : alle) Insert(o);
    return Count > 1;
}

void tkvFTWLSammlung::VerschiebenEX(float andere, float selektierte) {
    for (int32_t i = 0; i < Count; ++i) {
        tkvSelektierbaresMitWandoeffnung* o = Oeffnung(i);
        o->dasLambda += o->istSelektiert() ? selektierte : andere;
        // The outline moves with the position: the faces' holes are cut from it.
        o->BerechneBreiteUndEcken();
    }
    // Different shifts may change the order along the axis.
    if (andere != selektierte) neuAnordnen();
}

bool tkvFTWLSammlung::minmaxLambda(float& min, float& max) const {
    for (int32_t i = 0; i < Count; ++i) {
        min = std::min(min, Oeffnung(i)->LochLambda(false));
        max = std::max(max, Oeffnung(i)->LochLambda(true));
    }
    return Count > 0;
}

bool tkvFTWLSammlung::FTWLStoert(const tLochmasse& masse, const tkvSelektierbaresMitWandoeffnung* oeffnung,
                                 float position) const {
    for (int32_t i = 0; i < Count; ++i) {
        const tkvSelektierbaresMitWandoeffnung* m = Oeffnung(i);
        if (m == oeffnung || !wandoeffnung_intern::Rechteckstoerung(*m, masse, position)) continue;
        if (!oeffnung || wandoeffnung_intern::UmrisseSchneiden(*oeffnung, *m)) return true;
    }
    return false;
}

bool tkvFTWLSammlung::ElementStoert(float position, float breite) const {
    for (int32_t i = 0; i < Count; ++i) {
        const float a = Oeffnung(i)->LochLambda(false), e = Oeffnung(i)->LochLambda(true);
        if (std::max(a, position - breite / 2) <= std::min(e, position + breite / 2)) return true;
    }
    return false;
}

void tkvFTWLSammlung::RB_AnzahlFTWLs(int32_t& fenster, int32_t& tueren, int32_t& loecher) const {
    fenster = tueren = loecher = 0;
    for (int32_t i = 0; i < Count; ++i) {
        if (Oeffnung(i)->mitEigenerSeite) continue;
        switch (Oeffnung(i)->MeinTyp()) {
        case OeffnungFenster: ++fenster; break;
        case OeffnungTuer: ++tueren; break;
        case OeffnungWandloch: ++loecher; break;
        default: break;
        }
    }
}

tkvSelektierbaresMitWandoeffnung* tkvFTWLSammlung::RB_FTWLNr(int32_t n, int32_t typ) const {
    for (int32_t i = 0; i < Count; ++i)
        if (Oeffnung(i)->MeinTyp() == typ && n-- == 0) return Oeffnung(i);
    return nullptr;
}

// ---- the storey's registry ----

tOeffnungsregister::~tOeffnungsregister() {
    for (auto& s : dieSammlungen) s.second->DeleteAll();
}

tkvFTWLSammlung* tOeffnungsregister::Sammlung(tkvUrmauer* mauer, bool erzeugen) {
    if (auto it = derIndex.find(mauer); it != derIndex.end()) return it->second;
    if (!erzeugen || !mauer) return nullptr;
    dieSammlungen.emplace_back(mauer, std::make_unique<tkvFTWLSammlung>());
    return derIndex[mauer] = dieSammlungen.back().second.get();
}

bool tOeffnungsregister::Einfuegen(std::unique_ptr<tkvSelektierbaresMitWandoeffnung> o) {
    if (!o || !o->dieMauer) return false;
    tkvFTWLSammlung* s = Sammlung(o->dieMauer, true);
    tLochmasse m;
    o->dasLoch(m);
    if (s->FTWLStoert(m, o.get(), o->dasLambda)) return false;
    s->Insert(static_cast<TBPObject*>(o.get()));
    o->NeueSegmente(o->daslSegment, o->dasrSegment);
    dieOeffnungen.push_back(std::move(o));
    return true;
}

std::unique_ptr<tkvSelektierbaresMitWandoeffnung> tOeffnungsregister::Herausnehmen(tkvSelektierbaresMitWandoeffnung* o) {
    for (size_t i = 0; i < dieOeffnungen.size(); ++i)
        if (dieOeffnungen[i].get() == o) {
            if (tkvFTWLSammlung* s = Sammlung(o->dieMauer, false)) s->WegMit(o);
            std::unique_ptr<tkvSelektierbaresMitWandoeffnung> aus = std::move(dieOeffnungen[i]);
            dieOeffnungen.erase(dieOeffnungen.begin() + static_cast<std::ptrdiff_t>(i));
            // The faces are cut anew without it at the next raising.
            SegmenteSuchen();
            return aus;
        }
    return nullptr;
}

void tOeffnungsregister::SegmenteSuchen() {
    for (auto& [mauer, sammlung] : dieSammlungen) {
        if (!dieListe || dieListe->IndexOf(static_cast<TBPObject*>(mauer)) < 0) continue;
        // The faces' stretches are given anew by every opening that still fits.
        for (tkvWand* w : mauer->dieWandseiten)
            for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j) w->Segment(j)->dieFTWLs__.dieOeffnungen.clear();
        for (int32_t i = sammlung->Count - 1; i >= 0; --i) {
            tkvSelektierbaresMitWandoeffnung* o = sammlung->Oeffnung(i);
            const float b = o->dieBezugsbreite > 0 ? o->dieBezugsbreite : o->dieGesamtbreite;
            tkvSegment* s0 = mauer->dieWandseiten[0] ? mauer->dieWandseiten[0]->kannFTWLTeilweiseEinfuegen(o->dasLambda, b) : nullptr;
            tkvSegment* s2 = mauer->dieWandseiten[2] ? mauer->dieWandseiten[2]->kannFTWLTeilweiseEinfuegen(o->dasLambda, b) : nullptr;
            if (s0 && s2) {
                o->NeueSegmente(s2, s0);
                continue;
            }
            sammlung->AtDelete(i);
            for (size_t k = 0; k < dieOeffnungen.size(); ++k)
                if (dieOeffnungen[k].get() == o) {
                    dieEntfernten.push_back(std::move(dieOeffnungen[k]));
                    dieOeffnungen.erase(dieOeffnungen.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            dieListe->FTWLsWurdenGeloescht = true;
        }
    }
}

int32_t tOeffnungsregister::Anzahl() const { return static_cast<int32_t>(dieOeffnungen.size()); }

std::vector<tkvSelektierbaresMitWandoeffnung*> tOeffnungsregister::Alle() const {
    std::vector<tkvSelektierbaresMitWandoeffnung*> alle;
    for (const auto& s : dieSammlungen)
        for (int32_t i = 0; i < s.second->Count; ++i) alle.push_back(s.second->Oeffnung(i));
    return alle;
}

tOeffnungsregister& OeffnungenVon(tkvMauerliste& liste) {
    if (!liste.derOeffnungsanhang) liste.derOeffnungsanhang = std::make_unique<wandoeffnung_intern::tRegisterAnhang>(&liste);
    return *wandoeffnung_intern::RegisterVon(liste);
}

void OeffnungsregisterFreigeben(tkvMauerliste& liste) { liste.derOeffnungsanhang.reset(); }

bool OeffnungsregisterVorhanden(const tkvMauerliste& liste) { return wandoeffnung_intern::RegisterVon(liste) != nullptr; }

void tkvSelektierbaresMitWandoeffnung::NeuEinpassen() {
    BerechneBreiteUndEcken();
    tkvMauerliste* liste = dieMauer ? dieMauer->dieMauerliste : nullptr;
    if (liste && OeffnungsregisterVorhanden(*liste)) OeffnungenVon(*liste).SegmenteSuchen();
    GeschossOderGebaeudeGeaendert(dasGeschoss(), nullptr, 0);
}

bool tkvSelektierbaresMitWandoeffnung::KoennteWiederEingefuegtWerden() const {
    tkvMauerliste* liste = dieMauer ? dieMauer->dieMauerliste : nullptr;
    if (!liste) return false;
    tLochmasse m;
    dasLoch(m);
    for (int32_t seite : {0, 2}) {
        const tkvWand* w = dieMauer->Wandseite(seite);
        const tkvSegment* s = !w ? nullptr
                              : ueberMehrereWaende ? w->kannFTWLTeilweiseEinfuegen(dasLambda, m.Breite)
                                                   : w->kannFTWLEinfuegen(dasLambda, m.Breite);
        if (!s) return false;
    }
    const tkvFTWLSammlung* andere =
        OeffnungsregisterVorhanden(*liste) ? OeffnungenVon(*liste).Sammlung(dieMauer, false) : nullptr;
    return !andere || !andere->FTWLStoert(m, this, dasLambda);
}

void OeffnungsInstanzen3D(tkvMauerliste& liste, std::vector<kviobjtyp*>& instanzen) {
    if (!OeffnungsregisterVorhanden(liste)) return;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(liste).Alle()) o->Instanzen3D(instanzen);
}

std::vector<tkvSelektierbaresMitWandoeffnung*> OeffnungenDesSegments(const tkvSegment& s) {
    std::vector<tkvSelektierbaresMitWandoeffnung*> o;
    tkvUrmauer* m = s.dieMauer();
    if (!m || !m->dieMauerliste || !OeffnungsregisterVorhanden(*m->dieMauerliste)) return o;
    if (tkvFTWLSammlung* f = OeffnungenVon(*m->dieMauerliste).Sammlung(m, false))
        for (int32_t i = 0; i < f->Count; ++i)
            if (f->Oeffnung(i)->daslSegment == &s || f->Oeffnung(i)->dasrSegment == &s) o.push_back(f->Oeffnung(i));
    return o;
}

tkvUrmauer* MauerAnPosition(tkvMauerliste& liste, const tV2& p) {
    for (int32_t i = 0; i < liste.Count; ++i)
        if (liste.Mauer(i)->istInnerhalbPunkt(p)) return liste.Mauer(i);
    return nullptr;
}

bool OeffnungsplatzAn(tkvMauerliste& liste, const tV2& p, float breite, tOeffnungsplatz& platz) {
    platz = {};
    platz.Mauer = MauerAnPosition(liste, p);
    if (platz.Mauer) platz.Mauer->BerechneFOTParameter(p, platz.Seg2, breite, platz.Seg0, platz.Position, platz.Seite);
    return platz.Seg2 && platz.Seg0;
}

void OeffnungenUmhaengen(tkvUrmauer& von, tkvUrmauer& nach, float ab, float versatz) {
    tkvMauerliste* liste = von.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return;
    tOeffnungsregister& r = OeffnungenVon(*liste);
    tkvFTWLSammlung* quelle = r.Sammlung(&von, false);
    if (!quelle) return;
    std::vector<tkvSelektierbaresMitWandoeffnung*> weg;
    for (int32_t i = 0; i < quelle->Count; ++i)
        if (quelle->Oeffnung(i)->dasLambda > ab) weg.push_back(quelle->Oeffnung(i));
    if (weg.empty()) return;
    tkvFTWLSammlung* ziel = r.Sammlung(&nach, true);
    // Their segments are found again by the rebuild that follows.
    for (tkvSelektierbaresMitWandoeffnung* o : weg) {
        quelle->WegMit(o);
        o->dieMauer = &nach;
        o->dasLambda += versatz;
        o->AchseSetzen();
        ziel->Insert(static_cast<TBPObject*>(o));
    }
}
