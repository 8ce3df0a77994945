// Storeys and buildings. A storey is one level of a building: its kind and designation, its raw
// floor and its top, the height record with the thicknesses of covering, ceiling and floor, and
// the storey's contents (the wall list with every element of the level). A building is the
// collection of its storeys, lowest first, with its name, description, rotation, options and
// design variant. Elements of the model base ask their storey for its levels, its display test
// and its building, and send it their change events.
//
// The storey's contents plug in through tGeschossInhalt: until the wall list's own kind is
// installed (GeschossInhaltArtSetzen), the bytes a storey read from a file are kept as read and
// written back unchanged, and a new storey holds an empty wall list image.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Speicherabbild.h"
#include "Vektoren.h"

class tovpGebaeude;
struct tTransformMitDet;
class tkvEinGeschoss;
class tkvSelektierbares;
class tovpAlleGebaeude;
class tGWGRListe;
class tbpNumerierObjekt;
class tExtDC;
struct tPlanMalAuftrag;
struct kviobjtyp;

// ---- height record ------------------------------------------------------------------------------
// 515 bytes in memory; its first 507 bytes travel with the storey image.
struct tGRec {
    float dieBelagdicke = 0.08f;       // covering of the ceiling: the floor build-up above
    float dieRohdeckendicke = 0.16f;   // raw ceiling slab
    float dieUnterbaudicke = 0.0f;     // suspended ceiling
    float dieFussbodendicke = 0.1f;    // this storey's floor build-up
    float dieGeschosshoehe = 2.8f;     // finished floor to the finished floor above
    uint8_t Reserviert[386] = {};      // carried whole, read by nobody
    char derName[101] = {};
    float diePutzdicke = 0.015f;
    int32_t dasPutzmaterial = -1;      // index of the plaster material; never stored
};
constexpr int32_t kGRecBildGroesse = 507;
void GRecKodieren(const tGRec& r, uint8_t* ziel);            // the 507 stored bytes
void GRecDekodieren(const uint8_t* quelle, tGRec& r);         // keeps plaster fields

// Lintel heights of doors and windows (11 bytes stored).
struct tSturzhoehen {
    uint8_t festFuerTueren = 0;
    uint8_t festFuerFenster = 0;
    uint8_t HoehenAbOKRD = 0;
    float shTueren = 2.01f;
    float shFenster = 2.01f;
};
constexpr int32_t kSturzhoehenGroesse = 11;
void SturzhoehenKodieren(const tSturzhoehen& s, uint8_t* ziel);
void SturzhoehenDekodieren(const uint8_t* quelle, tSturzhoehen& s);
// The program's lintel defaults that new storeys take.
tSturzhoehen& SturzhoehenVorgabe();

// Texture-properties record of a finish surface (47 bytes); the texture field sits at 35.
constexpr int32_t kTexPropsGroesse = 47;
constexpr int32_t kTexPropsTexturfeld = 35;
void TexPropsVorgabe(uint8_t* ziel);   // default properties with byte 34 set

// ---- the storey's contents ----------------------------------------------------------------------
// A line in plan that someone walking through the storey cannot cross: a face of a wall, with
// the openings in it that let a walker through.
struct tKollisionsOeffnung {
    float Von = 0, Bis = 0;       // along the line from a, metres
    float Unten = 0, Oben = 0;    // above the storey's floor
};
struct tKollisionskante {
    tV2 a, b;
    std::vector<tKollisionsOeffnung> Oeffnungen;
};

