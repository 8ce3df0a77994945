// Facades traced from the storeys' outer wall faces, their support positions and the textured
// outline of one storey's piece.
#include "Fassaden.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ClipObjekt.h"
#include "Geschoss.h"
#include "Projekt.h"

namespace fassaden_intern {

tFassadenquelle gQuelle;
std::map<const tovpGebaeude*, std::unique_ptr<tkvAlleFassaden>> gFassaden;

constexpr float kPi = 3.14159265358979f;
constexpr float kLinienabstand = 0.001f;
constexpr float kEinGrad = kPi / 180;

float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }

// The faces of one storey, each one's facade cleared; none without a source.
std::vector<tFassadensegment*> Segmente(tkvEinGeschoss* g) {
    std::vector<tFassadensegment*> s;
    if (gQuelle.Segmente) gQuelle.Segmente(g, s);
    for (tFassadensegment* x : s)
        if (x) x->dieFassade = x->dieFassade2 = nullptr;
    return s;
}

void FassadeZuweisen(tFassadensegment& s, tkvFassade* f) {
    s.dieFassade = f;
    if (s.HatTeilstuecke()) s.dieFassade2 = f;
}

}  // namespace fassaden_intern

namespace fi = fassaden_intern;

void FassadenquelleSetzen(const tFassadenquelle& quelle) { fi::gQuelle = quelle; }

tFassadensegment::~tFassadensegment() {
    for (tkvFassade* f : {dieFassade, dieFassade2})
        if (f) std::erase(f->Segmente, this);
}

// ---- the working collection -------------------------------------------------------------------------------

bool FassadeneintragBilden(tFassadensegment* s, tFassadeneintrag& e) {
    if (!s) return false;
    const tV2 a = s->Anfang(), b = s->Ende();
    const tV2 n{-(b.y - a.y), b.x - a.x};
    const float laenge = std::sqrt(n.x * n.x + n.y * n.y);
    if (!(laenge > 0)) return false;
    e.Segment = s;
    e.Normale = {n.x / laenge, n.y / laenge};
    e.Richtung = {e.Normale.y, -e.Normale.x};
    e.Abstand = fi::Punkt(e.Normale, a);
    e.Winkel = std::atan2(e.Normale.y, e.Normale.x);
    e.Anfang = fi::Punkt(a, e.Richtung);
    e.Ende = fi::Punkt(b, e.Richtung);
    return true;
}

int32_t FassadeneintraegeVergleichen(const tFassadeneintrag& a, const tFassadeneintrag& b) {
    const float d = b.Abstand - a.Abstand;
    if (d > fi::kLinienabstand) return -1;
    if (d < -fi::kLinienabstand) return 1;
    const float w = b.Winkel - a.Winkel;
    if (w > fi::kEinGrad) return -1;
    if (w < -fi::kEinGrad) return 1;
    if (a.Ende <= b.Anfang) return -1;
    if (a.Anfang >= b.Ende) return 1;
    return 0;
}

tSegmenteFuerFassaden::tSegmenteFuerFassaden(tkvEinGeschoss* geschoss, int32_t position)
    : dasGeschoss(geschoss), diePosition(position) {
    Eintraege.reserve(20);
}

void tSegmenteFuerFassaden::Insert(tFassadensegment* s) {
    tFassadeneintrag e;
    if (!FassadeneintragBilden(s, e)) return;
    // A sorted collection with duplicates: the new entry goes before the first entry that does
    // not compare below it.
    int32_t l = 0, h = static_cast<int32_t>(Eintraege.size()) - 1;
    while (l <= h) {
        const int32_t i = (l + h) / 2;
        if (FassadeneintraegeVergleichen(Eintraege[static_cast<size_t>(i)], e) < 0) l = i + 1;
        else h = i - 1;
    }
    Eintraege.insert(Eintraege.begin() + l, e);
}

// ---- one facade ---------------------------------------------------------------------------------------------

