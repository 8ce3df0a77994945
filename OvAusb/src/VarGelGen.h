// Generation of a variable railing's 3D parts along a path: the shared context the part
// generators append their objects to, the collector of plain solids that a caller wanting one
// render object gets instead of many small objects, and the profile solids the generators build.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GeoKlassen.h"
#include "OvAusbTreppe.h"
#include "VarGel.h"
#include "VarGelPfad.h"
#include "kvgenobj.h"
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

    bool Profil(int typ, float a, float b, float c, int segmente, float laenge, int slot,
                const tDlgTextureProps* props, const kvmat44 m);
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

}  // namespace vargel
