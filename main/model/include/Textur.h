// Textures: the shared picture objects mapped onto surfaces, the loaders that read their
// pictures, the three marker textures that stand for "no picture", and the per-object texture
// lists with their stored forms. The one owner of all textures is the texture manager
// (Texturmanager.h); objects, materials and element surfaces hold counted references only.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "EindeutigeID.h"
#include "Objektlader.h"
#include "Speicherabbild.h"
#include "Texte.h"

struct kvtextyp;
class tTextur;
class tkvTexturManager;

// ---- what the textures need of the world outside the model ----------------------------------

// A catalogue item's texture description.
struct tKatalogTexturinfo {
    char Name[256] = {};
    int32_t Datengroesse = 0;
    int32_t Speicherart = 0;   // 0 a picture image, 1 a colour value
    uint32_t Farbwert = 0;
    int32_t Worte[2] = {};
    float Breite = 0, Hoehe = 0;
    GUID Gemeldet{};           // the GUID the catalogue reports for the item
};

// The catalogue database and the catalogue explorer, installed by the program at start. Every
// entry may be nil: then catalogue references find nothing and nothing is announced.
struct tTexturAussenwelt {
    // A catalogue reference written as text ("*DBID*..."); false for any other text.
    bool (*ReferenzAusText)(const char* text, uint8_t (&dbid)[16], GUID& guid) = nullptr;
    // The reference as text, into a buffer of at least 80 bytes.
    void (*ReferenzAlsText)(const uint8_t (&dbid)[16], const GUID& guid, char* puffer) = nullptr;
    bool (*Info)(const uint8_t (&dbid)[16], tKatalogTexturinfo& info) = nullptr;
    bool (*Daten)(const uint8_t (&dbid)[16], void* daten, int32_t groesse) = nullptr;
    // The current reference of an item known by its GUID (items move between catalogues).
    bool (*GUIDAustauschen)(const GUID& guid, uint8_t (&dbid)[16]) = nullptr;
    void (*ExplorerAnmelden)(const char* absoluterName) = nullptr;
    void (*ExplorerAbmelden)(const char* absoluterName) = nullptr;
    void (*ExplorerDBAnmelden)(const uint8_t (&dbid)[16]) = nullptr;
    void (*ExplorerDBAbmelden)(const uint8_t (&dbid)[16]) = nullptr;
};
void TexturAussenweltSetzen(const tTexturAussenwelt& welt);
const tTexturAussenwelt& TexturAussenwelt();

// ---- loaders ---------------------------------------------------------------------------------

// Reads a picture file into an engine texture. With laden false it only checks that the file
// can be read (no handle). Extents that came back non-zero are each held to 0.01 .. 100 m;
// otherwise both become 0.
bool TexturDateiLaden(const char* datei, bool mipMaps, bool laden, kvtextyp*& handle, float& hoehe, float& breite,
                      uint32_t& bytes);

// The source of one texture's picture: a file, a catalogue item or a picture inside a 3D
// object file. The texture owns its loader.
class tTexturLader : public tLader {
public:
    static tTexturLader* AusDatei(const char* dateiname, const char* listenname);
    // A file whose picture the engine holds already (handle, size and extents taken over).
    static tTexturLader* AusDateiEX(const char* dateiname, const char* listenname, bool mipMaps, kvtextyp* handle,
                                    float breite, float hoehe, uint32_t bytes);
    static tTexturLader* AusDatenbank(const uint8_t (&dbid)[16], const GUID* guid);

    virtual bool HoleDBID(uint8_t (&dbid)[16], GUID& guid) = 0;
    virtual bool IDBestaetigen() = 0;
    virtual bool LoadTex(bool mipMaps, bool laden) = 0;
    virtual bool EvtlneuLaden() = 0;
    virtual bool AllgemeinVerfuegbar() = 0;

    // What the texture asks of its picture; nil and 0 in this base.
    virtual const char* Dateiname() const { return nullptr; }
    virtual const char* LogischerName() const { return nullptr; }
    virtual const char* Listenname() const { return nullptr; }
    virtual const char* Kurzname() const { return nullptr; }
    virtual kvtextyp* Handle() const { return nullptr; }
    virtual uint32_t Bytes() const { return 0; }
    virtual float Breite() const { return 0; }
    virtual float Hoehe() const { return 0; }

