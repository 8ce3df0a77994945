// Unique ids of model elements and their change notifications to the automation interface.
//
// Every element that can be addressed from outside derives from tObjektMitEindeutigerID. It
// takes a fresh id on construction (kinds 0 and 1 take none), registers in the program-wide id
// table (ObjektZuEID finds it by id: two array indexings) and deregisters on destruction.
// Loading takes over stored ids by the rules of EIDUebernehmen.
//
// Handles: outside the program (automation, macros, window messages) an element is known by its
// id, never by its address; the interface library looks it up with ObjektZuEID. Inside, a pointer
// that may be stale is checked with IstGueltigesEIDObjekt, which looks it up in the table of live
// objects and never reads memory through the pointer.
//
// C++ runs a base constructor before the derived part exists, so the kind number that decides
// whether an object needs an id is passed up by the kind's constructor: it must be the number the
// kind's TypeInfoID answers at that moment. The destructor fires the deletion event (bit 4) with
// the kind number last seen by the notification filter (or given at construction).
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Speicherabbild.h"

struct tEID {
    int32_t id = 0;              // > 0; 0 means no id
    int32_t projektIndex = 0;    // position (1-based) of the project it was read from; 0 if none
    int32_t gespeicherteID = 0;  // the id under which it was stored; equal to id when created here
};
static_assert(sizeof(tEID) == 12);

constexpr int32_t EIDLebendMarke = 0x12345678;
constexpr int32_t EIDTotMarke = static_cast<int32_t>(0x87654321u);

// Event bits known to the model base.
constexpr int32_t EventWirdZerstoert = 4;
constexpr int32_t EventSelektionGeaendert = 256;
constexpr int32_t EventEingefuegt = 0x10000;   // reported at most once per element

class tObjektMitEindeutigerID : public TBPObject {
public:
    int32_t Lebendmarke = EIDLebendMarke;
    tEID EID;
    int32_t VorherigeID = 0;
    bool BenachrichtigungenAusgesetzt = false;
    int32_t Unbenutzt = 0;
    int32_t BenachrichtigteBits = 0;

    // typInfo: the kind's TypeInfoID (0 .. 60). vorgabe: an id the kind has already decided on
    // (nil: a fresh one when the kind needs an id).
    explicit tObjektMitEindeutigerID(int32_t typInfo, const tEID* vorgabe = nullptr);
    ~tObjektMitEindeutigerID() override;

    // Virtual operations, in their declared order.
    virtual int32_t TypeInfoID() = 0;
    virtual bool BraucheEID();   // true unless TypeInfoID is 0 or 1
    virtual bool SollOCXBenachrichtigen(int32_t& bits);
    virtual bool BenachrichtigungAussetzen(bool aussetzen);
    virtual void EventAusloesen(int32_t bits, bool sofort);
    virtual void EventAusloesenEX(int32_t bits, bool sofort, bool ansEnde);
    virtual tObjektMitEindeutigerID* RemoteHandle();   // the object the interface library knows

    bool Registrieren();
    bool AbmeldenVon(int32_t id);
    bool Abmelden();
    void NeuRegistrieren();
    void EIDUebernehmen(int32_t gespeicherteID);
    void HoleEID(tEID& eid) const { eid = EID; }
    bool IstGueltig() const;
    // Sends the bits at once to the interface library under the element's handle (the id of
    // RemoteHandle); its failures are swallowed.
    void ConnBenachrichtigen(int32_t bits);

private:
    int32_t Art();   // TypeInfoID, or the last number seen once destruction has begun
    int32_t art_;
    bool imAbbau_ = false;
};

// True unless the kind is 0 or 1.
bool BraucheEIDFuerArt(int32_t typInfo);

