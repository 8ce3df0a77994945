// Linear dimensions of the plan: two measured points, a dimension line parallel to them
// (aligned) or in a fixed direction (projected), extension strokes and a terminator at each end,
// and the measured value. Each measured point carries a corner record that may bind it to a
// window, door or wall hole, so the point can follow that opening.
//
// Lengths are world metres. Sizes meant on paper (stroke lengths, text gaps) are paper metres
// multiplied by the plot scale M of the project, read each time they are used. Fonts are measured
// in typographic points of 0.00035277777 m on paper.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "Basispolygon.h"
#include "MassAnWand.h"
#include "Selektierbares.h"
#include "Vektoren.h"

class tkvEinGeschoss;
class tkvAlleMasse;

constexpr int32_t MassTypeInfo = 21;
constexpr int32_t MassUndoResID = 16945;   // "Vermaßung"
constexpr int32_t MassRecordGroesse = 316;
constexpr int32_t MassRecordMindestens = 47;
constexpr int32_t MassRecordAltGroesse = 43;
constexpr float PunktInMetern = 0.00035277777f;

// Display settings of a dimension (copied whole from the settings or from a caller).
struct tMassProps {
    uint8_t dieNachkommastellen = 2;
    uint8_t derMasstyp = 0;             // 0..5: terminator, text placement, whole or split line
    uint8_t architektengerecht = 0;
    uint8_t architektengerechtInCM = 0;
    uint8_t ohneMasseinheit = 0;
    uint8_t oeffnungshoeheFT = 0;
    uint8_t dieAusrichtungsart = 0;     // 1: fixed direction (projected); else aligned
    uint8_t oeffnungshoeheWL = 0;
    uint8_t automatischPositionieren = 0;
    uint8_t dieTextausrichtung = 0;
    float dieSchenkellaenge = 1.0f;     // angle dimensions: leg length
    float derKreisradius = 0.5f;        // angle dimensions: arc radius
    float derSchriftwinkel = 0;         // angle of the texts, radians
};

// The dimension line: its distance from the measured points, and for fixed-direction lines the
// unit normal and offset (the line is the set of q with normal . q = offset).
struct tMLInfo {
    float derAbstand = 0;
    tV2 dieNormale;
    float derVersatz = 0;
};

// The display settings as stored: the ten bytes in member order, then the three Singles.
constexpr int32_t MassPropsGroesse = 22;
void MassPropsSchreiben(const tMassProps& p, uint8_t* ziel);
void MassPropsLesen(const uint8_t* quelle, tMassProps& p);

// Font, colour and quarter-turn index of a dimension's texts: 68 bytes as stored.
struct tTextProps {
    LOGFONTA Schrift{};
    uint32_t Farbe = 0;
    int32_t Viertel = 0;
};
static_assert(sizeof(LOGFONTA) == 60);
void TextPropsSchreiben(const tTextProps& t, uint8_t* ziel);   // 68 bytes
void TextPropsLesen(const uint8_t* quelle, tTextProps& t);

// Line style: line kind (0..5 construction kinds, from 6 dash styles), width in millimetres and
// colour 0..1. Stored as 20 bytes.
struct tLinienstil {
    int32_t Art = 1;
    float Breite = 0.18f;
    float Farbe[3] = {0, 0, 0};
};
void LinienstilSchreiben(const tLinienstil& s, uint8_t* ziel);
void LinienstilLesen(const uint8_t* quelle, tLinienstil& s);

// The binding of a measured point (tMassEcke) is the walls': 0 unbound, 1 wall segment,
// 2 window or door, 3 3D object, 4 wall hole; the walls keep bound points attached.

// End marks at one foot (computed, never stored).
struct tMassEnde {
    tV2 Ueberstand[2];
    tV2 Hilfslinie[2];
    tV2 Strich[2];
    tV2 Pfeil[2];
};

// The current dimension settings: what new dimensions take.
struct tBemassungsvorgaben {
    tMassProps Props;
    tTextProps Text;
    tLinienstil Stile[3];                                    // overshoot, extension, tick
    float Strichgroessen[4] = {0.002f, 0.002f, 0.0014f, 0.002f};
    bool TexteAutomatisch = false;
    tV2 Textversatz;
};
tBemassungsvorgaben& Bemassungsvorgaben();
// The default font of dimension texts: Arial, 9 points.
const tTextProps& StandardMassSchrift();

class tkvBemassung : public tkvSelektierbares, public tWandMass {
public:
    tkvBemassung(tkvAlleMasse* sammlung, const tMassProps& props, const tMassEcke& ecke0, const tMassEcke& ecke1,
                 const tV2& p0, const tV2& p1, const tMLInfo& ml, tkvEinGeschoss* geschoss,
                 const tTextProps& textProps, bool texteErzeugen);
    ~tkvBemassung() override;

    tMassProps dieMassProps;
    tMLInfo dieMLInfo;
    tV2 dieMassrichtung;
    tV2 dieHilfslinienrichtung;
    // [0] point 0, [1] point 1, [2] foot of point 1, [3] foot of point 0, [4] [5] the text gap.
    tV2 diePunkte[6];
    // The corner records are dieMassEcken (dieEcken are the selection outline).
    tMassEnde dieEnden[2];
    tkvAlleMasse* meineSammlung = nullptr;
    tTextProps dieTextProps;
    std::string derMassString;
    bool mit05 = false;
    tV2 derTextversatz;
    uint8_t textAutomatisch = 0;
    float dieFesteLaenge = 0;
    uint8_t einheitWeggelassen = 0;
    int32_t dieObjektIDs[2] = {0, 0};
    uint8_t abstandAnwenden = 0;
    tLinienstil derUeberstandStil, derHilfslinienStil, derBegrenzungStil;
    float derStrichSenkrecht = 0.002f;
    float derStrichWaagerecht = 0.002f;
    float derKringelRadius = 0.0014f;
    float dieTextVerschiebung = 0.002f;

