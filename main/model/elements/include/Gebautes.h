// Built point elements of a storey: supports (columns) and chimneys. A built element is a
// footprint placed at one point of the storey plan with a rotation angle and extruded upwards
// from the storey's floor. The base keeps the placement, the corner points for picking and
// snapping, the cached outline that the room book cuts out of rooms, and the undo steps of
// moving and of insertion and deletion; the kinds add their settings, shape and memory image.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Basispolygon.h"
#include "Elementsammlungen.h"
#include "Koerper3D.h"
#include "Liniendaten.h"
#include "Selektierbares.h"
#include "Speicherabbild.h"

class tGebautesSammlung;

// ---- records shared by the built elements --------------------------------------------------------
// The hatch record (31 bytes, packed): kind (0 none, 1 solid, 2 GDI hatch, 3+ library hatch),
// GDI style, hatch colour, background mode and colour, alpha, the hatch library's GUID.
struct tSchraffurdaten {
    uint8_t Art = 2;
    int32_t Stil = 3;
    int32_t Farbe = 0;
    uint8_t Hintergrundmodus = 1;
    int32_t Hintergrundfarbe = 0;
    uint8_t Alpha = 0;
    uint8_t GUID[16] = {};
};
constexpr int32_t kSchraffurdatenGroesse = 31;
void SchraffurdatenSchreiben(const tSchraffurdaten& s, uint8_t* ziel);
tSchraffurdaten SchraffurdatenLesen(const uint8_t* quelle);

// The settings both kinds share (the chimney record, 73 bytes; the first 73 of a support's):
// type, depth (local y), width (local x), height, angle, "up to the ceiling", the body's
// texture properties, the light flag and the light-map sampling density.
struct tGebautesDaten {
    int32_t Typ = 0;
    float Dicke = 0.3f;
    float Breite = 0.3f;
    float Hoehe = 2.5f;
    float Drehung = 0;
    uint8_t BisZurDecke = 1;
    uint8_t Textur[47] = {};
    uint8_t Licht = 1;
    float Abtastdichte = 0.015f;
};
constexpr int32_t kGebautesDatenGroesse = 73;
void GebautesDatenSchreiben(const tGebautesDaten& d, uint8_t* ziel);   // 73 bytes
// Reads the first n bytes (n <= 73) over the record; the rest keeps its values.
void GebautesDatenLesen(const uint8_t* quelle, int32_t n, tGebautesDaten& d);
// Default surface: texture properties preset, light on, density 0.015.
void GebautesOberflaecheVorgabe(tGebautesDaten& d);
// Older images held of the texture properties only the flag byte and the texture number (the
// four bytes after it): the rest comes from the defaults.
void AlteTexturUebernehmen(const uint8_t* flagUndNummer, tGebautesDaten& d);
// A colour triple (0..1 each) as a Windows colour value.
uint32_t FarbeAusRGB(const float* rgb);

// The 2D display of a built element: line record, hatch (supports only), component type.
struct tGebautes2D {
    tLiniendaten Linie;
    tSchraffurdaten Schraffur;
    int32_t Bauteiltyp = 0;
    bool Angewandt = false;
};

// ---- the base ----------------------------------------------------------------------------------------
class tovGebautes : public tkvInNurEinemGeschossSelektierbares {
public:
    tovGebautes(int32_t typInfo, tkvEinGeschoss* geschoss, tGebautesSammlung* sammlung);
    ~tovGebautes() override;

    uint8_t grauMalen = 0;   // the greyed argument of the last drawing
    tV2 derOrt;              // position: rotation centre and origin of the footprint
    tGebautesSammlung* meineSammlung = nullptr;   // where insertion and undo put the element
    tLiniendaten dieLinie;

