// The railing generation frame: prepares and classifies the path, lets the part generators
// append their objects to one context, and hands the result out either glued into one object
// or as one object per part plus one object of all plain solids (the form render callers want).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "DlgTextureProps.h"
#include "ObjCache.h"
#include "OvVisu.h"
#include "VarGelGen.h"
#include "kvglue.h"

namespace vargel_gen_impl {

using namespace vargel;

double GenRunden(double v) { return ovausb::RundeAuf(v, 5); }

// Owns the packed texture names of one call.
struct GenTexNamen {
    char* puffer = nullptr;
    GenTexNamen(const char* const* namen, int32_t anzahl) { CreateTexBuffer(anzahl, namen, &puffer); }
    ~GenTexNamen() { FreeTexBuffer(&puffer); }
    GenTexNamen(const GenTexNamen&) = delete;
    GenTexNamen& operator=(const GenTexNamen&) = delete;
};

void GenMatrixKopieren(const kvmat44 m, float* ziel) { std::memcpy(ziel, m, 16 * sizeof(float)); }

const matTyp* GenMaterialien(const VarGelDaten& g) {
    return g.materialien.empty() ? nullptr : reinterpret_cast<const matTyp*>(g.materialien.data());
}

}  // namespace vargel_gen_impl

namespace vargel {

using namespace vargel_gen_impl;

void VgEinheit(kvmat44 m) { std::memcpy(m, kvUnitMat, sizeof(kvmat44)); }

double VgMass(const VarGelDaten& g, int offset) { return GenRunden(g.F(offset)); }

SlapSammler::SlapSammler(int materialAnzahl, const uint8_t* materialien, const char* texNamen) {
    if (materialAnzahl > 0 && materialien)
        m_materialien.assign(materialien, materialien + size_t(materialAnzahl) * kMaterialBytes);
    if (const int32_t n = GetTexBufferBytes(texNamen); n > 0) m_namen.assign(texNamen, size_t(n));
}

SlapSammler::~SlapSammler() { SlapsFreigeben(m_slaps); }

void SlapSammler::Dazu(std::vector<SLAP_TYP>& slaps) {
    m_slaps.insert(m_slaps.end(), slaps.begin(), slaps.end());
    slaps.clear();
}

int SlapSammler::Bauen(kvobjtyp** objekt, VarGelObjektInfo* info) {
    *objekt = nullptr;
    std::memset(info, 0, sizeof *info);
    if (m_slaps.empty()) return 0;
    kv_slap_info_typ kvInfo{};
    const int ok = kvGenSlapsObj3(uint32_t(m_slaps.size()), m_slaps.data(),
                                  uint32_t(m_materialien.size() / kMaterialBytes),
                                  reinterpret_cast<const matTyp*>(m_materialien.data()),
                                  m_namen.empty() ? nullptr : m_namen.data(), objekt, &kvInfo, 1, 0);
    static_assert(sizeof kvInfo == sizeof *info);
    std::memcpy(info, &kvInfo, sizeof *info);
    return ok && *objekt ? 1 : 0;
}

void VarGelGenKontext::Anhaengen(kvobjtyp* objekt, int32_t gehoertDazu, const TeilSatz* teil,
                                 const kvmat44 m) {
    objekte.push_back(objekt);
    eigen.push_back(gehoertDazu);
    if (teil) teile.push_back(*teil);
    std::array<float, 16> a{};
    GenMatrixKopieren(m, a.data());
    matrizen.push_back(a);
}

bool VarGelGenKontext::Koerper(const SlapBauer& bauen, const kvmat44 m, const TeilSatz* teil) {
    std::vector<SLAP_TYP> slaps;
    if (sammler) {
        if (!bauen(m, slaps)) {
            SlapsFreigeben(slaps);
            return false;
        }
        sammler->Dazu(slaps);
        return true;
    }
    if (!bauen(kvUnitMat, slaps)) {
        SlapsFreigeben(slaps);
        return false;
    }
    kvobjtyp* objekt = nullptr;
    kv_slap_info_typ info{};
    const auto& mat = gelaender->materialien;
    kvGenSlapsObj3(uint32_t(slaps.size()), slaps.data(), uint32_t(mat.size() / kMaterialBytes),
                   mat.empty() ? nullptr : reinterpret_cast<const matTyp*>(mat.data()), texNamen, &objekt, &info, 1, 0);
    SlapsFreigeben(slaps);
    if (!objekt) return false;
    if (teil) {
        TeilSatz t = *teil;
        static_assert(sizeof info == 10 * sizeof(int32_t));
        if (t.w[10] == 1) std::memcpy(t.w, &info, sizeof info);
        Anhaengen(objekt, 1, &t, m);
    } else {
        Anhaengen(objekt, 1, nullptr, m);
    }
    return true;
}

bool VarGelGenKontext::Fegen(int art, double a, double b, int segmente, const CPoly3D& pfad, const double* radien,
                             int slot) {
    kvobjtyp* objekt = nullptr;
    TeilSatz teil;
    if (!ProfilSweep(art, a, b, 0, FreieKontur{}, segmente, 0, pfad, radien, slot, *gelaender, texNamen, &objekt,
                     teil))
        return false;
    teil.w[10] = 1, teil.w[11] = slot, teil.w[12] = slot;
    Anhaengen(objekt, 1, &teil, kvUnitMat);
    return true;
}

void VarGelGenKontext::EigeneLoeschen() {
    for (size_t i = 0; i < objekte.size(); ++i)
        if (eigen[i] == 1 && objekte[i]) kvDelObj(&objekte[i]);
    objekte.clear(), eigen.clear(), teile.clear(), matrizen.clear();
}

const tDlgTextureProps* VarGelGenKontext::TexProps(int slot) const {
    const size_t ab = size_t(slot) * kTexPropBytes;
    if (!gelaender || slot < 0 || ab + kTexPropBytes > gelaender->texturProps.size()) return nullptr;
    return reinterpret_cast<const tDlgTextureProps*>(gelaender->texturProps.data() + ab);
}

int VarGelGenTeile(VarGelGenKontext& k, const VarGelPfad* pfad, HoehenRueckruf hoehe) {
    if (!k.gelaender || !pfad) return 0;
    CPoly3D p;
    if (!VarGelPfadVorbereiten(*k.gelaender, *pfad, p)) return 0;
    if (hoehe)
        for (CPnt3D& q : p.points) {
            float z = float(q.z);
            if (hoehe(float(q.x), float(q.y), &z)) q.z = GenRunden(z);
        }
    std::vector<CPolyEdgeInfo> kanten;
    std::vector<CPolyPointInfo> punkte;
    VarGelPfadAnalyse(*k.gelaender, p, kanten, punkte);
    PfostenTabelleAnwenden(*k.gelaender, punkte);
    VarGelBefestigungErzeugen(k, p, kanten, punkte);
    // Each later part generator works on its own copy of the point list as the fixings left
    // it, so that none sees the changes another makes.
    auto mitKopie = [&](auto erzeuger) {
        std::vector<CPolyPointInfo> kopie = punkte;
        erzeuger(kopie);
    };
    mitKopie([&](const std::vector<CPolyPointInfo>& q) { VarGelPfostenErzeugen(k, p, q); });
    mitKopie([&](const std::vector<CPolyPointInfo>& q) { VarGelFuellungErzeugen(k, p, kanten, q); });
    mitKopie([&](const std::vector<CPolyPointInfo>& q) { VarGelGurteErzeugen(k, p, q); });
    mitKopie([&](const std::vector<CPolyPointInfo>& q) { VarGelHalterungErzeugen(k, p, q); });
    mitKopie([&](const std::vector<CPolyPointInfo>& q) { VarGelHandlaufErzeugen(k, p, q); });
    return 1;
}

}  // namespace vargel

