// Facades: the flat outer faces of a building that run through several storeys. The outer wall
// faces of all storeys that lie on one line, overlap along it and stand on each other share one
// surface and one texture mapping, so that a texture runs across storey boundaries without a
// seam; a wall face raised into 3D asks its facade for the textured outline of its piece, with
// extra vertices where the faces of the storeys above and below meet it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Bauteiltypen.h"
#include "Vektoren.h"

class tkvEinGeschoss;
class tovpGebaeude;
class tClipObjekt;
class tkvFassade;

// What a facade needs of a wall face (a wall segment of the walls subsystem).
class tFassadensegment {
public:
    // A face that goes leaves its facades: they never hold a freed face.
    virtual ~tFassadensegment();
    virtual tV2 Anfang() const = 0;
    virtual tV2 Ende() const = 0;
    virtual tkvEinGeschoss* Geschoss() const = 0;
    virtual int32_t Konturnummer() const = 0;
    // The face takes its material from the storey below.
    virtual bool MaterialVonUnten() const = 0;
    virtual bool HatTeilstuecke() const { return false; }
    virtual tOberflaechenDaten Oberflaeche() const = 0;
    // The surface for the face and its sub-pieces.
    virtual void OberflaecheSetzen(const tOberflaechenDaten& o) = 0;
    // A new texture as an undo step: recorded, taken, handed to the wall's clip polygons and
    // announced (event 32).
    virtual void TexturMitUndoSetzen(const tOberflaechenDaten& o) { OberflaecheSetzen(o); }

    tkvFassade* dieFassade = nullptr;
    tkvFassade* dieFassade2 = nullptr;   // for the sub-pieces
};

// Where the wall faces come from: the outer faces of a storey (each one's facade cleared), and
// the marking of house fronts once the facades are traced. Installed by the walls subsystem.
struct tFassadenquelle {
    void (*Segmente)(tkvEinGeschoss* geschoss, std::vector<tFassadensegment*>& segmente) = nullptr;
    void (*HausfrontenSetzen)(tkvEinGeschoss* geschoss) = nullptr;
};
void FassadenquelleSetzen(const tFassadenquelle& quelle);

// One face of the working collection of a storey: the segment on its line.
struct tFassadeneintrag {
    tFassadensegment* Segment = nullptr;
    tV2 Normale, Richtung;
    float Abstand = 0;   // of the line from the origin along the normal
    float Winkel = 0;    // of the normal, -pi < w <= pi
    float Anfang = 0, Ende = 0;   // positions of the end points along the direction
};
// False for a segment without length.
bool FassadeneintragBilden(tFassadensegment* s, tFassadeneintrag& e);
// Orders faces by line (offset within 0.001, angle within one degree) and along it; two faces on
// one line that overlap compare equal (0).
int32_t FassadeneintraegeVergleichen(const tFassadeneintrag& a, const tFassadeneintrag& b);

// The working collection of one storey's faces, kept in the order above.
class tSegmenteFuerFassaden {
public:
    tSegmenteFuerFassaden(tkvEinGeschoss* geschoss, int32_t position);
    void Insert(tFassadensegment* s);   // nil and faces without length are left out
    tkvEinGeschoss* dasGeschoss;
    int32_t diePosition;
    std::vector<tFassadeneintrag> Eintraege;
};

// The vertices of a facade piece: x, y, z, u, v.
class tFassadenpunktSenke {
public:
    virtual ~tFassadenpunktSenke() = default;
    virtual void Punkt(float x, float y, float z, float u, float v) = 0;
};

class tkvFassade {
public:
    tkvFassade(tovpGebaeude* gebaeude, const tV2& normale, const tV2& richtung, float abstand, float basishoehe,
               int32_t geschossPosition, int32_t konturnummer);
    // Its faces no longer refer to it.
    ~tkvFassade();
    tkvFassade(const tkvFassade&) = delete;
    tkvFassade& operator=(const tkvFassade&) = delete;

    std::vector<tFassadensegment*> Segmente;   // not owned
    tOberflaechenDaten dieOberflaeche;
    tV2 dieNormale, dieRichtung;
    float derAbstand = 0;
    float dieBasishoehe = 0;                   // where the texture's v is 0
    int32_t dieStuetzstellenIndex[100] = {};   // storey j's run: [j] .. [j + 1]
    std::vector<float> dieStuetzstellen;       // per storey, the segments' end positions ascending
    int32_t dieGeschossanzahl = 0;
    int32_t dieStuetzstellenKapazitaet = 0;
    int32_t derStartGeschossIndex = 0;
    int32_t dieKonturNummer = 0;
    tovpGebaeude* dieGeschosse = nullptr;      // the building, not owned

    void Insert(tFassadensegment* s) { Segmente.push_back(s); }
    // Offsets 0, the texture's width and height, the foot point of the line and its direction.
    void HoleTexturdaten(float& du, float& dv, float& breite, float& hoehe, tV2& fusspunkt, tV2& richtung) const;
    float z_v(float z) const;
    void Fassadenwand(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, float h0, tFassadenpunktSenke& senke) const;
    void GeclippteFassadenwand(tkvEinGeschoss* geschoss, const tV2& a, const tV2& b, float h0, tFassadenpunktSenke& senke,
                               const tClipObjekt* clip) const;
    void StuetzstellenHolen();
    // A new surface; with alleSegmente every face takes it too, each as an undo step.
    void NeueTexProps(const tOberflaechenDaten& o, bool alleSegmente);

private:
    void Kante(const tV2& p, const tV2& q, int32_t geschoss, float z, float uP, float uQ, float v, float breite,
               tFassadenpunktSenke& senke) const;
};

// The facades of one building, traced anew from the walls.
class tkvAlleFassaden {
public:
    explicit tkvAlleFassaden(tovpGebaeude* gebaeude) : dieGeschosse(gebaeude) {}
    std::vector<std::unique_ptr<tkvFassade>> Fassaden;
    tovpGebaeude* dieGeschosse;

    // Traces all facades of the building from the storeys' faces; their number.
    int32_t FassadenSuchen();

private:
    std::vector<std::unique_ptr<tSegmenteFuerFassaden>> Arbeit_;   // one per storey, nil when empty
    int32_t nGeschosse_ = 0;
    int32_t Start_ = 0;

    void FassadenVerfolgen(int32_t position);
    void MitSegmentWeitermachen(int32_t k, const tFassadeneintrag& e, int32_t richtung, tkvFassade& f);
    void GeschossDurchsuchen(int32_t j, const tFassadeneintrag& e, int32_t richtung, tkvFassade& f);
};

// The facades of a building (made on first use); nil for nil.
tkvAlleFassaden* GebaeudeFassaden(tovpGebaeude* gebaeude);
// Traces the facades of every building of the open project, then lets the walls mark house
// fronts; the last building's count, 0 without a project. Facades of buildings no longer in
// the project are dropped.
int32_t AlleFassadenSuchen();
void AlleFassadenVergessen();
