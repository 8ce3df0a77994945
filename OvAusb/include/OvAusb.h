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

#include <cstddef>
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

// The reveals of the wall opening a window sits in (metres): one entry per wall segment, its
// reveal line from start to end; with the direct flag the two points are the reveals.
struct FensterSegmentEintrag {
    float startX, startY, wert1, wert2, endX, endY;
};
static_assert(sizeof(FensterSegmentEintrag) == 24);

struct FensterSegment {
    int32_t anzahl;
    FensterSegmentEintrag* eintraege;
    int32_t direkt;
    float x1, y1, x2, y2;
};

struct PolyEle;
struct PolyKoor;

// The polygon elements of a window, in the geometry library's element store.
struct PolyElemente {
    int32_t anzahlKoor;
    int32_t anzahlElemente;
    PolyKoor* koor;
    PolyEle* elemente;
    int32_t fehler;
};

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

// ---- the window dialog record --------------------------------------------------------------

// Every kind of window as one flat record (metres, switches 0 or 1), 364 bytes.
#pragma pack(push, 4)
struct FensterOcxDaten {
    double Breite, Hoehe, HoeheLinks, HoeheRechts, StichOben, StichUnten, BruestungsHoehe, HoeheOberlicht,
        HoeheBruestungsElement, RahmenDicke, RahmenBreite, RiegelBreite, RiegelBreiteUnten, PfostenBreite,
        AnschlagTiefe, AnschlagLinks, AnschlagRechts, AnschlagUnten, AnschlagOben, OberlichtSprossenBreite,
        OberlichtSprossenDicke, BasisSprossenBreite, BasisSprossenDicke, BruestungselementSprossenBreite,
        BruestungselementSprossenDicke, PfostenErsterAbstand, PfostenAbstand, RiegelErsterAbstand, RiegelAbstand;
    int32_t AnzahlPfosten, AnzahlRiegel, AnzahlSprossenHorizontalOberlicht, AnzahlSprossenVertikalOberlicht,
        AnzahlSprossenHorizontalBasis, AnzahlSprossenVertikalBasis, AnzahlSprossenHorizontalBruestungselement,
        AnzahlSprossenVertikalBruestungselement, AnschlagTyp, LinksAngeschlagen, NachInnenOeffnend, MitGehrungLinks,
        MitGehrungRechts, MitFensterbank, NurOeffnungErzeugen, RiegelSymmetrisch, PfostenSymmetrisch, MitOberlicht,
        OberlichtTyp, MitBruestungselement, BruestungselementAusgefuellt, leftRight, insideOut;
    double top, bottom, left, right;
    int32_t topIsAbs, bottomIsAbs;
};
#pragma pack(pop)
static_assert(sizeof(FensterOcxDaten) == 364);
static_assert(offsetof(FensterOcxDaten, AnzahlPfosten) == 232 && offsetof(FensterOcxDaten, top) == 324);

OVAUSB_API int FensterOcxHoleDaten(FensterHandle* handle, FensterOcxDaten* daten);
// Writes the record into the window's data; the caller rebuilds the window.
OVAUSB_API int FensterOcxSetzeDaten(const FensterOcxDaten* daten, FensterHandle* handle);
OVAUSB_API int FensterOcxIsMakro(FensterHandle* handle);
OVAUSB_API int FensterOcxIsTuerMakro(FensterHandle* handle);
OVAUSB_API int FensterOcxIsSchoeck(FensterHandle* handle);
// Without a buffer only the length of the macro's definition text.
OVAUSB_API int FensterOcxGetMakroRecord(FensterHandle* handle, int32_t* laenge, char** puffer);
OVAUSB_API int FensterOcxSetMakroRecord(FensterHandle* handle, int32_t anzahl, const char* bytes,
                                        int32_t groesseBehalten);
