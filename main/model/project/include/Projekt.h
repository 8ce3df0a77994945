// The open project: its state block, its buildings (the project root) and variants, the chunks
// it keeps for subsystems that are not built yet, and the procedures that save, open and close.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Geschoss.h"
#include "Projektdatei.h"
#include "Wohneinheiten.h"

// ---- state block ------------------------------------------------------------------------------------
constexpr int32_t kZustandGroesse = 10441;
constexpr int32_t kZustandAltGroesse = 10429;
constexpr int32_t kZustandAeltestGroesse = 10393;
constexpr int32_t kZustandSchrift = 10117;

// The default font in the state block: the 60-byte LOGFONT; older blocks hold the 50-byte form.
struct tSchrift {
    int32_t Hoehe = -12, Breite = 0, Neigung = 0, Ausrichtung = 0, Gewicht = 400;
    uint8_t Kursiv = 0, Unterstrichen = 0, Durchgestrichen = 0, Zeichensatz = 0, Ausgabe = 0,
            Clipping = 0, Qualitaet = 0, Familie = 0;
    char Name[32] = {};
};
void SchriftKodieren(const tSchrift& s, uint8_t* ziel60);
void SchriftDekodieren(const uint8_t* quelle60, tSchrift& s);
void Schrift16Dekodieren(const uint8_t* quelle50, tSchrift& s);   // widened with sign

// Converts a 10393-byte or 10429-byte older state to the current block; false for other sizes.
bool ZustandKonvertieren(const std::vector<uint8_t>& alt, uint8_t* neu);

// ---- project settings record ------------------------------------------------------------------------
constexpr int32_t kEinstellungenGroesse = 119;
struct tProjektEinstellungen {
    float NachtFarbe[3] = {0.2f, 0.2f, 0.2f};
    float TagFarbe[3] = {0.2f, 0.1f, 0.7f};
    float Bezugspunkt[3] = {0, 0, 0};
    uint8_t Massstab = 1;
    uint16_t MassstabFrei = 20;
    uint8_t Einheit = 1;
    uint8_t Papierformat = 0;
    float Geschosshoehe = 3.0f;
    float Papierbreite = 0.1f;
    float Papierhoehe = 0.1f;
    uint8_t Reserviert[61] = {};
    int16_t Reserve1 = 0;
    uint8_t Reserve2 = 0;
};
void EinstellungenKodieren(const tProjektEinstellungen& e, uint8_t* ziel);
void EinstellungenDekodieren(const uint8_t* quelle, tProjektEinstellungen& e);
// Paper of formats 0..9 (width, height in metres); false for 10 and 11.
bool Papiergroesse(uint8_t format, float& breite, float& hoehe);
// The record that new projects take (read from the settings section "Projekt").
tProjektEinstellungen& VorgabeEinstellungen();
void ProjektEinstellungenLesen();
void ProjektEinstellungenSchreiben(const tProjektEinstellungen& e);
// The open project's record or the default record; the reference point is refreshed.
tProjektEinstellungen& ProjektEinstellungen();
extern bool GebrocheneDarstellung;
extern bool FeetUndInchesTrennen;

// ---- variants -------------------------------------------------------------------------------------
class tkvEineVariante : public TBPObject {
public:
    tkvEineVariante(const char* name, tovpGebaeude* aktiv, bool sichtbar, int32_t bauteiltyp, const char* bemerkung);
    ~tkvEineVariante() override;
    char* Variantenname = nullptr;
    char* Bemerkung = nullptr;
    int32_t Bauteiltyp = 0;
    bool IstSichtbar = true;
    tovpGebaeude* aktGB = nullptr;
    uint8_t GebaeudeAnzeige = 1;
    std::vector<tovpGebaeude*> SelektierteGBs;
    int32_t nBytesZumSpeichern() override;
    // Building references are written as indexes in the given building list.
    bool Schreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten);
    static tkvEineVariante* Lesen(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten, std::string& fehler);
};

struct tVariantenStand {
    std::vector<std::unique_ptr<tkvEineVariante>> Liste;
    tkvEineVariante* Aktuelle = nullptr;
    uint8_t Anzeigeart = 0;
    std::vector<tkvEineVariante*> WeitereSichtbare;
};
tVariantenStand& AlleVarianten();
int32_t VariantenNBytes(bool mitKopf);
bool VariantenInSpeicherSchreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten);
// Reads the block into the given state (replacing it) and binds the buildings' variant indexes.
bool VariantenAusSpeicherLaden(const std::vector<uint8_t>& block, const std::vector<tovpGebaeude*>& bauten,
                               tVariantenStand& ziel);
