// The project file: a 100-byte header, a directory of 16-byte chunk entries and the chunks.
// Writing goes to a temporary file that replaces the target in one move once it is complete;
// reading checks the whole file (container, byte sums, every image read here) before anything of
// the open project is touched.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Chunks.h"
#include "Speicherabbild.h"

// ---- header ---------------------------------------------------------------------------------------
constexpr int32_t kKopfGroesse = 100;
constexpr uint32_t kFormatVersion = 0x10000;
struct ProjektDateiKopf {
    uint8_t Kennung[16] = {};
    uint32_t Version = kFormatVersion;
    uint32_t Dateilaenge = 0;
    uint32_t Fortschritt = 0;
    int32_t Eintraege = 0;
    uint32_t VerzeichnisSumme = 0;
    char Versionstext[64] = {};
};
void KopfKodieren(const ProjektDateiKopf& k, uint8_t* ziel);
void KopfDekodieren(const uint8_t* quelle, ProjektDateiKopf& k);

// The version number in a version text ("Orvan  +2025.2.3" gives 2025.2); 0 when none.
double VersionsnummerAusText(const char* text);

// ---- identifiers ------------------------------------------------------------------------------------
// The accepted identifiers: resource type 800, id 1 of the program, or the built-in list.
struct tKennungsObjekt {
    uint16_t Typ = 0;
    std::string Kennung;
    std::string Text;
};
// Decodes the table resource; false when it holds no entry of type 1.
bool KennungenDekodieren(const uint8_t* daten, int32_t groesse, std::vector<tKennungsObjekt>& liste);
const std::vector<tKennungsObjekt>& Kennungen();
void StandardKennungHolen(uint8_t ziel[16]);
// All 16 bytes equal a table entry padded with zeros. Otherwise the pending message is 17409.
bool DateikennungPruefen(const uint8_t kennung[16], const char* dateiname);

// ---- pending message, damage, busy -----------------------------------------------------------------
void FehlermeldungVormerken(int32_t id, const char* dateiname);
void FehlermeldungVormerkenText(int32_t id, const std::string& text);
void FehlerZuruecksetzen();
int32_t VorgemerkteFehlerID();
const std::string& VorgemerkterFehlerText();
void FehlerMelden(bool autoSicherung);
// Reports a damaged file, then the openings that were replaced by similar ones (unless quiet).
void DefektMelden();
// Openings that could not be loaded and were replaced by similar ones, counted while loading.
void ErsetztesFensterZaehlen();
int32_t ErsetzteFenster();
// Before a load: no pending message, not damaged, no replaced openings; quiet keeps their notice back.
void MeldungenZuruecksetzen(bool leise);
extern bool ProjektBeschaedigt;
extern bool ProjektdateiBeschaeftigt;
// A side save (recovery copy, network copy) and a save for a variant.
extern bool NebenSicherung;
extern bool VariantenSicherung;

// ---- fixed chunks and building kinds ------------------------------------------------------------------
constexpr int32_t kFesteSlots = 42;
constexpr int32_t kGebaeudeSlots = 44;
constexpr uint32_t kIDZustand = 0x10000, kIDProgramm = 0x11000, kIDViews = 0x20000,
                   kIDDesktop = 0x1F0000, kIDAnsichtNordpfeil = 0x180000, kIDAnsichtDruck = 0x10800,
                   kIDProjektdaten = 0x1E0000, kIDWurzel = 0x1C0000, kIDVarianten = 0x8B0000,
                   kIDNordpfeil = 0x8E0000, kIDTexturen = 0xA0000, kIDEindeutig = 0x380000,
                   kIDVorgaben = 0xC0000;
constexpr uint32_t kArtGeschosse = 0x40000;
struct tFesterChunk {
    int32_t Slot;
    uint32_t ID;
};
// In writing order.
const std::vector<tFesterChunk>& FesteChunks();
struct tGebaeudeChunk {
    int32_t K;
    uint32_t Art;
    uint8_t LeerKopf;   // empty image of a new building: 12 gives {12, 0, 0}, 0 nothing
};
const std::vector<tGebaeudeChunk>& GebaeudeChunks();
constexpr int32_t kVorgabenEintraege = 17;
extern const uint32_t kVorgabenIDs[kVorgabenEintraege];

