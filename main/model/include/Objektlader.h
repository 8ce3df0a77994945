// Loaders of 3D object templates: a template never reads its object itself, it owns one loader
// that knows where the object comes from (an object file on disk here) and how its parts get
// into the 3D engine: the 64-byte parameter record and description without geometry, the
// geometry on demand, the chunks and the preview bitmap, and whether the file changed since.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "OvVisu.h"
#include "kvobjfile.h"

class tTexturliste;

// Offsets of the parameter record that callers read by position.
constexpr int32_t GPLGeometrielaenge = 4;
constexpr int32_t GPLBildposition = 12;
constexpr int32_t GPLBildlaenge = 16;
constexpr int32_t GPL2DPosition = 24;
constexpr int32_t GPL2DLaenge = 28;
constexpr int32_t GPL2DArt = 32;
constexpr int32_t GPLDx = 36;
constexpr int32_t GPLDefaulthoehe = 48;
constexpr int32_t GPLTexturnamenlaenge = 52;
constexpr int32_t GPLFlags = 60;

// Description buffers of the engine's object file readers.
constexpr size_t kvoNamePuffer = 522;

// Component bits handed to KomponentenLaden.
constexpr int32_t KomponenteGeometrie = 1;
constexpr int32_t Komponente2D = 4;

class tLader : public TBPObject {
public:
    virtual void LoescheDBIDUserData() {}
};

// A template's plan symbol is made above the model, by the views' 2D drawing code, which installs
// its makers at start: from the engine object's 2D projection, or from the block that an object
// file stores at a position. A maker answers nil when its source gives no symbol. Without makers
// no template has a plan symbol.
struct t2DAnsichtMacher {
    void* (*AusObjekt)(kvobjtyp* objekt) = nullptr;
    void* (*AusDatei)(const char* datei, int32_t groesse, int32_t position) = nullptr;
    void (*Freigeben)(void* ansicht) = nullptr;
};
void ZweiDAnsichtMacherSetzen(const t2DAnsichtMacher* macher);   // nil uninstalls

// The source of one template's data. Every operation of its own is abstract.
class tObjektlader : public tLader {
public:
    // A loader for an object file (the container format has no reader here: every file is
    // taken as an engine object file).
    static tObjektlader* AusDatei(const char* dateiname, const char* relativerPfad);
    // A loader for an engine object the program built; it owns the object from now on. A nil
    // object raises tObjektladerFehler.
    static tObjektlader* AusOBJ(kvobjtyp* handle, const kvobjfileinfotyp& parameterrecord, uint32_t bytesUsed,
                                const char* beschreibung, bool subobjektnamenSetzen);

    virtual bool HoleDBID(uint8_t (&dbid)[16], uint8_t (&guid)[16]) = 0;
    virtual bool IDBestaetigen() = 0;
    virtual void TexturLaden(bool an) = 0;
    virtual void LadenAbschliessen() = 0;
    virtual tObjektlader* Kopie() = 0;
    virtual bool ReadObjInfo() = 0;
    virtual bool LoadObj(bool flag) = 0;
    virtual bool KomponentenLaden(int32_t bits) = 0;
    virtual bool KomponenteIstgeLaden(int32_t k) = 0;
    virtual bool die2DAnsichtErzeugen() = 0;
    virtual bool NochGueltig(DWORD zeitpunkt) = 0;
    virtual void Loeschen() = 0;
    virtual bool HoleChunk(uint32_t id, kvochunktyp& eintrag, void*& daten) = 0;
    virtual bool SchreibeChunk(uint32_t id, const void* daten, uint32_t laenge) = 0;
    virtual bool ChunklisteHolen(uint32_t& anzahl, kvochunktyp*& liste) = 0;
    virtual void ChunklisteFreigeben(uint32_t& anzahl, kvochunktyp*& liste) = 0;
    virtual const char* Referenzdateiname() = 0;
    virtual bool HoleBitmap(void*& bild, uint32_t& groesse) = 0;
    // Catalogue items bring their textures as references of their own: such a loader makes the
    // list itself and answers true. Object files answer false (and nil): their names count.
    virtual bool ErzeugeSpezielleTexListe(tTexturliste*& liste, const char* ersatzname);
    virtual const char* NamePlusExtBuf(char* puffer, size_t groesse) = 0;
    virtual bool MitExternerDatei() = 0;
};

