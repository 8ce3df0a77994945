// The element that stands for a whole building on the plan: a rectangle around the building's
// contents in the building's own axes, which the user selects, moves, mirrors and deletes like
// any element. The building makes its own undo steps; the placeholder only hands them on.
#pragma once
#include "Geschoss.h"
#include "Selektierbares.h"

class tGebaeudeDummy : public tkvSelektierbares {
public:
    explicit tGebaeudeDummy(tovpGebaeude* gebaeude);
    tovpGebaeude* dasRichtigeGebaeude;
    uint8_t imVerschieben = 0;
    float dieMinX = 0, dieMinY = 0, dieMaxX = 0, dieMaxY = 0, dieMinZ = 0, dieMaxZ = 0;

    // Corners 1.5 outside the contents in the building's axes; without contents the plan sheet
    // for a lone building, else a 3 by 3 square about the origin.
    void NeueGrenzenBestimmen();
    // A point inside the box widened by 2 belongs to the building; tiefe is the largest distance
    // of such a point to the widened box's sides.
    bool ObjektGehoertZuMir(const tV2 (&punkte)[4], float& tiefe);

    tovpGebaeude* dasGebaeude() override { return dasRichtigeGebaeude; }
    bool Sichtbar(const tAnsichtsKontext* kontext) override;
    bool kannSelektiertSein(const tAnsichtsKontext* kontext) override;
    float pickFlaeche() override;
    bool DBLCLKbar() override { return true; }
    bool istEinGEbaeude() override { return true; }
    bool AuchTeilweiseImRahmen() override { return false; }
    // One building always stays.
    bool Loeschbar() override;
    // ausgewaehlt: how many of the project's buildings the selection holds.
    bool MultiLoeschbar(int32_t ausgewaehlt) override;
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
    int32_t UndoResID() override { return 16954; }
    int32_t TypeInfoID() override { return 2; }
};

// The building's placeholder, made on first use with its bounds.
tGebaeudeDummy* GebaeudePlatzhalter(tovpGebaeude* gebaeude);
