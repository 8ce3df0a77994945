// OvDach.h: everything the roof library OvDach.dll exports. A roof crosses the boundary as an
// opaque handle (a DACH_Struktur the library made); every export accepts only live handles of
// this library and answers 0 for anything else. Lengths as floats are metres, as doubles
// centimetres; angles degrees unless stated.
#pragma once
#include <cstdint>

#ifdef OVDACH_BUILD
#  define OVDACH_API extern "C" __declspec(dllexport)
#else
#  define OVDACH_API extern "C" __declspec(dllimport)
#endif

struct DACH_Struktur;
struct DACH_Generelles;
struct DACH_Massen;
struct tDlgTextureProps;
struct kvroofsurftyp;

// ---- handle life --------------------------------------------------------------------------------
OVDACH_API int32_t Zozo32CreateHandle(int32_t count, const float* points, DACH_Struktur** handle);
OVDACH_API int32_t Zozo32CopyHandle(DACH_Struktur* src, DACH_Struktur** handle);
OVDACH_API int32_t Zozo32FreeHandle(DACH_Struktur** handle);
OVDACH_API int32_t Zozo32HeapFreeAll(DACH_Struktur* roof);
OVDACH_API int32_t Zozo32MakeHandle(DACH_Struktur** handle, const void* record, int32_t size);
OVDACH_API int32_t Zozo32FromHandle(DACH_Struktur* roof, void* buffer, int32_t* size);
using PFN_Zozo32MakeHandle = int32_t (*)(DACH_Struktur** handle, const void* record, int32_t size);
using PFN_Zozo32FreeHandle = int32_t (*)(DACH_Struktur** handle);

// ---- placement and contour -------------------------------------------------------------------
OVDACH_API int32_t Zozo32MoveHandle(DACH_Struktur* roof, float dx, float dy);
OVDACH_API int32_t Zozo32TransformHandle(DACH_Struktur* roof, int32_t dormerCount, void** dormers, float a, float b,
                                         float c, float d, float e, float f);