class tObjektladerImpl : public tObjektlader {
public:
    tObjektladerImpl(const char* dateiname, const char* speichername, const char* relativerPfad,
                     const char* beschreibung);
    ~tObjektladerImpl() override;

    char* derDateiname = nullptr;
    char* derSpeicherDateiname = nullptr;
    char* derRelativePfad = nullptr;
    char* dieBeschreibung = nullptr;
    kvobjfileinfotyp dasGPLInfo{};
    kvobjtyp* dasHandle = nullptr;
    void* die2DAnsicht = nullptr;   // owned; made by the installed maker, nil without one
    uint32_t BytesUsed = 0;
    uint32_t dieLaderFlags = 0;
    bool Neue2DAnsichtGesetzt = false;
    uint32_t dieChunkanzahl = 0;
    kvochunktyp* dieChunkliste = nullptr;
    int32_t dieChunklistenNutzung = 0;
    // Copies of a loader of a built engine object share its object without owning it, so that
    // the object is deleted once.
    bool HandleGehoert = true;

    // A field of the parameter record by its byte offset.
    uint32_t GPLWort(int32_t offset) const;
    float GPLFloat(int32_t offset) const;

    bool HoleDBID(uint8_t (&dbid)[16], uint8_t (&guid)[16]) override;
    bool IDBestaetigen() override { return true; }
    void TexturLaden(bool) override {}
    void LadenAbschliessen() override {}
    bool KomponenteIstgeLaden(int32_t k) override;
    bool die2DAnsichtErzeugen() override;
    void Loeschen() override;
    bool SchreibeChunk(uint32_t, const void*, uint32_t) override { return false; }
    bool ChunklisteHolen(uint32_t& anzahl, kvochunktyp*& liste) override;
    void ChunklisteFreigeben(uint32_t& anzahl, kvochunktyp*& liste) override;
    const char* Referenzdateiname() override { return derDateiname; }
    bool HoleBitmap(void*& bild, uint32_t& groesse) override;
    const char* NamePlusExtBuf(char* puffer, size_t groesse) override;
    bool MitExternerDatei() override { return false; }

    virtual bool ChunklisteHolenIntern(uint32_t& anzahl, kvochunktyp*& liste);
    virtual void ChunklisteFreigebenIntern(uint32_t& anzahl, kvochunktyp*& liste);

protected:
    void BeschreibungSetzen(const char* text);
    void ZweiDAnsichtFreigeben();
};

struct tDateiInfo {
    bool gueltig = false;
    DWORD ticks = 0;
    BY_HANDLE_FILE_INFORMATION info{};
};

class tObjektladerDatei : public tObjektladerImpl {
public:
    tObjektladerDatei(const char* dateiname, const char* relativerPfad);
    tDateiInfo dieDateiInfo;

    tObjektlader* Kopie() override;
    bool ReadObjInfo() override;
    bool LoadObj(bool flag) override;
    bool KomponentenLaden(int32_t bits) override;
    bool NochGueltig(DWORD zeitpunkt) override;
    bool HoleChunk(uint32_t id, kvochunktyp& eintrag, void*& daten) override;
    bool HoleBitmap(void*& bild, uint32_t& groesse) override;
    bool MitExternerDatei() override { return true; }
    bool ChunklisteHolenIntern(uint32_t& anzahl, kvochunktyp*& liste) override;
    void ChunklisteFreigebenIntern(uint32_t& anzahl, kvochunktyp*& liste) override;

    void LiesDateiInfo();
};

struct tObjektladerFehler {};

// The loader of an engine object that the program built: everything is there from the start.
class tObjektladerOBJ : public tObjektladerImpl {
public:
    tObjektladerOBJ(kvobjtyp* handle, const kvobjfileinfotyp& parameterrecord, uint32_t bytesUsed,
                    const char* beschreibung, bool subobjektnamenSetzen);
    bool SubobjektnamenSetzen = false;

    tObjektlader* Kopie() override;
    bool ReadObjInfo() override { return true; }
    bool LoadObj(bool) override { return true; }
    bool KomponentenLaden(int32_t) override { return true; }
    bool NochGueltig(DWORD) override { return true; }
    bool HoleChunk(uint32_t, kvochunktyp& eintrag, void*& daten) override;
};
