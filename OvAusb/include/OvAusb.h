// OvAusb.h: everything OvAusb.dll exports. The element library gives the main program, the
// dialog library and the roof library one flat interface for every window and door of a
// building (constructed, catalogue and roof windows) and the element services beside it: slab
// outline handles, slab material lists, stair openings, dash-style lines, the object cache of
// stair elements and the railing slab builder.
//
// Lengths at this interface are 32-bit floats in metres, mitre angles floats in radians. The
// records below are in-memory records with real pointers; whatever crosses into a file goes
// through the library's codecs. Every function taking a handle accepts only live handles that
// this library made; anything else is refused with 0.
#pragma once

#include <cstdint>

#include "DlgTextureProps.h"
#include "kvmattyp.h"

#ifdef OVAUSB_BUILD
#  define OVAUSB_API extern "C" __declspec(dllexport)
#else
#  define OVAUSB_API extern "C" __declspec(dllimport)
#endif

struct kvobjtyp;
struct kvobjfileinfotyp;  // the engine's 64-byte object file information
struct kvochunktyp;       // the engine's 16-byte chunk directory record
struct FensterKonstDaten;
struct FensterFestDaten;
struct DachFensterFestDaten;
struct FensterSegment;

// ---- window handle -----------------------------------------------------------------------

// One opening outline: its points and a value (metres).
struct FensterOeffnungsPunkt {
    float x;
    float y;
    int32_t flag;  // 1 where the source point's flag is positive
};
static_assert(sizeof(FensterOeffnungsPunkt) == 12);

struct FensterOeffnungsUmriss {
    int32_t anzahl;
    FensterOeffnungsPunkt* punkte;
    float wert;
};

// What a build hands back; owned by the caller, emptied by FensterLoescheFensterErgebnis.
struct FensterErgebnis {
    uint32_t anzahlOeffnungen;
    FensterOeffnungsUmriss* oeffnungInnen;
    FensterOeffnungsUmriss* oeffnungAussen;
    uint32_t anzahlObjekte;
    void** objekte;    // host part objects (callback ErzeugeSlapObjekt)
    float* matrizen;   // one 4x4 float matrix per part object
};

struct FensterHandle {
    int32_t istKatalog;
    int32_t istDachfenster;
    int32_t typ;  // constructed: list type 0..6; catalogue: index of the entry
    int32_t gehrungLinks;
    int32_t gehrungRechts;
    float wandDicke;
    float wandHoehe;
    float gehrungswinkelLinks;
    float gehrungswinkelRechts;
    DachFensterFestDaten* dachKatalogDaten;
    FensterFestDaten* katalogDaten;
    FensterKonstDaten* konstruktion;
    kvobjtyp* objekt3D;
    FensterErgebnis* ergebnis;
};

// The host's table of callbacks; every slot returns non-zero on success.
struct FensterDBCallbacks {
    int (*LadeObjektDatei)(const char* path, void** partObject, kvobjfileinfotyp* info);
    int (*ErzeugeSlapObjekt)(kvobjtyp* object, void* objectInfo40, char** textureNames,
                             void* buildArguments, void** partObject);
    int (*GibObjektFrei)(void** partObject);
    int (*SucheFensterFuerSlap)(FensterHandle* handle, kvobjtyp** object, void* objectInfo40);
    int (*GibFensterObjektFrei)(kvobjtyp** object);
    int (*HoleDBEintragInfo)(void* entry, char* name, int32_t* value, kvobjfileinfotyp* info);
    int (*HoleChunkListe)(void* entry, int32_t* count, kvochunktyp** list);
    int (*GibChunkListeFrei)(void* entry, kvochunktyp* list);
    int (*LeseChunk)(void* entry, int32_t id, void* buffer, int32_t size);
    int (*SchreibeChunk)(void* entry, int32_t id, const void* data, int32_t size);
    int (*LadeDBObjekt)(void* entry, void** partObject, kvobjfileinfotyp* info);
    int (*LadeObjektAusID)(const uint8_t* id, int32_t length, void** partObject,
                           kvobjfileinfotyp* info);
    int (*HoleVorlagenHandle)(void* partObject, void** templateHandle);
};

// ---- type list, settings, handles ----------------------------------------------------------

