// Benchmark of the polygon arithmetic: the long faces of the walls of a plan-polygons file (in
// metres) become segments that may all be merged, stay visible, count for contours and may be
// walked on both sides; the arithmetic runs its four steps. Printed: the best time of five runs,
// the contours found, the number and area of the contours above 10 m² in each direction. The walk
// turns to the next connection in angular order, which keeps the bounded face on its right:
// rooms come out clockwise, the outer boundary counter-clockwise. Check: R x R clockwise rooms
// whose area equals the holes of the geometry library's union of the walls (relative 1e-5).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Polyarithmetik.h"
#include "clipper.h"

namespace polyarith_bench {

struct Eingabe {
    int groesse = 0;
    std::vector<std::vector<GeoClipVertex>> waende;   // mm
};

bool Lesen(const char* pfad, Eingabe& e, std::string& fehler) {
    FILE* f = std::fopen(pfad, "rb");
    if (!f) {
        fehler = "cannot read";
        return false;
    }
    std::string text;
    char puffer[65536];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
    std::fclose(f);
    size_t pos = 0;
    bool kopf = false;
    while (pos < text.size()) {
        size_t ende = text.find('\n', pos);
        if (ende == std::string::npos) ende = text.size();
        const std::string zeile = text.substr(pos, ende - pos);
        pos = ende + 1;
        if (zeile.empty()) continue;
        if (zeile[0] == '#') {
            char art[16] = {};
            int seed = 0;
            kopf = std::sscanf(zeile.c_str(), "# plan-polygons v1 %15s %d %d", art, &e.groesse, &seed) == 3 &&
                   std::strcmp(art, "plan") == 0;
            continue;
        }
        if (zeile[0] != 'W') continue;
        const char* p = zeile.c_str() + 1;
        char* weiter = nullptr;
        const long anzahl = std::strtol(p, &weiter, 10);
        if (weiter == p || anzahl != 4) {
            fehler = "a wall that is not a four-point ring";
            return false;
        }
        p = weiter;
        std::vector<GeoClipVertex> ring;
        for (long i = 0; i < 2 * anzahl; ++i) {
            const double v = std::strtod(p, &weiter);
            if (weiter == p) {
                fehler = "fewer coordinates than the count";
                return false;
            }
            p = weiter;
            if (i % 2 == 0)
                ring.push_back({v, 0});
            else
                ring.back().y = v;
        }
        e.waende.push_back(std::move(ring));
    }
    if (!kopf) fehler = "no plan header";
    return kopf;
}

// The segment of the benchmark: everything allowed; split-off parts live in the run's pool.
class Flaeche : public tPAStrecke {
public:
    Flaeche(std::deque<Flaeche>& pool, const tV2& a, const tV2& b, const tPASchluessel& k)
        : tPAStrecke(a, b, k), pool_(pool) {}
    bool kombinierbar() override { return true; }
    tPAStrecke* TeileBei(const tV2& p) override {
        pool_.emplace_back(pool_, p, B, Schluessel);
        B = p;
        return &pool_.back();
    }
    bool Schrumpfen(const tV2& a, const tV2& b) override {
        NeueEnden(a, b);
        return true;
    }
    bool BleibtSichtbar() override { return true; }
    bool MoeglicheVerbindung(int32_t) override { return true; }
    void InGueltigerKontur(int32_t) override {}
    void ErzeugeAnschluss(tPAStrecke*, tPAStrecke*, int32_t, int32_t, int32_t) override {}
    bool binRelevant() override { return true; }

private:
    std::deque<Flaeche>& pool_;
};

struct Ergebnis {
    size_t konturen = 0;
    int raeume = 0;            // clockwise above 10 m²
    double raumflaeche = 0;
    int linksrum = 0;          // counter-clockwise above 10 m²
    double linksrumFlaeche = 0;
};

Ergebnis Lauf(const Eingabe& e) {
    std::deque<Flaeche> pool;
    std::unique_ptr<tPolyArithmetikImpl> pa(tPolyArithmetikImpl::Create());
    for (const auto& w : e.waende)
        for (int kante : {0, 2}) {   // the long edges of each wall ring
            const tV2 a{static_cast<float>(w[kante].x / 1000), static_cast<float>(w[kante].y / 1000)};
            const tV2 b{static_cast<float>(w[kante + 1].x / 1000), static_cast<float>(w[kante + 1].y / 1000)};
            tPASchluessel k;
            if (!PASchluesselAus(a, b, k)) continue;
            pool.emplace_back(pool, a, b, k);
            pa->StreckeEinfuegen(&pool.back());
        }
    pa->SchnitteBerechnen();
    pa->UnsichtbaresEntfernen();
    pa->PunkteSammeln();
    pa->KonturenBestimmen(false);
    Ergebnis r;
    r.konturen = pa->dieKonturen.size();
    std::vector<tV2> ring;
    for (const tPAKontur* k : pa->dieKonturen) {
        k->Punkte(ring);
        double s = 0;
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            s += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
        if (s / 2 < -10) {
            ++r.raeume;
            r.raumflaeche -= s / 2;
        } else if (s / 2 > 10) {
            ++r.linksrum;
            r.linksrumFlaeche += s / 2;
        }
    }
    return r;
}

// Area of the holes of the union of the walls, in m².
double Lochflaeche(const Eingabe& e) {
    std::vector<GeoClipPolygon> stufe;
    for (const auto& w : e.waende) {
        GeoClipPolygon p{0, nullptr, nullptr};
        GeoVertexList l{static_cast<int32_t>(w.size()), const_cast<GeoClipVertex*>(w.data())};
        geo_add_contour(&p, &l, 0);
        stufe.push_back(p);
    }
    while (stufe.size() > 1) {
        std::vector<GeoClipPolygon> naechste;
        for (size_t i = 0; i + 1 < stufe.size(); i += 2) {
            geo_clip_polygons(GEO_UNION, &stufe[i], &stufe[i + 1], &stufe[i]);
            geo_free_clip_polygon(&stufe[i + 1]);
            naechste.push_back(stufe[i]);
        }
        if (stufe.size() % 2) naechste.push_back(stufe.back());
        stufe.swap(naechste);
    }
    if (stufe.empty()) return 0;
    double loch = 0;
    const GeoClipPolygon& u = stufe[0];
    for (int32_t c = 0; c < u.num_contours; ++c) {
        if (!u.hole[c]) continue;
        const GeoVertexList& l = u.contour[c];
        double s = 0;
        for (int32_t i = 0, j = l.num_vertices - 1; i < l.num_vertices; j = i++)
            s += l.vertex[j].x * l.vertex[i].y - l.vertex[i].x * l.vertex[j].y;
        loch += std::fabs(s / 2);
    }
    geo_free_clip_polygon(&stufe[0]);
    return loch / 1e6;
}

}  // namespace polyarith_bench