using namespace vargel;

OVAUSB_API int VarGelGenObj(VarGelHandle railing, const VarGelPfad* path, const char* const* textures,
                            int32_t count, kvobjtyp** object, VarGelObjektInfo* info) {
    if (!railing || !path || !object || !info || !IstGelaender(railing)) return 0;
    std::memset(info, 0, sizeof *info);
    GenTexNamen namen(textures, count);
    VarGelGenKontext k;
    k.gelaender = railing;
    k.texNamen = namen.puffer;
    if (!VarGelGenTeile(k, path, nullptr)) {
        k.EigeneLoeschen();
        return 0;
    }
    std::vector<float> matrizen;
    for (const auto& m : k.matrizen) matrizen.insert(matrizen.end(), m.begin(), m.end());
    *object = nullptr;
    int ok = 0;
    try {
        ok = GlueObjsToObj2(k.objekte.data(), matrizen.data(), uint32_t(k.objekte.size()), GenMaterialien(*railing),
                            railing->I(MaterialAnzahl), railing->I(TexPropAnzahl), namen.puffer, object);
    } catch (...) {
        *object = nullptr;
        ok = 0;
    }
    if (*object) {
        uint32_t groesse = 0;
        kvMakeUsableObj(object, &groesse, 0, 40.0f, 0, 0, 0, 0, nullptr, 0, nullptr, 1);
    }
    if (ok && *object) {
        info->flags |= 1u;
        info->wert[0] = GetTexBufferBytes(namen.puffer);
        std::memcpy(info->box, *object, sizeof info->box);
    }
    ovausb::GelaenderObjCache().ResetPass();
    k.EigeneLoeschen();
    return ok;
}

