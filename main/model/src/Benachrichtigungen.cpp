// Change notifications of elements to the automation interface: the filter by subscription
// masks, immediate and deferred events, and the queue that merges them per element.
#include <windows.h>

#include "EindeutigeID.h"

namespace {

int32_t gMasken[61] = {};   // by kind 1..60; entry 0 stays 0
tOvConNotifications* gWarteschlange = nullptr;
PFN_kvConNotifyHandleChanged gEintrag = nullptr;

// The queue is freed when the program ends.
struct WarteschlangeFreigeben {
    ~WarteschlangeFreigeben() { FreeAndNilBP(gWarteschlange); }
} gFreigabe;

template <class Fn> Fn Aufloesen(HMODULE modul, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(modul, name)));
}

// The program links the interface library, so it is loaded when it exists; bound once found.
PFN_kvConNotifyHandleChanged EintragBenachrichtigungen() {
    if (gEintrag) return gEintrag;
    if (HMODULE ovConn = ::GetModuleHandleA("ovConn.dll"))
        gEintrag = Aufloesen<PFN_kvConNotifyHandleChanged>(ovConn, "kvConNotifyHandleChanged");
    return gEintrag;
}

}  // namespace

int32_t SetzeEventMaske(int32_t typNummer, int32_t maske) {
    if (typNummer < 1 || typNummer > 60) return 0;
    const int32_t vorher = gMasken[typNummer];
    gMasken[typNummer] = maske;
    return vorher;
}

int32_t EventMaske(int32_t typNummer) {
    if (typNummer < 1 || typNummer > 60) return 0;
    return gMasken[typNummer];
}

void ConnSchnittstelleSetzen(PFN_kvConNotifyHandleChanged eintrag) { gEintrag = eintrag; }

// ---- the element's slots ----

bool tObjektMitEindeutigerID::SollOCXBenachrichtigen(int32_t& bits) {
    if (Lebendmarke != EIDLebendMarke) return false;
    bits &= ~BenachrichtigteBits;
    if (!BenachrichtigungenAusgesetzt) {
        bits &= EventMaske(Art());
        if (bits == 0) return false;
    }
    BenachrichtigteBits |= bits & EventEingefuegt;
    return true;
}

bool tObjektMitEindeutigerID::BenachrichtigungAussetzen(bool aussetzen) {
    const bool war = BenachrichtigungenAusgesetzt;
    BenachrichtigungenAusgesetzt = aussetzen;
    if (war && !aussetzen) {
        int32_t verworfen = 0;
        ConnEreignisseEntfernen(this, verworfen);
    }
    return aussetzen;
}

void tObjektMitEindeutigerID::EventAusloesen(int32_t bits, bool sofort) { EventAusloesenEX(bits, sofort, false); }

void tObjektMitEindeutigerID::EventAusloesenEX(int32_t bits, bool sofort, bool ansEnde) {
    if (!SollOCXBenachrichtigen(bits)) return;
    if (!sofort) {
        ConnEreignisVormerken(this, bits, ansEnde);
        return;
    }
    int32_t vorgemerkt = 0;
    ConnEreignisseEntfernen(this, vorgemerkt);
    if (vorgemerkt & ~bits) ConnBenachrichtigen(vorgemerkt & ~bits);
    ConnBenachrichtigen(bits);
}

tObjektMitEindeutigerID* tObjektMitEindeutigerID::RemoteHandle() { return this; }

void tObjektMitEindeutigerID::ConnBenachrichtigen(int32_t bits) {
    try {
        PFN_kvConNotifyHandleChanged senden = EintragBenachrichtigungen();
        if (!senden) return;
        tObjektMitEindeutigerID* handle = imAbbau_ ? this : RemoteHandle();
        senden(handle ? handle->EID.id : 0, bits);
    } catch (...) {
    }
}

// ---- the queue ----

void tOvConNotifications::NeuerEvent(tObjektMitEindeutigerID* element, int32_t bits, bool ansEnde) {
    if (bits == 0 || !element) return;
    int32_t gefunden = -1;
    for (int32_t i = 0; i < Count; ++i) {
        tOvConNotification* e = Eintrag(i);
        if (e->Element != element) continue;
        gefunden = i;
        bits &= ~e->Bits;
    }
    if (bits == 0 && !ansEnde) return;
    if (gefunden >= 0) {
        tOvConNotification* e = Eintrag(gefunden);
        e->Bits |= bits;
        if (ansEnde && gefunden != Count - 1) {
            AtDelete(gefunden);
            AtInsert(Count, static_cast<TBPObject*>(e));
        }
        return;
    }
    auto* neu = new tOvConNotification;
    neu->Element = element;
    neu->Bits = bits;
    neu->AnsEnde = ansEnde;
    AtInsert(Count, static_cast<TBPObject*>(neu));
    if (Count == 0 || At(Count - 1) != static_cast<TBPObject*>(neu)) delete neu;   // at the ceiling
}

void tOvConNotifications::FireEvents() {
    if (feuert_) return;
    feuert_ = true;
    // Only the entries present now are sent; an element destroyed meanwhile has its entries
    // emptied (EventsLoeschen), and entries added meanwhile go with the rest.
    const int32_t anzahl = Count;
    for (int32_t i = 0; i < anzahl && i < Count; ++i) {
        tOvConNotification* e = Eintrag(i);
        if (e->Element && e->Bits) e->Element->ConnBenachrichtigen(e->Bits);
    }
    FreeAll();
    feuert_ = false;
}

void tOvConNotifications::EventsLoeschen(tObjektMitEindeutigerID* element, int32_t& bits) {
    bits = 0;
    for (int32_t i = Count - 1; i >= 0; --i) {
        tOvConNotification* e = Eintrag(i);
        if (e->Element != element) continue;
        bits |= e->Bits;
        if (feuert_) {   // the firing loop owns the positions: empty the entry in place
            e->Element = nullptr;
            e->Bits = 0;
        } else {
            AtFree(i);
        }
    }
}

tOvConNotifications* ConnEreignisWarteschlange() { return gWarteschlange; }

void ConnEreignisVormerken(tObjektMitEindeutigerID* element, int32_t bits, bool ansEnde) {
    try {
        if (!gWarteschlange) gWarteschlange = new tOvConNotifications;
        gWarteschlange->NeuerEvent(element, bits, ansEnde);
    } catch (...) {   // a queue or entry that cannot be made drops the event
    }
}

void ConnEreignisseAusloesen() {
    if (gWarteschlange) gWarteschlange->FireEvents();
}

void ConnEreignisseEntfernen(tObjektMitEindeutigerID* element, int32_t& bits) {
    bits = 0;
    if (gWarteschlange) gWarteschlange->EventsLoeschen(element, bits);
}