    tTextur* dieTextur = nullptr;   // back reference, set by the texture
};

class tTexturLaderImpl : public tTexturLader {
public:
    tTexturLaderImpl(const char* dateiname, const char* logischerName, const char* listenname);
    ~tTexturLaderImpl() override;   // deletes the engine texture

    bool HoleDBID(uint8_t (&dbid)[16], GUID& guid) override;
    bool AllgemeinVerfuegbar() override { return true; }
    const char* Dateiname() const override { return derDateiname; }
    const char* LogischerName() const override { return derLogischeName; }
    const char* Listenname() const override { return derListboxname; }
    const char* Kurzname() const override { return derKurzname; }
    kvtextyp* Handle() const override { return dasTEXHandle; }
    uint32_t Bytes() const override { return derbelegteSpeicher; }
    float Breite() const override { return dieTexturbreite; }
    float Hoehe() const override { return dieTexturHoehe; }

    // The logical name takes the texture folder's mark (the manager sets it).
    void LogischenNamenSetzen(const char* name);
    // The engine texture goes to another loader; this one no longer deletes it.
    kvtextyp* HandleAbgeben();

    char* derDateiname = nullptr;
    char* derLogischeName = nullptr;
    char* derListboxname = nullptr;
    char* derKurzname = nullptr;
    kvtextyp* dasTEXHandle = nullptr;
    uint32_t derbelegteSpeicher = 0;
    float dieTexturbreite = 0, dieTexturHoehe = 0;
    bool MipMaps = false;
    char* dieBeobachteteDatei = nullptr;

protected:
    void ListennameSetzen(const char* name);
    void EngineInfoSetzen(const char* datei);
};

// The identity of a watched file, to see whether it changed.
struct tTexturDateiInfo {
    bool Gueltig = false;
    DWORD Zeitpunkt = 0;
    BY_HANDLE_FILE_INFORMATION Info{};
};

class tTexturLaderDatei : public tTexturLaderImpl {
public:
    tTexturLaderDatei(const char* dateiname, const char* listenname);
    bool HoleDBID(uint8_t (&dbid)[16], GUID& guid) override;
    bool IDBestaetigen() override { return true; }
    bool LoadTex(bool mipMaps, bool laden) override;
    bool EvtlneuLaden() override;

    tTexturDateiInfo dieDateiInfo;

protected:
    void DateiInfoLesen();
    // Reads the file's picture into a new engine texture, replacing the one held.
    bool BildLaden(bool mipMaps, bool laden);
};

// A picture inside a 3D object file: loaded with the object, never reloaded on its own and never
// generally available.
class tTexturLaderZV3 : public tTexturLaderDatei {
public:
    // A nil handle raises tTexturFehler.
    tTexturLaderZV3(const char* objektdatei, uint32_t bytes, float hoehe, float breite, kvtextyp* handle, bool mipMaps,
                    const char* texturname);
    bool LoadTex(bool, bool) override { return dasTEXHandle != nullptr; }
    bool EvtlneuLaden() override { return false; }
    bool AllgemeinVerfuegbar() override { return false; }
};

class tTexturLaderODBC : public tTexturLaderImpl {
public:
    tTexturLaderODBC(const uint8_t (&dbid)[16], const GUID* guid);
    bool HoleDBID(uint8_t (&dbid)[16], GUID& guid) override;
    bool IDBestaetigen() override;
    void LoescheDBIDUserData() override;
    bool LoadTex(bool mipMaps, bool laden) override;
    bool EvtlneuLaden() override { return false; }

    uint8_t dieDBID[16] = {};
    GUID GefragteGUID{};
    GUID GemeldeteGUID{};
    tKatalogTexturinfo dieInfo;

private:
    bool InfoLesen();
    void LogischenNamenAusReferenz(const GUID& guid);
};

// Raised by constructions that cannot make their object; the callers turn it into nil.
struct tTexturFehler {};

// ---- textures --------------------------------------------------------------------------------

constexpr int32_t kMiniDIBGroesse = 8246;

class tTextur : public TBPObject {
public:
    // Both fail (tTexturFehler) for a nil or nameless loader or one that cannot load its
    // picture; the loader then stays the caller's.
    tTextur(tkvTexturManager* manager, tTexturLader* lader, bool vorne, bool nichtAnmelden);
    // A texture from a picture file; nil when it cannot be made.
    static tTextur* CreateAusDatei(tkvTexturManager* manager, const char* dateiname, bool vorne, bool nichtAnmelden);
    ~tTextur() override;