class tGeschossInhalt {
public:
    virtual ~tGeschossInhalt() = default;
    virtual int32_t nBytesZumSpeichern() = 0;
    virtual bool inSpeicherSchreiben(tSpeicherCursor& c) = 0;
    // No rooms: the storey counts as empty.
    virtual bool IstLeer() = 0;
    // The contents are bytes kept as read: operations that would have to change them refuse.
    virtual bool Bewahrt() = 0;
    // Clips the walls at the building's roofs (a Dachliste) gathering openings that no longer
    // fit into the collection; false: these contents hold nothing to clip.
    virtual bool AnDaechernClippen(const void* /*dachliste*/, void* /*sammlung*/) { return false; }
    // The box of the contents in the system (o, u, v) and in height; false: no contents.
    virtual bool GetMinMaxSystem(const tV2& /*o*/, const tV2& /*u*/, const tV2& /*v*/, float* /*min3*/, float* /*max3*/) {
        return false;
    }
    // The storey's heights changed (collection of changed elements or nil).
    virtual void AnNeueHoeheAnpassen(void* sammlung) = 0;
    // The building moves or is transformed: the elements follow (false: these contents cannot).
    virtual bool VerschiebeHorizontal(const tV2&) { return false; }
    virtual bool TransformiereLinear(const tTransformMitDet&) { return false; }
    // Rebuilds what the elements make (intersections, rooms) after they moved.
    virtual bool NeuAufbauen() { return false; }
    // The storey in a plan: its room fills (drawn under everything), then its elements. Kept
    // bytes draw nothing.
    virtual void FuelleRaeume(tExtDC&, const tPlanMalAuftrag&) {}
    virtual void MaleInDC(tExtDC&, const tPlanMalAuftrag&) {}
    // The storey raised into the engine: its instances are appended (owned by the contents,
    // valid until the contents change).
    virtual void Instanzen3D(std::vector<kviobjtyp*>&) {}
    // The lines a walk through the storey collides with (appended); kept bytes give none.
    virtual void Kollisionskanten(std::vector<tKollisionskante>&) {}
};
// Makes the contents of a storey: from its image (cursor at the wall-list image, bounded by the
// storey's entry) or empty (nil cursor). Nil on a bad image.
using tGeschossInhaltArt = tGeschossInhalt* (*)(tkvEinGeschoss* geschoss, tSpeicherCursor* bild);
void GeschossInhaltArtSetzen(tGeschossInhaltArt art);   // nil: kept bytes again
// Told when a storey goes away, before its contents are freed: caches of its 3D scene above the
// model (the exterior views) let go of the instances they hold. Nil: no one is told.
using tGeschossAbbauMeldung = void (*)(const tkvEinGeschoss* geschoss);
void GeschossAbbauMeldungSetzen(tGeschossAbbauMeldung meldung);
tGeschossInhalt* GeschossInhaltErzeugen(tkvEinGeschoss* geschoss, tSpeicherCursor* bild);

// Contents kept byte for byte; a new one is the empty wall-list image (24-byte header, zeros).
class tBewahrterGeschossInhalt : public tGeschossInhalt {
public:
    std::vector<uint8_t> Bytes;
    int32_t nBytesZumSpeichern() override { return static_cast<int32_t>(Bytes.size()); }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    bool IstLeer() override;
    bool Bewahrt() override;
    void AnNeueHoeheAnpassen(void*) override {}
};
constexpr int32_t kLeereMauerlisteGroesse = 24;

// ---- storey ids ----------------------------------------------------------------------------------
// The project-wide pool of storey ids: the first free number is handed out and returned when
// its storey goes.
int32_t GeschossIDReservieren();
bool GeschossIDBelegen(int32_t id);   // false when taken
void GeschossIDFreigeben(int32_t id);
void GeschossIDsZuruecksetzen();

// ---- storey ----------------------------------------------------------------------------------------
constexpr int32_t kGeschossartBodenplatte = 9;
// Kind names (resource texts 1509 + kind).
const char* GeschossartName(int32_t art);
bool GeschossartNummeriert(int32_t art);

class tkvEinGeschoss : public TBPObject {
public:
    // level: the finished floor, for kind 9 the raw floor.
    tkvEinGeschoss(tovpGebaeude* gebaeude, const tSturzhoehen& sturz, float niveau, const tGRec& grec,
                   int32_t id, uint8_t art);
    ~tkvEinGeschoss() override;

