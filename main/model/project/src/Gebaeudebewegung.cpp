#include "Gebaeudebewegung.h"

#include <algorithm>
#include <cmath>

#include "Elementsammlungen.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Modellhilfen.h"
#include "Selektierbares.h"
#include "Undo.h"
#include "UndoGenerisch.h"

namespace gebaeudebewegung_intern {

// A thousandth of a degree.
constexpr float kKleinsterWinkel = 0.000017453292f;
constexpr int32_t kTextGebaeude = 16954;
constexpr int32_t kTextVerschieben = 17010;
constexpr int32_t kTextRotieren = 17012;
constexpr int32_t kTextSpiegeln = 17023;

// Runs op on every storey's contents; a storey that refuses does not stop the others but is
// reported (the whole building is meant to move, so a storey left behind must be known).
template <class Op>
bool JedesGeschoss(tovpGebaeude& g, Op op, std::string* fehler) {
    bool alle = true;
    for (int32_t i = 0; i < g.Count(); ++i) {
        tkvEinGeschoss* s = g.Geschoss(i);
        bool ok = false;
        try {
            ok = s->dieMauerliste && op(*s->dieMauerliste);
        } catch (...) {
            ok = false;
        }
        if (!ok && s->dieMauerliste) {
            alle = false;
            const std::string text = std::string("Geschoss ") + std::to_string(i) + " konnte dem Gebäude nicht folgen";
            WarnungText(text.c_str());
            if (fehler) *fehler += text + "\n";
        }
    }
    return alle;
}

// The project-wide collections carry the building's elements along (texts, dimensions, helper
// lines, sections, roofs, ...); one that fails does not stop the others.
template <class Op>
void SammlungenFolgen(Op op) {
    for (tGlobaleSammlung* s : AlleGlobalenSammlungen()) {
        try {
            op(*s);
        } catch (...) {
        }
    }
}

// Keeps the moving flag set for the length of an operation, whatever happens.
struct tVerschiebeKlammer {
    tVerschiebeKlammer() { GebaeudeWirdVerschoben = 1; }
    ~tVerschiebeKlammer() { GebaeudeWirdVerschoben = 0; }
};

void Achsen(tovpGebaeude& g) {
    g.dieAchseU = {std::cos(g.derDrehwinkel), std::sin(g.derDrehwinkel)};
    g.dieAchseV = {-std::sin(g.derDrehwinkel), std::cos(g.derDrehwinkel)};
}

// Undo steps of a building: undo and redo carry out the inverse, which then is the new inverse.
class tUndoGebaeudeVerschieben : public tUndoObjekt {
public:
    tUndoGebaeudeVerschieben(tovpGebaeude* g, const tV2& d)
        : tUndoObjekt(kTextGebaeude, kTextVerschieben, nullptr), dasGebaeude(g), Versatz(d) {}
    bool UNDOREDOStart() override {
        const tV2 zurueck{-Versatz.x, -Versatz.y};
        const bool ok = GebaeudeVerschieben(*dasGebaeude, zurueck);
        Versatz = zurueck;
        return ok;
    }
    tovpGebaeude* dasGebaeude;
    tV2 Versatz;
};

class tUndoGebaeudeRotieren : public tUndoObjekt {
public:
    tUndoGebaeudeRotieren(tovpGebaeude* g, const tV2& p, float w)
        : tUndoObjekt(kTextGebaeude, kTextRotieren, nullptr), dasGebaeude(g), Drehpunkt(p), Winkel(w) {}
    bool UNDOREDOStart() override {
        Winkel = -Winkel;
        return GebaeudeRotieren(*dasGebaeude, Drehpunkt, Winkel);
    }
    tovpGebaeude* dasGebaeude;
    tV2 Drehpunkt;
    float Winkel;
};

class tUndoGebaeudeSpiegeln : public tUndoObjekt {
public:
    tUndoGebaeudeSpiegeln(tovpGebaeude* g, const tV2& p, const tV2& n)
        : tUndoObjekt(kTextGebaeude, kTextSpiegeln, nullptr), dasGebaeude(g), Punkt(p), Normale(n) {}
    // A reflection undoes itself.
    bool UNDOREDOStart() override { return GebaeudeSpiegeln(*dasGebaeude, Punkt, Normale); }
    tovpGebaeude* dasGebaeude;
    tV2 Punkt, Normale;
};

// Runs the operation inside one undo step of the building (without one while undo or redo runs
// or recording is locked).
template <class Op>
bool MitUndo(tUndoObjekt* u, Op op) {
    if (u) UndoschrittDefinieren(u);
    const bool ok = op();
    if (u) UndoschrittBeenden(u, ok);
    return ok;
}

template <class Schritt, class... Args>
tUndoObjekt* NeuerSchritt(Args... args) {
    if (UndoRedoLaeuft()) return nullptr;
    try {
        return new Schritt(args...);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace gebaeudebewegung_intern

bool GebaeudeVerschieben(tovpGebaeude& g, const tV2& d, std::string* fehler) {
    using namespace gebaeudebewegung_intern;
    tVerschiebeKlammer klammer;
    tV2 ecken[4];
    if (g.dasDummyGebaeude)
        for (int i = 0; i < 4; ++i) ecken[i] = g.dasDummyGebaeude->dieEcken[i];
    bool ok = JedesGeschoss(g, [&](tGeschossInhalt& inhalt) { return inhalt.VerschiebeHorizontal(d); }, fehler);
    // Before the storeys rebuild, so that the walls meet the roofs at their new place.
    SammlungenFolgen([&](tGlobaleSammlung& s) { s.VerschiebeGebaeudeUm(&g, d); });
    ok = JedesGeschoss(g, [](tGeschossInhalt& inhalt) { return inhalt.NeuAufbauen(); }, fehler) && ok;
    // The plan representative's corners move by exactly d, whatever the bounds say.
    if (g.dasDummyGebaeude)
        for (int i = 0; i < 4; ++i) g.dasDummyGebaeude->dieEcken[i] = {ecken[i].x + d.x, ecken[i].y + d.y};
    g.VerschiebeHorizontal(d);
    return ok;
}

bool GebaeudeTransformieren(tovpGebaeude& g, const tMatrix44& m, const tV2& p, float winkel, std::string* fehler) {
    using namespace gebaeudebewegung_intern;
    tVerschiebeKlammer klammer;
    const tTransformMitDet t = TransformMitDet(m);
    bool ok = JedesGeschoss(g, [&](tGeschossInhalt& inhalt) { return inhalt.TransformiereLinear(t); }, fehler);
    SammlungenFolgen([&](tGlobaleSammlung& s) { s.TransformiereGebaeude(&g, t); });
    ok = JedesGeschoss(g, [](tGeschossInhalt& inhalt) { return inhalt.NeuAufbauen(); }, fehler) && ok;
    g.derLetzteBezugspunkt = p;
    g.derDrehwinkel += winkel;
    Achsen(g);
    ++g.AnzahlAenderungen;
    return ok;
}

bool GebaeudeRotieren(tovpGebaeude& g, const tV2& p, float winkel, std::string* fehler) {
    if (std::fabs(winkel) <= gebaeudebewegung_intern::kKleinsterWinkel) return true;
    tMatrix44 hin, dreh, zurueck, h, m;
    MatrixVerschiebung(hin, {-p.x, -p.y, 0});
    MatrixDrehung(dreh, 2, winkel);
    MatrixVerschiebung(zurueck, {p.x, p.y, 0});
    MatrixMultipliziere(h, hin, dreh);
    MatrixMultipliziere(m, h, zurueck);
    return GebaeudeTransformieren(g, m, p, winkel, fehler);
}

void SpiegelMatrix(const tV2& p, const tV2& n, tMatrix44& m) {
    tMatrix44 hin, spiegel = MatrixEinheit, zurueck, h;
    MatrixVerschiebung(hin, {-p.x, -p.y, 0});
    spiegel.m[0][0] = n.y * n.y - n.x * n.x;
    spiegel.m[0][1] = -2 * n.x * n.y;
    spiegel.m[1][0] = -2 * n.x * n.y;
    spiegel.m[1][1] = n.x * n.x - n.y * n.y;
    MatrixVerschiebung(zurueck, {p.x, p.y, 0});
    MatrixMultipliziere(h, hin, spiegel);
    MatrixMultipliziere(m, h, zurueck);
}

bool GebaeudeSpiegeln(tovpGebaeude& g, const tV2& p, const tV2& n, std::string* fehler) {
    tMatrix44 m;
    SpiegelMatrix(p, n, m);
    return GebaeudeTransformieren(g, m, p, 0, fehler);
}

bool GebaeudeVerschiebenMitUndo(tovpGebaeude& g, const tV2& d) {
    using namespace gebaeudebewegung_intern;
    return MitUndo(NeuerSchritt<tUndoGebaeudeVerschieben>(&g, d), [&] { return GebaeudeVerschieben(g, d); });
}

bool GebaeudeRotierenMitUndo(tovpGebaeude& g, const tV2& p, float winkel) {
    using namespace gebaeudebewegung_intern;
    return MitUndo(NeuerSchritt<tUndoGebaeudeRotieren>(&g, p, winkel), [&] { return GebaeudeRotieren(g, p, winkel); });
}

bool GebaeudeRotierenMitUndo(const std::vector<tovpGebaeude*>& gebaeude, const tV2& p, float winkel) {
    using namespace gebaeudebewegung_intern;
    std::vector<tovpGebaeude*> einmal;
    for (tovpGebaeude* g : gebaeude)
        if (g && std::find(einmal.begin(), einmal.end(), g) == einmal.end()) einmal.push_back(g);
    return MitUndo(NeuerSchritt<tUndoNurBenennen>(kTextGebaeude, kTextRotieren, nullptr), [&] {
        bool ok = true;
        for (tovpGebaeude* g : einmal) ok = GebaeudeRotierenMitUndo(*g, p, winkel) && ok;
        return ok;
    });
}

bool GebaeudeSpiegelnMitUndo(tovpGebaeude& g, const tV2& p, const tV2& n) {
    using namespace gebaeudebewegung_intern;
    return MitUndo(NeuerSchritt<tUndoGebaeudeSpiegeln>(&g, p, n), [&] { return GebaeudeSpiegeln(g, p, n); });
}