    virtual void ManagerWirdGeloescht() {}
    virtual bool Cacheable() { return !NichtCacheable; }
    virtual const char* derLogischeName();
    virtual const char* derListboxname();
    virtual const char* derAbsolutename();
    virtual const char* derRelativeName();
    virtual const char* derDateiname();
    virtual float dieTexturbreite();
    virtual float dieTexturHoehe();
    virtual kvtextyp* dasTEXHandle();
    virtual uint32_t derbelegteSpeicher();
    virtual void benutzen();
    virtual void freigeben();
    virtual bool HatGroesse() { return dieTexturbreite() > 0 && dieTexturHoehe() > 0; }
    virtual bool ohneTextur() { return false; }
    virtual bool NichtTexturierbar() { return false; }
    virtual bool DurchOriginalErsetzen() { return false; }
    virtual bool EvtlneuLaden();
    virtual bool MiniDIBBenutzen();
    virtual void MiniDIBFreigeben();
    virtual const uint8_t* MiniDIB() { return dasMiniDIB; }

    bool Anzeigbar();
    bool AllgemeinVerfuegbar();
    bool AllgemeinVerfuegbarMachen();
    void ExplorerAnmelden();

    tkvTexturManager* derManager = nullptr;
    uint16_t Flags = 0;                // bit 1: made while the manager's mip-maps were on
    int32_t Benutzungen = 0;
    uint8_t* dasMiniDIB = nullptr;
    int32_t MiniBenutzungen = 0;
    bool NichtAngemeldet = false;       // never announced to the catalogue explorer
    tTexturLader* derLader = nullptr;   // owned
    bool NichtCacheable = false;

protected:
    explicit tTextur(tkvTexturManager* manager);   // the markers: no loader
    void ExplorerAbmelden();
};

// The three markers for a surface without a picture of its own.
class tKeinetexturNichtTexturierbar : public tTextur {
public:
    tKeinetexturNichtTexturierbar(tkvTexturManager* manager, int32_t logischerText, int32_t listenText);
    ~tKeinetexturNichtTexturierbar() override;
    bool Cacheable() override { return false; }
    const char* derLogischeName() override { return derName; }
    const char* derListboxname() override { return derListenname; }
    void benutzen() override {}
    void freigeben() override {}
    bool EvtlneuLaden() override { return false; }

private:
    char* derName = nullptr;
    char* derListenname = nullptr;
};
class tkeineTextur : public tKeinetexturNichtTexturierbar {
public:
    explicit tkeineTextur(tkvTexturManager* m) : tKeinetexturNichtTexturierbar(m, 1526, 1524) {}
    bool ohneTextur() override { return true; }
};
class tNichtTexturierbar : public tKeinetexturNichtTexturierbar {
public:
    explicit tNichtTexturierbar(tkvTexturManager* m) : tKeinetexturNichtTexturierbar(m, 1507, 1506) {}
    bool NichtTexturierbar() override { return true; }
};
class tOriginalVerwenden : public tKeinetexturNichtTexturierbar {
public:
    explicit tOriginalVerwenden(tkvTexturManager* m) : tKeinetexturNichtTexturierbar(m, 1504, 1504) {}
    bool DurchOriginalErsetzen() override { return true; }
};

// The manager's collection of every texture; owns them.
class tTextursammlung : public TCollection {
public:
    tTextursammlung(int32_t limit, int32_t delta) : TCollection(true, limit, delta) {}
    tTextur* Textur(int32_t i) const { return AtAls<tTextur>(i); }
    // First texture with this absolute name (case-insensitive); -1 for an empty name or none.
    int32_t derTexturIndex(const char* name) const;
    // The texture nearest the end whose file name equals the name (case-insensitive).
    tTextur* TexturMitDateiname(const char* name) const;
};

// A sorted set of picture file names (name and extension), compared case-insensitively.
class tTexturNamenSammlung : public TStrCollection {
public:
    tTexturNamenSammlung() : TStrCollection(true, 10, 2) {}
    int32_t Compare(void* key1, void* key2) override;
    bool SchonDrinn(const char* pfad);
    void Aufnehmen(const char* pfad);
    void Tilgen(const char* pfad);
};

