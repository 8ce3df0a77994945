// Segments, contours and shapes: geometry of the shape library.
#include "ShapeModell.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ovshape {

namespace {

float Kreuz(const Pt& a, const Pt& b, const Pt& c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float WinkelNormiert(float w) {
    w = std::fmod(w, k2Pi);
    if (w < 0) w += k2Pi;
    return w;
}

void Anhaengen(std::vector<uint8_t>& b, const void* p, size_t n) {
    const auto* q = static_cast<const uint8_t*>(p);
    b.insert(b.end(), q, q + n);
}

void Floats(std::vector<uint8_t>& b, std::initializer_list<float> werte) {
    for (float f : werte) Anhaengen(b, &f, 4);
}

float FloatAn(const uint8_t* p, int32_t i) {
    float f;
    std::memcpy(&f, p + 4 * i, 4);
    return f;
}

void GrenzenUm(Grenzen& g, const Pt& p) {
    g.links = std::min(g.links, p.x);
    g.rechts = std::max(g.rechts, p.x);
    g.unten = std::min(g.unten, p.y);
    g.oben = std::max(g.oben, p.y);
}

Grenzen LeereGrenzen() { return {1e30f, -1e30f, -1e30f, 1e30f}; }

// True when the list runs clockwise (y up), judged at the first point of least x.
bool ImUhrzeigersinn(const std::vector<Pt>& l) {
    const size_t n = l.size();
    size_t i = 0;
    for (size_t k = 1; k < n; ++k)
        if (l[k].x < l[i].x) i = k;
    const Pt& p = l[(i + n - 1) % n];
    const Pt& q = l[i];
    const Pt& r = l[(i + 1) % n];
    const float d = (p.y - q.y) * (r.x - q.x) - (r.y - q.y) * (p.x - q.x);
    if (std::fabs(d) < kTol) {
        if (std::fabs(r.y - p.y) > kTol) return p.y < r.y;
        if (std::fabs(q.y - p.y) > kTol) return q.y > p.y;
        return q.y < r.y;
    }
    return d < 0;
}

}  // namespace

bool Gleich(const Pt& a, const Pt& b) { return std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol; }

float Abstand(const Pt& a, const Pt& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool AufStrecke(const Pt& p, const Pt& a, const Pt& b) {
    if (std::fabs(Kreuz(a, b, p)) >= kTol) return false;
    return p.x >= std::min(a.x, b.x) - kTol && p.x <= std::max(a.x, b.x) + kTol && p.y >= std::min(a.y, b.y) - kTol &&
           p.y <= std::max(a.y, b.y) + kTol;
}

bool Abbildung::Spiegelung() const { return std::fabs(m[0] * m[4] - m[1] * m[3] + 1) < kTol; }

Pt Ellipse::Punkt(float t) const {
    const float lx = a * std::cos(t), ly = b * std::sin(t);
    const float c = std::cos(rot), s = std::sin(rot);
    return {cx + lx * c - ly * s, cy + lx * s + ly * c};
}

// ---- line --------------------------------------------------------------------------------------

Linie::Linie(const Pt& a, const Pt& e) {
    art = 1;
    anfang = a;
    ende = e;
    GrenzenAktualisieren();
}

void Linie::GrenzenAktualisieren() {
    grenzen = {std::min(anfang.x, ende.x), std::max(anfang.y, ende.y), std::max(anfang.x, ende.x),
               std::min(anfang.y, ende.y)};
}

bool Linie::Approximieren(float, float, std::vector<Pt>& liste, bool geschlossen) const {
    if (!(geschlossen && !liste.empty() && Gleich(liste.back(), anfang))) liste.push_back(anfang);
    if (!geschlossen || !Gleich(liste.back(), ende)) liste.push_back(ende);
    return true;
}

void Linie::Transformieren(const Abbildung& m) {
    anfang = m.Auf(anfang);
    ende = m.Auf(ende);
    GrenzenAktualisieren();
}

void Linie::NutzlastSchreiben(std::vector<uint8_t>& b) const {
    Floats(b, {anfang.x, anfang.y, ende.x, ende.y});
    const uint32_t null = 0;
    Anhaengen(b, &null, 4);
}

bool Linie::NutzlastLesen(const uint8_t* p) {
    anfang = {FloatAn(p, 0), FloatAn(p, 1)};
    ende = {FloatAn(p, 2), FloatAn(p, 3)};
    return true;
}

// ---- elliptic arc ------------------------------------------------------------------------------

void Bogen::Winkelfolge(float& von, float& bis) const {
    const float s = e.start;
    float en = e.ende;
    if (en <= s) en += k2Pi;
    // The arc runs from its start angle, unless its start point sits at the end angle.
    if (Abstand(e.Punkt(s), anfang) > Abstand(e.Punkt(en), anfang)) {
        von = en;
        bis = s;
    } else {
        von = s;
        bis = en;
    }
}

std::vector<Pt> Bogen::Punkte(float s, float d) const {
    if (e.a <= 0 || e.b <= 0) return {anfang, ende};   // degenerate: the straight piece
    float von = 0, bis = 0;
    Winkelfolge(von, bis);
    const float spanne = std::fabs(bis - von);
    const float r = std::max(e.a, e.b);
    float schritt = d > 0 && d < r ? 2 * std::acos(1 - d / r) : spanne;
    if (s > 0) schritt = std::max(schritt, std::min(spanne, s / r));   // no chords below s
    int32_t n = static_cast<int32_t>(std::ceil(spanne / std::max(schritt, 1e-6f)));
    n = std::max(n, static_cast<int32_t>(std::ceil(5 * spanne / k2Pi)));
    n = std::clamp(n, 1, 4096);
    std::vector<Pt> l;
    l.reserve(static_cast<size_t>(n) + 1);
    l.push_back(anfang);
    for (int32_t i = 1; i < n; ++i) l.push_back(e.Punkt(von + (bis - von) * static_cast<float>(i) / n));
    l.push_back(ende);
    return l;
}

void Bogen::GrenzenAktualisieren() {
    grenzen = LeereGrenzen();
    for (const Pt& p : Punkte(0, 0.0001f)) GrenzenUm(grenzen, p);
}

bool Bogen::Approximieren(float s, float d, std::vector<Pt>& liste, bool geschlossen) const {
    const std::vector<Pt> p = Punkte(s, d);
    for (size_t i = 0; i < p.size(); ++i) {
        if (i == 0 && geschlossen && !liste.empty() && Gleich(liste.back(), p[0])) continue;
        liste.push_back(p[i]);
    }
    return !p.empty();
}

void Bogen::Transformieren(const Abbildung& m) {
    const bool spiegel = m.Spiegelung();
    // The points at the two parameter angles, moved: a circle takes its new angles from them.
    const Pt qs = m.Auf(e.Punkt(e.start)), qe = m.Auf(e.Punkt(e.ende));
    anfang = m.Auf(anfang);
    ende = m.Auf(ende);
    const Pt c = m.Auf({e.cx, e.cy});
    e.cx = c.x;
    e.cy = c.y;
    // The image of the ellipse's own x axis gives its new rotation; a mirroring runs the
    // parameter the other way, so the arc's angle range is mirrored too.
    const float ux = std::cos(e.rot), uy = std::sin(e.rot);
    e.rot = WinkelNormiert(std::atan2(m.m[1] * ux + m.m[4] * uy, m.m[0] * ux + m.m[3] * uy));
    if (spiegel && e.start != e.ende) {
        const float s = e.start;
        e.start = WinkelNormiert(-e.ende);
        e.ende = WinkelNormiert(-s);
    }
    if (std::fabs(e.a - e.b) < kTol && e.a > 0) {
        // A circle keeps rotation 0 and takes its angles from its moved points.
        e.rot = 0;
        if (e.start != e.ende) {
            auto winkel = [&](const Pt& p) {
                const float q = (p.x - e.cx) / e.a;
                float w = q >= 1 ? 0 : q <= -1 ? kPi : std::acos(q);
                if (p.y < e.cy) w = -w;
                return WinkelNormiert(w);
            };
            e.start = winkel(spiegel ? qe : qs);
            e.ende = winkel(spiegel ? qs : qe);
        }
    }
    GrenzenAktualisieren();
}

void Bogen::NutzlastSchreiben(std::vector<uint8_t>& b) const {
    Floats(b, {e.rot, e.cx, e.cy, e.a, e.b, e.start, e.ende, anfang.x, anfang.y, ende.x, ende.y});
    Anhaengen(b, &flags, 4);
}

bool Bogen::NutzlastLesen(const uint8_t* p) {
    e = {FloatAn(p, 0), FloatAn(p, 1), FloatAn(p, 2), FloatAn(p, 3), FloatAn(p, 4), FloatAn(p, 5), FloatAn(p, 6)};
    anfang = {FloatAn(p, 7), FloatAn(p, 8)};
    ende = {FloatAn(p, 9), FloatAn(p, 10)};
    std::memcpy(&flags, p + 44, 4);
    return std::isfinite(e.a) && std::isfinite(e.b) && std::isfinite(e.start) && std::isfinite(e.ende);
}

// ---- contour -----------------------------------------------------------------------------------

Kontur::Kontur(const Kontur& k) : flags(k.flags), grenzen(k.grenzen), mitte(k.mitte) {
    segmente.reserve(k.segmente.size());
    for (const auto& s : k.segmente) {
        segmente.push_back(s->Klon());
        segmente.back()->GrenzenAktualisieren();
    }
}

void Kontur::Hinzufuegen(std::unique_ptr<Segment> s) {
    segmente.push_back(std::move(s));
    GrenzenAktualisieren(false);
}

bool Kontur::GeschlossenPruefen() {
    bool zu = false;
    if (segmente.size() == 1 && segmente[0]->VollEllipse()) {
        zu = true;
    } else if (!segmente.empty()) {
        std::vector<Pt> punkte;
        std::vector<int32_t> zahl;
        for (const auto& s : segmente)
            for (const Pt& p : {s->anfang, s->ende}) {
                auto it = std::find_if(punkte.begin(), punkte.end(), [&](const Pt& q) { return Gleich(p, q); });
                if (it == punkte.end()) {
                    punkte.push_back(p);
                    zahl.push_back(1);
                } else {
                    ++zahl[static_cast<size_t>(it - punkte.begin())];
                }
            }
        zu = std::all_of(zahl.begin(), zahl.end(), [](int32_t z) { return z == 2; });
    }
    flags = static_cast<uint16_t>(zu ? flags | kKonturGeschlossen : flags & ~kKonturGeschlossen);
    return zu;
}

void Kontur::GrenzenAktualisieren(bool mitMitte) {
    if (segmente.empty()) {
        grenzen = {};
    } else {
        grenzen = LeereGrenzen();
        for (const auto& s : segmente) {
            GrenzenUm(grenzen, {s->grenzen.links, s->grenzen.unten});
            GrenzenUm(grenzen, {s->grenzen.rechts, s->grenzen.oben});
        }
    }
    if (mitMitte) mitte = {(grenzen.links + grenzen.rechts) / 2, (grenzen.oben + grenzen.unten) / 2};
}

int32_t Kontur::Innerhalb(const Pt& p) const {
    if (!(flags & kKonturGeschlossen)) return 0;
    if (p.x < grenzen.links || p.x > grenzen.rechts || p.y < grenzen.unten || p.y > grenzen.oben) return 0;
    std::vector<Pt> l;
    for (const auto& s : segmente) s->Approximieren(0.01f, 0.01f, l, true);
    if (l.size() < 2) return 0;
    if (!Gleich(l.front(), l.back())) l.push_back(l.front());
    bool ungerade = false;
    for (size_t i = l.size() - 1; i > 0; --i) {
        const Pt& a = l[i];
        const Pt& b = l[i - 1];
        if (AufStrecke(p, a, b)) return -1;
        if ((a.y <= p.y) != (b.y <= p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x <= x) ungerade = !ungerade;
        }
    }
    return ungerade ? 1 : 0;
}

std::vector<Pt> Kontur::AlsPolygon(float s, float d, std::vector<int32_t>* tags) const {
    std::vector<Pt> l;
    std::vector<int32_t> t;
    const bool zu = (flags & kKonturGeschlossen) != 0;
    for (size_t i = 0; i < segmente.size(); ++i) {
        const Segment& seg = *segmente[i];
        const Segment& vor = *segmente[i == 0 ? segmente.size() - 1 : i - 1];
        const int32_t anschluss = seg.art == 2 && vor.art == 2 ? 0 : 1;
        const size_t vorher = l.size();
        if (!seg.Approximieren(s, d, l, zu) || l.size() == vorher) return {};
        // The junction tag goes to the point where the segment begins: its own start point, or
        // the previous segment's end when the start was not added again.
        const bool startSchonDa = zu && vorher > 0 && Gleich(l[vorher - 1], seg.anfang);
        t.resize(l.size(), seg.art == 1 ? 1 : 0);
        t[startSchonDa ? vorher - 1 : vorher] = anschluss;
    }
    if (l.size() < 4) return {};
    if (Gleich(l.front(), l.back())) {
        l.pop_back();
        t.pop_back();
    }
    if (ImUhrzeigersinn(l)) {
        std::reverse(l.begin(), l.end());
        std::reverse(t.begin(), t.end());
    }
    if (tags) *tags = std::move(t);
    return l;
}

void Kontur::Transformieren(const Abbildung& m) {
    for (auto it = segmente.rbegin(); it != segmente.rend(); ++it) (*it)->Transformieren(m);
    mitte = m.Auf(mitte);
}

// ---- guide elements and shape ------------------------------------------------------------------

void Leitelement::Transformieren(const Abbildung& m) {
    auto punkt = [&](size_t o) {
        if (o + 8 > koerper.size()) return;
        Pt p{FloatAn(koerper.data() + o, 0), FloatAn(koerper.data() + o, 1)};
        p = m.Auf(p);
        std::memcpy(koerper.data() + o, &p.x, 4);
        std::memcpy(koerper.data() + o + 4, &p.y, 4);
    };
    if (art == 'd') {
        punkt(0);
        punkt(8);
    } else if (art == 'e' && koerper.size() >= 12) {
        float rot = FloatAn(koerper.data(), 0);
        rot = WinkelNormiert(rot + std::atan2(m.m[1], m.m[0]));
        std::memcpy(koerper.data(), &rot, 4);
        punkt(4);
    } else if (art == 'f' && koerper.size() >= 12) {
        for (size_t o = 12; o + 8 <= koerper.size(); o += 8) punkt(o);
    }
}

Form::Form() {
    std::memset(einstellungen, 0, sizeof einstellungen);
    const uint32_t flags = 6;
    const float werte[4] = {-50, -50, 100, 100};
    std::memcpy(einstellungen, &flags, 4);
    std::memcpy(einstellungen + 4, werte, 16);
}

std::vector<std::vector<const Kontur*>> Form::Gruppen() const {
    std::vector<std::vector<const Kontur*>> g;
    for (const Kontur& k : konturen) {
        if (k.flags & kKonturAussen) g.emplace_back();
        if (!g.empty()) g.back().push_back(&k);
    }
    return g;
}

bool Form::GesamtGrenzen(Grenzen& g) const {
    g = LeereGrenzen();
    bool etwas = false;
    for (const Kontur& k : konturen) {
        if (k.segmente.empty()) continue;
        GrenzenUm(g, {k.grenzen.links, k.grenzen.unten});
        GrenzenUm(g, {k.grenzen.rechts, k.grenzen.oben});
        etwas = true;
    }
    return etwas;
}

}  // namespace ovshape