// The basement window's (and its light well's) object file and display name; *groesse holds the
// buffer's size and receives the text's size with its terminator.
OVAUSB_API int FensterOcxGetSchoeckFensterFileName(FensterHandle* handle, int32_t* groesse, char* puffer);
OVAUSB_API int FensterOcxGetSchoeckSchachtFileName(FensterHandle* handle, int32_t* groesse, char* puffer);
OVAUSB_API int FensterOcxGetSchoeckFensterLogName(FensterHandle* handle, int32_t* groesse, char* puffer);
OVAUSB_API int FensterOcxGetSchoeckSchachtLogName(FensterHandle* handle, int32_t* groesse, char* puffer);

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

// ---- openings ---------------------------------------------------------------------------------

struct OeffnungsPunkt {
    int32_t flag;  // windows: the source point's flag; stairs: 1 on an arc
    float x, y, z;
};
static_assert(sizeof(OeffnungsPunkt) == 16);

// An outline other elements cut; its points belong to the library until EndeOeffnung.
struct OeffnungsDaten {
    int32_t anzahl;
    float wert;  // the depth at which the outline lies; 0 for stairs
    OeffnungsPunkt* punkte;
};

OVAUSB_API int EndeOeffnung(OeffnungsDaten* daten);
OVAUSB_API int HoleFensterOeffnung(const FensterKonstDaten* record, OeffnungsDaten* innen,
                                   OeffnungsDaten* aussen);
OVAUSB_API int HoleFensterBezugspunkte(FensterHandle* handle, float* x, float* y);
OVAUSB_API int HoleFensterBezugspunkteEx(FensterHandle* handle, const void* wallRun, float* x,
                                         float* y);
OVAUSB_API int HoleFensterBezugspunkteEx2(FensterHandle* handle, const void* unused, float* x,
                                          float* y);

// The ceiling opening of a stair record (1152 bytes, centimetres).
OVAUSB_API int HoleTreppenOeffnung(const void* stair, OeffnungsDaten* daten);
// The stair's 3D contour in metres: count points of three floats (x, y, z) in a new array that
// TreppenKonturFreigeben frees.
OVAUSB_API int TreppenHole3DKontur(const void* stair, int32_t* count, float** points);
OVAUSB_API void TreppenKonturFreigeben(float** points);

// ---- polygon elements --------------------------------------------------------------------------

OVAUSB_API int FensterGetPolyElemente(FensterHandle* handle, const FensterSegment* segment,
                                      const void* displayOptions, PolyElemente* list);
OVAUSB_API PolyEle* FensterGetPolyElementPtr(int32_t index, PolyElemente* list);
OVAUSB_API PolyKoor* FensterGetPolyKoorPtr(int32_t index, PolyElemente* list);
OVAUSB_API int FreePolyElemente(PolyElemente* list);
OVAUSB_API float LaibungsbreiteInTiefe(float depth, const FensterSegment* segment);

// ---- constructed windows ------------------------------------------------------------------

OVAUSB_API int FensterKonstFreeTextures(void);

OVAUSB_API int FensterErzeuge(int32_t position, FensterHandle** handle, float wallThickness,
                              float wallHeight, FensterErgebnis* result);
OVAUSB_API int FensterErzeugeV3(int32_t position, FensterHandle** handle, float wallThickness,
                                float wallHeight, float leftAngle, float rightAngle,
                                FensterErgebnis* result);
OVAUSB_API int FensterErzeugeV65(int32_t position, int32_t door, FensterHandle** handle,
                                 float wallThickness, float wallHeight, float leftAngle,
                                 float rightAngle, FensterErgebnis* result);
OVAUSB_API int FensterErzeugeV70(int32_t position, int32_t door, FensterHandle** handle,
                                 float wallThickness, float wallHeight, float leftAngle,
                                 float rightAngle, const FensterSegment* segment,
                                 FensterErgebnis* result);
OVAUSB_API int FensterErzeugeV75(int32_t position, int32_t door, FensterHandle** handle,
                                 float wallThickness, float wallHeight, float leftAngle,
                                 float rightAngle, const FensterSegment* segment,
                                 const void* displayOptions, FensterErgebnis* result);
