// Generation of a variable railing's 3D parts along a path: the shared context the part
// generators append their objects to, the collector of plain solids that a caller wanting one
// render object gets instead of many small objects, and the profile solids the generators build.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GeoKlassen.h"
#include "OvAusbTreppe.h"
#include "VarGel.h"
#include "VarGelPfad.h"
#include "kvgenobj.h"
#include "kvobjfile.h"
#include "kvmath.h"

struct tDlgTextureProps;

namespace vargel {

// A part record: words 1 to 10 describe the object, word 11 its kind (1 built, 2 object file),
// words 12 and 13 as the part generator sets them.
struct TeilSatz {
    int32_t w[13] = {};
};
static_assert(sizeof(TeilSatz) == 52);

// The plan outline of a profile, centred on the origin and counter-clockwise; false for sizes
// below 1e-6 and for the handrail shapes the posts never use.
bool ProfilKontur(int typ, double a, double b, double c, int segmente, std::vector<CPoly2D>& aus);

// The profile extruded from z = 0 to z = laenge as slaps of material `slot`, placed by `m`
// (the identity marker leaves them where they are); false when nothing can be built.
bool ProfilSlaps(int typ, double a, double b, double c, int segmente, double laenge, int slot,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus);
void SlapsFreigeben(std::vector<SLAP_TYP>& slaps);

// The outline between the heights unten and oben, both raised by gefaelle times a corner's y
// (the ends of a holder follow the slope it meets); hart: sharp side edges.
bool PrismaSlaps(const CPoly2D& k, double unten, double oben, double gefaelle, int slot, bool hart,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus);

// A fixing: two prisms of a profile whose height is also its third size, piece 2 on piece 1.
struct BefestigungsProfil {
    struct Stueck {
        int typ = 0;
        double a = 0, b = 0, hoehe = 0;
        int segmente = 0;
    } stueck[2];
};
// Pieces with an invalid profile or no height are left out; false when both are.
bool ZweiStufenSlaps(const BefestigungsProfil& p, int slot, const tDlgTextureProps* props, const kvmat44 m,
                     std::vector<SLAP_TYP>& aus);
// A flat solid of the outline `dicke` thick: lage 1 centred on its plane, 2 behind, 0 in front.
bool PlattenSlaps(const CPoly2D& k, int lage, double dicke, int slot, const tDlgTextureProps* props,
                  const kvmat44 m, std::vector<SLAP_TYP>& aus);
// One four-cornered prism per edge between two outlines of equal corner count.
bool RingSlaps(const CPoly2D& innen, const CPoly2D& aussen, int lage, double dicke, int slot,
               const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus);
// One bar per pair of lines (its two edges in the plane), `tiefe` across the plane; profile 0
// round bars along the pair's middle line.
bool StabSlaps(const std::vector<CLine2D>& erste, const std::vector<CLine2D>& zweite, int profil, int segmente,
               double tiefe, int slot, const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus);
// A holder bar (0 round, else rectangular) from z = 0 to `laenge`, its ends sloped by gefaelle.
bool HalterSlaps(int typ, double a, double b, int segmente, double laenge, double gefaelle, int slot,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus);

// The identity the generators start their placements from (translation unset).
void VgEinheit(kvmat44 m);
// A length of the record rounded to five decimals, as every generator takes them.
double VgMass(const VarGelDaten& g, int offset);

// The first ten words of a part record for an object of the cache, centred on its origin.
void TeilDatenAusObjektInfo(const kvobjfileinfotyp& info, TeilSatz& t);

// A free profile outline: x, y per point and one int per point.
struct FreieKontur {
    std::vector<float> xy;
    std::vector<int32_t> werte;
};

// Sweeps a profile along the path into one object: kind 0 (and a free outline of fewer than
// three points) a round tube of diameter a; 1, 2, 3, 4 the outlines 4, 1, 5, 6; 5 the free
// outline; larger kinds the rectangle. False for fewer than two points or an invalid profile.
bool ProfilSweep(int art, double a, double b, double c, const FreieKontur& frei, int segmente,
                 double drehung, const CPoly3D& pfad, const double* radien, int slot,
                 const VarGelDaten& g, const char* texNamen, kvobjtyp** objekt, TeilSatz& teil);

// Collects the plain solids of one generation and makes one object of them at the end.
class SlapSammler {
public:
    SlapSammler(int materialAnzahl, const uint8_t* materialien, const char* texNamen);
    ~SlapSammler();
    SlapSammler(const SlapSammler&) = delete;
    SlapSammler& operator=(const SlapSammler&) = delete;

