// Times the rooms and openings of a large storey read from a plan of the polygon benchmark
// (plan_polygons.py "plan R SEED": W rectangles are walls, O rectangles openings): rebuilding
// and binding the rooms after a new intersection beside the intersection alone, inserting a
// 0.9 x 2.0 m wall hole at every opening, and writing and reading the rooms block and the wall
// holes' images. Best of five runs each.
//   rooms_bench FILE [straight]   (straight: walls turned by a hair are laid on the grid)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Geschoss.h"
#include "Mauerliste.h"
#include "Raeumeblock.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "Urmauer.h"
#include "Wandloch.h"

namespace rooms_bench {

struct tPlan {
    std::vector<std::pair<tV2, tV2>> Achsen;
    std::vector<float> Dicken;
    std::vector<tV2> Oeffnungen;
};

bool PlanLesen(const char* datei, bool gerade, tPlan& plan) {
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    while (std::getline(f, zeile)) {
        std::istringstream z(zeile);
        std::string art;
        int n = 0;
        z >> art >> n;
        if ((art != "W" && art != "O") || n != 4) continue;
        double p[4][2];
        for (auto& q : p) z >> q[0] >> q[1];
        const double cx = (p[0][0] + p[1][0] + p[2][0] + p[3][0]) / 4000, cy = (p[0][1] + p[1][1] + p[2][1] + p[3][1]) / 4000;
        if (art == "O") {
            plan.Oeffnungen.push_back({static_cast<float>(cx), static_cast<float>(cy)});
            continue;
        }
        const double lx = (p[1][0] - p[0][0]) / 1000, ly = (p[1][1] - p[0][1]) / 1000;
        const double laenge = std::hypot(lx, ly);
        double w = std::atan2(ly, lx);
        const double viertel = 1.5707963267948966;
        if (gerade) w = std::round(w / viertel) * viertel;
        const double dx = std::cos(w) * laenge / 2, dy = std::sin(w) * laenge / 2;
        plan.Achsen.push_back({{static_cast<float>(cx - dx), static_cast<float>(cy - dy)},
                               {static_cast<float>(cx + dx), static_cast<float>(cy + dy)}});
        plan.Dicken.push_back(static_cast<float>(std::hypot(p[3][0] - p[0][0], p[3][1] - p[0][1]) / 1000));
    }
    return !plan.Achsen.empty();
}

double Jetzt() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

tGRec Hoehen() {
    tGRec r;
    r.dieBelagdicke = r.dieRohdeckendicke = r.dieFussbodendicke = 0;
    r.dieGeschosshoehe = 2.5f;
    return r;
}

tkvMauerliste* Waende(const tPlan& plan, tkvEinGeschoss& g) {
    auto* liste = new tkvMauerliste(&g);
    tMauerProps props = Mauertyp(1);
    for (size_t i = 0; i < plan.Achsen.size(); ++i) {
        props.Dicke = plan.Dicken[i];
        liste->AtInsert(liste->Count, static_cast<TBPObject*>(new tkvUrmauer(plan.Achsen[i].first, plan.Achsen[i].second,
                                                                              props, &g, 0, liste)));
    }
    for (int32_t i = 0; i < liste->Count; ++i) liste->Mauer(i)->WaendeEinziehen();
    return liste;
}

double Bodenflaeche(tkvMauerliste& l) {
    double a = 0;
    for (int32_t i = 1; i < l.dieWohnung->dieRaeume.Count; ++i) a += RBFlaeche(*l.dieWohnung->Raum(i), false);
    return a;
}

}  // namespace rooms_bench