    uint8_t dieGeschossart = 3;
    char* dieBezeichnung = nullptr;
    char* dieBeschreibung = nullptr;
    int32_t dieGeschossID = 0;
    tovpGebaeude* dasGebaeude = nullptr;      // not owned
    tGeschossInhalt* dieMauerliste = nullptr;  // owned
    int32_t derPositionsIndex = -1;
    int32_t dieArtNummer = 0;
    float derRohfussboden = 0;
    float dieOberkante = 0;
    tGRec derGRec;
    float dieVerschiebung = 0;
    float dieVerschiebungOben = 0;
    uint8_t dieAbschlussTexturen[3][kTexPropsGroesse] = {};
    int32_t dieErsteMaterialNr = 0;
    int32_t derNumeriererEID = 0;    // the storey's unique id in the room book
    int32_t dieMateriallisteID = 0;
    tSturzhoehen dieSturzhoehen;
    uint8_t derReserveWert = 0;
    // How often dependents were told that the storey changed or must be raised again.
    int32_t AnzahlAenderungen = 0;
    int32_t AnzahlNeuaufbauten = 0;
    int32_t EmpfangeneBits = 0;
    int32_t AnzahlEvents = 0;

    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    // Reads a current image (cursor bounded to it); nil and the reason in fehler when the image is
    // too short or newer. renumber: a fresh id is drawn and the pair recorded.
    static tkvEinGeschoss* AusSpeicherLaden(tovpGebaeude* gebaeude, tSpeicherCursor& c,
                                            std::string& fehler);
    // The older product's 517-byte record followed by its contents (kept).
    static tkvEinGeschoss* AusSpeicherLaden_KVP(tovpGebaeude* gebaeude, tSpeicherCursor& c,
                                                std::string& fehler);

    void NeueBezeichnung();
    int32_t derIndex() const;
    virtual float dasNiveau(int32_t art);
    float GeschossHoehe() const { return derGRec.dieGeschosshoehe; }
    float LichteHoehe() { return dasNiveau(2) - dasNiveau(1); }
    bool inGeschosshoehe(bool& zwischen, float z);
    bool hatUnterbau() const { return derGRec.dieUnterbaudicke > 0.01f + 0.02f; }
    bool istBodenplatte() const { return dieGeschossart == kGeschossartBodenplatte; }
    bool NichtInsRaumbuch() const { return dieGeschossart == 0 || dieGeschossart == 9; }
    bool IstLeer() { return !dieMauerliste || dieMauerliste->IstLeer(); }
    void Hoehenmasse(float& unten, float& oben, float& gezeigtUnten, float& gezeigtOben);

    void HoleGRec(tGRec& r) const { r = derGRec; }
    bool NeuerGRec(const tGRec& r, void* sammlung, uint8_t art);
    bool NeuerGRecEX(const tGRec& r, void* sammlung, uint8_t art, float oberkante, float roh);
    void NeueHoehe(void* sammlung, float h);
    void NeueHoeheEX(void* sammlung, float h);
    void NeueFussbodendicke(float d);
    void NeueFussbodendickeEx(float d);
    void NeueFussbodendickeExEx(float d) { NeueFussbodendickeEx(d); }
    void FuerVerschiebungVorbereiten(bool neuAufbau, float d);
    void FuerVerschiebungVorbereitenEX(bool neuAufbau, float d);
    void Durchzaehlen(int32_t& zaehler) { dieErsteMaterialNr = zaehler; zaehler += 3; }

    virtual bool WirdDargestellt(const void* filter);
    virtual void EventAusloesen(int32_t bits, int32_t sofort);
    void SetzeBeschreibung(const char* text);
    void SetzeBeschreibungMitUNDO(const char* text);

private:
    void ErsterTexPropsZuSchreiben(uint8_t* ziel, int32_t i) const;
};

// ---- roofs and stairs of kept element blocks --------------------------------------------------------
// A roof, stair or free-form stair of a building whose kind is kept as read: what the building's
// lists need of it, taken from its image in the block, and the library handle made from the
// record it stores (nil while the library is absent or refuses the record, and always for a
// free-form stair).
constexpr uint32_t kArtDaecher = 0x110000;
constexpr uint32_t kArtTreppen = 0x100000;
constexpr uint32_t kArtOrbiTreppen = 0x8A0000;
struct tBewahrtesElement {
    uint32_t Art = 0;
    int32_t GeschossID = 0;           // its storey's id as stored
    int32_t EID = 0;                  // first value of its unique id
    int32_t Listenindex = -1;         // roofs: the index in the storey's roof list
    std::string Positionsbezeichnung;
    void* Handle = nullptr;           // owned; freed through the library
    tBewahrtesElement() = default;
    tBewahrtesElement(const tBewahrtesElement&) = delete;
    tBewahrtesElement& operator=(const tBewahrtesElement&) = delete;
    ~tBewahrtesElement();
};
// Reads the images of a roof, stair or free-form stair block (kind as above). False with the
// reason for a bad block header or an image that does not fit; the elements before it stay.
bool BewahrteElementeLesen(uint32_t art, const std::vector<uint8_t>& block,
                           std::vector<std::unique_ptr<tBewahrtesElement>>& elemente, std::string& fehler);