int main(int argc, char** argv) {
    namespace pb = polyarith_bench;
    if (argc < 2) {
        std::fprintf(stderr, "usage: polyarith_bench FILE...  (plan files written by plan_polygons.py)\n");
        return 2;
    }
    int status = 0;
    for (int a = 1; a < argc; ++a) {
        pb::Eingabe e;
        std::string fehler;
        if (!pb::Lesen(argv[a], e, fehler)) {
            std::fprintf(stderr, "%s: %s\n", argv[a], fehler.c_str());
            status = 1;
            continue;
        }
        double best = 1e300;
        pb::Ergebnis r;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const auto start = std::chrono::steady_clock::now();
            r = pb::Lauf(e);
            const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
            best = std::min(best, dauer.count());
        }
        const double loch = pb::Lochflaeche(e);
        const bool ok = r.raeume == e.groesse * e.groesse && std::fabs(r.raumflaeche - loch) <= 1e-5 * loch;
        std::printf("plan %-3d  best of 5: %9.4f s   contours %zu   cw > 10 m2: %d, %.4f m2   ccw > 10 m2: %d, "
                    "%.4f m2   union holes %.4f m2   %s\n",
                    e.groesse, best, r.konturen, r.raeume, r.raumflaeche, r.linksrum, r.linksrumFlaeche, loch,
                    ok ? "check ok" : "CHECK FAILED");
        std::fflush(stdout);
        if (!ok) status = 1;
    }
    return status;
}