    // ---- the element ----
    int32_t TypeInfoID() override { return MassTypeInfo; }
    int32_t UndoResID() override { return MassUndoResID; }
    bool KannClipboard() override { return false; }
    bool KannAlsQuelleDienen() override { return false; }
    bool istKonstruktivesElement() override { return false; }
    bool imSchnittSichtbar() override { return false; }
    bool alsPlanTeilNumerischVerschiebbar(int32_t) override { return true; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    void VerschiebeHorizontal(const tV2& d) override;
    // Unbound points follow the transform (bound ones follow their walls); a mirror turns the
    // line to the other side, and a fixed direction turns with the transform.
    void TransformiereLinear(const tTransformMitDet& t) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    bool anKlickOrt(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    int32_t nBytesZumSpeichern() override { return MassRecordGroesse; }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

    // ---- the dimension ----
    virtual void InitMLInfo(const tMLInfo& ml, const tV2& p0, const tV2& p1);
    virtual float Masslaenge();
    // Draws line, strokes and terminators (and with texte the value) into the device context.
    virtual void MaleInDCExt(HDC dc, const tWeltAbbildung& a, bool selektiertZeigen, bool texte, bool blass);
    virtual std::string einMassStrng(bool keinImperial, bool einheitDarfFehlen, bool& mit05, float wert);
    virtual bool KannMasstextWeglassen() { return false; }

    // ---- the points as the walls see them ----
    // Sets point i with its binding, enters the dimension into the walls it binds to, recomputes.
    void NeuerMasspunkt(int32_t i, const tMassEcke& ecke, const tV2& p) override;
    void NeuBerechnen() override;
    tV2 Masspunkt(int32_t i) const override { return diePunkte[i == 1 ? 1 : 0]; }
    void MasspunktSetzen(int32_t i, const tV2& p) override {
        if (i == 0 || i == 1) diePunkte[i] = p;
    }
    void MassInvalidieren() override;
    // With undo: one step of kind 2 (move) keeps points and bindings.
    void MasspunkteNeuSetzen(bool mitUndo) override;
    void BerechneMasslinie(const tMLInfo& ml, bool mitVersatz, bool ausPunkten);
    void MasslinieDurch(const tV2& q);
    void SetzeMassLaenge(const float* laenge);
    // Unbinds both points (their kinds become 0).
    void Entfernen();
    bool mitMasstext(float wert) const;
    bool InMetern(float wert) const;
    // The value text's extent in world units, measured with the dimension's font.
    void MasstextGroesse(const std::string& text, float& breite, float& hoehe) const;

    // Reads a stored record (at least 47 bytes, at most 316 taken); nil with the reason when the
    // record is short or the storey is unknown. The cursor moves past the whole record.
    static tkvBemassung* AusSpeicher(tkvAlleMasse* sammlung, tSpeicherCursor& c, class tovpGebaeude* gebaeude,
                                     std::string& fehler);
    // The 316-byte record into a buffer (used by the angle dimension for its first block).
    void RecordSchreiben(uint8_t* satz);
    // Fills a record buffer with what a short record leaves at the settings' values.
    static void RecordVorgaben(uint8_t* satz);
    // Sets the read record's fields after construction (line styles, text placement).
    void RecordUebernehmen(const uint8_t* satz);
    // The display settings, line record and storey a read record names (nil storey with the
    // reason when the building has no storey of that id).
    static tMassProps PropsAusRecord(const uint8_t* satz);
    static tMLInfo MLAusRecord(const uint8_t* satz);
    static tkvEinGeschoss* RecordGeschoss(const uint8_t* satz, class tovpGebaeude* gebaeude, std::string& fehler);

};

// One plain line between two plan points with the context's pen.
void WeltLinieZeichnen(HDC dc, const tWeltAbbildung& a, const tV2& p, const tV2& q);
// Unit direction from one point to another ((1, 0) when they coincide).
tV2 EinheitsRichtung(const tV2& von, const tV2& nach);

// The storey reference of stored records at an offset: a byte (the id below 32, else 255) and a
// Longint (the set of only the id's bit below 32, else the id).
void GeschossReferenzSchreiben(uint8_t* satz, size_t offset, int32_t id);
int32_t GeschossReferenzLesen(const uint8_t* satz, size_t offset);

// Plot scale of the project (20, 50, 100 or its own value; 10 without a project).
float MassPlotfaktor();
// End marks at a foot along unit direction r, sign x (-1 at foot 1, +1 at foot 0), sizes in
// paper metres multiplied by the plot scale.
void MassEndeBerechnenMitGroessen(tMassEnde& ende, const tV2& fuss, const tV2& r, float x, float senkrecht,
                                  float waagerecht, float kringel);
// Binding of points to the openings of a storey's walls (windows, doors: kind 2; wall holes:
// kind 4). The pair form prefers one opening that binds both points; failing that, each alone.
bool PunktAnOeffnungBinden(tkvEinGeschoss* geschoss, const tV2& p, tMassEcke& ecke);
void PunkteAnOeffnungenBinden(tkvEinGeschoss* geschoss, const tV2& p0, tMassEcke& ecke0, tMassEcke& ecke1,
                              const tV2& p1);
// The point at distance abstand from corner i towards corner (i + 1) mod 4.
void PunktAufOeffnungskante(const tV2 ecken[4], int32_t i, tV2& q, float abstand);