OVAUSB_API int FensterSetKonstruierbareTypen(int32_t count, int32_t extraType);
OVAUSB_API int FensterGetAnzahlKonstFenster(void);
OVAUSB_API int FensterGetNrExtraTyp(void);
OVAUSB_API int FensterSetExtraFensterInfotext(const char* text);
OVAUSB_API int FensterHoleInfos(FensterDBCallbacks* callbacks, const char* folder, int32_t* total,
                                int32_t* constructible, char*** names);
OVAUSB_API int FensterHoleInfosDB(FensterDBCallbacks* callbacks, const char* folder,
                                  void** entries, int32_t entryCount, int32_t* total,
                                  int32_t* constructible, char*** names);
OVAUSB_API int DachFensterHoleInfos(FensterDBCallbacks* callbacks, const char* folder,
                                    int32_t* total, int32_t* constructible, char*** names);
OVAUSB_API int DachFensterHoleInfosDB(FensterDBCallbacks* callbacks, const char* folder,
                                      void** entries, int32_t entryCount, int32_t* total,
                                      int32_t* constructible, char*** names);
OVAUSB_API int FensterGetTextures(int32_t position, char*** names, int32_t* count);
OVAUSB_API int DachFensterGetTextures(int32_t index, char*** names, int32_t* count);
OVAUSB_API int FensterFreeAll(void);

OVAUSB_API int FensterLoesche(FensterHandle** handle);
OVAUSB_API int FensterLoescheFensterErgebnis(FensterErgebnis* result);

// ---- slab outline handles (serialised form "SLAPHND_VERSION_1.00") ------------------------

struct SlapHandle {
    char tag[24];
    int32_t anzahl;
    double* punkte;  // anzahl pairs x, y
    double dicke;
    double winkel;   // degrees
};

// A caller-owned material list registered for one kind of slab.
struct SlapMatListe {
    int32_t anzahl;
    matTyp* materialien;
    int32_t* flags;
};

struct kv_slap_info_typ;

OVAUSB_API int SlapCreateHandle(SlapHandle** handle);
OVAUSB_API int SlapFreeHandle(SlapHandle** handle);
OVAUSB_API int SlapCopyHandle(const SlapHandle* source, SlapHandle** target);
OVAUSB_API int SlapFromHandle(const SlapHandle* handle, void* buffer, int32_t* length);
// Trusts the count in the data: the caller must hand at least 44 + 16 n bytes.
OVAUSB_API int SlapMakeHandle(SlapHandle** handle, const void* data);
// The same with the data's length: counts that do not fit the data are refused.
OVAUSB_API int SlapMakeHandleEx(SlapHandle** handle, const void* data, int32_t length);
OVAUSB_API int Slap32Erzeugen(const SlapHandle* handle, kvobjtyp** object,
                              kv_slap_info_typ* info);

OVAUSB_API int Slap32MatDaecherSetMaterials(SlapMatListe* list);
OVAUSB_API int Slap32MatGaubenSetMaterials(SlapMatListe* list);
OVAUSB_API int Slap32MatFensterSetMaterials(SlapMatListe* list);
OVAUSB_API int Slap32MatTreppenSetMaterials(SlapMatListe* list);
OVAUSB_API SlapMatListe* Slap32MatGetDaecherListPtr(void);
OVAUSB_API SlapMatListe* Slap32MatGetGaubenListPtr(void);
OVAUSB_API SlapMatListe* Slap32MatGetFensterListPtr(void);
OVAUSB_API SlapMatListe* Slap32MatGetTreppenListPtr(void);
OVAUSB_API int Slap32MatFensterGetMaterials(int32_t countOnly, SlapMatListe* list);
OVAUSB_API int Slap32MatTreppenGetMaterials(int32_t countOnly, SlapMatListe* list);
OVAUSB_API int Slap32MatOrbiTreppenGetMaterials(int32_t countOnly, SlapMatListe* list);
OVAUSB_API int Slap32MatDaecherGetMaterials(int32_t countOnly, SlapMatListe* list);
OVAUSB_API int Slap32MatGaubenGetMaterials(int32_t countOnly, SlapMatListe* list);

using PFN_Slap32MatSetMaterials = int (*)(SlapMatListe*);
using PFN_Slap32MatGetListPtr = SlapMatListe* (*)(void);

// ---- constructed windows ------------------------------------------------------------------

OVAUSB_API int FensterKonstFreeTextures(void);