OVAUSB_API int FensterErzeugeV80(int32_t position, int32_t door, FensterHandle** handle,
                                 float wallThickness, float wallHeight, float leftAngle,
                                 float rightAngle, const FensterSegment* segment,
                                 const void* displayOptions, int32_t byTop, float topHeight,
                                 FensterErgebnis* result);
OVAUSB_API int FensterKonstErzeugeEx(int32_t listType, FensterHandle** handle, float wallThickness,
                                     float wallHeight, float width, float height, float sill,
                                     FensterErgebnis* result);
OVAUSB_API int FensterKonstErzeugeV3Ex(int32_t listType, FensterHandle** handle,
                                       float wallThickness, float wallHeight, float width,
                                       float height, float sill, float leftAngle,
                                       float rightAngle, FensterErgebnis* result);
OVAUSB_API int FensterKonstErzeugeMitMaximalerBreiteV3(int32_t listType, FensterHandle** handle,
                                                       float wallThickness, float wallHeight,
                                                       float leftAngle, float rightAngle,
                                                       float maxWidth, FensterErgebnis* result);
OVAUSB_API int FensterKonstHoleWerte(FensterHandle* handle, float* width, float* height,
                                     float* sill, int32_t* leftMitre, float* leftAngle,
                                     int32_t* rightMitre, float* rightAngle);
OVAUSB_API int FensterKonstHoleWerte45(FensterHandle* handle, float* width, float* height,
                                       float* sill, int32_t* leftMitre, float* leftAngle,
                                       int32_t* rightMitre, float* rightAngle,
                                       int32_t* hingeChoice, int32_t* hingedLeft,
                                       int32_t* opensOutward, float* clearWidth,
                                       float* clearHeight);
OVAUSB_API int FensterKonstSetzeMitGehrung(FensterHandle* handle, int32_t left, int32_t right);
OVAUSB_API int FensterSpiegeln(FensterHandle* handle);
OVAUSB_API int FensterTestGeometrischGleich(FensterHandle* a, FensterHandle* b);
OVAUSB_API int bTestFensterOeffnungZuKlein(const FensterKonstDaten* record);
OVAUSB_API int FensterKopiereHandle(FensterHandle* source, FensterHandle** copy);
OVAUSB_API int FensterKopiereHandleMitMassen(FensterHandle* source, float width, float height,
                                             float sill, FensterHandle** copy);
OVAUSB_API int FensterNeueWandDicke(FensterHandle* handle, float wallThickness,
                                    FensterErgebnis* result);
OVAUSB_API int FensterHoleBreite(FensterHandle* handle, const FensterSegment* segment,
                                 float* depth, float* width);
OVAUSB_API int FensterHoleFlaeche(FensterHandle* handle, float* area, char* text, int32_t length);
OVAUSB_API int FensterGetWallProps(FensterHandle* handle, void* target92);
OVAUSB_API int FensterSetWallProps(FensterHandle* handle, const void* source92);
OVAUSB_API int FensterKvObjErzeugen(FensterHandle* handle, float dx, float dy, float dz,
                                    kvobjtyp** object, void* objectInfo40);

// ---- dash-style lines ---------------------------------------------------------------------------
// Colours: alpha in bits 0 to 7, then red, green and blue.

struct HDC__;
OVAUSB_API int OrbiDrawLines(const float* points, int32_t count, HDC__* dc, float scaleX,
                             float scaleY, float offsetX, float offsetY, int32_t style,
                             float width, uint32_t colour);
OVAUSB_API int OrbiDrawOneLine(const float* p0, const float* p1, HDC__* dc, float scaleX,
                               float scaleY, float offsetX, float offsetY, int32_t style,
                               float width, uint32_t colour);
OVAUSB_API int OrbiDrawOneLineEx(const float* p0, const float* p1, HDC__* dc, float scaleX,
                                 float scaleY, float offsetX, float offsetY, float factor,
                                 int32_t style, float width, uint32_t colour);
OVAUSB_API int OrbiDrawLineInRect(HDC__* dc, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, int32_t style, int32_t state, uint32_t colour);
OVAUSB_API int OrbiGetDashStyleCnt(int32_t* count);

