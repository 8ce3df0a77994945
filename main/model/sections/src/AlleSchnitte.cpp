// The collection of all sections: creation with undo, names of new sections, storey deletion,
// and the registration of the sections with the plan and the project file.
#include "AlleSchnitte.h"

#include <cctype>

#include "Bildarten.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Planzeichnen.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Weltbetrachter.h"

namespace alleschnitte_intern {

bool GleicherBuchstabe(const std::string& text, char buchstabe) {
    return text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) == buchstabe;
}

void Malen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag) {
    tWeltAbbildung a = auftrag.Abbildung;
    const int32_t modus = PlanMalModus(auftrag, geschoss);
    for (tovpSchnitt* s : AlleSchnitte().ImGeschoss(geschoss)) s->MaleInDC(&dc, &a, modus);
}

void Picken(tkvEinGeschoss* geschoss, const tElementBesucher& besucher) {
    for (tovpSchnitt* s : AlleSchnitte().ImGeschoss(geschoss)) besucher(s);
}

bool IstSchnitt(tkvSelektierbares* e) { return dynamic_cast<tovpSchnitt*>(e) != nullptr; }

bool Schreiben(tovpGebaeude* g, std::vector<uint8_t>& b) { return AlleSchnitte().BlockSchreiben(g, b); }
bool Lesen(tovpGebaeude* g, const std::vector<uint8_t>& b, std::string& f) { return AlleSchnitte().BlockLesen(g, b, f); }

}  // namespace alleschnitte_intern

namespace asi = alleschnitte_intern;

tovpSchnitt* tovpAlleSchnitte::Schnitt(int32_t i) const {
    return dynamic_cast<tovpSchnitt*>(static_cast<TBPObject*>(At(i)));
}

tovpSchnitt* tovpAlleSchnitte::NeuerSchnitt(tkvEinGeschoss* geschoss, const tSchnittEinstellungen& einstellungen,
                                            const tSchnittBezeichnung& bezeichnung, int32_t teile,
                                            const float* positionen, const float* versaetze, bool& vorzug,
                                            bool mitUndo) {
    vorzug = einstellungen.dieDarstellung == 3;
    derVorzugsSchnitt = nullptr;
    tovpSchnitt* s = nullptr;
    try {
        s = new tovpSchnitt(this, geschoss, einstellungen, bezeichnung, teile, positionen, versaetze);
    } catch (...) {
        return nullptr;
    }
    try {
        s->inEigenesGeschossEinfuegen(false, mitUndo);
    } catch (...) {
    }
    if (IndexOf(static_cast<TBPObject*>(s)) < 0) {
        delete s;
        return nullptr;
    }
    if (vorzug) derVorzugsSchnitt = s;
    alleWeltbetrachter().Elementeingefuegt(s, nullptr);
    return s;
}

void tovpAlleSchnitte::EntferneSchnitt(tovpSchnitt* schnitt) {
    const int32_t i = IndexOf(static_cast<TBPObject*>(schnitt));
    if (i >= 0) AtDelete(i);
    if (derVorzugsSchnitt == schnitt) derVorzugsSchnitt = nullptr;
}

tSchnittBezeichnung tovpAlleSchnitte::NeueSchnittbezeichnung() const {
    char buchstabe = 'Z';
    for (char b = 'A'; b <= 'Z'; ++b) {
        bool vergeben = false;
        for (int32_t i = 0; i < Count && !vergeben; ++i)
            if (tovpSchnitt* s = Schnitt(i))
                vergeben = asi::GleicherBuchstabe(s->dieBezeichnung.dieLinkeBezeichnung, b) ||
                           asi::GleicherBuchstabe(s->dieBezeichnung.dieRechteBezeichnung, b);
        if (!vergeben) {
            buchstabe = b;
            break;
        }
    }
    return SchnittbezeichnungFuer(std::string(1, buchstabe));
}

tSchnittBezeichnung SchnittbezeichnungFuer(const std::string& bezeichnung) {
    char name[256] = {};
    FormatiereSicher(name, sizeof name, ResText(kSchnittNameFormat), Argumente(bezeichnung.c_str(), bezeichnung.c_str()));
    return {name, bezeichnung, bezeichnung};
}

bool tovpAlleSchnitte::GeschossWurdeGeloescht(tkvEinGeschoss* geschoss, bool mitUndo) {
    bool welche = false;
    for (int32_t i = Count - 1; i >= 0; --i) {
        if (i >= Count) continue;
        tovpSchnitt* s = Schnitt(i);
        if (!s || !s->MitGeschossLoeschen(geschoss)) continue;
        welche = true;
        // With undo the section's own deletion step keeps it: undoing the storey's deletion
        // brings the section back with it.
        if (mitUndo && !UndoAufzeichnungGesperrt()) {
            bool flag = false;
            s->AllgemeinLoeschen(flag);
            continue;
        }
        EntferneSchnitt(s);
        delete s;
    }
    return welche;
}

std::vector<tovpSchnitt*> tovpAlleSchnitte::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tovpSchnitt*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tovpSchnitt* s = Schnitt(i); s && s->dasGeschoss() == geschoss) l.push_back(s);
    return l;
}

std::vector<tovpSchnitt*> tovpAlleSchnitte::DesGebaeudes(tovpGebaeude* gebaeude) const {
    std::vector<tovpSchnitt*> l;
    for (int32_t i = 0; i < Count; ++i) {
        tovpSchnitt* s = Schnitt(i);
        if (!s) continue;
        tkvEinGeschoss* g = s->dasGeschoss();
        const bool gehoert = g ? gebaeude && g->dasGebaeude == gebaeude : !gebaeude || gebaeude->derGebaeudeIndex == 0;
        if (gehoert) l.push_back(s);
    }
    return l;
}

tovpAlleSchnitte& AlleSchnitte() {
    static tovpAlleSchnitte schnitte;
    return schnitte;
}

void AlleSchnitteLoeschen() { AlleSchnitte().FreeAll(); }

void SchnitteAnmelden() {
    PlanSchichtAnmelden(&asi::Malen);
    PlanPickSchichtAnmelden(&asi::Picken);
    SchnittErkennungSetzen(&asi::IstSchnitt);
    ElementbildArtAnmelden(kArtSchnitte, {&asi::Schreiben, &asi::Lesen});
    // Sections refer to storeys: they go with the project that is closed (a key that is no chunk id).
    tProjektbildArt leeren;
    leeren.Leeren = &AlleSchnitteLoeschen;
    ProjektbildArtAnmelden(kArtSchnitte + 1, leeren);
}