// ---- texture lists ---------------------------------------------------------------------------

constexpr int32_t kTexturlisteKopf = 12;

// The textures of one object, one per material, with the engine's picture handles.
class tTexturliste : public tObjektMitEindeutigerID {
public:
    // n outside 0 .. 2^28 raises tTexturFehler; arrays that cannot be had leave 0 materials.
    explicit tTexturliste(int32_t n);
    static tTexturliste* CreateKopie(const tTexturliste* quelle, bool anmelden);
    ~tTexturliste() override;

    int32_t TypeInfoID() override { return 1; }
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override;
    // Writes and reports the bytes written in zaehler (set to 0 first).
    bool inSpeicherSchreibenEX(tSpeicherCursor& cursor, int32_t& zaehler);
    virtual int32_t nBytesZumSpeichern_KVP();
    virtual bool inSpeicherSchreiben_KVP(tSpeicherCursor& cursor);
    virtual int32_t nTexturenZumUebernehmen() { return Anzahl; }

    // Slot i from 1: 1 without effect for a list without materials, 0 for a bad slot.
    int32_t TexturErsetzen(int32_t i, tTextur* textur);
    tTextur* TexturNr(int32_t i) const;   // from 0
    void TexturenAnmelden();
    void alleTexturenAbmelden();
    static kvtextyp* TexHandleAusTextur(tTextur* t);
    void TexturhandlesHolen();
    bool AufnTexturenErweitern(int32_t& m);
    // Engine handles of slots that hold no texture object, for callers that own their pictures
    // (slots from 1): the handle of slot n, setting it (the slot's texture is given up), and
    // taking over another list's textures and such handles.
    kvtextyp* HandleNr(int32_t n) const;
    bool HandleSetzen(int32_t n, kvtextyp* handle);
    void HandlesUebernehmen(const tTexturliste& quelle);
    bool DurchOriginalErsetzen() const;
    bool AllgemeinVerfuegbarMachen(bool machen);

    int32_t Anzahl = 0;
    tTextur** Texturen = nullptr;
    kvtextyp** Handles = nullptr;   // slot i at i - 1, then a closing nil: the engine's array
    bool Angemeldet = false;

private:
    bool Anlegen(int32_t n);
};

// The stored current form; nil while lists are not read, for a newer version or no materials.
tTexturliste* TexturlisteAusSpeicher(tSpeicherCursor& cursor);
tTexturliste* TexturlisteAusSpeicherGezaehlt(tSpeicherCursor& cursor, int32_t& zaehler);
// Lists from packed names, each ended by a zero byte; ersterName replaces the first one.
void TexturlisteAusNamen(tkvTexturManager* manager, tTexturliste*& liste, int32_t n, const char* namen,
                         const char* ersterName);
void TexturlisteAusNamenEX(tkvTexturManager* manager, tTexturliste*& liste, int32_t n, const char* namen,
                           const char* ersterName, const char* objektdatei);
void OriginaleInTexturlisteErsetzen(tkvTexturManager* manager, tTexturliste* liste, int32_t n, const char* namen,
                                    const char* ersterName);
void TexturlisteUebernehmen(const tTexturliste* quelle, tTexturliste* ziel);

// ---- module switches -------------------------------------------------------------------------

void TexturlistenLesenSperren(bool an);
bool TexturlistenLesenGesperrt();
bool TexturenLadenSchalten(bool an);   // answers the previous value
bool TexturenLaden();
bool AlternativeTexturpfadeErlauben(bool an);
bool AlternativeTexturpfadeErlaubt();

// Texture messages go to an installed logger instead of the user.
using tTexturLogger = void (*)(void* daten, const char* format, tArgumentliste argumente);
struct tTexturLoggerSatz {
    tTexturLogger Methode = nullptr;
    void* Daten = nullptr;
};
void TexturMeldungsProtokollSetzen(tTexturLoggerSatz& alt, tTexturLogger methode, void* daten);
void TexturMeldung(const char* format, tArgumentliste argumente);

tTextur* dieKeineTextur();
bool IstOhneTextur(tTextur* t);
bool IstNichtTexturierbar(tTextur* t);

// The file name part (name and extension) of a path.
const char* DateinameTeil(const char* pfad);