tkvFassade::tkvFassade(tovpGebaeude* gebaeude, const tV2& normale, const tV2& richtung, float abstand, float basishoehe,
                       int32_t geschossPosition, int32_t konturnummer)
    : dieOberflaeche(OberflaechenPropsInitialisieren()),
      dieNormale(normale),
      dieRichtung(richtung),
      derAbstand(abstand),
      dieBasishoehe(basishoehe),
      derStartGeschossIndex(geschossPosition),
      dieKonturNummer(konturnummer),
      dieGeschosse(gebaeude) {
    Segmente.reserve(10);
    TexPropsBegrenzen(dieOberflaeche);
}

tkvFassade::~tkvFassade() {
    for (tFassadensegment* s : Segmente) {
        if (s->dieFassade == this) s->dieFassade = nullptr;
        if (s->dieFassade2 == this) s->dieFassade2 = nullptr;
    }
}

void tkvFassade::HoleTexturdaten(float& du, float& dv, float& breite, float& hoehe, tV2& fusspunkt, tV2& richtung) const {
    du = dv = 0;
    tOberflaechenDaten o = dieOberflaeche;
    TexPropsBegrenzen(o);
    breite = o.Breite;
    hoehe = o.Hoehe;
    fusspunkt = {dieNormale.x * derAbstand, dieNormale.y * derAbstand};
    richtung = dieRichtung;
}

float tkvFassade::z_v(float z) const {
    float du, dv, breite, hoehe;
    tV2 fuss, richtung;
    HoleTexturdaten(du, dv, breite, hoehe, fuss, richtung);
    return (dieBasishoehe - z) / hoehe;
}

void tkvFassade::Fassadenwand(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, float h0, tFassadenpunktSenke& senke) const {
    GeclippteFassadenwand(geschoss, a, b, h0, senke, nullptr);
}

void tkvFassade::Kante(const tV2& p, const tV2& q, int32_t j, float z, float uP, float uQ, float v, float breite,
                       tFassadenpunktSenke& senke) const {
    senke.Punkt(p.x, p.y, z, uP, v);
    if (j >= 0 && j < dieGeschossanzahl && j < 99 && !dieStuetzstellen.empty()) {
        const float* lauf = dieStuetzstellen.data() + dieStuetzstellenIndex[j];
        const int32_t n = dieStuetzstellenIndex[j + 1] - dieStuetzstellenIndex[j];
        const float sP = fi::Punkt(p, dieRichtung), sQ = fi::Punkt(q, dieRichtung);
        bool erster = true;
        float vorige = 0;
        auto zwischenpunkt = [&](float s) {
            if (!erster && s == vorige) return;
            erster = false;
            vorige = s;
            const float d = s - sP;
            senke.Punkt(p.x + d * dieRichtung.x, p.y + d * dieRichtung.y, z, uP + d / breite, v);
        };
        if (sP < sQ) {
            for (int32_t i = 0; i < n; ++i)
                if (lauf[i] > sP && lauf[i] < sQ) zwischenpunkt(lauf[i]);
        } else if (sP > sQ) {
            for (int32_t i = n - 1; i >= 0; --i)
                if (lauf[i] < sP && lauf[i] > sQ) zwischenpunkt(lauf[i]);
        }
    }
    senke.Punkt(q.x, q.y, z, uQ, v);
}

void tkvFassade::GeclippteFassadenwand(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, float h0,
                                       tFassadenpunktSenke& senke, const tClipObjekt* clip) const {
    if (!geschoss) return;
    float du, dv, breite, hoehe;
    tV2 fuss, richtung;
    HoleTexturdaten(du, dv, breite, hoehe, fuss, richtung);
    const float uA = fi::Punkt(fi::Minus(a, fuss), richtung) / breite;
    const float uB = fi::Punkt(fi::Minus(b, fuss), richtung) / breite;
    const float zUnten = geschoss->dasNiveau(0) - h0, zOben = geschoss->dasNiveau(4) - h0;
    const float vUnten = z_v(geschoss->dasNiveau(0)), vOben = z_v(geschoss->dasNiveau(4));
    const int32_t k = geschoss->derPositionsIndex;
    Kante(a, b, k - 1, zUnten, uA, uB, vUnten, breite, senke);
    if (!clip || clip->Geclippt() == 1) {
        Kante(b, a, k + 1, zOben, uB, uA, vOben, breite, senke);
        return;
    }
    // The roof's cut runs from the piece's end back to its start.
    for (int32_t i = clip->Anzahl() - 1; i >= 0; --i) {
        tV2 p;
        clip->p(i, p);
        const float z = clip->h(i) + zUnten + 0.0001f;
        senke.Punkt(p.x, p.y, z, fi::Punkt(fi::Minus(p, fuss), richtung) / breite, (zOben - z) / hoehe + vOben);
    }
}

