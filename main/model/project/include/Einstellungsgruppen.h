// The program's settings groups: one section of the settings file per group, one key per value,
// read at start-up in a fixed order and written when they change. Every group follows the same
// conventions: how each kind of value is written, that a missing or empty key keeps the value
// held, and that ranges are clamped on reading only. A group is a table of its keys over the
// program-wide values it governs; one reader and one writer serve every table.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Geschoss.h"

// ---- the store ----------------------------------------------------------------------------------------
// Text by section and key. By default the profile file named below; a caller may put another
// store in place (nil: the file again).
struct tEinstellungsspeicher {
    bool (*Lesen)(const char* sektion, const char* schluessel, std::string& wert) = nullptr;
    // A nil key deletes the section, a nil value the key.
    bool (*Schreiben)(const char* sektion, const char* schluessel, const char* wert) = nullptr;
    // The section's keys in their order.
    std::vector<std::string> (*Schluessel)(const char* sektion) = nullptr;
};
void EinstellungsspeicherSetzen(const tEinstellungsspeicher* speicher);
// The settings file of the profile store: the program folder's "Orvan.ini" unless set.
void EinstellungsdateiFestlegen(const std::string& datei);
std::string EinstellungsdateiName();
// The store works on another file while it lives, and on the file before again afterwards, also
// when a group raises in between.
class tEinstellungsdateiWechsel {
public:
    explicit tEinstellungsdateiWechsel(const std::string& datei);
    ~tEinstellungsdateiWechsel();
    tEinstellungsdateiWechsel(const tEinstellungsdateiWechsel&) = delete;
    tEinstellungsdateiWechsel& operator=(const tEinstellungsdateiWechsel&) = delete;

private:
    std::string vorher_;
};
// A missing key and a key with an empty value both answer false.
bool EinstellungLesen(const char* sektion, const char* schluessel, std::string& wert);
bool EinstellungSchreiben(const char* sektion, const char* schluessel, const std::string& wert);
std::vector<std::string> EinstellungsSchluessel(const char* sektion);
void EinstellungsSektionLoeschen(const char* sektion);
void EinstellungLoeschen(const char* sektion, const char* schluessel);

// ---- value encodings ------------------------------------------------------------------------------------
// Floats in fixed notation with five decimals ("0.10000").
std::string FloatText(float wert);
// Whole text a number after trailing blanks are cut; false on a conversion error.
bool TextZuFloat(const std::string& text, float& wert);
bool TextZuGanzzahl(const std::string& text, int32_t& wert);
// Comma-separated floats; an empty or unconvertible field leaves its element unchanged.
std::string FloatlisteText(const float* werte, int32_t n);
void FloatlisteLesen(const std::string& text, float* werte, int32_t n);
// Comma-separated integers, each right-aligned in seven characters.
std::string GanzzahllisteText(const int32_t* werte, int32_t n);
void GanzzahllisteLesen(const std::string& text, int32_t* werte, int32_t n);
// Texts with line breaks: each CR LF becomes two characters 166 and one 166 closes the text,
// unless the text holds a 166 already; reading turns them back.
std::string ZeilenKodieren(const std::string& text);
std::string ZeilenDekodieren(const std::string& text);
// Remarks with "#" for line breaks: "#" a CR, "##" a CR LF.
std::string RautenDekodieren(const std::string& text);

// ---- groups ----------------------------------------------------------------------------------------------
enum class tWertArt : uint8_t {
    Wahr,        // bool: "0" or "1"; any non-zero integer reads as true
    Byte,        // uint8_t written as an integer
    Ganzzahl16,  // int16_t written zero-extended, read back by its low 16 bits
    Ganzzahl,    // int32_t
    Single,      // float, five decimals
    Text,        // std::string, line breaks encoded
    Floatliste,  // Anzahl floats (colour triples, vectors)
    Farbe,       // COLORREF written as a colour triple (each byte / 255)
    WahrByte,    // uint8_t holding a flag: "0" or "1"
    Kennung,     // GUID as eleven integers: the 32-bit part, the two 16-bit parts, the eight bytes
    Linienstil,  // tLiniendaten: style, width and the three colour components
};
struct tEinstellung {
    const char* Schluessel;
    tWertArt Art;
    void* Feld;
    double Min = 0, Max = 0;   // clamped on reading when Min < Max
    int32_t Anzahl = 1;        // fields of a float list
};
struct tEinstellungsgruppe {
    const char* Sektion;
    std::vector<tEinstellung> Werte;
};
// A missing key keeps the field; a value out of range is clamped; writers never clamp.
void GruppeLesen(const tEinstellungsgruppe& gruppe);
void GruppeSchreiben(const tEinstellungsgruppe& gruppe);
// A group whose key texts are made on the fly: it keeps them as long as it lives.
// g("Key", art, &feld)("Other", art, &feld2, min, max).Lesen();
class tSchluesselgruppe {
public:
    explicit tSchluesselgruppe(std::string sektion) : Sektion(std::move(sektion)) {}
    tSchluesselgruppe& operator()(const std::string& schluessel, tWertArt art, void* feld, double min = 0, double max = 0,
                                  int32_t anzahl = 1) {
        Schluessel.push_back(schluessel);
        Werte.push_back({nullptr, art, feld, min, max, anzahl});
        return *this;
    }
    tEinstellungsgruppe Gruppe() const {
        tEinstellungsgruppe g{Sektion.c_str(), Werte};
        for (size_t i = 0; i < g.Werte.size(); ++i) g.Werte[i].Schluessel = Schluessel[i].c_str();
        return g;
    }
    void Lesen() const { GruppeLesen(Gruppe()); }
    void Schreiben() const { GruppeSchreiben(Gruppe()); }

private:
    std::string Sektion;
    std::vector<std::string> Schluessel;
    std::vector<tEinstellung> Werte;
};