OVDACH_API void Zozo32SetBaseHight(float height, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32SetKontur(int32_t count, const float* points, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32KonturpunktEinfuegen(float x, float y, int32_t index, float tolerance, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32KonturpunktVerschieben(float pickX, float pickY, float newX, float newY, float radius,
                                                DACH_Struktur* roof);
OVDACH_API int32_t Zozo32SetFormTyp(int32_t type, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32AusmittlungMansarddachVieleck(int32_t full, DACH_Struktur* roof);

// ---- textures ------------------------------------------------------------------------------------
OVDACH_API int32_t Zozo32GetTexture(char** names, int32_t* count);
OVDACH_API int32_t Zozo32SetTexture(char** names, int32_t kind);
OVDACH_API int32_t Zozo32GetTextureProps(DACH_Struktur* roof, int32_t slot, tDlgTextureProps* props);
OVDACH_API int32_t Zozo32SetTextureProps(DACH_Struktur* roof, int32_t slot, const tDlgTextureProps* props);

// ---- general settings ------------------------------------------------------------------------
OVDACH_API int32_t Zozo32InitGenerelles(DACH_Generelles* block);
OVDACH_API int32_t Zozo32CleanUpGenerelles(DACH_Generelles* block);
OVDACH_API int32_t Zozo32CopyGenerelles(DACH_Generelles* dst, const DACH_Generelles* src);
OVDACH_API int32_t Zozo32HoleGenerelles(DACH_Generelles* dst);
OVDACH_API int32_t Zozo32SetzeGenerelles(const DACH_Generelles* src);
OVDACH_API int32_t Zozo32InvalidiereGenerelles();
OVDACH_API int32_t Zozo32GroesseGenerelles(int32_t* size);
OVDACH_API int32_t Zozo32SchreibeGenerelles(void* buffer, int32_t size);
OVDACH_API int32_t Zozo32LiesGenerelles(const void* buffer, int32_t size);

// ---- eave queries ------------------------------------------------------------------------------
OVDACH_API int32_t bZozo32TraufeUeberGrundrissSeite(DACH_Struktur* roof, double* pitch, double* height);
OVDACH_API int32_t bZozo32TestTraufenDieserFlaeche(DACH_Struktur* roof);
OVDACH_API int32_t bZozo32TestTraufenGleicherHoehe(DACH_Struktur* roof, double height);
OVDACH_API double dZozo32GetIstGiebelseite(DACH_Struktur* roof, int32_t n);
OVDACH_API double dZozo32GetAbsZumKniestock(DACH_Struktur* roof, int32_t n);
OVDACH_API double dZozo32GetKniestockhoehe(DACH_Struktur* roof, int32_t n);
OVDACH_API double dZozo32GetTraufhoehe(DACH_Struktur* roof, int32_t n, double base);
OVDACH_API float Zozo32HoleGrundrisskantenWinkel(DACH_Struktur* roof);
OVDACH_API int32_t Zozo32lSucheFlaecheZurKonturseite(int32_t side, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32IsHolzrahmenbau(DACH_Struktur* roof);
OVDACH_API int32_t Zozo32GetDickeEindeckung(DACH_Struktur* roof, float* thickness);
OVDACH_API int32_t Zozo32DeleteDebugFiles();
OVDACH_API int32_t Zozo32SetDebugFolder(const char* folder);

// ---- computation, clipping, quantities ---------------------------------------------------------
OVDACH_API int32_t BerechneDasDachNeu(DACH_Struktur* roof, int32_t keepCache);
OVDACH_API int32_t GetRoofOutsidePolygons(DACH_Struktur* roof, int32_t flags, kvroofsurftyp** result, int32_t* count);
OVDACH_API int32_t GetRoofInsidePolygons(DACH_Struktur* roof, int32_t flags, kvroofsurftyp** result, int32_t* count);
OVDACH_API int32_t GetRoofOutsideHoles(DACH_Struktur* roof, int32_t flags, kvroofsurftyp** result, int32_t* count);
OVDACH_API int32_t GetRoofInsideHoles(DACH_Struktur* roof, int32_t flags, kvroofsurftyp** result, int32_t* count);
OVDACH_API int32_t DachMassenInit(DACH_Massen* record);
OVDACH_API int32_t DachMassenBerechnen(DACH_Struktur* roof, DACH_Massen* record);
OVDACH_API int32_t DachMassenFuerNDaecher(int32_t n, DACH_Struktur** roofs, DACH_Massen* record);

// ---- 3D object, materials, plan symbols ----------------------------------------------------------
struct kvobjtyp;
struct kv_slap_info_typ;
struct matTyp;
struct SlapMatListe;
struct DACH_Surro2D;
OVDACH_API int32_t DachMitOeffnungenErzeugenEx(DACH_Struktur* roof, kvobjtyp** object, kv_slap_info_typ* info,
                                               int32_t windowCount, void* windows, int32_t dormerCount, void** dormers,
                                               int32_t ignored, int32_t type, int32_t* flags, void** slabList);
OVDACH_API int32_t DachMitOeffnungenErzeugen(DACH_Struktur* roof, kvobjtyp** object, kv_slap_info_typ* info,
                                             int32_t windowCount, void* windows, int32_t dormerCount, void** dormers,
                                             int32_t ignored, int32_t type, int32_t* flags);
OVDACH_API int32_t DachGetUsedMaterial(DACH_Struktur* roof, int32_t* count, matTyp** table);
OVDACH_API void DaecherGetMaterials(int32_t flag, SlapMatListe* list);
OVDACH_API int32_t DachSurro2D_Erzeugen(DACH_Struktur* roof, DACH_Surro2D* symbol);
OVDACH_API int32_t DachSurro2D_HeapFree(DACH_Surro2D* symbol);
// With view settings in the symbol: the filled face outlines (group A), the openings as holes
// naming their outline (group B), cut at the plan's heights; without, the plain symbol.
OVDACH_API int32_t DachSurro2DEx_Erzeugen(DACH_Struktur* roof, DACH_Surro2D* symbol);

// ---- eave edits, special forms, small services ------------------------------------------------
struct SLAP_TYP;
OVDACH_API int32_t bZozo32VerschiebeTraufenDieserFlaeche(DACH_Struktur* roof, int32_t side, double delta);
OVDACH_API int32_t Zozo32TraufenGleicherHoeheVerschieben(DACH_Struktur* roof, double height, double delta);
OVDACH_API int32_t bZozo32TestNurDieseTraufe(DACH_Struktur* roof);
OVDACH_API double dZozo32BerechneGrundmasz(int32_t side, DACH_Struktur* roof, double* dimension, int32_t* otherSide);
OVDACH_API double dZozo32KnickhoeheFuerHoehe2(DACH_Struktur* roof, int32_t n, double h1, double h2);
OVDACH_API double dZozo32GetUnterdachHoeheKnick2(int32_t n, DACH_Struktur* roof);
OVDACH_API int32_t Zozo32ErzeugePultDach(double pitch, double height, double overhang, DACH_Struktur* templateRoof,
                                         DACH_Struktur* roof);
OVDACH_API int32_t Zozo32SetTexturePropsEx(DACH_Struktur* roof, int32_t slot, int32_t v0, int32_t v1, int32_t v2,
                                           int32_t v3, int32_t v4, int32_t v5, int32_t v6, int32_t v7, int32_t v8,
                                           int32_t v9, int32_t v10, int32_t v11, int32_t v12);
OVDACH_API void* Zozo32Realloc(void** pointer, int32_t size);
OVDACH_API void* Zozo32SetzeAbbruchCallBacks(void* const* callbacks);
// Barrel roofs: the arc through both eave heights (1 on failure, 0 on success), and the four
// sides set up from the form parameters (1 on success).
OVDACH_API int32_t Zozo32GetTonnendachParameter(DACH_Struktur* roof, double* radius, double* heightA, double* heightB,
                                                double* halfSpanA, double* halfSpanB, double* angle, double* apex);
OVDACH_API int32_t Zozo32ErzeugeTonnendach(DACH_Struktur* roof);
OVDACH_API int32_t Zozo32HoleTypenInfo(int32_t* count, char* text, const int32_t** bitmaps);
OVDACH_API int32_t DachFlaechenInDateiSchreiben();
// A solid-framed roof gets back the skins it had before its dormer pass (after every consumer).
OVDACH_API void HoleDachFlaechenAusBuffer(DACH_Struktur* roof);
OVDACH_API void DachFreeSlapTypArray(SLAP_TYP*** list);

// ---- the roof's slabs step by step ----------------------------------------------------------------
struct SLAP_EXT_TYP;
using DachSlapCallback = void (*)(int32_t argument, SLAP_EXT_TYP* slab);
OVDACH_API int32_t DachSetSlapCallback(int32_t argument, DachSlapCallback callback);
OVDACH_API int32_t DachMitOeffnungenErzeugenStart(DACH_Struktur* roof, int32_t windowCount, void* windows,
                                                  int32_t dormerCount, void** dormers, int32_t* replaced,
                                                  int32_t ignored, int32_t type, int32_t* flags);
OVDACH_API int32_t DachMitOeffnungenErzeugenEindeckung(DACH_Struktur* roof, int32_t windowCount, void* windows);
OVDACH_API int32_t DachMitOeffnungenErzeugenGesimskasten(DACH_Struktur* roof, int32_t windowCount, void* windows);
OVDACH_API int32_t DachMitOeffnungenErzeugenHolzkonstruktion(DACH_Struktur* roof, int32_t windowCount, void* windows);
OVDACH_API int32_t DachMitOeffnungenErzeugenRinne(DACH_Struktur* roof, int32_t windowCount, void* windows);
OVDACH_API int32_t DachMitOeffnungenErzeugenFensterLaibung(DACH_Struktur* roof, int32_t windowCount, void* windows);
OVDACH_API int32_t DachMitOeffnungenErzeugenEnde(DACH_Struktur* roof, int32_t replaced, int32_t dormerCount,
                                                 void** dormers);

// ---- dormers (records in Gaube.h; lengths in doubles centimetres, in floats metres) ------------
struct GAUBE;
struct GAUBE_Erzeugung;
struct GAUBE_Daten;
struct GAUBE_Waende;
OVDACH_API int32_t GaubenCreateHandle(GAUBE_Erzeugung* erz, GAUBE** handle);
OVDACH_API int32_t GaubenSetupHandle(GAUBE_Erzeugung* erz, GAUBE* dormer);
OVDACH_API int32_t GaubenCopyHandle(GAUBE* src, GAUBE** copy);
OVDACH_API int32_t GaubenCopyHandleDirect(GAUBE* src, GAUBE** target);
OVDACH_API int32_t GaubenFreeHandle(GAUBE* dormer);
OVDACH_API void GaubenFreeAll();
OVDACH_API int32_t GaubenFromHandle(GAUBE* dormer, void* buffer, int32_t* size);
OVDACH_API int32_t GaubenMakeHandle(GAUBE** handle, const void* record, int32_t size, DACH_Struktur* roof);
OVDACH_API int32_t GaubenSchreibeStandard(GAUBE* dormer, char** textures, int32_t count, float ridgeHeight);
OVDACH_API int32_t GaubenTransformHandle(GAUBE* dormer, float a, float b, float c, float d, float e, float f);
OVDACH_API int32_t GaubenFuelleCursor(GAUBE_Erzeugung* erz, GAUBE* dormer, int32_t* pointCount, int32_t* lineCount,
                                      int32_t** pointsPerLine, float** points, int32_t* outside);
OVDACH_API int32_t GaubenHeapFreeCursor(int32_t* pointCount, int32_t* lineCount, int32_t** pointsPerLine,
                                        float** points);
OVDACH_API int32_t GaubenHoleAnzahlCursorPunkte(int32_t typeIndex, int32_t* least, int32_t* most);
OVDACH_API int32_t GaubenSetzeAussenwandInfo(float thickness, int32_t mode, GAUBE* dormer);
OVDACH_API int32_t GaubenHoleInfos(int32_t* count, char*** names);
OVDACH_API void GaubenGetTexture(int32_t typeIndex, char** names, int32_t* count);
OVDACH_API void GaubenSetTexture(int32_t typeIndex, char** names, int32_t count);
OVDACH_API void GaubenGetTextureProps(GAUBE* dormer, int32_t slot, tDlgTextureProps* props);
OVDACH_API void GaubenSetTextureProps(GAUBE* dormer, int32_t slot, const tDlgTextureProps* props);
// Texts are written into buffers of kGaubenTextLaenge bytes, terminator included.
constexpr int32_t kGaubenTextLaenge = 256;
OVDACH_API int32_t bGaubenFehler(GAUBE* dormer, int32_t captionId, char* caption, char* message);
OVDACH_API int32_t GaubenMsgTeilweiseAusserhalb(GAUBE* dormer);
OVDACH_API int32_t GaubenWaendeBerechnen(GAUBE* dormer, GAUBE_Waende* walls, float* x, float* y);
OVDACH_API int32_t GaubenHeapFreeWaende(GAUBE_Waende* walls);

OVDACH_API int32_t Zozo32bTestGaubeAnpassen(DACH_Struktur* roof);
OVDACH_API int32_t Zozo32bGaubenEventuellAnpassen(DACH_Struktur* roof);

OVDACH_API int32_t GaubenErzeugen(GAUBE* dormer, DACH_Struktur* roof, kvobjtyp** object, kv_slap_info_typ* info,
                                  int32_t withRoof);
OVDACH_API void GaubenGetMaterials(int32_t countOnly, SlapMatListe* list);
struct DACH_Surro2DPolygone;
OVDACH_API int32_t GaubeSurro2D_Erzeugen(GAUBE* dormer, DACH_Struktur* roof, DACH_Surro2D* symbol);
OVDACH_API int32_t GaubeSurro2D_ErzeugenEx(GAUBE* dormer, DACH_Struktur* roof, DACH_Surro2D* symbol,
                                           DACH_Surro2DPolygone* extra);
OVDACH_API int32_t GaubeSurro2D_ErzeugenEx2(GAUBE* dormer, DACH_Struktur* roof, DACH_Surro2D* symbol,
                                            DACH_Surro2DPolygone* extra);
OVDACH_API int32_t DachSurro2D_HeapFreeEx(DACH_Surro2D* symbol, DACH_Surro2DPolygone* extra);
OVDACH_API int32_t DachSurro2DEx_HeapFree(DACH_Surro2D* symbol, DACH_Surro2DPolygone* extra);

// The interface library binds these six by name.
OVDACH_API int32_t GaubeHoleDaten(GAUBE* dormer, GAUBE_Daten* data);
OVDACH_API int32_t GaubeSetzeDaten(GAUBE* dormer, const GAUBE_Daten* data);
OVDACH_API int32_t GaubeHoleDatenErw(GAUBE* dormer, int32_t* eaveInterrupted);
OVDACH_API int32_t GaubeSetzeDatenErw(GAUBE* dormer, const int32_t* eaveInterrupted);
OVDACH_API int32_t GaubeHoleDachDicken(GAUBE* dormer, int32_t which, double* covering, double* construction);
OVDACH_API int32_t GaubeSetzeDachDicken(GAUBE* dormer, double covering, double construction);
using PFN_GaubeHoleDaten = int32_t (*)(GAUBE*, GAUBE_Daten*);
using PFN_GaubeSetzeDaten = int32_t (*)(GAUBE*, const GAUBE_Daten*);
using PFN_GaubeHoleDatenErw = int32_t (*)(GAUBE*, int32_t*);
using PFN_GaubeSetzeDatenErw = int32_t (*)(GAUBE*, const int32_t*);
using PFN_GaubeHoleDachDicken = int32_t (*)(GAUBE*, int32_t, double*, double*);
using PFN_GaubeSetzeDachDicken = int32_t (*)(GAUBE*, double, double);