    // Takes over the slaps (the vector is left empty).
    void Dazu(std::vector<SLAP_TYP>& slaps);
    // One object of every collected slap; 0 (and no object) when none was collected.
    int Bauen(kvobjtyp** objekt, VarGelObjektInfo* info);
    size_t Anzahl() const { return m_slaps.size(); }

private:
    std::vector<uint8_t> m_materialien;
    std::string m_namen;
    std::vector<SLAP_TYP> m_slaps;
};

// The shared state of one generation call.
struct VarGelGenKontext {
    const VarGelDaten* gelaender = nullptr;
    std::vector<kvobjtyp*> objekte;
    std::vector<int32_t> eigen;  // 1: built for this railing, 0: shared object of the cache
    std::vector<TeilSatz> teile;
    std::vector<std::array<float, 16>> matrizen;
    const char* texNamen = nullptr;
    int32_t texBasis[2] = {0, 0};
    SlapSammler* sammler = nullptr;

    void Anhaengen(kvobjtyp* objekt, int32_t gehoertDazu, const TeilSatz* teil, const kvmat44 m);
    // A plain solid that `bauen` makes with the matrix it is given: in slap mode it is built
    // placed by m and joins the collector; otherwise it becomes an object of its own, appended
    // with m (and with the part record when one is given: a record of a built part, word 11 = 1,
    // takes its first ten words from the object; others go as given).
    // False when nothing was built.
    using SlapBauer = std::function<bool(const kvmat44, std::vector<SLAP_TYP>&)>;
    bool Koerper(const SlapBauer& bauen, const kvmat44 m, const TeilSatz* teil);
    // Sweeps a built-in profile (ProfilSweep's kinds) along the path and appends the object with
    // the identity and a part record whose words 11 to 13 are 1, slot, slot.
    bool Fegen(int art, double a, double b, int segmente, const CPoly3D& pfad, const double* radien, int slot);
    // Deletes every object that belongs to the railing and forgets all appended ones.
    void EigeneLoeschen();
    const tDlgTextureProps* TexProps(int slot) const;
};

using HoehenRueckruf = int (*)(float x, float y, float* z);

int VarGelGenTeile(VarGelGenKontext& k, const VarGelPfad* pfad, HoehenRueckruf hoehe);
int VarGelHandlaufErzeugen(VarGelGenKontext& k, const CPoly3D& pfad,
                           const std::vector<CPolyPointInfo>& punkte);
int VarGelPfostenErzeugen(VarGelGenKontext& k, const CPoly3D& pfad,
                          const std::vector<CPolyPointInfo>& punkte);
int VarGelBefestigungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyEdgeInfo>& kanten,
                              const std::vector<CPolyPointInfo>& punkte);
int VarGelHalterungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte);
int VarGelFuellungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyEdgeInfo>& kanten,
                           const std::vector<CPolyPointInfo>& punkte);
int VarGelGurteErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte);

// The path cut into pieces around the points where the handrail replaces the post, each piece
// ending `Unterbrechung` before such a point and the next starting as far after it.
bool VarGelTeilstrecken(const VarGelDaten& g, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte,
                        std::vector<CPoly3D>& aus);

// The bars of a four-cornered outline in the panel's plane, placed by m; true when an object
// was appended (never in slap mode, where the bars join the collector).
bool VarGelStabFuellung(VarGelGenKontext& k, const CPoly2D& kontur, const kvmat44 m);
// Horizontal bars swept along the base line up to the infill height; whether the last sweep
// succeeded.
bool VarGelStabZuege(VarGelGenKontext& k, const CPoly3D& basis, double hoehe);

// A row of infill holders as read from the record; `eintauchen` is how far a holder reaches
// into the panel (its depth across the edge: b for a rectangular holder, else its diameter).
struct HalterGruppe {
    int an = 0, typ = 0, segmente = 0, anzahl = 0;
    double a = 0, b = 0, rand = 0, eintauchen = 0;
};
HalterGruppe HalterGruppeLesen(const VarGelDaten& g, int offset);
// Places the holders along one side of a panel (0 bottom, 1 end side, 2 top, 3 start side),
// each `laenge` long.
void VarGelHalterReihe(VarGelGenKontext& k, const CPoly3D& feld, const HalterGruppe& gruppe, double laenge,
                       int seite);
// Where the holders of a side of length e stand, from its start.
std::vector<double> HalterPositionen(const HalterGruppe& gruppe, double e);

}  // namespace vargel
