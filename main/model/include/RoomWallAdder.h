// The collector of one face for the 3D engine's room builder: element kinds add the points of a
// face contour by contour (the outline first, then its holes) and hand the whole face over at
// once. Contour and point records are the engine's own, so the hand-over copies nothing.
// tSlapWallAdder feeds whole slabs (bottom, sides, top) through the same path.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Vektoren.h"
#include "kvroombuild.h"

class tBasispolygon;

// Texture placement handed with a face (28 bytes): rotation in radians, scales, offsets and
// the face's light-map request.
struct tTexturParameter {
    float Winkel = 0;
    float USkala = 1, VSkala = 1;
    float UVersatz = 0, VVersatz = 0;
    uint8_t Lichtmap = 0;
    float LichtmapAufloesung = 0;
};
static_assert(sizeof(tTexturParameter) == 28);

// Face kinds as the engine takes them.
constexpr uint32_t FlaechenartSenkrecht = 1;   // wall, reveal, slab side
constexpr uint32_t FlaechenartOben = 2;        // floor, slab top
constexpr uint32_t FlaechenartUnten = 3;       // ceiling, slab bottom

// The engine entries a collected face goes to. The engine's own by default; a test installs
// entries that record what they are given.
struct tRaumwandEmpfaenger {
    decltype(&kvAddRoomWall) AddRoomWall = &kvAddRoomWall;
    decltype(&kvAddRoomWallExt2) AddRoomWallExt2 = &kvAddRoomWallExt2;
};
tRaumwandEmpfaenger& RaumwandEmpfaenger();

// The settings' light-map size per face kind: entry 0 for upward faces, 1 for downward ones,
// 2 for vertical ones; each used only while its switch is on.
struct tLichtmassVorgabe {
    bool An = false;
    float Mass = 0;
};
extern tLichtmassVorgabe LichtmassVorgaben[3];
// The catalogue module's shared light-map state: -2 marks vertical faces (bit 0x80 of the kind).
extern int32_t LightmapGemeinsamerWert;

float LichtmassFuerFlaechenart(uint32_t art, float aufloesung);
// The light-map face hand-over: kvAddRoomWallExt2, vertical faces marked while the shared state
// asks for it.
int LightmapWandHinzufuegen(uint32_t material, uint32_t konturen, uint32_t flag, const vct3* u, const vct3* v,
                            float aufloesung, const kvroomcontyp* kontur, const kvroomvtxtyp* punkte,
                            const vct3* normale, uint32_t element, uint32_t art);

// The five shape operations every adder offers.
class tkv0RoomWallAdder {
public:
    virtual ~tkv0RoomWallAdder() = default;
    virtual void PunktHinzufuegen(const kvroomvtxtyp& p) = 0;
    virtual void EinfacheWand(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su,
                              float sv) = 0;
    virtual void EinfachesSeitenteil(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su,
                                     float sv) = 0;
    virtual void EinfacheWandAusKonturPoly(const tV3& ursprung, const tBasispolygon& poly, float x, float zOben,
                                           float uo, float vo, float su, float sv, const tMatrix44& m) = 0;
    virtual void FassadenWandAusKonturPoly(const tV3& ursprung, const tV3& richtung, const tMatrix44& m,
                                           const tBasispolygon& poly, float zOben, float uo, float vo, float su,
                                           float sv, float x) = 0;
};

class tkvRoomWallAdder : public tkv0RoomWallAdder {
public:
    // Room for the given numbers of contours and points; both grow when full.
    tkvRoomWallAdder(int32_t konturen, int32_t punkte);