void AlleVariantenVerwerfen();
tkvEineVariante* VarianteHinzufuegen(const char* name, int32_t bauteiltyp);
void VarianteEntfernen(tkvEineVariante* v);
std::vector<tovpGebaeude*> HoleFuerVariante(tkvEineVariante* v);
// Every variant in a combo box (istCombo) or list box, those in the selection chosen; and the
// chosen ones read back.
void FuelleVariantenliste(bool istCombo, void* steuerelement, bool mehrfach, const std::vector<tkvEineVariante*>& auswahl);
std::vector<tkvEineVariante*> HoleMarkierteVarianten(bool istCombo, void* steuerelement, bool mehrfach);

// ---- project root -------------------------------------------------------------------------------------
// The buildings of the open project in their order (owned through the root's list).
std::vector<tovpGebaeude*> AlleGebaeudeListe();
int32_t GebaeudeAnzahl();
tovpGebaeude* GebaeudeNr(int32_t i);
// A new building named "Gebäude %li" (joins the current variant) with its first storey.
// "Gebäude <nummer>" from the project texts (also where they are missing).
std::string NummerierterGebaeudename(long nummer);
tovpGebaeude* NeuesGebaeude();
// Nil and nothing added when refused.
tovpGebaeude* NeuesGebaeudeIntern(const char* name);
void LoescheGebaeude(tovpGebaeude* b);
void ProjektLeeren();
// Every storey of every building, in a stable order (building order, then lowest first).
const std::vector<tkvEinGeschoss*>& AlleExistierendenGeschosse();
void SammleExistierendeGeschosse();
tkvEinGeschoss* GeschossMitID(int32_t id);
// Root image over a list of buildings.
int32_t WurzelNBytes(const std::vector<tovpGebaeude*>& bauten);
bool WurzelSchreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten);
// Reads the image's buildings (without storeys); false when the header is bad or the offset
// table does not fit. Damaged single buildings are skipped and counted.
bool WurzelLesen(const std::vector<uint8_t>& block, std::vector<tovpGebaeude*>& bauten, int32_t& uebersprungen);
// Storey kinds' default height records.
tGRec GeschossartVorgabe(int32_t art);

// ---- storey copy ---------------------------------------------------------------------------------
// Copies the source storey's contents into an empty target; refused (false) for kept contents.
extern uint8_t GeschossKopierenAn;
bool GeschossKopieren(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle, int32_t modus, uint32_t optionen);

// ---- units, snapping, angle raster -----------------------------------------------------------------
void LaengeneinheitSetzen(uint8_t index);
uint8_t Laengeneinheit();
float LaengeneinheitFaktor();
bool FangenAktiv();
bool FangenImDesignmodusAktiv();
void FangenUmschalten();
extern bool FangenIstAn, FangenImDesignmodusIstAn;
void FangradiusSetzen(float weltProPixel, int32_t toleranzPixel);
bool ImFangradius(const tV2& a, const tV2& b);
void WinkelrasterZulassen(bool erlaubt);
bool WinkelrasterAktiv();
bool WinkelrasterUmgeschaltet();
bool WinkelrasterEingabeBeginnen();
void WinkelrasterUmschaltenMerker();
extern bool WinkelrasterAn;
extern float WinkelrasterSchritt;
void OrthoUmschalten();
bool OrthoModus();

// ---- the open project -------------------------------------------------------------------------------
constexpr int32_t kAnsichtNordpfeilGroesse = 49;
constexpr int32_t kAnsichtDruckGroesse = 437;
constexpr int32_t kViewStatusGroesse = 179;
constexpr int32_t kMaxViews = 20;

