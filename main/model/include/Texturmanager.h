// The texture manager: the one owner of every texture of the program. A request for a texture
// by name searches the texture folders, the folder of the object being loaded, alternative
// folders and folder trees, reuses textures already loaded (also under the other picture
// extension), asks the object-file loader for embedded pictures and falls back to a marker. It
// counts uses, keeps unused textures in a byte-bounded cache, reports names it could not find,
// saves pictures from object files as foreign textures and tells observers about changes.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Textur.h"

// The object-file loader's offer for a picture no folder has: on true it made a loader and may
// have changed the flags.
struct tTexturHost {
    bool (*Methode)(void* daten, const char* name, bool mipMaps, bool& hostFlag, bool& nichtAnmelden, bool& vorne,
                    tTexturLader*& lader) = nullptr;
    void* Daten = nullptr;
};
struct tTexturHostEX {
    bool (*Methode)(void* daten, const char* name, bool mipMaps, int32_t materialNr, const char* objektdatei,
                    bool& hostFlag, bool& nichtAnmelden, bool& vorne, tTexturLader*& lader) = nullptr;
    void* Daten = nullptr;
};
struct tTexturBeobachter {
    void (*Methode)(void* daten) = nullptr;
    void* Daten = nullptr;
};

// Where pictures from object files are saved: 0 not at all, 1 into the texture folder, 2 into
// a folder of their own.
struct tFremdtexturEinstellung {
    uint8_t Modus = 0;
    char Ordner[523] = {};
};
tFremdtexturEinstellung& FremdtexturEinstellung();

constexpr int32_t kTexturBeobachterPlaetze = 17;
constexpr int32_t kTexturMeldungsPuffer = 10000;

class tkvTexturManager : public TBPObject {
public:
    tkvTexturManager(const char* texturpfade, const char* standardordner, int32_t cacheBytes, const char* texturpfad,
                     const char* alternativePfade);
    ~tkvTexturManager() override;

    // Folders.
    const char* derTexturpfad() const { return derTexturordner; }
    const char* dieAlternativenPfade() const { return dieAlternativenOrdner; }
    const char* derSuchpfad() const { return Suchpfad; }
    void ObjektordnerSetzen(const char* ordner);
    void SuchpfadBilden();
    // Marks a path inside the texture folder in place: the character after the folder becomes '>'.
    void IstTexturordner(char* pfad) const;
    // A marked name as full path in the texture folder (a new text; nil for an empty name).
    char* TexturpfadEinsetzen(const char* name) const;
    void TexturpfadEinsetzenInPuffer(const char* name, char* puffer, int32_t groesse) const;

    // Lookup.
    tTextur* TexturBesorgen(const char* name, bool vorne = false, bool hostFlag = false, bool nichtAnmelden = false);
    tTextur* TexturBesorgenEX(const char* name, bool vorne, int32_t materialNr, const char* objektdatei,
                              bool hostFlag = false, bool nichtAnmelden = false);
    tTextur* TexturSuchen(const char* name, bool melden, bool hostFlag, bool nichtAnmelden, bool vorne);
    tTextur* TexturSuchenEX(const char* name, bool melden, int32_t materialNr, const char* objektdatei, bool hostFlag,
                            bool nichtAnmelden, bool vorne);
    tTextur* TexturAusDatenbank(const uint8_t (&dbid)[16], const GUID& guid, bool austauschen, bool hostFlag,
                                bool nichtAnmelden, bool vorne);
    tTextur* TexturMitDBID(const uint8_t (&dbid)[16], const GUID& guid) const;
    tTextur* TexturMitAbsolutemNamen(const char* name) const;
    tTextur* TexturMitGleichemDateinamen(const char* name) const;
    // Another path for the file: a new text, or nil.
    char* InAlternativenOrdnernSuchen(const char* pfad, const char* ordner) const;
    bool TexturVorhanden(const char* name);

