// Times a storey of walls in the grid of the plan benchmark (R x R rooms of 4 m, walls 240 mm
// thick and 4.24 m long, every fourth turned by 0.002 rad): adding all walls (intersection,
// tracing, rooms), writing the wall-list image and reading it back, and the room book's net floor
// area and net volume of every room (plaster 15 mm along the walls), and, under a mono-pitch roof
// of the tests' roof library (z = 1 m + 1 cm per metre of x), clipping every wall again with the
// face area of all walls, and the room book once more with every room cut at the roof. Best of five runs each.
//   walls_bench [R [TURN]]   (default 32: 2,112 walls, 1,024 rooms; TURN in rad, default 0.002)
#include <windows.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "RBVolumenClipper.h"
#include "Raum.h"
#include "Segment.h"
#include "Undo.h"
#include "Wand.h"
#include "Urmauer.h"
#include "kvroofclip.h"

namespace walls_bench {

struct tAchse {
    tV2 a, e;
};

std::vector<tAchse> Raster(int r, double drehung) {
    const double raum = 4.0, laenge = 4.24;
    std::vector<std::pair<std::pair<double, double>, double>> mitten;
    for (int row = 0; row <= r; ++row)
        for (int col = 0; col < r; ++col) mitten.push_back({{col * raum + raum / 2, row * raum}, 0.0});
    for (int col = 0; col <= r; ++col)
        for (int row = 0; row < r; ++row) mitten.push_back({{col * raum, row * raum + raum / 2}, 3.14159265358979323846 / 2});
    std::vector<tAchse> achsen;
    int k = 0;
    for (const auto& m : mitten) {
        const double w = m.second + (k % 4 == 3 ? drehung : 0.0);
        ++k;
        const double dx = std::cos(w) * laenge / 2, dy = std::sin(w) * laenge / 2;
        achsen.push_back({{static_cast<float>(m.first.first - dx), static_cast<float>(m.first.second - dy)},
                          {static_cast<float>(m.first.first + dx), static_cast<float>(m.first.second + dy)}});
    }
    return achsen;
}

double Jetzt() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct tPruefwerte {
    int32_t Waende = 0, Segmente = 0, Raeume = 0, Bytes = 0, Konturen = 0, Offen = 0, Aussen = 0;
    double Flaeche = 0;
};

tPruefwerte Zaehlen(tkvMauerliste& l, int32_t bytes) {
    tPruefwerte p;
    p.Waende = l.Count;
    for (int32_t i = 0; i < l.Count; ++i) p.Segmente += l.Mauer(i)->AnzahlSegmente();
    p.Raeume = l.AnzahlRaeume();
    p.Konturen = l.dieKonturen.Count;
    for (int32_t i = 0; i < l.dieKonturen.Count; ++i) {
        p.Offen += l.Kontur(i)->istOffen();
        p.Aussen += l.Kontur(i)->istAussen();
    }
    for (int32_t i = 1; i <= p.Raeume; ++i) p.Flaeche += l.dieWohnung->Raum(i)->Flaeche();
    p.Bytes = bytes;
    return p;
}

// The tests' roof library beside the program folder, and one roof made by it (nil without it).
void* Testdach() {
    char pfad[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string ordner(pfad, n);
    ordner = ordner.substr(0, ordner.find_last_of('\\') + 1) + "..\\walls_testdach\\";
    HMODULE m = LoadLibraryA((ordner + "OvDach.dll").c_str());
    if (!m) return nullptr;
    using tErzeugen = void* (*)(float, float, float, float, float, float, float);
    auto erzeugen = reinterpret_cast<tErzeugen>(reinterpret_cast<void (*)()>(GetProcAddress(m, "TestdachErzeugen")));
    if (!erzeugen) return nullptr;
    kvSetLibraryFolder(ordner.c_str());
    return erzeugen(-10, -10, 200, 200, 1.0f, 0.01f, 0);
}

char* TextVerwerfen(const char*) { return nullptr; }

struct tRaumbuchSummen {
    double NGF = 0, NRI = 0;
};

// Every room cut at the roofs (nil: none) between its finished floor and its ceiling.
tRaumbuchSummen Raumbuch(tkvMauerliste& liste, const Dachliste* daecher) {
    tRaumbuchSummen s;
    const float z1 = liste.dasGeschoss->dasNiveau(1), z3 = liste.dasGeschoss->dasNiveau(3);
    for (int32_t i = 1; i <= liste.AnzahlRaeume(); ++i) {
        tkvRaum* raum = liste.dieWohnung->Raum(i);
        tRBVolumenClipper clipper(raum, 0, daecher, 0, 0);
        clipper.KonturenHolen(nullptr, false);
        clipper.Clippen(z1, z3);
        s.NGF += clipper.NGFFlaeche(0, false, raum->dieKontur, 0.015f);   // the floor under any height
        s.NRI += clipper.NRIVolumen(false, raum->dieKontur, 0.015f);
    }
    return s;
}

}  // namespace walls_bench

int main(int argc, char** argv) {
    using namespace walls_bench;
    const int r = argc > 1 ? std::atoi(argv[1]) : 32;
    if (!WandVerschneider()) {
        std::printf("OvVisu.dll offers no wall intersector\n");
        return 1;
    }
    const auto achsen = Raster(r, argc > 2 ? std::atof(argv[2]) : 0.002);
    double bestHinzu = 1e30, bestSchreiben = 1e30, bestLesen = 1e30, bestRaumbuch = 1e30;
    double summeNGF = 0, summeNRI = 0;
    void* dach = Testdach();
    double bestClippen = 1e30, bestRaumbuchUnterDach = 1e30, flaecheUnterDach = 0;
    int32_t geclippt = 0;
    tRaumbuchSummen unterDach;
    tPruefwerte p, q;
    for (int lauf = 0; lauf < 5; ++lauf) {
        tovpGebaeude gebaeude("", 0.0f, 0, 3);
        tGRec hoehen;
        hoehen.dieBelagdicke = hoehen.dieRohdeckendicke = hoehen.dieFussbodendicke = 0;
        hoehen.dieGeschosshoehe = 2.5f;
        tkvEinGeschoss geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 0, 3);
        auto* liste = new tkvMauerliste(&geschoss);
        const tMauerProps props = Mauertyp(1);
        double t0 = Jetzt();
        for (const tAchse& a : achsen) liste->AtInsert(liste->Count, static_cast<TBPObject*>(new tkvUrmauer(a.a, a.e, props, &geschoss, 0, liste)));
        for (int32_t i = 0; i < liste->Count; ++i) liste->Mauer(i)->WaendeEinziehen();
        const bool ok = liste->AddAllWalls(false, false);
        bestHinzu = std::fmin(bestHinzu, Jetzt() - t0);
        if (!ok) std::printf("run %d: adding the walls failed\n", lauf);

        t0 = Jetzt();
        const tRaumbuchSummen rb = Raumbuch(*liste, nullptr);
        summeNGF = rb.NGF;
        summeNRI = rb.NRI;
        bestRaumbuch = std::fmin(bestRaumbuch, Jetzt() - t0);

        if (dach) {
            void* griffe[2] = {dach, nullptr};
            float hoehen[2] = {0, 0};
            const Dachliste daecher{1, griffe, hoehen, nullptr};
            t0 = Jetzt();
            liste->AnDaechernClippen(&daecher, nullptr);
            bestClippen = std::fmin(bestClippen, Jetzt() - t0);
            geclippt = 0;
            flaecheUnterDach = 0;
            for (int32_t i = 0; i < liste->Count; ++i) {
                float f = 0, l = 0;
                char* text = nullptr;
                if (liste->Mauer(i)->RB_HoleMassen(f, text, l, TextVerwerfen)) flaecheUnterDach += f;
                for (tkvWand* w : liste->Mauer(i)->dieWandseiten)
                    for (int32_t j = 0; w && j < w->nAktiveSegmente(); ++j) geclippt += w->Segment(j)->Geclippt() == 2;
            }
            t0 = Jetzt();
            unterDach = Raumbuch(*liste, &daecher);
            bestRaumbuchUnterDach = std::fmin(bestRaumbuchUnterDach, Jetzt() - t0);
        }

        t0 = Jetzt();
        const int32_t n = liste->nBytesZumSpeichern();
        std::vector<uint8_t> bild(static_cast<size_t>(n));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
        liste->inSpeicherSchreiben(c);
        bestSchreiben = std::fmin(bestSchreiben, Jetzt() - t0);
        p = Zaehlen(*liste, n);
        delete liste;

        tkvEinGeschoss geschoss2(&gebaeude, SturzhoehenVorgabe(), 0.0f, hoehen, 1, 3);
        auto* geladen = new tkvMauerliste(&geschoss2);
        t0 = Jetzt();
        // Reading the image alone: the walls with their segments, without the rebuild.
        tSpeicherCursor l = tSpeicherCursor::Lesen(bild.data(), bild.size());
        std::vector<tkvUrmauer*> waende;
        l.Pos = MauerlisteKopfGroesse;
        std::string fehler;
        for (int32_t i = 0; i < p.Waende; ++i) waende.push_back(tkvUrmauer::AusSpeicherLaden(l, &geschoss2, geladen, fehler));
        bestLesen = std::fmin(bestLesen, Jetzt() - t0);
        for (tkvUrmauer* m : waende) delete m;
        tSpeicherCursor l2 = tSpeicherCursor::Lesen(bild.data(), bild.size());
        geladen->OrvanAusSpeicherLaden(l2, fehler);
        q = Zaehlen(*geladen, geladen->nBytesZumSpeichern());
        delete geladen;
    }
    std::printf("plan %d 1: walls %d, segments %d, rooms %d, room area %.4f m2, image %d bytes\n", r, p.Waende,
                p.Segmente, p.Raeume, p.Flaeche, p.Bytes);
    std::printf("contours %d (open %d, outer %d)\n", p.Konturen, p.Offen, p.Aussen);
    std::printf("after reload: walls %d, segments %d, rooms %d, room area %.4f m2, image %d bytes\n", q.Waende,
                q.Segmente, q.Raeume, q.Flaeche, q.Bytes);
    std::printf("add all walls %.1f ms, save %.1f ms, load %.1f ms, save + load %.1f ms (best of 5)\n", bestHinzu,
                bestSchreiben, bestLesen, bestSchreiben + bestLesen);
    std::printf("room book of %d rooms: NGF sum %.4f m2, NRI sum %.4f m3, %.1f ms (best of 5)\n", p.Raeume, summeNGF,
                summeNRI, bestRaumbuch);
    if (dach)
        std::printf("under the roof: clip all walls %.1f ms, %d segments clipped, face area of all walls %.4f m2; "
                    "room book: NGF sum %.4f m2, NRI sum %.4f m3, %.1f ms (best of 5)\n",
                    bestClippen, geclippt, flaecheUnterDach, unterDach.NGF, unterDach.NRI, bestRaumbuchUnterDach);
    else
        std::printf("the tests' roof library is missing beside the program folder: no roof clipping timed\n");
    return 0;
}