class tKVPProjekt {
public:
    uint8_t Zustand[kZustandGroesse] = {};
    bool Konvertiert = false;
    bool Bearbeitet = true;
    uint16_t Programmwort = 0;
    std::vector<uint8_t> ViewListe;   // stored view-window list until the views are restored
    std::vector<uint8_t> Desktop;
    uint8_t AnsichtNordpfeil[kAnsichtNordpfeilGroesse] = {};
    std::vector<uint8_t> AnsichtDruck;   // 437 bytes and the printer names that may follow
    uint8_t Nordpfeil[5] = {};
    int32_t NaechsteID = 0;
    // Fixed chunks whose owners are not built, as read.
    std::map<uint32_t, std::vector<uint8_t>> Bewahrt;
    std::array<std::vector<uint8_t>, kVorgabenEintraege> Vorgaben;
    double Dateiversion = 0;
    std::string Versionstext;
    // The file is older than the program: a copy is asked for before the project is edited.
    bool KopieVorBearbeitung = false;
    // Takes the request: copies the file beside itself (name up to its first "." and the
    // version text with "_" for ".", or "old") and clears the request; false when none was due
    // or the copy failed.
    bool KopieVorBearbeitungAnlegen(const std::string& datei, std::string* kopie = nullptr);

    uint8_t neuerArbeitsmodus(uint8_t modus);
    void ProjektGeaendert() { Bearbeitet = true; }
    void ProjektGespeichert() { Bearbeitet = false; }
    bool ProjektBearbeitet() const { return Bearbeitet; }
    tProjektEinstellungen Einstellungen() const;
    void EinstellungenSetzen(const tProjektEinstellungen& e);
    tSchrift Schrift() const;
    int32_t ViewAnzahl() const;
    // The stored view n (from 1): its 179-byte status and its image in the desktop chunk.
    bool ViewEintragHolen(int32_t n, std::vector<uint8_t>& status, std::vector<uint8_t>& bild) const;
};

// The view and print records of a project that has none stored.
void AnsichtsVorgaben(tKVPProjekt& p);
// The global light intensity of the 3D views (kept between 0.1 and 10 when a state applies it).
float GlobaleLichtintensitaet();
// The scale factor of a settings record: 20, 50 or 100 for the scales 0, 1, 2, the free scale
// for 3, else 1.
float Massstabsfaktor(const tProjektEinstellungen& e);
// Applies a project's state: the light intensity, and the plan sheet as paper size times scale
// factor with the length unit, centred on the sheet's current centre or on the origin.
void ZustandAnwenden(tKVPProjekt& p, bool zentrieren);
// A new project's reference point: at height 0, 0.02 x the scale factor inside the sheet's
// origin corner on both axes.
void BezugspunktImPlanbereich(tKVPProjekt& p);
// The open project, nil when none.
tKVPProjekt* AktuellesProjekt();
// A new project from the default settings: one building with its first storey.
bool NeuesProjekt();

// What the main window gives the project file: its view windows and desktop.
struct tProjektFenster {
    // The view-window list (0x20000); false when no view window is open.
    bool (*ViewListeSchreiben)(std::vector<uint8_t>& block) = nullptr;
    // The desktop record with the views' images (0x1F0000).
    bool (*DesktopSchreiben)(std::vector<uint8_t>& block) = nullptr;
    // Asks which extras of another project come along with its buildings; the bytes change only
    // when the user confirms. Nil: the program's choice stands as it is.
    bool (*ImportExtrasWaehlen)(uint8_t& gelaende, uint8_t& schnitte, uint8_t& wohnungen) = nullptr;
    // Presets the program keeps outside the project (the ray-light settings): each is brought
    // up to date before a save and taken over after an open, by the preset's chunk id.
    void (*VorgabeSchreiben)(uint32_t id, std::vector<uint8_t>& block) = nullptr;
    void (*VorgabeGelesen)(uint32_t id, const std::vector<uint8_t>& block) = nullptr;
};
// The program's choice of what comes along when buildings of another project are loaded: the
// terrain, the buildings' sections and views, the housing units.
struct tImportExtras {
    uint8_t Gelaende = 0;
    uint8_t Schnitte = 0;
    uint8_t Wohnungen = 0;
};
tImportExtras& ImportExtras();
tProjektFenster& ProjektFenster();
// Checks a desktop record; false (with "Version zu groß") for a newer version.
bool DesktopPruefen(const std::vector<uint8_t>& block);

// ---- saving and opening ---------------------------------------------------------------------------------
// Into a temporary file beside the target, which then replaces the target in one move; with
// backup the former target becomes the ".bak" file. False with the pending message set.
bool ProjektSpeichern(const char* ziel, bool sicherung);
// Writes the open project into a virtual file.
bool ProjektInDateiSchreiben(tVirtuelleDatei& datei);