// ---- grid ("Raster") -----------------------------------------------------------------------------------------
struct tRastereinstellungen {
    int32_t Rasterart = 1;               // 0..3 the fixed steps of the unit, 4 free
    float Rasterabstand = 0.1f;          // free step in metres
    bool WinkelrasterImmer = true;
    bool WinkelrasterAuchBeiFangpunkten = true;
    float Winkelrasterabstand = 0.2617994f;   // radians
    bool OrthogonalesRasterProjizieren = false;
    bool Laengenraster = true;
    bool RasterImProjektSpeichern = false;
    float Schritt = 0.25f;               // the step in use, metres
};
tRastereinstellungen& Rastereinstellungen();
// The step of a grid kind for a length unit (0 mm .. 5 feet), in metres.
float Rasterschritt(int32_t art, float freierAbstand, uint8_t einheit);
void RasterLesen();
void RasterSchreiben();

// ---- zoom, new view, print options, image saving, ray tracer, printer --------------------------------------------
struct tZoomeinstellungen {
    int32_t Zoommodus = 5;
    float Zoomfaktor = 4.0f;
};
tZoomeinstellungen& Zoomeinstellungen();
void ZoomLesen();
void ZoomSchreiben();

struct tNeueViewEinstellungen {
    int32_t Art = 2;
    int32_t Darstellung3D = 3;
    bool Tag = false, Nacht = false;   // "Tag oder Nacht": 0 sets the first, 2 the second, 1 neither
};
tNeueViewEinstellungen& NeueViewEinstellungen();
void NeueViewLesen();
void NeueViewSchreiben();

struct tDruckoptionen {
    bool GrundrissOderView = true, NichtSkalieren = true, HintergrundWeiss = true;
    float AufSeiten = 1.0f;
    int32_t Aufloesung = 1, Grundrissfarbe = 0;
    bool Druckerverhalten = true;
};
tDruckoptionen& Druckoptionen();
void DruckoptionenLesen();
void DruckoptionenSchreiben();

struct tBildSpeichern {
    bool WMFOderBMP = true;
    uint8_t GroesseWieAnsicht = 1;
    int32_t Breite = 1600, Hoehe = 480;
    bool Farbtiefe = true;
    uint8_t Oversampling = 2;
    bool MitKantenfilter = true, AlsRaytracebild = true, Anwenden = false, Automatisch = false,
         AutomatischBeschneiden = false;
};
tBildSpeichern& BildSpeichernEinstellungen();
void BildSpeichernLesen();
void BildSpeichernSchreiben();

struct tRaytracerEinstellungen {
    bool MitSchatten = true, SchattenSchnell = true, MitSpiegelung = false, MitBrechung = false, ReinesPhong = false,
         WeicheSchatten = false;
    uint8_t SchattenVonWaenden = 2;
};
tRaytracerEinstellungen& RaytracerEinstellungen();
void RaytracerLesen();
void RaytracerSchreiben(const tRaytracerEinstellungen& r);

struct tDruckerEinstellungen {
    bool Standarddrucker = true;
    std::string Treiber, Geraet, Schnittstelle;
    bool Querformat = false;
    int32_t Papiergroesse = 0;
};
tDruckerEinstellungen& DruckerEinstellungen();
void DruckerLesen();
void DruckerSchreiben();