    // Drops a point that repeats the previous one of the same contour, and a point that finds
    // no room when the array cannot grow.
    void PunktHinzufuegen(const kvroomvtxtyp& p) override;
    // A rectangle standing on the plan line p -> q from height z0 to z1.
    void EinfacheWand(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su,
                      float sv) override;
    void EinfachesSeitenteil(const tV2& p, const tV2& q, float z0, float z1, float uo, float vo, float su,
                             float sv) override;
    // The plan polygon's points raised by m; u runs with the plan distance from the origin.
    void EinfacheWandAusKonturPoly(const tV3& ursprung, const tBasispolygon& poly, float x, float zOben, float uo,
                                   float vo, float su, float sv, const tMatrix44& m) override;
    // As above, u running along the facade direction.
    void FassadenWandAusKonturPoly(const tV3& ursprung, const tV3& richtung, const tMatrix44& m,
                                   const tBasispolygon& poly, float zOben, float uo, float vo, float su, float sv,
                                   float x) override;
    // A quadrangle on the plan line p -> q: from z1 to z2 at p and from z3 to z4 at q.
    void Trapez(const tV2& p, const tV2& q, float z1, float z2, float z3, float z4);
    // A horizontal quadrangle at height z, its texture running from (ub, vb) along its sides.
    void EinfacheDecke(const tV2 ecken[4], bool oben, float z, float ub, float vb, float s1, float s2);
    void FreieFlaeche(const tV3 ecken[4], float s1, float s2);

    void TexturDrehen(float winkel);
    void TexturDrehenUndVerschieben(const tTexturParameter& t);
    void TexturSkalieren(float su, float sv);
    void UmZAnheben(float dz);
    // Remembers where the points to be reversed by Umkehren begin.
    void MerkenFuerUmkehrung();
    void Umkehren(bool behalten);

    // Closes the contour being collected: a last point repeating the first is dropped.
    void KonturAbschliessen();
    // Closes the current contour and starts the next. The values are those of the engine's
    // contour record: room seen through it, opening value, flags, reveal depth.
    void StarteNeueKontur(int32_t andererRaum, int32_t element, uint32_t flags, float tiefe);
    void SetzeKonturdaten(int32_t index, int32_t andererRaum, uint32_t flags, int32_t element, float tiefe);
    // The face normal handed with the next face (none: the engine computes it).
    void SetzeNormale(const tV3* normale);
    void Ruecksetzen();

    // Hands the collected face over with axes taken from its own points. material: index into
    // the room's materials; element: the value the engine keeps with the face and its reveals.
    bool __AddRoomWall(uint32_t element, const tTexturParameter* t, uint32_t art, uint32_t material, bool flag,
                       float dz);
    // As a vertical face of a wall segment: axis U the plan direction, V upward.
    bool AddRealRoomWall(uint32_t material, const tV2& richtung, bool flag, float dz, uint32_t element,
                         const tTexturParameter* t = nullptr);
    // As above, the first contour's depth slot carrying wert as it is.
    bool AddRealRoomWallEx(uint32_t material, const tV2& richtung, bool flag, float dz, uint32_t element,
                           uint32_t wert, const tTexturParameter* t = nullptr);
    // As a horizontal face: facing down (a ceiling, a top cap) or up; xZuerst takes x as its
    // first axis.
    bool AddXYRoomWall(uint32_t material, bool xZuerst, bool unten, float dz, uint32_t element,
                       const tTexturParameter* t = nullptr);
    bool AddRoomWallEX2(uint32_t material, tV3 v, tV3 u, bool flag, float dz, uint32_t element, uint32_t wert,
                        const tTexturParameter* t);
    bool AddRoomWallEX(uint32_t material, tV3 v, tV3 u, uint32_t art, bool flag, float dz, uint32_t element,
                       const tTexturParameter* t = nullptr);

    int32_t AnzahlKonturen() const { return static_cast<int32_t>(konturen_.size()); }
    int32_t AnzahlPunkte() const { return static_cast<int32_t>(punkte_.size()); }
    const kvroomcontyp& Kontur(int32_t i) const { return konturen_[static_cast<size_t>(i)]; }
    const kvroomvtxtyp& Punkt(int32_t i) const { return punkte_[static_cast<size_t>(i)]; }

private:
    void Leeren();

    std::vector<kvroomcontyp> konturen_;
    std::vector<kvroomvtxtyp> punkte_;
    int32_t punkteInKontur_ = 0;
    int32_t umkehrMarke_ = 0;
    std::optional<vct3> normale_;
};

// ---- slabs ----