// A project file read whole and checked, not yet open.
struct tGelesenesProjekt {
    std::unique_ptr<tKVPProjekt> Projekt;
    std::vector<tovpGebaeude*> Gebaeude;   // owned until taken
    tVariantenStand Varianten;
    int32_t UebersprungeneGeschosse = 0;   // damaged storey images
    int32_t DoppelteNiveaus = 0;           // storeys repeating a sibling's level (kept)
    bool OhneWurzel = false;               // no project root: the one building was made up
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> MakroChunks;   // for the macros, by id
    tovpAlleWohneinheiten Wohneinheiten;
    bool WohneinheitenGelesen = false;     // the file held housing units and they were read
    // Element blocks whose owners registered a codec, by building, in file order. Many codecs
    // fill program-wide collections, so they run only once the buildings are part of the open
    // project: read earlier, closing the old project would throw them away again, and a read
    // that fails would leave them pointing into buildings that are freed.
    struct tElementbild {
        tovpGebaeude* Gebaeude;
        uint32_t Art;
        std::vector<uint8_t> Bytes;
    };
    std::vector<tElementbild> Elementbilder;
    bool HatElementbilder(const tovpGebaeude* b) const;
    // Hands the blocks of one building (all for nil) to their codecs, except those of the kind
    // ausser; a damaged block is noted as damage.
    void ElementbilderUebernehmen(const tovpGebaeude* b, uint32_t ausser = 0);
    ~tGelesenesProjekt();
};
// Reads and checks a current project file; nil with the pending message set.
std::unique_ptr<tGelesenesProjekt> ProjektdateiLesen(const char* dateiname);
std::unique_ptr<tGelesenesProjekt> ProjektdateiLesen(tVirtuelleDatei& datei);
// Reads an older block file; nil with the block file's message reported.
std::unique_ptr<tGelesenesProjekt> BlockdateiLesen(const char* dateiname, bool melden);
// The intermediate format: its mark, and its reader, which takes the state block it carries
// (of the current or an older size) into a project of one building; nil with 17411 pending.
bool ZwischenformatErkennen(const char* dateiname);
std::unique_ptr<tGelesenesProjekt> ZwischenformatLesen(const char* dateiname);
// Opens any project file: checked whole first, then the open project is closed and replaced.
// False leaves the open project as it was, except for an intermediate file that cannot be read:
// a new project from the default settings takes its place, and the answer is still false.
bool ProjektdateiOeffnen(const char* dateiname);
// Opens a current project held in a virtual file (a project handed over in memory), checked
// whole first; false leaves the open project as it was, with the pending message set.
bool ProjektAusDateiOeffnen(tVirtuelleDatei& datei);
// Files of the older program version are read by an importer installed at start: it tells whether
// it knows the file and, when it does, makes the project (true) or fails (the opener then starts
// an empty project).
using tAltesProjektLeser = bool (*)(const char* dateiname, bool& erkannt);
void AltesProjektLeserSetzen(tAltesProjektLeser leser);
// Adds the listed buildings (indexes in the file, in list order) of another project file to the
// open project and gives that file's project reference point. The file is read and checked whole
// first. A building that cannot be taken (a bad index, storey ids already in use while its
// contents are kept as read) is skipped and makes the result a failure; the others are still
// added. The first building added, nil when none was.
tovpGebaeude* GebaeudeAusDateiLaden(const char* dateiname, const std::vector<int32_t>& indexe,
                                    float bezugspunkt[3], bool* vollstaendig = nullptr);
// Closes the open project without a question.
void ProjektSchliessenOhneFrage();
// ---- the question before the open project is closed --------------------------------------------------
// How a close treats the open project's unsaved changes: 0 saves them, 1 asks, 2 discards them.
constexpr int32_t kSchliessenSpeichern = 0;
constexpr int32_t kSchliessenFragen = 1;
constexpr int32_t kSchliessenVerwerfen = 2;
int32_t& Schliessmodus();   // 1 unless changed
enum class tSchliessentscheidung {
    Schliessen,          // nothing to save, or the changes are discarded
    SpeichernWeiter,     // save, then close whatever the save's outcome
    SpeichernPflicht,    // save; close only when the save succeeded
    OffenLassen          // the user cancelled: the project stays open
};
// What a close does with the open project, asking "Wollen Sie das aktuelle Projekt jetzt
// speichern?" (Yes/No/Cancel) when it has unsaved changes and the close mode asks. While boxes
// are suppressed the question goes to the message redirection, whose reply is the answer.
tSchliessentscheidung SchliessentscheidungTreffen();

// Damage notes of the last open (storeys skipped, repeated levels).
const std::vector<std::string>& LetzteLadeHinweise();