    // Registration and use counting (called by the textures).
    void TexturAufnehmen(tTextur* t, bool vorne);
    void TexturWiederBenutzt(tTextur* t);
    void TexturNichtMehrBenutzt(tTextur* t);

    // Cache.
    bool CacheErlauben(bool an);
    void UnbenutzteFreigeben();

    // Missing textures.
    bool FehlendeSammeln(bool an);
    void FehlendeMelden();

    // Host methods (the object-file loader while it loads).
    void FehlendeTexturRueckrufSetzen(const tTexturHost& methode) { derHost = methode; }
    void FehlendeTexturRueckrufSetzenEX(const tTexturHostEX& methode) { derHostEX = methode; }

    // Foreign textures.
    bool FremdtexturOrdnerPruefen();
    bool FremdtexturenSpeicherbar() const { return FremdtexturEinstellung().Modus != 0; }
    bool TexturpfadBeschreibbar() const { return TexturordnerBeschreibbar; }
    bool FremdtexturPfad(char* puffer, int32_t groesse, const char* name) const;
    bool FremdtexturNameBilden(char* puffer, int32_t groesse, int32_t n, const char* objektname,
                               const char* originaldatei) const;

    // Texture choices and the explorer.
    void ComboFuellen(HWND combo, tTextur* textur, bool auchNichtTexturierbar);
    void AlleBeimExplorerAnmelden();

    // Observers.
    bool BeobachterAnmelden(const tTexturBeobachter& methode);
    void BeobachterAbmelden(const tTexturBeobachter& methode);
    void BeobachterBenachrichtigen();

    void MipMapsSetzen(bool an) { MipMaps = an; }

    tTextursammlung* Texturen = nullptr;
    TCollection* Cache = nullptr;   // unused textures that still hold picture memory, oldest first
    int32_t CacheGrenze = 0;
    int32_t CacheBytes = 0;
    bool CacheAusgesetzt = false;
    char* dieTexturordner = nullptr;        // the setting, several folders separated by ';'
    char* dieAlternativenOrdner = nullptr;
    char* derStandardordner = nullptr;
    char* Suchpfad = nullptr;
    char* derObjektordner = nullptr;
    char* derTexturordner = nullptr;        // the first texture folder
    char* derFremdtexturordner = nullptr;
    bool MipMaps = true;
    bool FehlendeSammelnAn = false;
    tTexturNamenSammlung BekanntFehlend;
    tTexturNamenSammlung Fehlend;
    tTexturHost derHost;
    bool TexturordnerBeschreibbar = false;
    tTexturHostEX derHostEX;
    tTexturBeobachter Beobachter[kTexturBeobachterPlaetze];
    bool MeldungAnstehend = false;

    tTextur* derNichtTexturierbar = nullptr;
    tTextur* dieKeineTextur = nullptr;
    tTextur* derOriginalVerwenden = nullptr;

private:
    tTextur* Marker(const char* name) const;
    tTextur* OrdnerVersuchen(const char* name, const char* ordner, bool nichtAnmelden, bool vorne);
    tTextur* AusLader(tTexturLader* lader, bool vorne, bool nichtAnmelden);
    tTextur* NachMarkeGeladen(const char* name) const;
    void FehlendVermerken(const char* name, bool melden);
    void Entfernen(tTextur* t);
    const char* FremdtexturZiel() const;
};

// The manager of the running program; nil before start-up and after shut-down.
tkvTexturManager* derTexturManager();
void TexturManagerSetzen(tkvTexturManager* manager);
// Makes the program's manager from its settings (folders, cache in KB, mip-maps).
tkvTexturManager* TexturManagerStarten(const char* texturpfade, const char* alternativePfade, const char* datenordner,
                                       int32_t cacheKB, bool mipMaps);

// While a project with its own texture folders is opened, names are searched there.
void ProjektordnerModusSetzen(bool an, const char* projektTexturordner);
bool ProjektordnerModus();
// Searching whole folder trees (while a project opens, or on the object manager's request).
bool TiefeSucheErlauben(bool an);
bool TiefeSucheErlaubt();