void tkvFassade::StuetzstellenHolen() {
    dieGeschossanzahl = dieGeschosse ? dieGeschosse->Count() : 0;
    std::fill(std::begin(dieStuetzstellenIndex), std::end(dieStuetzstellenIndex), 0);
    dieStuetzstellenKapazitaet = 2 * static_cast<int32_t>(Segmente.size());
    dieStuetzstellen.assign(static_cast<size_t>(dieStuetzstellenKapazitaet), 0.0f);
    // Two positions per segment in its storey's run; the index holds the running sums.
    int32_t anzahl[99] = {};
    for (tFassadensegment* s : Segmente) {
        const tkvEinGeschoss* g = s->Geschoss();
        if (g && g->derPositionsIndex >= 0 && g->derPositionsIndex < 99) anzahl[g->derPositionsIndex] += 2;
    }
    for (int32_t j = 0; j < 99; ++j) dieStuetzstellenIndex[j + 1] = dieStuetzstellenIndex[j] + anzahl[j];
    int32_t belegt[99] = {};
    for (tFassadensegment* s : Segmente) {
        const tkvEinGeschoss* g = s->Geschoss();
        if (!g || g->derPositionsIndex < 0 || g->derPositionsIndex >= 99) continue;
        const int32_t j = g->derPositionsIndex;
        float* lauf = dieStuetzstellen.data() + dieStuetzstellenIndex[j];
        lauf[belegt[j]++] = fi::Punkt(s->Anfang(), dieRichtung);
        lauf[belegt[j]++] = fi::Punkt(s->Ende(), dieRichtung);
    }
    for (int32_t j = 0; j < 99; ++j)
        std::sort(dieStuetzstellen.begin() + dieStuetzstellenIndex[j], dieStuetzstellen.begin() + dieStuetzstellenIndex[j + 1]);
}

void tkvFassade::NeueTexProps(const tOberflaechenDaten& o, bool alleSegmente) {
    if (alleSegmente)
        for (tFassadensegment* s : Segmente) s->TexturMitUndoSetzen(o);
    dieOberflaeche = o;
    TexPropsBegrenzen(dieOberflaeche);
}

// ---- tracing ---------------------------------------------------------------------------------------------

int32_t tkvAlleFassaden::FassadenSuchen() {
    Fassaden.clear();
    int32_t nichtLeer = 0;
    nGeschosse_ = dieGeschosse ? std::min(dieGeschosse->nGeschosse(nichtLeer), 99) : 0;
    Arbeit_.clear();
    if (nGeschosse_ > 0 && nichtLeer > 0) {
        Arbeit_.resize(static_cast<size_t>(nGeschosse_));
        for (int32_t i = 0; i < nGeschosse_; ++i) {
            tkvEinGeschoss* g = dieGeschosse->Geschoss(i);
            if (!g || g->IstLeer()) continue;
            auto arbeit = std::make_unique<tSegmenteFuerFassaden>(g, i);
            for (tFassadensegment* s : fi::Segmente(g)) arbeit->Insert(s);
            Arbeit_[static_cast<size_t>(i)] = std::move(arbeit);
        }
        for (int32_t i = 0; i < nGeschosse_; ++i)
            if (Arbeit_[static_cast<size_t>(i)]) FassadenVerfolgen(i);
    }
    Arbeit_.clear();
    return static_cast<int32_t>(Fassaden.size());
}