// Roofs that live as elements of the model (not kept as read) enter the roof lists through the
// source the roof subsystem installs: it appends one entry per roof of the building. The entries
// stay the roofs' own.
using tDachquelle = void (*)(tovpGebaeude* gebaeude, std::vector<tBewahrtesElement*>& daecher);
void DachquelleSetzen(tDachquelle quelle);

// The flat lists of roofs and stairs with their library handles and the finished-floor level of
// the storey holding each. Zero-filled global memory of (counted + 1) entries; empty: count 0
// and no arrays. A roof or stair of a kept block enters as what it is, a kept element, with the
// handle its library made (nil without the library): the list never says "none" while the
// building stores roofs or stairs; callers that need a handle skip the entries without one.
struct Dachliste {
    int32_t count = 0;
    void** handles = nullptr;
    float* heights = nullptr;
    tBewahrtesElement** roofs = nullptr;
};
struct Treppenliste {
    int32_t count = 0;
    void** handles = nullptr;
    float* heights = nullptr;
    tBewahrtesElement** stairs = nullptr;
};
void DachlisteFreigeben(Dachliste& l);
void TreppenlisteFreigeben(Treppenliste& l);
class tEIDListe;

// The roof and stair libraries' handle calls, bound by name from the program folder; tests may
// put their own table in place (nil: the libraries again).
struct tElementBibliotheken {
    int32_t (*Zozo32MakeHandle)(void** handle, const void* daten, int32_t groesse) = nullptr;
    int32_t (*Zozo32FreeHandle)(void** handle) = nullptr;
    int32_t (*Treppen32MakeHandleEX)(void** handle, const void* block, int32_t version) = nullptr;
    int32_t (*Treppen32FreeHandle)(void* handle) = nullptr;
};
void ElementBibliothekenSetzen(const tElementBibliotheken* tabelle);

// ---- building -------------------------------------------------------------------------------------
constexpr int32_t kMaxGeschosse = 99;

class tovpGebaeude : public TBPObject {
public:
    tovpGebaeude(const char* name, float drehwinkel, int32_t index, int32_t version);
    ~tovpGebaeude() override;

    // The storeys, lowest raw level first; owned.
    TCollection dieGeschosse;
    char* derName = nullptr;
    char* dieBeschreibung = nullptr;
    bool wirdGeladen = false;
    tkvSelektierbares* dasDummyGebaeude = nullptr;   // the element standing for the building, owned
    tV2 derLetzteBezugspunkt;
    tV2 dieAchseU{1, 0};
    tV2 dieAchseV{0, 1};
    float derDrehwinkel = 0;
    int32_t derGebaeudeIndex = 0;
    int32_t dieMauerverschneiderVersion = 3;
    int32_t derNumeriererEID = 0;
    int32_t derVariantenIndex = -1;
    void* meineVariante = nullptr;               // tkvEineVariante, not owned
    int32_t derListenGeschossIndex = 0;
    bool GebaeudeaussparungDesign = true;
    bool GebaeudeaussparungKonstruktion = true;
    int32_t dieNummer = 1;
    bool InRauminfos = true;
    tV2 Verschiebung;                            // accumulated horizontal moves
    int32_t AnzahlAenderungen = 0;

    int32_t Count() const { return dieGeschosse.Count; }
    tkvEinGeschoss* Geschoss(int32_t i) const { return dieGeschosse.AtAls<tkvEinGeschoss>(i); }
    int32_t IndexVon(tkvEinGeschoss* g) { return dieGeschosse.IndexOf(g); }
    // Element images of this building whose kinds are not built yet, by kind (chunk id without
    // the building's index), kept as read and written back unchanged.
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> BewahrteBilder;
    bool BewahrteElemente() const;

    // Memory image (the building's own record, without storeys).
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;
    static tovpGebaeude* AusSpeicher(tSpeicherCursor& c, int32_t index, std::string& fehler);