// ---- the id counter and table of the program run ----
void NeueEID(tEID& eid);
void EIDVergeben(int32_t aktuelleID, int32_t gespeicherteID, tEID& eid);
int32_t EIDZaehler();                        // the last id handed out
int32_t EIDZaehlerAnheben(int32_t wert);     // counter := max; answers the counter before
void EIDZerlegen(int32_t id, int32_t& seite, int32_t& platz);
// The project file's id counter block, 12 bytes: 0 int32 block size 12 | 4 int32 12 |
// 8 int32 the counter at save time. Reading raises the counter to the stored one; a block that
// is shorter or cut off answers false and changes nothing.
constexpr int32_t EIDZaehlerBlockGroesse = 12;
bool EIDZaehlerBlockSchreiben(tSpeicherCursor& c);
bool EIDZaehlerBlockLesen(tSpeicherCursor& c);
// The page array entry; with erzeugen the array grows to page + 1 entries. A missing page is
// made (zero-filled), in lookups too. Answers whether a page is at hand.
bool EIDSeite(int32_t seite, bool erzeugen, void**& seitenZeiger);
int32_t EIDSeitenAnzahl();                   // length of the page array
tObjektMitEindeutigerID* ObjektZuEID(int32_t id);   // nil for 0, negative or unknown ids

// The pointer designates a live object of this class (looked up in the table of live objects).
bool IstGueltigesEIDObjekt(const void* zeiger);
// The same, and the object is of class T (or derived): the object, else nil.
template <class T> T* IstGueltigesEIDObjektVon(const void* zeiger) {
    if (!IstGueltigesEIDObjekt(zeiger)) return nullptr;
    auto* o = static_cast<tObjektMitEindeutigerID*>(const_cast<void*>(zeiger));
    return dynamic_cast<T*>(o);
}

// ---- loaded projects (their positions are the project indices of ids) ----
void GeladenesProjektEintragen(const char* name);
int32_t AnzahlGeladeneProjekte();
const char* ProjektnameZuIndex(int32_t index, const char* vorgabe);
const char* ProjektnameZuIndexOderLeer(int32_t index);
const char* EIDProjektname(const tEID& eid);
void GeladeneProjekteFreigeben();

// Set by the construction input while elements are inserted from the clipboard: loaded
// elements then keep their fresh ids.
extern bool AusClipboardEinfuegenAktiv;

// ---- change notifications ----
// Subscription masks per kind 1..60; other numbers answer 0 and change nothing.
int32_t SetzeEventMaske(int32_t typNummer, int32_t maske);
int32_t EventMaske(int32_t typNummer);

// The interface library's entry that takes change events: (element handle = id, bits).
using PFN_kvConNotifyHandleChanged = int32_t (*)(int32_t handle, int32_t bits);
// Binds the entry explicitly (nil: look up "kvConNotifyHandleChanged" of the loaded ovConn
// module, the program's normal case). Without either, events are not sent.
void ConnSchnittstelleSetzen(PFN_kvConNotifyHandleChanged eintrag);

class tOvConNotification : public TBPObject {
public:
    tObjektMitEindeutigerID* Element = nullptr;
    int32_t Bits = 0;
    bool AnsEnde = false;
};

// The queue of deferred notifications: at most one entry per element, sent in order.
class tOvConNotifications : public TCollection {
public:
    tOvConNotifications() : TCollection(true, 100, 100) {}
    void NeuerEvent(tObjektMitEindeutigerID* element, int32_t bits, bool ansEnde);
    void FireEvents();
    void EventsLoeschen(tObjektMitEindeutigerID* element, int32_t& bits);
    tOvConNotification* Eintrag(int32_t i) const { return AtAls<tOvConNotification>(i); }

private:
    bool feuert_ = false;
};

tOvConNotifications* ConnEreignisWarteschlange();   // nil until the first event is queued
void ConnEreignisVormerken(tObjektMitEindeutigerID* element, int32_t bits, bool ansEnde);
void ConnEreignisseAusloesen();
void ConnEreignisseEntfernen(tObjektMitEindeutigerID* element, int32_t& bits);
