// A 3D object template: one loaded 3D object shared by every placed instance made from it. It
// owns the loader that reads it and through it the engine object, the 64-byte parameter
// record and the plan symbol; the base 3D objects of its instances register with it.
#pragma once
#include <cstdint>

#include "EindeutigeID.h"
#include "Objektlader.h"

class tObjektmanager;
class tBasisIObjekt;
class tTexturliste;
class tObjektinstanz;

class tObjektvorlage : public tObjektMitEindeutigerID {
public:
    // Both raise an error (the callers turn it into nil) when the loader is nil or fails; the
    // loader then stays with the caller.
    static tObjektvorlage* CreateAusInfo(tObjektmanager* manager, tObjektlader* lader, int32_t kapazitaet,
                                         uint8_t freigabeart);
    static tObjektvorlage* CreateGeladen(tObjektmanager* manager, tObjektlader* lader, int32_t kapazitaet,
                                         uint8_t freigabeart, int32_t komponenten);
    // The two above with a loader for the file; the loader is freed when construction fails.
    static tObjektvorlage* CreateAusDateiInfo(tObjektmanager* manager, int32_t kapazitaet, uint8_t freigabeart,
                                              const char* relativerName, const char* dateiname);
    static tObjektvorlage* CreateAusDatei(tObjektmanager* manager, int32_t kapazitaet, uint8_t freigabeart,
                                          int32_t komponenten, const char* relativerName, const char* dateiname);
    ~tObjektvorlage() override;

    tObjektmanager* derManager = nullptr;
    tObjektlader* derLader = nullptr;
    TCollection* dieInstanzen = nullptr;   // owns the base objects
    uint8_t Freigabeart = 0;
    char* dieTexturnamen = nullptr;
    int32_t dieTexturanzahl = 0;
    int32_t dieTexturnamenGroesse = 0;
    bool ImProjektGespeichert = false;
    bool HatteInstanzen = false;

    // Read-through accessors to the loader.
    const kvobjfileinfotyp& dasGPLInfo() const;
    uint32_t GPLWort(int32_t offset) const;
    float GPLFloat(int32_t offset) const;
    kvobjtyp* dasHandle() const;
    const char* derDateiname() const;
    const char* derRelativePfad() const;
    const char* derSpeicherDateiname() const;
    const char* dieBeschreibung() const;
    uint32_t BytesUsed() const;
    const char* NamePlusExtBuf(char* puffer, size_t groesse) const { return derLader->NamePlusExtBuf(puffer, groesse); }

    // Virtual operations, in their declared order.
    int32_t TypeInfoID() override { return 25; }
    virtual void SetzeNeuenLader(tObjektlader* lader);
    virtual tObjektinstanz* MakeObjinstanz(tTexturliste* texturliste, const void* texturdaten, uint8_t erzeugungsart,
                                           int32_t modus);
    virtual bool OhneDatei();
    virtual void* dieKiste() { return nullptr; }
    virtual bool InstanzEinfuegen(tBasisIObjekt* basis);
    virtual bool InstanzEntfernen(tBasisIObjekt* basis, bool& freigeben);
    virtual bool kvGetObjTexNamesIntern(int32_t& anzahl, char* puffer);
    virtual void TexturenInitialisieren();
    virtual char* KopieAllerNamen(int32_t& anzahl);
    virtual void TauscheEvtlTexturnamenAus(int32_t, char*&) {}
    virtual void HoleTexturlisteIntern(tTexturliste*& liste, const tTexturliste* vorgabe, const char* ersatzname);
    virtual kvtextyp** dieTexHandles(tTexturliste* liste);
    virtual int32_t TexIndAusDrop(int32_t i) { return i; }
    virtual bool HoleMaterialNr(int32_t n, matTyp& material);
    virtual bool Cacheable() { return true; }

    tTexturliste* HoleTexturliste(const tTexturliste* vorgabe, const char* ersatzname);
    bool NochGueltig(DWORD zeitpunkt);
    bool KomponentenLaden(int32_t bits) { return derLader->KomponentenLaden(bits); }
    bool KomponenteIstgeLaden(int32_t k) { return derLader->KomponenteIstgeLaden(k); }
    bool die2DAnsichtErzeugen() { return derLader->die2DAnsichtErzeugen(); }
    int32_t nInstanzen() const { return dieInstanzen ? dieInstanzen->Count : 0; }
    tBasisIObjekt* Instanz(int32_t i) const;
    int32_t nInstanzenMitBesitzer() const;
    tObjektinstanz* nteInstanzMitBesitzer(int32_t n) const;

protected:
    tObjektvorlage(tObjektmanager* manager, tObjektlader* lader, uint8_t freigabeart);
    // The part every constructor shares after the loader accepted: instances, registration.
    void Aufbauen(int32_t kapazitaet);
};

// The error the template constructors raise.
struct tVorlagenfehler {};
