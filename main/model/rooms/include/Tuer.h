// Doors: openings filled with a door assembled from the catalogue, one frame and up to two
// leaves. A door cuts its frame's openings, scaled to its size, into the wall and shows its
// opening symbol in plan: a swing arc, a sliding door's arrow and leaf, or a garage door's box.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Tuerkatalog.h"
#include "Wandoeffnung.h"

class tObjektTuer;

constexpr int32_t TuerTypeInfo = 8;
constexpr int32_t TuerDatenGroesse = 62;

struct tTuerDaten {
    int32_t Typ = 0;
    int32_t Frei = 0;
    int32_t TexturGewaehlt[3] = {};
    int32_t Textur[3] = {-1, -1, -1};
    int32_t Blatt[2] = {0, 0};
    float Winkel[2] = {1.0471976f, 0.5235988f};   // 60 and 30 degrees
    float Breite = 0.885f;
    float Hoehe = 2.01f;
    bool NachInnen = true;
    bool LinksAngeschlagen = false;
    float Bruestung = 0;
};
void TuerDatenSchreiben(const tTuerDaten& d, uint8_t* satz);
void TuerDatenLesen(const uint8_t* satz, tTuerDaten& d);

// A door's hole outlines: the frame's inner and outer outlines scaled to the door's width and
// height, mirrored for a door hinged on the left, raised by its sill; no point lies below -0.01.
void TuerUmrisseSkalieren(const tZargenInfo& zarge, const tTuerDaten& daten, std::vector<tOeffnungsUmriss>& innen,
                          std::vector<tOeffnungsUmriss>& aussen);

// The plan symbol: polylines (open or closed) and arcs.
struct tBogen {
    tV2 Mitte;
    float Radius = 0;
    tV2 Von, Bis;   // unit directions of the arc's ends
};
struct tErsatzZeichnung {
    std::vector<std::vector<tV2>> Linien;
    std::vector<bool> Geschlossen;
    std::vector<tBogen> Boegen;
    tV2 Min, Max;
    void Leeren() { *this = {}; }
    void Linie(std::vector<tV2> p, bool zu) {
        Linien.push_back(std::move(p));
        Geschlossen.push_back(zu);
    }
};

class tkvTuer : public tkvSelektierbaresMitWandoeffnung {
public:
    // Throws without a frame: a door is always built on one.
    tkvTuer(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda, bool seite,
            const tTuerDaten& daten, tZargenInfo* zarge);
    ~tkvTuer() override;

    tZargenInfo* dasZargenInfo = nullptr;   // not owned
    tTuerDaten dieDaten;
    tTuerDaten dieVorVarianteDaten;   // the properties before the project's active variant was made
    uint8_t dieAnimationsmerker[44] = {};
    uint8_t derBRHStil[68] = {};      // font of the parapet-height label
    tV2 derBRHVersatz;
    int32_t dieBRHFlags[2] = {1, 1};
    bool mitAchsmass = false;
    uint8_t dieAchsmassDaten[160] = {};
    uint8_t dieWandeigenschaften[92] = {};
    bool WandeigenschaftenGueltig = false;
    uint8_t dieLinie[20] = {};        // the door's line record in plan
    uint8_t dieFuellung2D[20] = {};   // the opening symbol's line record
    int32_t dieBauteilart = 0;
    bool dieFuellung = false;
    std::vector<tOeffnungsUmriss> dieInnen, dieAussen;   // the frame's openings scaled to the door
    tErsatzZeichnung dasSymbol;

    int32_t TypeInfoID() override { return TuerTypeInfo; }
    int32_t UndoResID() override { return 16949; }
    int32_t MeinTyp() const override { return OeffnungTuer; }
    int32_t MachtNLoecher(bool alleInEinem) const override;
    void dasLoch(tLochmasse& m) const override { m = {dieDaten.Breite, dieDaten.Hoehe, dieDaten.Bruestung}; }
    const tOeffnungsUmriss& OeffnungAussen(int32_t loch) const override;
    const tOeffnungsUmriss& OeffnungInnen(int32_t loch) const override;
    void BerechneBreiteUndEcken() override;
    bool SichtbaresLoch() const override;
    bool binTransparent() const;
    // Side light widths at the hinge end (a) and the other end (b) of a leaf narrower than 80 %
    // of its frame.
    bool mitVerglasung(float& a, float& b) const;
    // The plan symbol for the current corners and properties.
    void NeuBerechnen();
    // The clipboard block: {8, 1, 62} and the properties.
    std::vector<uint8_t> ClipboardBlock() const;
    // The door's 3D object: made from its frame and leaves on first use (again when they
    // change), fitted to the door and placed in the wall at every call; nil when the catalogue
    // gives no object.
    tObjektTuer* die3DObjekte();
    void Instanzen3D(std::vector<kviobjtyp*>& instanzen) override;

    // Whether the door opens to the face the opening's side points away from, and which of its
    // sides are left and inner as the door's symbol and object see them.
    bool ZurAnderenSeite() const { return dieDaten.NachInnen != dieSeite; }
    void HoleLinksInnen(bool& links, bool& innen) const {
        links = dieDaten.LinksAngeschlagen == dieSeite;
        innen = dieDaten.NachInnen != dieSeite;
    }
    // A height that does not fit between the opening's floor and ceiling becomes the room left
    // there (at least 0.1); then the door adapts.
    void NeueHoehe();
    // After new properties: the storey's fixed door height sets the sill, the type names the
    // frame again (a type without frame keeps the old one), and the holes follow.
    void AnNeueFTPropsAnpassen(bool zargeGeaendert);
    // Takes edited properties and fits the door into its wall again (the dialog's edit, its undo).
    void NeueDaten(const tTuerDaten& daten);
    // The door dialog on a copy of the properties; confirmed, the door takes them (one undo step).
    bool DBLCLKIntern() override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;

private:
    std::unique_ptr<tObjektTuer> dieTuer;
    // The frame and leaves dieTuer was made of.
    tZargenInfo* dieTuerZarge = nullptr;
    int32_t dieTuerBlaetter[2] = {-1, -1};
    void BesorgeOeffnungsdaten();
    bool erzeuge3DObjekteIntern();
    void Skaliere3DObjekte();
};

// The door dialog: edits the copy of the properties it is given and answers whether the user
// confirmed. None is installed while the dialog library is not part of the program (an edit then
// counts as cancelled); tests install their own.
using tTuerDialog = std::function<bool(tkvTuer& tuer, tTuerDaten& kopie)>;
tTuerDialog& TuerDialog();

// Inserts a door of the frame at a plan point into the wall there; nil when no wall takes it or
// it collides with an opening of that wall.
tkvTuer* TuerEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tTuerDaten& daten, tZargenInfo* zarge);
// Pastes a door's clipboard block; the frame comes from the door type. Nil with the reason for a
// foreign or damaged block, an unknown type or no place.
tkvTuer* TuerEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block, size_t groesse,
                                const tAlleZargen& zargen, std::string& fehler);