    // The kind's settings (the shared 73 bytes of them).
    virtual tGebautesDaten& Daten() = 0;
    float& derWinkel() { return Daten().Drehung; }
    virtual float Flaeche() = 0;
    // The effective height: the set height, or up to the ceiling underside less 1 mm.
    virtual float dieHoehe();
    // The footprint's corners in the local frame, in the order (-,-), (+,-), (+,+), (-,+).
    virtual std::array<tV2, 4> LokaleEcken();
    // The corners placed at the position and turned by the angle.
    void BerechneEcken();
    // The outline that the room book cuts out of rooms: built once per geometry change.
    virtual std::array<tV2, 4> KonturErmitteln();
    const std::array<tV2, 4>& KonturFuerIIBV();
    void KonturLoeschen() { KonturGueltig = false; }

    // Settings applied: the outline is dropped, the corners follow and the properties event fires.
    void AnNeuePropsAnpassen(bool flag);
    void Neue_Position(const tV2& p, float winkel);
    // The move as its own undo step (kind 2).
    void Neue_PositionMitUNDO(const tV2& p, float winkel);
    void NeuerWinkel(float winkel);
    // Turns about a reference point; angles of at most 0.001 degree change nothing.
    void RotierenUmRefPunkt(const tV2& bezug, float winkel);

    // Snapping: the four corners as points, the four footprint edges as lines.
    virtual void PunktaufPunktfang(const tV2& p);
    virtual void PunktaufStreckefang(const tV2& p);

    // A point of the local frame placed in the plan.
    tV2 Platziert(const tV2& lokal) const;

    // Overrides of the selectable element.
    bool KannAlsQuelleDienen() override { return true; }
    void dasRotationsZentrum(tV2& punkt) override { punkt = derOrt; }
    bool MehrfachKopierbar() override { return true; }
    bool alsPlanTeilNumerischRotierbar(int32_t) override { return true; }
    bool KannPositionseingabe() override { return true; }
    bool istRotierbar() override { return true; }
    void VerschiebeHorizontal(const tV2& d) override;
    void TransformiereLinear(const tTransformMitDet& t) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    bool inEigenesGeschossEinfuegen(bool mitUndo, bool) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    void MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& verschiebung) override;

    // The 2D display; a support adds its hatch.
    virtual tGebautes2D Hole2D();
    virtual void Setze2D(const tGebautes2D& d);
    // The 2D display of another element of the same kind taken over as one undo step; the
    // component type itself stays (its transfer is a program option this program does not offer).
    void Eigenschaften2DSetzenEX(const void* quelle, int32_t x) override;

    // The body in 3D: the footprint from the storey's floor up by the effective height.
    virtual std::vector<tV2> Grundriss3D();
    kviobjtyp* Instanz3D();

    // The plan symbol at a position and angle (the kind draws it).
    virtual void SymbolMalen(HDC dc, const tWeltAbbildung& a, const tV2& ort, float winkel, bool selektiert,
                             bool grau) = 0;

private:
    tPlattenkoerper derKoerper;
    std::array<tV2, 4> dieKontur{};
    bool KonturGueltig = false;
};

// The storey-bound collection of one kind, kept for the whole project: each element knows its
// storey; insertion and removal are undo steps of the collection.
class tGebautesSammlung : public tGlobaleSammlung {
public:
    explicit tGebautesSammlung(int32_t undoResID) : tGlobaleSammlung(true, 20, 10, undoResID) {}
    ~tGebautesSammlung() override { FreeAll(); }
    tovGebautes* Gebautes(int32_t i) const;
    // Takes a new element as one undo step; false (and the element freed) when it cannot.
    bool NeuesEinfuegen(tovGebautes* element);
    // The elements of a storey in collection order.
    std::vector<tovGebautes*> ImGeschoss(tkvEinGeschoss* geschoss) const;

    // The building's block in the project file (Elementblock.h).
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    // Reads every counted element through lesen into this collection; a damaged header, a newer
    // version or an element that cannot be read ends the block with false (what was read stays).
    using tLeser = std::function<tovGebautes*(tSpeicherCursor& c, std::string& fehler)>;
    bool BlockLesen(const std::vector<uint8_t>& block, const char* name, const tLeser& lesen, std::string& fehler);
};