    // The sorted insert: refused for a raw level already present or when full.
    bool SortiertEinfuegen(tkvEinGeschoss* g);
    void GeschosseNumerieren();
    void NeuerNameUndBeschreibung(const char* name, const char* beschreibung);
    int32_t nGeschosse(int32_t& nichtLeer);
    void AngrenzendeGs(tkvEinGeschoss* g, tkvEinGeschoss*& unten, const void* filter,
                       tkvEinGeschoss*& oben);
    tkvEinGeschoss* OberstesGeschoss(const void* filter);
    tkvEinGeschoss* UnterstesGeschoss(const void* filter);
    tkvEinGeschoss* UnterstesGeschossEx(const void* filter);
    tkvEinGeschoss* GeschossInHoehe(const void* filter, bool& zwischen, bool ausweichen, float z);
    tkvEinGeschoss* GeschossMitID(int32_t id) const;

    // Storey creation and deletion (without dialogs); nil or false when refused.
    tkvEinGeschoss* NeuesGeschoss(int32_t index, uint8_t art, const tGRec& grec, float niveau);
    tkvEinGeschoss* ErstesGeschoss(uint8_t art, const tGRec& grec);
    tkvEinGeschoss* NeuesGeschossOben(uint8_t art, const tGRec& grec);
    tkvEinGeschoss* NeuesGeschossUnten(uint8_t art, const tGRec& grec);
    tkvEinGeschoss* NeuesGeschossOberhalb(tkvEinGeschoss* g);
    // anpassung: the adjustment choice 0..5 for the storeys around the deleted one. Recorded as an
    // undo step that owns the storey while it is out; undone, it comes back at its position.
    bool GeschossLoeschen(tkvEinGeschoss* g, int32_t anpassung);
    // Takes a loaded storey; a storey repeating a sibling's raw level is kept (inserted after it)
    // and reported through doppelt.
    bool GeschossAusSpeicherEinfuegen(tkvEinGeschoss* g, bool& doppelt);
    void WurdeGeladen() { wirdGeladen = false; }

    // Heights.
    bool SetzeNeuenGRec(tkvEinGeschoss* g, const tGRec& r, float x, int32_t anpassung);
    bool SetzeNeuenGRecIntern(tkvEinGeschoss* g, const tGRec& r, float x, int32_t anpassung,
                              bool unterkanteHalten);
    bool GeschossHoeheAendern(tkvEinGeschoss* g, float h, int32_t anpassung);
    bool RueckeGeschosseZurecht();
    void AllesVerschiebenInitialisieren();
    void AllesVerschieben();

    virtual void VerschiebeHorizontal(const tV2& d);
    // As undo steps; redo repeats them.
    void VerschiebeHorizontalMitUNDO(const tV2& d);
    void NeuerNameUndBeschreibungMitUNDO(const char* name, const char* beschreibung);
    virtual void RotiereRelativ(const tV2& zentrum, float winkel);
    // True when some storey's contents are kept bytes (edits that touch them are refused).
    bool HatBewahrteInhalte() const;