void tkvAlleFassaden::FassadenVerfolgen(int32_t position) {
    Start_ = position;
    const std::vector<tFassadeneintrag>& eintraege = Arbeit_[static_cast<size_t>(position)]->Eintraege;
    for (const tFassadeneintrag& e : eintraege) {
        tFassadensegment& s = *e.Segment;
        if (s.dieFassade) continue;
        tkvEinGeschoss* g = s.Geschoss();
        auto f = std::make_unique<tkvFassade>(dieGeschosse, e.Normale, e.Richtung, e.Abstand, g ? g->dasNiveau(0) : 0,
                                              position, s.Konturnummer() & 0xFFFF);
        f->dieOberflaeche = s.Oberflaeche();
        MitSegmentWeitermachen(position, e, 0, *f);
        if (f->Segmente.size() < 2) {
            // A lone face makes no facade.
            for (tFassadensegment* x : f->Segmente) fi::FassadeZuweisen(*x, nullptr);
            continue;
        }
        f->StuetzstellenHolen();
        fi::FassadeZuweisen(s, f.get());
        Fassaden.push_back(std::move(f));
    }
}

void tkvAlleFassaden::MitSegmentWeitermachen(int32_t k, const tFassadeneintrag& e, int32_t richtung, tkvFassade& f) {
    tFassadensegment& s = *e.Segment;
    if (s.dieFassade) return;
    // Above the storey where it was found, a facade goes on only through faces that take their
    // material from below.
    if (k > f.derStartGeschossIndex && !s.MaterialVonUnten()) return;
    f.Insert(&s);
    fi::FassadeZuweisen(s, &f);
    s.OberflaecheSetzen(f.dieOberflaeche);
    if (k < nGeschosse_ - 1) GeschossDurchsuchen(k + 1, e, richtung, f);
    if (k > Start_) GeschossDurchsuchen(k - 1, e, richtung, f);
}

void tkvAlleFassaden::GeschossDurchsuchen(int32_t j, const tFassadeneintrag& e, int32_t richtung, tkvFassade& f) {
    if (j < 0 || j >= nGeschosse_ || !Arbeit_[static_cast<size_t>(j)]) return;
    const std::vector<tFassadeneintrag>& liste = Arbeit_[static_cast<size_t>(j)]->Eintraege;
    size_t i = 0;
    while (i < liste.size() && FassadeneintraegeVergleichen(liste[i], e) != 0) ++i;
    for (; i < liste.size() && FassadeneintraegeVergleichen(liste[i], e) == 0; ++i)
        MitSegmentWeitermachen(j, liste[i], richtung, f);
}

// ---- the project's facades ----------------------------------------------------------------------------------

tkvAlleFassaden* GebaeudeFassaden(tovpGebaeude* gebaeude) {
    if (!gebaeude) return nullptr;
    std::unique_ptr<tkvAlleFassaden>& f = fi::gFassaden[gebaeude];
    if (!f) f = std::make_unique<tkvAlleFassaden>(gebaeude);
    return f.get();
}

int32_t AlleFassadenSuchen() {
    if (!AktuellesProjekt()) {
        AlleFassadenVergessen();
        return 0;
    }
    const std::vector<tovpGebaeude*> bauten = AlleGebaeudeListe();
    for (auto it = fi::gFassaden.begin(); it != fi::gFassaden.end();)
        it = std::find(bauten.begin(), bauten.end(), it->first) == bauten.end() ? fi::gFassaden.erase(it) : std::next(it);
    int32_t n = 0;
    for (tovpGebaeude* b : bauten) n = GebaeudeFassaden(b)->FassadenSuchen();
    if (fi::gQuelle.HausfrontenSetzen)
        for (tovpGebaeude* b : bauten)
            for (int32_t i = 0; i < b->Count(); ++i) fi::gQuelle.HausfrontenSetzen(b->Geschoss(i));
    return n;
}

void AlleFassadenVergessen() { fi::gFassaden.clear(); }
