// Undo objects and undo steps: every change the user makes is recorded as one step of the
// program-wide step list, which UNDO and REDO replay.
//
// Protocol of an editing operation: create its undo object (the constructor fails with the
// silent abort while an undo or redo runs or a project loads), UndoschrittDefinieren, change the
// model (nested steps become sub-steps), UndoschrittBeenden with an ok flag. The outermost close
// enters the step into the list, discards the REDO steps and cuts the list to its limits.
#pragma once
#include <cstdint>

#include "BPObjekt.h"

class tUndoObjekt;

// The 3D world whose selection an undo snapshot keeps; installed by the 3D object manager.
class t3DWelt {
public:
    virtual ~t3DWelt() = default;
    virtual int32_t AnzahlAeste() = 0;
    virtual void* Ast(int32_t index) = 0;
    virtual bool AstSelektiert(void* ast) = 0;
    virtual void AstSelektieren(void* ast, bool an) = 0;
    virtual void AufVordermannBringen() = 0;
    virtual void AenderungDerSelektionMelden() = 0;
};
void Weltobjekt3DSetzen(t3DWelt* welt);
t3DWelt* Weltobjekt3D();

// The 3D objects that were selected when a snapshot was taken (not owned).
class t3DSelektion : public TCollection {
public:
    t3DSelektion();   // throws tStillerAbbruch without a world
    void SelektionRestaurieren();
};

struct tUndoZustand {
    uint32_t Darstellungsbits = 0;
    uint8_t ProjektArbeitsmodus = 0;
    uint8_t Arbeitsmodus = 0;
    uint32_t Eingabemodus = 0;
    t3DSelektion* Selektion = nullptr;   // owned
};
void UndoZustandErfassen(tUndoZustand& z, bool mitSelektion);
void UndoZustandHerstellen(tUndoZustand& z);

class tUndoObjekt : public TBPObject {
public:
    uint8_t Markiert = 0;
    tUndoObjekt* derFolgendeSchritt = nullptr;   // owned
    tUndoObjekt* derErsteSubSchritt = nullptr;   // owned
    tUndoObjekt* derVorgaenger = nullptr;        // not owned
    uint32_t Durchlaeufe = 0;
    int32_t TextResID = 0;
    int32_t ZusatzResID = 0;
    char* Text = nullptr;                        // owned
    tUndoZustand derZustand;
    uint8_t Beendet = 0;

    // Throws tStillerAbbruch while recording is locked.
    tUndoObjekt(int32_t textResID, int32_t zusatzResID, const char* text);
    struct MarkiertTag {};
    tUndoObjekt(MarkiertTag, int32_t textResID, int32_t zusatzResID, const char* text);
    ~tUndoObjekt() override;

    virtual bool NochNoetig(tUndoObjekt* offenerSchritt, int32_t tiefe);
    virtual void SchrittWurdeBeendet(bool ok);
    virtual int32_t BraucheNByteIntern();
    virtual bool binUNDOne();
    virtual bool UNDOREDOStart() = 0;
    virtual bool UNDOREDOStop();
    virtual bool BraucheReferenzIntern(void* referenz, int32_t art);
    virtual uint8_t ProjektTeile();

    void NeuerSubschritt(tUndoObjekt* neu);
    bool MenueEintragInPuffer(char* puffer, int32_t groesse);
    bool Aktiv() const { return true; }
    bool Sichtbar() const { return true; }
    int32_t BraucheNByte();
    bool UNoderREDO(bool oben, bool folgendeZuerst);
    bool BraucheReferenz(void* referenz, int32_t art, bool entfernen);

private:
    void Anlegen(int32_t textResID, int32_t zusatzResID, const char* text);
};

// The tool bar of the undo and redo buttons (the main window's multi-buttons).
class tUndoLeiste {
public:
    virtual ~tUndoLeiste() = default;
    virtual void KnopfAktivieren(int32_t befehl, bool an) = 0;
    virtual void SetzeNeueBubblehelps(int32_t befehl, const char* liste) = 0;   // "text|\0\0"
};

constexpr int32_t UndoSchrittLimit = 100;
constexpr int32_t UndoByteLimit = 256000;

class tUndoschritte : public TCollection {
public:
    tUndoschritte();
    ~tUndoschritte() override;
    tUndoObjekt* derAktuelleSchritt = nullptr;
    int32_t Tiefe = 0;
    int32_t Position = 0;

    tUndoObjekt* Schritt(int32_t i) const { return AtAls<tUndoObjekt>(i); }
    void Loeschen();
    void Insert(void* item) override;
    bool HoleSchritte(tUndoObjekt*& letzterUndo, tUndoObjekt*& ersterRedo);
    void RedoVerwerfen();
    void LimitEinhalten();
    void LoescheUNDO(tUndoObjekt*& schritt);
    void DefiniereSchritt(tUndoObjekt*& schritt);
    void BeendeSchritt(tUndoObjekt*& schritt, bool ok);
    bool EinUndoRedo(int32_t index);
    bool UndoREDO(int32_t anzahl, int32_t richtung);
    void MenueAktualisieren(void* menue, int32_t modus);
    void LeisteAktualisieren(tUndoLeiste* leiste, int32_t modus);
    bool InListBoxEintragen(int32_t index, char* puffer, int32_t art, tUndoObjekt*& schritt, int32_t groesse);
    bool UNDOInListBoxEintragen(int32_t i, char* puffer, int32_t art, tUndoObjekt*& schritt, int32_t groesse);
    bool REDOInListBoxEintragen(int32_t i, char* puffer, int32_t art, tUndoObjekt*& schritt, int32_t groesse);
    void EntferneReferenz(void* referenz);
};

tUndoschritte* DieUndoschritte();
bool UndoRedoLaeuft();
bool UndoAufzeichnungGesperrt();   // an undo or redo runs, or a project loads
void UndoschrittDefinieren(tUndoObjekt*& u);
void UndoschrittBeenden(tUndoObjekt*& u, bool ok);
bool EinzelnenUndoschrittEintragen(tUndoObjekt* u);
bool UndoMoeglich();
bool UndoAusfuehren(int32_t n);
bool RedoAusfuehren(int32_t n);
void UndoMenueAktualisieren(void* menue, int32_t modus);
void UndoLeisteAktualisieren(tUndoLeiste* leiste, int32_t modus);
using tUndoListenQuelle = bool (*)(int32_t i, char* puffer, int32_t art, tUndoObjekt*& schritt, int32_t groesse);
tUndoListenQuelle UndoListenQuelle(int32_t art);
void UndoReferenzEntfernen(void* objekt);
void UndoschritteFreigeben();
void UndoMenuetexteFreigeben();   // program end
void SetzeGlobalenMerker();
void PlanNeuzeichnenMerken();

// A collection whose removals are recorded as undo steps.
class tCollectionMitUNDO : public TCollection {
public:
    tCollectionMitUNDO(bool ownsItems, int32_t aLimit, int32_t aDelta, int32_t undoResID);
    int32_t UndoResIDSammlung = 0;
    tUndoObjekt* dasAktuelleUObj = nullptr;

    virtual void FreeAllMitUndo();
    virtual tUndoObjekt* ErzeugeUndoObjekt();
    virtual void UndoLoeschen(int32_t index);

    bool UndoschrittBeginnen();
    void UndoschrittBeenden();
};

class tbpObjectMitUNDO : public TBPObject {
public:
    virtual int32_t UndoResID() = 0;
};
