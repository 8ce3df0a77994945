// Collections of elements: per storey (tGeschossSammlung) and project-wide (tGlobaleSammlung,
// which reacts to the deletion of a storey, a building or the project), raw polygons,
// segments sorted by length, the abstract pick list, and the feedback pointers through which
// the 3D engine refers to elements.
#pragma once
#include <cstdint>
#include <vector>

#include "UndoGenerisch.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tkvEinGeschoss;
class tovpGebaeude;
class tExport2D;
struct tAnsichtsKontext;
struct tExtDC;
struct tTransformMitDet;
struct matTyp;

// The project's switch for exporting sections regardless of their storey.
extern bool SchnitteExportieren;
// Sections tell themselves apart for the 2D export (the sections install it).
using tIstSchnitt = bool (*)(tkvSelektierbares* element);
void SchnittErkennungSetzen(tIstSchnitt erkennung);

class tGlobaleSammlung;

// Every project-wide collection that lives is on one list, so the deletion of a storey reaches
// all of them without the storey knowing the libraries that own them.
class tGlobaleSammlungAnmeldung {
public:
    explicit tGlobaleSammlungAnmeldung(tGlobaleSammlung* sammlung);
    ~tGlobaleSammlungAnmeldung();
    tGlobaleSammlungAnmeldung(const tGlobaleSammlungAnmeldung&) = delete;
    tGlobaleSammlungAnmeldung& operator=(const tGlobaleSammlungAnmeldung&) = delete;

private:
    tGlobaleSammlung* sammlung_;
};

// Order in which the collections hear of a deleted storey: texts, dimensions, angle
// dimensions, wall dimensions, height marks, helper lines, sections, then every other kind.
enum class tMelderang : int32_t {
    Texte = 1, Masse, Winkelmasse, Wandmasse, Hoehenkoten, Hilfslinien, Schnitte, Uebrige = 100
};

class tGlobaleSammlung : public tSelCollectionMitUNDO {
public:
    using tSelCollectionMitUNDO::tSelCollectionMitUNDO;
    ~tGlobaleSammlung() override { FreeAll(); }
    tkvEinGeschoss* dasUNDOG = nullptr;
    tovpGebaeude* dasUNDOGB = nullptr;

    virtual tMelderang Melderang() const { return tMelderang::Uebrige; }

    tUndoObjekt* ErzeugeUndoObjekt() override;
    virtual void AllesWeg();
    virtual bool KopiereGeschoss(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle);
    virtual bool MenueLoeschenAllerIntern(tkvEinGeschoss* geschoss, bool mitUndo);
    virtual bool ElementeFuerLoeschenAller(tkvEinGeschoss* geschoss);
    virtual bool ElementeFuerLoeschenAllerEX(void* a, void* b);
    virtual bool GeschossWurdeGeloescht(tkvEinGeschoss* geschoss, bool mitUndo);
    virtual bool MenueLoeschenAllerInternGB(tovpGebaeude* gebaeude, bool mitUndo);
    virtual bool ElementeFuerLoeschenAllerGB(tovpGebaeude* gebaeude);
    virtual bool GebaeudeWurdeGeloescht(tovpGebaeude* gebaeude, bool mitUndo);
    virtual bool MenueLoeschenAllerInternProjekt(bool mitUndo);
    virtual bool ElementeFuerLoeschenAllerProjekt();
    virtual bool ProjektWurdeGeloescht(bool mitUndo);
    virtual bool ElementeImGeschoss(tkvEinGeschoss* geschoss);
    virtual void LoescheElementAt(int32_t index, bool mitUndo);
    virtual void VerschiebeGebaeudeUm(tovpGebaeude* gebaeude, const tV2& d);
    virtual void TransformiereGebaeude(tovpGebaeude* gebaeude, const tTransformMitDet& t);
    virtual void VerschiebeHorizontal(const tV2& d);
    virtual void RotiereRelativ(const tV2& zentrum, float winkel);
    virtual void MaleSammlungInDC(tExtDC* dc, void* ansicht, int32_t modus);
    virtual void MaleSammlungPerWINWIRE(tExtDC* dc, void* ansicht, int32_t modus);
    virtual bool Exportiere2DEX(const char* folie, tkvEinGeschoss* geschoss, tExport2D* exp);
    virtual void evtlInListeEintragen(TCollection* liste);