// One outline point of a slab: its top and bottom positions and the texture coordinates of
// its corners in the side faces that start and end here and in the top and bottom faces.
struct tSlapPunkt {
    tV3 Oben, Unten;
    float UVSeiteAbOben[2], UVSeiteAbUnten[2];
    float UVSeiteBisOben[2], UVSeiteBisUnten[2];
    float UVOben[2], UVUnten[2];
    int32_t SeitenMaterial = 0;
    uint32_t SeitenElement = 0;
    uint32_t Flags = 0;
};
static_assert(sizeof(tSlapPunkt) == 84);

// A slab: a prism over its outline points.
struct tSlap {
    std::vector<tSlapPunkt> Punkte;
    uint32_t MaterialOben = 0, MaterialUnten = 0;
    uint32_t ElementOben = 0, ElementUnten = 0;
    uint32_t Flags = 0;
};

// One entry of a slab set's info: material, the value the faces reach the engine with, and
// the caller's 5-byte texture reference.
struct tSlapInfoEintrag {
    uint32_t Material = 0;
    uint32_t Wert = 0;
    uint32_t TexturWort = 0;
    uint8_t TexturByte = 0;
};
void SlapInfoEintragSetzen(uint32_t material, uint32_t wert, uint32_t texturWort, uint8_t texturByte,
                           tSlapInfoEintrag& eintrag);

// The faces' entries with the texture placements built from them.
struct tSlapInfo {
    tSlapInfoEintrag Unten, Seiten, Oben;
    tTexturParameter TexturUnten, TexturSeiten, TexturOben;
};

// The slabs of one column, chimney or built element, placed by one matrix. Namen holds the
// texture names of the info's entries one after another, each ended by a zero byte.
struct tSlapSatz {
    tMatrix44 Matrix = MatrixEinheit;
    std::vector<tSlap> Slaps;
    tSlapInfo Info;
    std::vector<char> Namen;
};

class tSlapWallAdder : public tkvRoomWallAdder {
public:
    explicit tSlapWallAdder(const tMatrix44& m);

    void f(const tV3& p, tV3& r) const;
    int32_t fi(int32_t i) const { return i; }

    bool AddBottom(const tSlap& s, const tTexturParameter& t);
    bool AddTop(const tSlap& s, const tTexturParameter& t);
    bool AddEdge(const tSlapPunkt& i, const tSlapPunkt& j, const tTexturParameter& t);
    // Bottom, every side, top. False when one face was refused.
    bool AddSlap(const tSlap& s, const tSlapInfo& info);

private:
    tMatrix44 matrix_;
};

// Every slab of the set as faces of the room being built, with the set's materials and values.
bool SlapsAlsRaumwaende(const tSlapSatz& satz);

// ---- area objects ----

// Builds one engine object face by face (the area-object constructor of the object side).
class tAreaObjConstructor {
public:
    virtual ~tAreaObjConstructor() = default;
    virtual void Ecke(const tV3& p, float u, float v) = 0;
    // Ends the face whose corners were given, with its material and texture.
    virtual void FlaecheBeenden(uint32_t material, const char* texturName, const tTexturParameter& t) = 0;
    virtual void Polygon(const std::vector<tV3>& punkte, uint32_t material, const char* texturName) = 0;
    virtual bool Bauen(void* p, void* daten) = 0;
};
// Makes a constructor (angle in degrees, the settings' value); none installed or none made:
// the slab builder below takes over.
using tAreaObjConstructorErzeuger = tAreaObjConstructor* (*)(float winkel, int32_t einstellung);
extern tAreaObjConstructorErzeuger AreaObjConstructorErzeugen;
extern int32_t AreaObjEinstellung;
// The engine's own slab-object builder (count, slabs, a, b, c, p, data).
using tSlapsObjBauer = bool (*)(const tSlapSatz& satz, int32_t a, int32_t b, int32_t c, void* p, void* daten);
extern tSlapsObjBauer SlapsObjBauen;

bool SlapsAlsFlaechenobjekt(const tSlapSatz& satz, int32_t a, int32_t b, void* daten, void* p, int32_t c);