// ---- miscellaneous and extras ----------------------------------------------------------------------------------------
struct tDiverses {
    bool Bubblehelp = true, BubblehelpInAnsichten = true;
    uint8_t PositionBeiKopieren = 0;
    bool LoeschenBestaetigen = true, TexturenSofort = true, ObjekteSofort = true, ExplorerAnzeigen = false,
         ExplorerAndocken = true, StoryboardAnzeigen = false, StoryboardAndocken = true, FormelnExakt = false;
    int32_t PraezisionStrecken = 4, PraezisionFlaechen = 4, PraezisionVolumina = 4;
    bool Rohbaumasse = false, Positionsmasse = true;
};
tDiverses& Diverses();
void DiversesLesen();
void DiversesSchreiben();

struct tExtras {
    int16_t Mauspixel = 30;
    bool AllePolygone = false;
    int32_t nPolygone = 1000;
    int16_t DarstellungBeiBewegung = 3;
    bool LampenLeuchtend = false, BewegungInAllen = true, AnimationInAllen = true, KnopfVertauscht = false;
    float RechteMaustasteWinkel = 0;
    int16_t RechteMaustaste = 0;
    float SchrittBetrachter = 0.07853982f, SchrittAufzug = 1.0f;
    int32_t Joystick = 0;
    bool Kollisionskontrolle = true, Vollbild = false;
    int16_t MausradZoom = 1;
    bool SelektionMitMenue = true, SelektionMitMenueImmer = false, ObjekteMitRahmen = false, ShortcutsMitStrg = true;
    bool EigenschaftenAuchBTT = true, WinkelrasterAusBeiRechteck = true;
    int32_t MaxSicherungen = 3;
    COLORREF RoteFarbe = RGB(255, 0, 0), RoteFarbeSchatten = RGB(128, 0, 0);
};
tExtras& Extras();
void ExtrasLesen();
void ExtrasSchreiben();

// ---- paths and caches of textures, materials and catalogues -------------------------------------------------------
// Unlike the other groups these keys default to constants, not to the values held.
struct tPfadeinstellungen {
    int32_t Skalierungsfaktor = 0;
    bool TrueColor = false, MipMaps = true;
    int32_t Cache = 256;
    std::string Basispfad, AlternativeObjektpfade, Texturpfade, AlternativeTexturpfade, Materialpfade,
        AlternativeMaterialpfade;
    bool Explorer = false;
};
tPfadeinstellungen& Pfadeinstellungen();
void PfadeLesen();
void PfadeSchreiben();

// ---- storey heights ("Geschoß"), input and editing groups ------------------------------------------------------------
void GeschosshoehenLesen(tGRec& r);
void GeschosshoehenSchreiben(const tGRec& r);

struct tEingabeeinstellungen {
    float HilfslinienWinkel = 0.7853982f, HilfslinienTeilung = 0.5f;
    int32_t HilfslinienStrich = 0, HilfslinienFarbe = 0;
    float WandWinkel = 0.7853982f, WandTeilung = 0.5f;
    float FensterAbstand = 1.0f, FensterTeilung = 0.5f, TuerAbstand = 1.0f, TuerTeilung = 0.5f;
    bool BezugspunktAutomatisch = true;   // one flag for windows and doors
    bool SpiegelnFenster = false, SpiegelnTueren = false, SpiegelnWandoeffnungen = false, SpiegelnObjekte = false,
         SpiegelnNurZentrum = false, RotierenUmRefPunkt = false, RotierenMitTerrain = false, RotierenSichtbare = false;
    int32_t RahmenGeschosse = 0;
    bool RahmenMitEinrichtung = false;
    bool KSystemWieGebaeude = false;
    float KSystemWinkel = 0;
    int32_t RaSystemWinkelTyp = 0;
    float RaSystemWinkel = 0;
    int32_t GaubenwandAnzeige = 1;
};
tEingabeeinstellungen& Eingabeeinstellungen();
void EingabegruppenLesen();
void EingabegruppenSchreiben();

// ---- display of new projects, project window, preview window, video, brightness --------------------------------
struct tGlobaleAnzeige {
    bool Raster = false, ArchGerecht = false, OesterreichischeBemassung = false, AchsmassFenster = false,
         AchsmassTueren = false, Nordrichtung = false, Schriftfeld = false, Normalansicht = false, Ursprung = false;
};
tGlobaleAnzeige& GlobaleAnzeige();
void GlobaleAnzeigeLesen();
void GlobaleAnzeigeSchreiben();

struct tProjektfenster {
    bool VarianteAnzeigen = false;
    int32_t BreiteGebaeude = 0, BreiteGeschosse = 0, BreiteVarianten = 0;
    int32_t Vorschau[4] = {};   // the 3D preview window's rectangle
};
tProjektfenster& Projektfenster();
void ProjektfensterLesen();
void ProjektfensterSchreiben();