int main(int argc, char** argv) {
    using namespace rooms_bench;
    if (argc < 2) {
        std::printf("rooms_bench FILE [straight]\n");
        return 2;
    }
    tPlan plan;
    if (!PlanLesen(argv[1], argc > 2 && std::string(argv[2]) == "straight", plan)) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    if (!WandVerschneider()) {
        std::printf("OvVisu.dll offers no wall intersector\n");
        return 1;
    }
    tWandlochDaten loch;
    loch.Breite = 0.9f;
    loch.Links.Hoehe = loch.Rechts.Hoehe = 2.0f;
    double bestNackt = 1e30, bestRaeume = 1e30, bestLoecher = 1e30, bestSchreiben = 1e30, bestLesen = 1e30;
    int32_t raeume = 0, oeffnungen = 0, gelesen = 0, bytes = 0, genommen = 0;
    double flaeche = 0;
    for (int lauf = 0; lauf < 5; ++lauf) {
        tovpGebaeude gebaeude("", 0.0f, 0, 3);
        tkvEinGeschoss geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, Hoehen(), 0, 3);
        tkvMauerliste* liste = Waende(plan, geschoss);
        // The intersection and tracing alone, then again with the rooms taking their records.
        RaumDiensteSetzen({});
        double t0 = Jetzt();
        liste->NeuHochziehen();
        bestNackt = std::fmin(bestNackt, Jetzt() - t0);
        liste->dieFestenRaeume.FreeAll();
        RaeumeAnmelden();
        t0 = Jetzt();
        liste->NeuHochziehen();
        bestRaeume = std::fmin(bestRaeume, Jetzt() - t0);
        raeume = liste->AnzahlRaeume();
        flaeche = Bodenflaeche(*liste);

        t0 = Jetzt();
        for (const tV2& p : plan.Oeffnungen) WandlochEinfuegen(*liste, p, loch);
        bestLoecher = std::fmin(bestLoecher, Jetzt() - t0);
        tOeffnungsregister& register_ = OeffnungenVon(*liste);
        oeffnungen = register_.Anzahl();

        t0 = Jetzt();
        std::vector<uint8_t> block(static_cast<size_t>(RaeumeblockBytes({liste})));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
        RaeumeblockSchreiben({liste}, c);
        size_t n = 0;
        const auto alle = register_.Alle();
        for (tkvSelektierbaresMitWandoeffnung* o : alle) n += static_cast<size_t>(o->nBytesZumSpeichern());
        std::vector<uint8_t> loecher(n);
        tSpeicherCursor w = tSpeicherCursor::Schreiben(loecher.data(), loecher.size());
        for (tkvSelektierbaresMitWandoeffnung* o : alle) o->inSpeicherSchreiben(w);
        bestSchreiben = std::fmin(bestSchreiben, Jetzt() - t0);
        bytes = static_cast<int32_t>(block.size() + loecher.size());

        // Reading into the storey read back from the walls' image: its records carry the keys.
        std::vector<uint8_t> waende(static_cast<size_t>(liste->nBytesZumSpeichern()));
        tSpeicherCursor wc = tSpeicherCursor::Schreiben(waende.data(), waende.size());
        liste->inSpeicherSchreiben(wc);
        tkvEinGeschoss geschoss2(&gebaeude, SturzhoehenVorgabe(), 0.0f, Hoehen(), 1, 3);
        auto* geladen = new tkvMauerliste(&geschoss2);
        geladen->dieGeschossIDNummer = liste->dieGeschossIDNummer;
        tSpeicherCursor wl = tSpeicherCursor::Lesen(waende.data(), waende.size());
        std::string fehler;
        geladen->OrvanAusSpeicherLaden(wl, fehler);
        t0 = Jetzt();
        tSpeicherCursor r = tSpeicherCursor::Lesen(block.data(), block.size());
        RaeumeblockLesen({geladen}, r, fehler, &genommen);
        tSpeicherCursor l = tSpeicherCursor::Lesen(loecher.data(), loecher.size());
        gelesen = 0;
        while (l.Rest() > 0 && tovpWandloch::AusSpeicherLaden(l, *geladen, fehler)) ++gelesen;
        bestLesen = std::fmin(bestLesen, Jetzt() - t0);
        OeffnungsregisterFreigeben(*geladen);
        delete geladen;
        OeffnungsregisterFreigeben(*liste);
        delete liste;
    }
    std::printf("walls %zu, rooms %d plus the flat, floor area %.2f m2, wall holes %d of %zu, images %d bytes\n",
                plan.Achsen.size(), raeume, flaeche, oeffnungen, plan.Oeffnungen.size(), bytes);
    std::printf("read back: room records %d, wall holes %d\n", genommen, gelesen);
    std::printf("intersection alone %.1f ms, with rooms bound %.1f ms (rooms %.1f ms), wall holes %.1f ms, "
                "write %.1f ms, read %.1f ms (best of 5)\n",
                bestNackt, bestRaeume, bestRaeume - bestNackt, bestLoecher, bestSchreiben, bestLesen);
    return 0;
}