// ---- the frames ------------------------------------------------------------------------------------
struct ChunkKontext {
    tVirtuelleDatei* Datei = nullptr;
    int32_t N = 0;
    std::vector<ChunkEintrag> Verzeichnis;
    // Macro slots of a save: the next free one and the end of the reserved range.
    int32_t MakroSlot = 0;
    int32_t MakroEnde = 0;
    std::vector<uint32_t> MakroGeschrieben;
};
using tChunkSchreiber = bool (*)(ChunkKontext& k, void* daten);
// Writes header and directory around the chunk writer; nBauten: building count for N, nMakro:
// the slots reserved for the macros' chunks after the buildings'.
bool ProjektdateiSchreiben(tVirtuelleDatei& datei, int32_t nBauten, tChunkSchreiber schreiber, void* daten,
                           int32_t nMakro = 0);
// Checks the header and reads the directory; false with the pending message set.
bool ProjektdateiKopfLesen(tVirtuelleDatei& datei, ProjektDateiKopf& kopf, ChunkKontext& k);
// The chunk of an id as bytes (first entry of that id); false when missing or damaged.
bool ChunkBytes(ChunkKontext& k, uint32_t id, std::vector<uint8_t>& bytes, bool& vorhanden);
bool IstProjektdatei(const char* dateiname);

// Sub-directories (defaults chunk, storeys chunk): a placeholder, the sub-chunks, then the
// finished directory over the placeholder.
bool UnterverzeichnisSchreiben(tVirtuelleDatei& datei, uint32_t id, const std::vector<std::pair<uint32_t, const std::vector<uint8_t>*>>& teile,
                               int32_t anzahl, ChunkEintrag& eintrag);
// Reads a sub-directory chunk's entries; each must lie inside the file. False on a bad count.
bool UnterverzeichnisLesen(ChunkKontext& k, const std::vector<uint8_t>& chunk, int32_t maxEintraege,
                           std::vector<ChunkEintrag>& eintraege);

// ---- macro chunks -----------------------------------------------------------------------------------
// Macros (served by the interface library) keep data of their own in the project file as chunks
// with ids in this range; the program's own ids all lie below it.
constexpr uint32_t kMakroIDErste = 0x10000000, kMakroIDLetzte = 0x2FFFFFFF;
constexpr size_t kMakroVerwerfenMax = 101;
using tMakroChunkGroesse = int32_t (*)(uint32_t id, int32_t* groesse);
using tMakroChunkLesen = int32_t (*)(uint32_t id, int32_t groesse, void* puffer);
using tMakroChunkSchreiben = int32_t (*)(uint32_t id, int32_t groesse, const void* daten);
// The interface library's load and save notices; bound by name from the loaded ovConn.dll on
// first use unless set. Entries left nil are not called.
struct tMakroSchnittstelle {
    int32_t (*LoadStart)(const char* datei, int32_t import, int32_t anzahl, const int32_t* indexe,
                         int32_t nIDs, const uint32_t* ids) = nullptr;
    int32_t (*LoadBuilding)(int32_t gebaeude, int32_t index, tMakroChunkGroesse, tMakroChunkLesen) = nullptr;
    int32_t (*LoadStop)(int32_t erfolg) = nullptr;
    int32_t (*SaveStart)(const char* datei, int32_t nebenSicherung, int32_t anzahl, const int32_t* gebaeude,
                         int32_t* nChunks) = nullptr;
    int32_t (*SaveBuilding)(int32_t gebaeude, int32_t index, tMakroChunkSchreiben) = nullptr;
    int32_t (*SaveStop)() = nullptr;
    bool Gesetzt = false;
};
tMakroSchnittstelle& MakroSchnittstelle();
void MakroSchnittstelleSetzen(const tMakroSchnittstelle& s);
// The clean-up command's list of macro chunk ids that saving drops (at most 101 are kept).
void MakroChunksVerwerfen(const std::vector<uint32_t>& ids);
// Save: the macro slots the macros announce (0 without the library or a macro).
int32_t MakroSpeichernBeginnen(const char* datei, int32_t nBauten);
// Lets the macros write their chunks for a building (index) or the project (-1) into the
// context's macro slots. A macro's failure is swallowed.
void MakroChunksSchreiben(ChunkKontext& k, int32_t index);
void MakroSpeichernBeenden(int32_t reserviert);
// Load: the distinct macro chunk ids of a directory with their bytes.
bool MakroChunksLesen(ChunkKontext& k, std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& chunks);
// Hands the macro chunks to the macros for the given building indexes, then project-wide, and
// ends the load with the result.
void MakroLadenMelden(const char* datei, bool import, const std::vector<int32_t>& indexe,
                      const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& chunks, bool erfolg);
