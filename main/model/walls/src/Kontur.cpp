#include "Kontur.h"

#include <cmath>

#include "Mauerliste.h"
#include "Segment.h"

namespace kontur_intern {

constexpr float kPi = 3.14159265358979f;
constexpr double kPiD = 3.14159265358979323846;

tV2 Richtung(const tV2& a, const tV2& b) {
    tV2 d{b.x - a.x, b.y - a.y};
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l > 0) d.x /= l, d.y /= l;
    return d;
}

// pi for a straight continuation, pi/2 for a right turn, 3pi/2 for a left turn.
float Eckwinkel(const tV2& p, const tV2& q, const tV2& r) {
    const tV2 d = Richtung(p, q);
    const tV2 nr{d.y, -d.x};
    const tV2 v{r.x - q.x, r.y - q.y};
    return kPi - std::atan2(v.x * nr.x + v.y * nr.y, v.x * d.x + v.y * d.y);
}

}  // namespace kontur_intern

tkvKontur::tkvKontur(tkvEinGeschoss* geschoss, uint8_t index)
    : tObjektMitEindeutigerID(11), dieSegmente(false, 1, 10), dasGeschoss(geschoss), derKonturindex(index) {}

tkvKontur::~tkvKontur() {
    for (int32_t i = 0; i < dieSegmente.Count; ++i) {
        tkvSegment* s = Segment(i);
        for (tkvKontur*& k : s->meineKonturen)
            if (k == this) k = nullptr;
    }
    dieSegmente.DeleteAll();
}

void tkvKontur::SegmentVergessen(tkvSegment* s) { dieSegmente.Delete(static_cast<TBPObject*>(s)); }

void tkvKontur::Verfolgen(tkvSegment* start, tkvMauerliste* liste) {
    using namespace kontur_intern;
    const uint8_t k = derKonturindex;
    tkvSegment* s = start;
    float summe = 0;
    bool spitz = false, stumpf = false;
    do {
        s->meineKonturen[k] = this;
        dieSegmente.AtInsert(dieSegmente.Count, static_cast<TBPObject*>(s));
        tkvSegment* n = liste ? liste->NaechstesSegment(s, k) : nullptr;
        if (n) {
            const float w = Eckwinkel(s->gp(0), s->gp(1), n->gp(1));
            summe += w;
            if (w < kPi - 0.00001f) spitz = true;
            if (w > kPi + 0.00001f) stumpf = true;
        }
        s = n;
    } while (s && !s->meineKonturen[k]);
    if (k == 0 && liste) liste->dieKonturen.AtInsert(liste->dieKonturen.Count, static_cast<TBPObject*>(this));
    BerechneBBox();
    if (s == start) {
        const int32_t m = dieSegmente.Count;
        if (std::fabs(summe - (m - 2) * kPi) > 2 * kPi) dieKonturflags |= kfAussen;
        if (!(spitz && stumpf)) dieKonturflags |= kfKonvex;
        InnenpunktSuchen();
    } else {
        dieKonturflags |= kfOffen;
        derInnenpunkt = start->gp(0);
    }
    VirtuelleSegmenteZaehlen();
}

void tkvKontur::BerechneBBox() {
    dasRechteck = {};
    if (dieSegmente.Count == 0) return;
    const tV2 a = Segment(0)->gp(0), b = Segment(0)->gp(1);
    dasRechteck = {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
    for (int32_t i = 1; i < dieSegmente.Count; ++i) {
        const tV2 p = Segment(i)->gp(0);
        dasRechteck.minX = std::fmin(dasRechteck.minX, p.x);
        dasRechteck.minY = std::fmin(dasRechteck.minY, p.y);
        dasRechteck.maxX = std::fmax(dasRechteck.maxX, p.x);
        dasRechteck.maxY = std::fmax(dasRechteck.maxY, p.y);
    }
}

bool tkvKontur::PunktInnerhalb(const tV2& x) const {
    if (istOffen()) return false;
    if (x.x < dasRechteck.minX || x.x > dasRechteck.maxX || x.y < dasRechteck.minY || x.y > dasRechteck.maxY)
        return false;
    double summe = 0;
    for (int32_t i = 0; i < dieSegmente.Count; ++i) {
        tV2 a = Segment(i)->gp(0), b = Segment(i)->gp(1);
        if (istAussen()) std::swap(a, b);
        const double w1 = std::atan2(a.y - x.y, a.x - x.x), w2 = std::atan2(b.y - x.y, b.x - x.x);
        double d = w2 - w1;
        while (d > kontur_intern::kPiD) d -= 2 * kontur_intern::kPiD;
        while (d <= -kontur_intern::kPiD) d += 2 * kontur_intern::kPiD;
        summe += d;
    }
    return std::fabs(summe) > kontur_intern::kPiD;
}

void tkvKontur::InnenpunktSuchen() {
    using namespace kontur_intern;
    const int32_t m = dieSegmente.Count;
    for (int32_t i = 0; i < m; ++i) {
        const tkvSegment* a = Segment((i + m - 1) % m);
        const tkvSegment* b = Segment(i);
        const tV2 c = a->gp(1);
        const tV2 da = Richtung(a->gp(0), c), db = Richtung(c, b->gp(1));
        const tV2 w = Richtung({0, 0}, {-da.y - db.y, da.x + db.x});
        const tV2 kandidat{c.x - 0.001f * w.x, c.y - 0.001f * w.y};
        if (PunktInnerhalb(kandidat) != istAussen()) {
            derInnenpunkt = kandidat;
            return;
        }
    }
    derInnenpunkt = m >= 2 ? Segment(m - 2)->gp(0) : (m ? Segment(0)->gp(0) : tV2{});
}

int32_t tkvKontur::BeziehungZu(const tkvKontur& andere) const {
    if (PunktInnerhalb(andere.derInnenpunkt)) return 1;
    if (andere.PunktInnerhalb(derInnenpunkt)) return 3;
    return 2;
}

std::vector<tV2> tkvKontur::V2ArrayLinks() const {
    std::vector<tV2> p;
    p.reserve(static_cast<size_t>(dieSegmente.Count));
    if (istAussen())
        for (int32_t i = 0; i < dieSegmente.Count; ++i) p.push_back(Segment(i)->gp(0));
    else
        for (int32_t i = dieSegmente.Count - 1; i >= 0; --i) p.push_back(Segment(i)->gp(0));
    return p;
}

float tkvKontur::GetFlaeche() const {
    const std::vector<tV2> p = V2ArrayLinks();
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const tV2& u = p[i];
        const tV2& v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(std::fabs(a) / 2);
}

void tkvKontur::ClippdatenLoeschen() {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i) Segment(i)->ClippdatenLoeschen();
}

bool tkvKontur::Geclippt() const {
    for (int32_t i = 0; i < AnzahlSegmente(); ++i)
        if (Segment(i)->Geclippt() != 1) return true;
    return false;
}
