// The one project-wide collection of the sections, in insertion order. It makes new sections with
// undo, proposes the names of new ones, drops the sections of a deleted storey and keeps the
// sections of each building in one block of the project file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "Schnitt.h"

constexpr uint32_t kArtSchnitte = 0x240000;
constexpr int32_t kSchnittBlockKopf = 16;

class tovpAlleSchnitte : public tGlobaleSammlung {
public:
    tovpAlleSchnitte() : tGlobaleSammlung(true, 10, 10, -1) {}
    ~tovpAlleSchnitte() override { FreeAll(); }
    tMelderang Melderang() const override { return tMelderang::Schnitte; }

    tovpSchnitt* Schnitt(int32_t i) const;
    // Creates and inserts a section (with undo when asked); nil when it cannot be made. A display
    // of 3 (fill a new view) marks it as the preferred section, reported through vorzug.
    tovpSchnitt* NeuerSchnitt(tkvEinGeschoss* geschoss, const tSchnittEinstellungen& einstellungen,
                              const tSchnittBezeichnung& bezeichnung, int32_t teile, const float* positionen,
                              const float* versaetze, bool& vorzug, bool mitUndo);
    // Takes the section out of the collection without destroying it.
    void EntferneSchnitt(tovpSchnitt* schnitt);
    // The first letter from A to Z that no section uses as a label (Z when all are used) with
    // the name made from it.
    tSchnittBezeichnung NeueSchnittbezeichnung() const;
    // A storey's deletion: the sections that go with it are removed and destroyed.
    bool GeschossWurdeGeloescht(tkvEinGeschoss* geschoss, bool mitUndo) override;
    // The sections drawn with the storey's plan.
    std::vector<tovpSchnitt*> ImGeschoss(tkvEinGeschoss* geschoss) const;

    // The sections that belong to the building: those on its storeys, and the ones without a
    // storey for the first building (or for no building).
    std::vector<tovpSchnitt*> DesGebaeudes(tovpGebaeude* gebaeude) const;
    // The building's block {16, size, 0, count} and the section images; empty without sections.
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    // False with the reason for a damaged header; a section that cannot be read is left out.
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);

    tovpSchnitt* derVorzugsSchnitt = nullptr;
};
tovpAlleSchnitte& AlleSchnitte();
// The name made from a label ("Schnitt A--A") with that label at both ends.
tSchnittBezeichnung SchnittbezeichnungFuer(const std::string& bezeichnung);
void AlleSchnitteLoeschen();

// Sections drawn, picked and stored with their buildings. The program calls it once at start.
void SchnitteAnmelden();