// ---- plan symbols ------------------------------------------------------------------------------

// A window's plan symbol: straight lines, two points each, in metres in the opening's own frame
// (x along the wall from the outside face's left end, y across the wall from the outside face).
// The arrays belong to the library and are freed by FensterSurro2D_HeapFree.
struct Surro2DDaten {
    int32_t optionen;  // value 2: with the opening symbol
    float wert1;       // caller values, scaled by 0.01 by every build
    float wert2;
    int32_t anzahlPunkte;
    int32_t anzahlLinien;
    int32_t* punkteJeLinie;
    int32_t* stile;
    float* punkte;     // x, y pairs
};

OVAUSB_API int FensterSurro2D_Erzeugen(FensterHandle* handle, Surro2DDaten* daten);
OVAUSB_API int FensterSurro2D_ErzeugenEx(FensterHandle* handle, const FensterSegment* segment,
                                         int32_t* innen, int32_t* aussen, int32_t* anschlagfrei,
                                         Surro2DDaten* daten);
OVAUSB_API int FensterSurro2D_ErzeugenExEx(FensterHandle* handle, const FensterSegment* segment,
                                           int32_t* innen, int32_t* aussen, int32_t* anschlagfrei,
                                           int32_t* ersterIndex, int32_t* anzahl,
                                           Surro2DDaten* daten);
OVAUSB_API int FensterSurro2D_HeapFree(Surro2DDaten* daten);
OVAUSB_API int FensterSurro2D_Uebertragen(FensterHandle** ziel, FensterHandle* quelle);

// ---- saved window record ---------------------------------------------------------------------

OVAUSB_API int FensterHoleSpeichernInfo(FensterHandle* handle, int32_t* size);
OVAUSB_API int FensterHoleBytesZumSpeichern(FensterHandle* handle, void* buffer);
OVAUSB_API int FensterRekonstruierenBeimLaden(FensterHandle** handle, float wallThickness,
                                              const void* block, int32_t size,
                                              FensterErgebnis* result);
OVAUSB_API int FensterRekonstruierenBeimLadenEx(FensterHandle** handle, float wallThickness,
                                                const void* block, int32_t size,
                                                const void* displayOptions,
                                                FensterErgebnis* result);

// ---- stair geometry ----------------------------------------------------------------------

struct Treppen32Daten;  // the 1152-byte stair record (centimetres)

// Builds the stair's prisms into the two element lists (counts 0 and pointers null before the
// first call); the error flag tells success (0) or failure (1). The lists must be freed with
// TreppenEnde before the next call, also after a failure.
OVAUSB_API void TreppenGeometrie(Treppen32Daten* treppe, int32_t* anzElemente, PolyEle** elemente,
                                 int32_t* anzKoor, PolyKoor** koordinaten, int32_t* fehler);
OVAUSB_API void TreppenEnde(int32_t* anzElemente, PolyEle** elemente, int32_t* anzKoor,
                            PolyKoor** koordinaten);

// ---- texture-name buffers ------------------------------------------------------------------
// A buffer packs names (each followed by its NUL) and ends with one more NUL; at most 100 names
// are read. Buffers and lists made here are freed here.
OVAUSB_API int CreateTexBuffer(int32_t n, const char* const* namen, char** out);
OVAUSB_API int32_t GetTexBufferCnt(const char* puffer);
OVAUSB_API int32_t GetTexBufferBytes(const char* puffer);
OVAUSB_API const char* GetTexBufferAt(int32_t index, const char* puffer);
OVAUSB_API int CopyTexBuffer(const char* quelle, char** out, int32_t erwartet);
OVAUSB_API void FreeTexBuffer(char** puffer);
OVAUSB_API int CreateTexList(const char* puffer, char*** liste, int32_t* anzahl);
OVAUSB_API void FreeTexList(char*** liste, int32_t* anzahl);
OVAUSB_API int ReplaceTexListItem(const char* name, int32_t index, int32_t anzahl, char*** liste);
OVAUSB_API int ReplaceTexBufferItem(const char* name, int32_t index, char** puffer);