// Records given by the caller.
struct tVideoeinstellungen {
    bool AnimierteZeit = false, FestesEnde = false, ZeitEinblenden = false;
    int32_t BilderProSekunde = 25;
};
void VideoaufzeichnungLesen(tVideoeinstellungen& v);
void VideoaufzeichnungSchreiben(const tVideoeinstellungen& v);
// 3D object import ("3D-Studio"), a record of the import dialog. The two folders are stored
// relative to the object folder ("base>rest"), so they follow a moved data tree.
struct tDreiDStudio {
    int32_t Ladeart = 0;
    bool ObjekteSuchen = true, NameAutomatisch = true;
    std::string SuchBasisPfad, SpeicherBasisPfad;
    float Skalierung[3] = {1, 1, 1};
    bool GleichmaessigSkalieren = true, ForceTwoSided = false;
    int32_t AutoTextureGenMode = 0;
    float ForcedTextureUScale = 1, ForcedTextureVScale = 1;
    bool UseSmoothingGroups = true;
    float AutoSmoothAngle = 30;
    float LongitudeStartAngle = 0, LongitudeStopAngle = 360, LatitudeStartAngle = -90, LatitudeStopAngle = 90;
    int32_t LongitudeStepCnt = 16, LatitudeStepCnt = 8;
    bool DeleteUnvisibleAreas = false, TestObjsSeparately = false;
    int32_t CullAufloesung = 0;
    bool SollCullen = false;
    int32_t Fall = 0;
};
// The object folder the two paths are relative to: the object manager's, else the program's own.
std::string Objektbasisordner();
void DreiDStudioLesen(tDreiDStudio& d);
void DreiDStudioSchreiben(const tDreiDStudio& d);
void HelligkeitLesen(float& intensitaet);
void HelligkeitSchreiben(float intensitaet);

// ---- materials ---------------------------------------------------------------------------------------------
// A material: diffuse and specular colour triples and five factors, in a section the caller
// names ("Material, Standard", "Material, Landschaft", "Pipette").
struct tMaterialvorgabe {
    float RGBDiffus[3] = {0.7f, 0.7f, 0.7f}, RGBSpiegel[3] = {1, 1, 1};
    float Alpha = 0, KAmbient = 0.3f, KDiffus = 0.7f, KSpiegel = 0, Oe = 10;
};
void MaterialVorgabeLesen(const char* sektion, tMaterialvorgabe& m);
void MaterialVorgabeSchreiben(const char* sektion, const tMaterialvorgabe& m);
tMaterialvorgabe& Standardmaterial();
// "Material, Standard" into the standard material, whose alpha is then 0.
void StandardmaterialLesen();

// ---- start-up and exit --------------------------------------------------------------------------------------------------
struct tProgrammstart {
    bool ErsteInstanz = true;
    std::string Programmtitel;
    bool EinstellungsdateiVorhanden = false;
    bool StartAbgeschlossen = false;
    std::string Kommandozeilenprojekt;
    bool Dialoge3D = false;   // the three-dimensional look of dialog controls ("-NOCTL3D" keeps it off)
};
tProgrammstart& Programmstart();
// What start-up needs of the program's upper layers, installed by the program before its start:
// the recent-file list (read first; it is written whenever it changes) and the sounds (read after
// the input groups). A step not installed is left out.
struct tStartHaken {
    void (*DateilisteLesen)() = nullptr;
    void (*KlaengeLesen)() = nullptr;
};
tStartHaken& StartHaken();
// Every group in the start-up order: the recent-file list, the project settings defaults, the
// save options, image saving, miscellaneous and extras, grid, zoom, new view, print options, ray
// tracer, the input groups, the sounds, the paths; the order is given back for the record.
std::vector<std::string> EinstellungenLesen();
// Writes at exit only after a complete start with a settings file present.
bool EinstellungenSchreiben();
// The first argument that is not empty and starts with neither "-" nor a quote, as a full path.
std::string KommandozeilenprojektLesen(const std::vector<std::string>& argumente);
// Video for Windows' DrawDib, bound by name from "MSVFW32.DLL"; tests may name another module.
bool VideoFuerWindowsPruefen(const char* modul = "MSVFW32.DLL");
// The start-up: title, the settings file check (16387, going on with defaults), the DrawDib check
// (16404, ending the start), the settings groups, the recovery file and the command-line project.
// An argument from the second on begins with the option (any case).
bool OptionVorhanden(const std::vector<std::string>& argumente, const char* option);
// The colour dialog's 64 custom colours (shared global memory made at start-up, freed at exit);
// nil outside a run.
COLORREF* Farbenblock();
bool ProgrammStarten(const std::vector<std::string>& argumente, const char* drawDibModul = "MSVFW32.DLL");
void ProgrammBeenden();