    // Takes a new element into its storey with undo and tells the views; an element that did
    // not get into the collection is freed (false).
    bool NeuesElementAufnehmen(tkvSelektierbares* element, bool neuAufbauen);
    bool MenueLoeschenAller(tkvEinGeschoss* geschoss, bool mitUndo);
    bool MenueLoeschenAllerGB(tovpGebaeude* gebaeude, bool mitUndo);
    bool MenueLoeschenAllerProjekt(bool mitUndo);
    bool GetMinMaxVis(void* ansicht, tV3& minimum, bool erstes, tV3& maximum);
    bool GetMinMax(tV2& minimum, tV2& maximum, const tAnsichtsKontext* kontext, void* x);
    bool ExportiereInfo2DEX(const char* folie, const tAnsichtsKontext* kontext, tExport2D* exp);

private:
    bool GebaeudeElementeLoeschen(tovpGebaeude* gebaeude, bool mitUndo);
    tGlobaleSammlungAnmeldung anmeldung_{this};
};

// The living project-wide collections in the order they hear of a deleted storey.
std::vector<tGlobaleSammlung*> AlleGlobalenSammlungen();
// Tells every project-wide collection that the storey goes (each removes what belongs to it,
// with undo as sub-steps of the step open now); true when any removed an element.
bool GlobaleSammlungenGeschossGeloescht(tkvEinGeschoss* geschoss, bool mitUndo);

class tGeschossSammlung : public tSelCollectionMitUNDO {
public:
    using tSelCollectionMitUNDO::tSelCollectionMitUNDO;
    ~tGeschossSammlung() override { FreeAll(); }
    virtual void in3DHochziehen(void* a, void* b);
    virtual void Durchzaehlen(void* a, void* b);
    virtual void MaterialEintragen(void* a, void* b);
    virtual void TexturErsetzen(void* a, void* b);
    virtual void TexturErsetzenEX(void* a, void* b, void* c);
    virtual void MaterialErsetzen(const matTyp& material, void* a);
    bool Exportiere2DEX(const char* folie, tExport2D* exp);
};

// Raw polygons: each item a global-memory block {count, count points (x, y as Singles)}.
class tPolySammlung : public TCollection {
public:
    tPolySammlung() : TCollection(true, 10, 10) {}
    ~tPolySammlung() override { FreeAll(); }
    void FreeItemIntern(void*& item) override;
    struct tAbbildung { float sx, sy, dx, dy; };   // screen = plan * scale + offset
    void MaleInDC(void* dc, const tAbbildung& abbildung, int32_t x);
    bool Exportiere2DEX(const char* folie, tExport2D* exp);
    // Makes a block from points; nil for fewer than one point.
    static void* PolygonBlock(const tV2* punkte, int32_t anzahl);
};

// Segments sorted by length: each item a block beginning with two tV2 points.
class tkvStreckensammlung : public TSortedCollection {
public:
    tkvStreckensammlung() : TSortedCollection(true, 10, 10) {}
    ~tkvStreckensammlung() override { FreeAll(); }
    void FreeItemIntern(void*& item) override;
    int32_t Compare(void* a, void* b) override;
};

class tkvPickliste : public TSortedCollection {
public:
    using TSortedCollection::TSortedCollection;
    tkvSelektierbares* dasSchnittfenster = nullptr;
    virtual bool Teste(tkvSelektierbares* element) = 0;
    virtual void SetzeVisInfo(void* info) = 0;
};

class tkvSelektierbaresFeedBackPtr : public TBPObject {
public:
    virtual tkvSelektierbares* Original() = 0;
};

class tkvSelektierbaresFeedBackPtrImpl : public tkvSelektierbaresFeedBackPtr {
public:
    explicit tkvSelektierbaresFeedBackPtrImpl(tkvSelektierbares* element) : dasOriginal(element) {}
    tkvSelektierbares* dasOriginal = nullptr;
    tkvSelektierbares* Original() override { return dasOriginal; }
};