    // Roof and stair lists. also others: roofs of the other buildings that reach over all
    // buildings, within this building's variant. force: also while the building is loading.
    bool AlleDaecher(Dachliste& l, bool auchAndere);
    bool AlleDaecherEX(Dachliste& l, bool erzwingen, bool auchAndere);
    bool AlleDaecherEX2(Dachliste& l, const tEIDListe* ids, bool inListe, bool auchAndere, bool erzwingen);
    int32_t EsGibtNDaecher(bool nurUeberAlle);
    int32_t EsGibtNDaecherVariante(bool nurUeberAlle, void* variante);
    void DaecherEintragen(Dachliste& l, int32_t& pos, bool nurUeberAlle);
    void DaecherEintragenVariante(Dachliste& l, int32_t& pos, void* variante, bool nurUeberAlle);
    bool DachInListe(const tBewahrtesElement* dach, const tEIDListe* ids, bool inListe);
    int32_t EsGibtNDaecherEX(bool nurUeberAlle, const tEIDListe* ids, bool inListe);
    void DaecherEintragenEX(Dachliste& l, const tEIDListe* ids, bool inListe, bool nurUeberAlle, int32_t& pos);
    bool AlleTreppen(Treppenliste& l);
    bool AlleTreppenEX(Treppenliste& l, bool erzwingen);
    bool AlleTreppenEX2(Treppenliste& l, const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe, bool erzwingen);
    int32_t EsGibtNTreppen(bool mitOrbi);
    void TreppenEintragen(Treppenliste& l, int32_t& pos);
    bool TreppeInListe(const tBewahrtesElement* treppe, const tEIDListe* ids, bool inListe);
    int32_t EsGibtNTreppenEX(const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe);
    void TreppenEintragenEX(Treppenliste& l, const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe, int32_t& pos);
    // Some roof cuts an opening through all storeys (a roof without its roof object counts).
    bool HatOffeneDaecher();
    // Rebuilds every storey and lets its contents clip at the roof list.
    void AnDaechernClippen(bool erzwingen, bool mitUndo);
    // List boxes (kind 0) and combo boxes (kind 1) in which the user marks roofs and stairs.
    void FuelleDaecherliste(int32_t art, void* steuerelement, const tEIDListe* ids, bool mehrfach);
    // The storey lists of dialogs and of the mode bar (art 1 a combo box, else a list box; each
    // entry's item data is its storey). They live with the design variants, in the project
    // library: while a variant is current, a building outside it lists no storey.
    // FuelleGeschossliste lists from the highest storey down and makes the storeys in the filter
    // (or the only one) chosen, derListenGeschossIndex the last of them; the Ex form lists from the
    // lowest up and leaves the index alone. HoleMarkierteGeschosse reads the chosen ones back.
    void FuelleGeschossliste(int32_t art, void* steuerelement, tGWGRListe* filter, bool mehrfach);
    void FuelleGeschosslisteEx(int32_t art, void* steuerelement, tGWGRListe* filter, bool mehrfach);
    void HoleMarkierteGeschosse(tGWGRListe* ziel, int32_t art, bool mehrfach, void* steuerelement);
    void HoleMarkierteDaecher(int32_t modus, tEIDListe& ids, bool mehrfach, void* steuerelement, int32_t art);
    void FuelleTreppenliste(int32_t art, void* steuerelement, const tEIDListe* ids, bool mehrfach);
    void HoleMarkierteTreppen(int32_t modus, tEIDListe& ids, bool mehrfach, void* steuerelement, int32_t art);
    // The kept roofs, stairs or free-form stairs (kind as above), read from the kept blocks on
    // first use and again when a block changed.
    const std::vector<std::unique_ptr<tBewahrtesElement>>& BewahrteElementeDerArt(uint32_t art);

private:
    struct tElementCache {
        const void* Daten = nullptr;
        size_t Groesse = 0;
        bool Gelesen = false;
        std::vector<std::unique_ptr<tBewahrtesElement>> Elemente;
    };
    tElementCache dieDaecherCache, dieTreppenCache, dieOrbiTreppenCache;
public:
};

// Hooks of the project root: gathering all storeys after renumbering and the building list of
// project-wide deletions. The root installs them.
struct tProjektHaken {
    void (*GeschosseSammeln)() = nullptr;
    TCollection* (*AlleGebaeudeListe)() = nullptr;
    // Every reported change of a storey or building marks the open project as changed, so that
    // closing it asks before the change is lost.
    void (*ProjektGeaendert)() = nullptr;
    // Raises the storey's elements again (the walls, rooms and the rest of the storey).
    void (*GeschossNeuAufbauen)(tkvEinGeschoss* geschoss, bool wohnungAbbauen) = nullptr;
    // The project's numberer, whose area table the room book's area classes enter (nil before
    // a project exists).
    tbpNumerierObjekt* (*Numerierer)() = nullptr;
};
tProjektHaken& ProjektHaken();

// The project's buildings in their order (not owned).
TCollection& ProjektGebaeude();

// Reports a storey or building as changed (kind 1: element change).
void GeschossOderGebaeudeGeaendert(tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude, int32_t art);
// The storey's elements must be raised again; every storey of the project's buildings.
void GeschossNeuAufbauen(tkvEinGeschoss* geschoss, bool wohnungAbbauen);
void AlleGeschosseNeuAufbauen();
// Suppressors of the change hubs (set while the project is emptied or a building moves).
extern uint8_t ProjektWirdGeleert;
extern uint8_t GebaeudeWirdVerschoben;

// The last refusal of an edit of kept contents (for the caller's message).
const char* BewahrtVerweigerungText();
