// The object manager: the one registry of 3D object templates of the running program. It finds
// a template by file name, short name or engine handle, loads it from the object folders when
// it is not loaded yet, keeps templates that lost their last instance in a byte-bounded cache,
// and loads the program's internal templates: the bounding-box grips and the 3D cursors.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "Texte.h"

class tObjektvorlage;
class tObjektinstanz;

// Files of the internal templates in the internal folder.
extern const char* const BBoxDateinamen[3][2];   // {main, alternative or nil}: corners, edges, faces
extern const char* const Cursordateinamen[5];

class tObjektmanager : public TBPObject {
public:
    tObjektmanager(const char* suchpfad, const char* internerOrdner, const char* objektordner,
                   void* texturmanager, const char* alternativeOrdner);
    ~tObjektmanager() override;

    TCollection* dieObjektvorlagen = nullptr;   // owns every registered template
    TCollection* derVorlagencache = nullptr;    // templates without instances, oldest first
    void* derTexturmanager = nullptr;           // not owned
    tObjektvorlage* dieCursorvorlagen[5] = {};
    tObjektvorlage* dieBBoxVorlagen[3][2] = {};
    char* derGrundSuchpfad = nullptr;
    char* derAlternativeSuchpfad = nullptr;
    char* dieAlternativenOrdner = nullptr;
    char* derInterneOrdner = nullptr;
    char* derObjektordner = nullptr;
    bool AlternativePfadeAktiv = false;
    bool CacheNichtUeberwachen = false;
    char* derProjektObjektordner = nullptr;
    char* derProjektTexturordner = nullptr;

    // Internal templates.
    tObjektvorlage* interneVorlage(const char* dateiname, bool melden);
    bool BBoxLaden(const char* const (&namen)[3][2] = BBoxDateinamen);
    bool CursorsLaden(const char* const (&namen)[5] = Cursordateinamen);
    tObjektvorlage* CursorVorlageIntern(int32_t index) const;
    tObjektinstanz* PositionsCursorErzeugen();

    // Lookup; the first match in registry order wins.
    tObjektvorlage* ausDateiname(const char* name);
    tObjektvorlage* ausKurzemNamen(const char* name);
    tObjektvorlage* VorlageMitHandle(const void* handle);
    tObjektinstanz* ObjektMitHandle(const void* instanzhandle);

    // Loading.
    tObjektvorlage* VorlageLaden(const char* name, bool nachfragen, int32_t komponenten, uint8_t freigabeart,
                                 bool nurInfo);
    tObjektvorlage* VorlageNurAusDateiLaden(const char* name, bool nachfragen, int32_t komponenten,
                                            uint8_t freigabeart, bool nurInfo);
    tObjektvorlage* VorlageMitBasis(const char* name, bool nachfragen, bool fragen, bool& gefunden, const char* basis,
                                    int32_t komponenten, uint8_t freigabeart, bool nurInfo);

    // Registry and cache.
    void VorlageEinfuegen(tObjektvorlage* vorlage);
    bool VorlageEntfernen(tObjektvorlage* vorlage);
    void AusCacheEntfernen(tObjektvorlage* vorlage);
    void AllesWegWasImCacheSteht();
    bool CacheUeberwachen(bool an);

    // Search paths.
    const char* derSuchpfad() const { return AlternativePfadeAktiv ? derAlternativeSuchpfad : derGrundSuchpfad; }
    void AlternativePfadeDurchsuchen(bool an);
    void WeitererPfad(const char* dateiname);

    tObjektvorlage* Vorlage(int32_t i) const;
    // Every texture a placed object draws with takes one use (after the texture manager reset
    // the counts, to find the unused ones).
    void AlleTexturenBenutzen();

private:
    // Frees a template that the registry gives up (taken out of registry and cache first).
    void VorlageFreigeben(tObjektvorlage* vorlage);
    tObjektvorlage* NeuLadenWennUngueltig(tObjektvorlage* vorlage, DWORD start, int32_t komponenten,
                                          uint8_t freigabeart);
};

// ---- singletons and switches of the unit ----
tObjektmanager* derObjektmanager();
void ObjektmanagerSetzen(tObjektmanager* manager);   // frees the previous one
void ObjektmanagerFreigeben();
tObjektvorlage* BBoxVorlage(int32_t index, bool alternative);   // nil without a manager
tObjektvorlage* CursorVorlage(int32_t index);                   // nil without a manager

extern bool ObjektsucheErlaubt;          // initially true
extern bool GesamtenPfadDurchsuchen;     // initially false
extern bool ProjektMitEigenenObjekten;
bool ObjektSucheErlauben(bool wert);     // answers the previous value

// The program's start-up of the object manager: the object folder from the catalogue base
// path (nil or empty: the program's own object folder), the alternative folders (nil: the
// object folder's "Fremdobjekte"), then the internal grips and cursors. False when one of
// them is missing; the manager stays installed either way.
bool ObjektmanagerStarten(const char* basispfad, const char* alternativeOrdner, const char* programmObjektordner);
// The program's own object folder: "Elemente" beside the program.
std::string ProgrammObjektordner();

// Pops every pending error of the 3D engine; unless the id is 1088, shows message id.
void VisuFehlerMelden(int32_t meldungsID, tArgumentliste argumente);
inline void VisuFehlerVerwerfen() { VisuFehlerMelden(1088, nullptr); }

// Searches a file along a ';'-separated folder list, then as the full name, then as the
// alternative full name, then along the system search path. The found name goes to gefunden.
bool DateiImSuchpfadFinden(const char* name, const char* suchpfad, const char* alternativ, std::string& gefunden);
// Searches the file name in every folder below basis.
bool DateiImBaumFinden(const char* name, const char* basis, std::string& gefunden);
