// The world object: the root of all placed 3D objects. It owns the top-level objects, keeps the
// flat list of every shown object (`AlleAeste`) from which views pick and select, counts the
// selection by capability for the main window's menus, and selects, deselects and steps through
// the objects with Tab.
//
// A view hands its drawing context (`tWeltKontext`) to the selecting operations: the region to
// redraw collects the screen rectangles of the objects whose selection changed.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "BPObjekt.h"
#include "Undo.h"
#include "Vektoren.h"

class tVerallgemeinertesObjekt;
class tkvEinGeschoss;
class tRectShape;

// The view context that the managers fill for drawing and picking (`WeltPlus`).
struct tWeltKontext {
    void* WeltHandle = nullptr;   // the view's active engine world
    void* Welt = nullptr;         // the view's world record
    tRectShape* Shape = nullptr;  // the region to redraw; nil when nobody collects
    bool bin2D = false;
    float Massstab = 1.0f;
};

// Capability bits of the objects' capability set (`OGLSet`) used by the selection.
constexpr int32_t kKannKeineGruppe = 0, kKannGruppe = 1, kKannGruppieren = 5, kKannAufloesen = 6,
                  kKannKopieren = 8, kKannAllesSelektieren = 9, kKannAusrichten = 10, kKannLoeschen = 12;
// Capabilities counted for unselected objects as well in the first row of the counter table.
constexpr int32_t kAuchUnselektiertMaske = 0x1C00210;
constexpr int32_t kZaehlerAnzahl = 75;   // three rows of 25
constexpr int32_t kZaehlerBytes = kZaehlerAnzahl * 4;

// The counter table of the selection, as the main window reads it after every change.
struct tSelektionsZaehler {
    int32_t Wert[kZaehlerAnzahl] = {};
};
// The table the last selection change reported, and the number of top-level objects then. The
// main window reads it when told of a change; nothing travels as an address in a message.
const tSelektionsZaehler& LetzteSelektionsZaehler();
int32_t LetzteObjektanzahl();
// Who is told of a selection change (the main window's message 1288); nil: nobody.
void SelektionsmeldungSetzen(std::function<void(int32_t objekte)> melden);

class tWeltobjekt : public TBPObject {
public:
    tWeltobjekt();
    ~tWeltobjekt() override;

    TCollection dieObjekte;     // the top-level objects, owned
    TCollection AlleAeste;      // every listed object (top level and additions), not owned
    TCollection dieZusaetze;    // further collections of objects listed with the world, not owned
    bool NormaleObjekteAus = false;
    bool istSepariert = false;
    float dasVolumen = 0;

    // Insertion and removal of a top-level object; the lists follow at once.
    void ObjektEinfuegen(tVerallgemeinertesObjekt* o);
    // Unlinks the object (not freed); false when it was not a top-level object.
    bool ObjektEntfernen(tVerallgemeinertesObjekt* o);
    int32_t Anzahl() const { return dieObjekte.Count; }
    // The objects standing on a deleted storey go with it, each as an undo step (sub-steps of
    // the step open now) when recording; true when any went.
    bool GeschossWurdeGeloescht(tkvEinGeschoss* geschoss, bool mitUndo);
    tVerallgemeinertesObjekt* Objekt(int32_t i) const;

    void DrawlisteErneuern();
    void AufVordermannBringen();
    void AenderungDerSelektionMelden();
    // After a change of the selection: refresh, report it, and with alleMelden redraw all views.
    void SelektionGeaendert(bool alleMelden);
    void ZaehleElemente(tSelektionsZaehler& tabelle) const;
    int32_t nElementeFuer(int32_t i) const;
    int32_t _nObjekteSelektiert() const;

    // Selection. Each answers whether the selection changed.
    bool ObjektSelektieren(tVerallgemeinertesObjekt* o, bool umschalten, bool ohneTab, bool melden,
                           const tWeltKontext* kontext);
    bool SelektierungAufheben(const tWeltKontext* kontext);
    void MitTabDurchObjekteHangeln(const tWeltKontext* kontext);
    // Deselects what the visibility test no longer shows; nothing while objects are separated.
    bool SelektionUeberpruefen(const std::function<bool(tVerallgemeinertesObjekt*)>& angezeigt,
                               const tWeltKontext* kontext, bool melden);
    tVerallgemeinertesObjekt* erstesSelektiertesObjekt() const;
    tVerallgemeinertesObjekt* erstesSelektiertesObjektFuer(int32_t i) const;
    // The selected objects that may be moved (not fixed in both x and y).
    std::vector<tVerallgemeinertesObjekt*> SelektierteVerschiebbare() const;
    // The joint box of the shown objects; false when none is shown.
    bool GetMinMaxMitVisinfo(const std::function<bool(tVerallgemeinertesObjekt*)>& angezeigt, tV3& minimum,
                             tV3& maximum) const;

private:
    static void RechteckHinzufuegen(tVerallgemeinertesObjekt* o, const tWeltKontext* kontext);
    void SelektionAendern(tVerallgemeinertesObjekt* o, bool an, const tWeltKontext* kontext);
};

// The undo step of a change of place of 3D objects: it keeps each object's local matrix and swaps
// it with the present one on undo and on redo, so both restore exactly.
class tUndoObjektPlatzierung : public tUndoObjekt {
public:
    // Throws tStillerAbbruch while recording is locked (as every undo object does).
    tUndoObjektPlatzierung(const std::vector<tVerallgemeinertesObjekt*>& objekte, int32_t textResID);
    bool UNDOREDOStart() override;
    bool BraucheReferenzIntern(void* referenz, int32_t art) override;
    int32_t Anzahl() const { return static_cast<int32_t>(objekte_.size()); }
private:
    std::vector<tVerallgemeinertesObjekt*> objekte_;
    std::vector<tMatrix44> matrizen_;
};

// The program's one world object; created on first use.
tWeltobjekt& DasWeltobjekt();