OVAUSB_API int VarGelGenObjEx(VarGelHandle railing, const VarGelPfad* path, const char* const* textures,
                              int32_t count, int32_t* entryCount, VarGelObjektEintrag** entries,
                              VarGelHoehe height) {
    if (!railing || !path || !entryCount || !entries || !IstGelaender(railing)) return 0;
    if (railing->I(MaterialAnzahl) < kSlots || railing->materialien.size() < size_t(kSlots) * kMaterialBytes)
        return 0;
    GenTexNamen namen(textures, count);
    SlapSammler sammler(kSlots, railing->materialien.data(), namen.puffer);
    VarGelGenKontext k;
    k.gelaender = railing;
    k.texNamen = namen.puffer;
    k.sammler = &sammler;
    if (!VarGelGenTeile(k, path, height)) {
        k.EigeneLoeschen();
        return 0;
    }
    kvobjtyp* slapObjekt = nullptr;
    VarGelObjektInfo slapInfo{};
    sammler.Bauen(&slapObjekt, &slapInfo);
    const int32_t anzahl = (slapObjekt ? 1 : 0) + int32_t(k.objekte.size());
    *entryCount = anzahl;
    auto verwerfen = [&] {
        if (slapObjekt) kvDelObj(&slapObjekt);
        k.EigeneLoeschen();
        return 0;
    };
    if (k.teile.size() != k.objekte.size()) return verwerfen();
    *entries = nullptr;
    if (anzahl == 0) return 1;
    auto* e = static_cast<VarGelObjektEintrag*>(std::calloc(size_t(anzahl), sizeof(VarGelObjektEintrag)));
    if (!e) return verwerfen();
    int32_t i = 0;
    if (slapObjekt) {
        e[0].objekt = slapObjekt;
        e[0].info = slapInfo;
        const kvmat44 eins = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        GenMatrixKopieren(eins, e[0].matrix);
        i = 1;
    }
    for (size_t j = 0; j < k.objekte.size(); ++j, ++i) {
        e[i].objekt = k.objekte[j];
        std::memcpy(&e[i].info, k.teile[j].w, sizeof e[i].info);
        std::memcpy(e[i].matrix, k.matrizen[j].data(), sizeof e[i].matrix);
        std::memcpy(e[i].werte, k.teile[j].w + 10, sizeof e[i].werte);
    }
    *entries = e;
    return 1;
}

OVAUSB_API int VarGelGenPoly(VarGelHandle railing, const VarGelPfad* path, VarGelPunktListe** list) {
    if (!railing || !list || *list || !path || !IstGelaender(railing)) return 0;
    CPoly3D p;
    if (!VarGelPfadVorbereiten(*railing, *path, p)) return 0;
    std::vector<CPolyEdgeInfo> kanten;
    std::vector<CPolyPointInfo> punkte;
    VarGelPfadAnalyse(*railing, p, kanten, punkte);
    // Only the table's angles count here: a post the table removes still shows its place.
    std::vector<CPolyPointInfo> gedreht = punkte;
    PfostenTabelleAnwenden(*railing, gedreht);
    for (size_t i = 0; i < punkte.size() && i < p.points.size(); ++i)
        p.points[i].z = gedreht[i].m_dWinkel * 180.0 / 3.14159265358979323846;
    auto* l = new (std::nothrow) VarGelPunktListe{0, 0, nullptr};
    if (!l) return 0;
    l->punkte = new (std::nothrow) double[p.points.size() * 3 + 1];
    if (!l->punkte) {
        delete l;
        return 0;
    }
    for (const CPnt3D& q : p.points) {
        l->punkte[3 * l->anzahl] = q.x;
        l->punkte[3 * l->anzahl + 1] = q.y;
        l->punkte[3 * l->anzahl + 2] = q.z;
        ++l->anzahl;
    }
    *list = l;
    return 1;
}

OVAUSB_API int VarGelFreeObj(kvobjtyp** object) {
    if (!object) return 0;
    if (*object) kvDelObj(object);
    return 1;
}

OVAUSB_API int VarGelFreeObjEx(int32_t* entryCount, VarGelObjektEintrag** entries) {
    if (!entryCount || !entries) return 0;
    if (*entries) {
        // Object-file parts (kind 2) are the object cache's shared objects: deleting them here
        // would leave the cache holding freed objects for the next railing.
        for (int32_t i = 0; i < *entryCount; ++i)
            if ((*entries)[i].objekt && (*entries)[i].werte[0] != 2) kvDelObj(&(*entries)[i].objekt);
        std::free(*entries);
        *entries = nullptr;
    }
    return 1;
}

OVAUSB_API void VarGelFreePoly(VarGelPunktListe** list) {
    if (!list || !*list) return;
    delete[] (*list)->punkte;
    delete *list;
    *list = nullptr;
}
