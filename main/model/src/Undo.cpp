// Undo objects, the program-wide step list and the undo/redo procedures.
#include "Undo.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "Automationsmeldungen.h"
#include "Kurzinfo.h"
#include "Programmzustand.h"
#include "ResTexte.h"
#include "Speicherabbild.h"
#include "Supervisor.h"
#include "Texte.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace {
t3DWelt* gWelt = nullptr;
tUndoschritte* gSchritte = nullptr;
bool gUndoRedoLaeuft = false;
bool gNeuRendernModus0 = false;
bool gNeuRendernModus1 = false;
char* gMenuetexte[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};

constexpr int32_t BefehlUndo = 928;
constexpr int32_t BefehlRedo = 930;
constexpr int32_t TextKeinUndo = 16928;
constexpr int32_t TextUndo = 16930;
constexpr int32_t TextTasteUndo = 16932;
constexpr int32_t MenuePuffer = 523;
}  // namespace

void Weltobjekt3DSetzen(t3DWelt* welt) { gWelt = welt; }
t3DWelt* Weltobjekt3D() { return gWelt; }

// ---- 3D selection ----

t3DSelektion::t3DSelektion() : TCollection(false, 1, 10) {
    if (!gWelt) throw tStillerAbbruch{};
    const int32_t n = gWelt->AnzahlAeste();
    SetLimit(n + 1);
    for (int32_t i = 0; i < n; ++i) {
        void* ast = gWelt->Ast(i);
        if (ast && gWelt->AstSelektiert(ast)) Insert(ast);
    }
}

void t3DSelektion::SelektionRestaurieren() {
    if (!gWelt) return;
    bool geaendert = false;
    const int32_t n = gWelt->AnzahlAeste();
    for (int32_t i = 0; i < n; ++i) {
        void* ast = gWelt->Ast(i);
        if (!ast) continue;
        const bool soll = IndexOf(ast) >= 0;
        if (gWelt->AstSelektiert(ast) != soll) {
            gWelt->AstSelektieren(ast, soll);
            geaendert = true;
        }
    }
    if (!geaendert) return;
    SetzeGlobalenMerker();
    gWelt->AufVordermannBringen();
    gWelt->AenderungDerSelektionMelden();
}

// ---- state snapshot ----

void UndoZustandErfassen(tUndoZustand& z, bool mitSelektion) {
    z = tUndoZustand{};
    z.Darstellungsbits = Darstellungsmodus;
    z.ProjektArbeitsmodus = ProjektArbeitsmodus;
    z.Arbeitsmodus = Arbeitsmodus;
    z.Eingabemodus = Eingabemodus;
    // Only the outermost object of a step carries the 3D selection.
    const bool offen = gSchritte && gSchritte->Tiefe > 0;
    if (mitSelektion && ProjektArbeitsmodus == 1 && !offen) {
        try {
            z.Selektion = new t3DSelektion();
        } catch (...) {
            z.Selektion = nullptr;
        }
    }
}

void UndoZustandHerstellen(tUndoZustand& z) {
    tUndoZustand jetzt;
    UndoZustandErfassen(jetzt, false);
    if (z.Arbeitsmodus != jetzt.Arbeitsmodus) ArbeitsmodusUmschalten(z.Arbeitsmodus);
    if (z.Darstellungsbits != jetzt.Darstellungsbits) {
        const uint32_t anders = z.Darstellungsbits ^ jetzt.Darstellungsbits;
        for (int32_t bit = 0; bit <= 30; ++bit)
            if (anders & (1u << bit)) DarstellungsbitUmschalten(bit);
    }
    if (z.Selektion) {
        try {
            z.Selektion->SelektionRestaurieren();
        } catch (...) {
        }
    }
}

// ---- tUndoObjekt ----

tUndoObjekt::tUndoObjekt(int32_t textResID, int32_t zusatzResID, const char* text) {
    Anlegen(textResID, zusatzResID, text);
}

tUndoObjekt::tUndoObjekt(MarkiertTag, int32_t textResID, int32_t zusatzResID, const char* text) {
    Markiert = 1;
    Anlegen(textResID, zusatzResID, text);
}

void tUndoObjekt::Anlegen(int32_t textResID, int32_t zusatzResID, const char* text) {
    if (UndoAufzeichnungGesperrt()) throw tStillerAbbruch{};
    if (textResID > 0) TextResID = textResID;
    else Text = StrKopieOderNil(text);
    ZusatzResID = zusatzResID;
    UndoZustandErfassen(derZustand, true);
}

tUndoObjekt::~tUndoObjekt() {
    derVorgaenger = nullptr;
    delete derZustand.Selektion;
    derZustand.Selektion = nullptr;
    StrFreigeben(Text);
    FreeAndNilBP(derFolgendeSchritt);
    FreeAndNilBP(derErsteSubSchritt);
}

bool tUndoObjekt::NochNoetig(tUndoObjekt*, int32_t) { return true; }
void tUndoObjekt::SchrittWurdeBeendet(bool) { Beendet = 1; }
int32_t tUndoObjekt::BraucheNByteIntern() { return 0; }
bool tUndoObjekt::binUNDOne() { return (Durchlaeufe & 1u) != 0; }
bool tUndoObjekt::UNDOREDOStop() { return true; }
bool tUndoObjekt::BraucheReferenzIntern(void*, int32_t) { return false; }
uint8_t tUndoObjekt::ProjektTeile() { return 0; }

void tUndoObjekt::NeuerSubschritt(tUndoObjekt* neu) {
    tUndoObjekt* hier = this;
    for (;;) {
        tUndoObjekt*& platz = hier->Beendet ? hier->derFolgendeSchritt : hier->derErsteSubSchritt;
        if (!platz) {
            platz = neu;
            neu->derVorgaenger = hier;
            return;
        }
        hier = platz;
    }
}

bool tUndoObjekt::MenueEintragInPuffer(char* puffer, int32_t groesse) {
    if (!puffer || groesse <= 0) return false;
    puffer[0] = 0;
    if (TextResID > 0) ResTextLaden(puffer, groesse, TextResID);
    else StrKopiereSicher(puffer, static_cast<size_t>(groesse), Text);
    if (ZusatzResID > 0) {
        char zusatz[MenuePuffer];
        if (ResTextLaden(zusatz, sizeof zusatz, ZusatzResID))
            StrAnhaengenSicher(puffer, static_cast<size_t>(groesse), zusatz);
    }
    return true;
}

int32_t tUndoObjekt::BraucheNByte() {
    int64_t n = static_cast<int64_t>(sizeof(*this)) + StrLaengeSicher(Text) + BraucheNByteIntern() + 1;
    if (derErsteSubSchritt) n += derErsteSubSchritt->BraucheNByte();
    if (derFolgendeSchritt) n += derFolgendeSchritt->BraucheNByte();
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

bool tUndoObjekt::UNoderREDO(bool oben, bool folgendeZuerst) {
    if (folgendeZuerst && derFolgendeSchritt) {
        try {
            derFolgendeSchritt->UNoderREDO(oben, folgendeZuerst);
        } catch (...) {
        }
    }
    // The snapshot is exchanged: the stored one is restored, the current one kept for the
    // opposite replay. From the plan back into a mode-2 state it happens at the end.
    tUndoZustand neu;
    UndoZustandErfassen(neu, true);
    const bool spaeter = Arbeitsmodus == 0 && derZustand.Arbeitsmodus == 2;
    auto tauschen = [&] {
        UndoZustandHerstellen(derZustand);
        delete derZustand.Selektion;
        derZustand = neu;
        neu.Selektion = nullptr;
    };
    if (!spaeter) tauschen();

    bool ergebnis = false;
    try {
        ergebnis = UNDOREDOStart();
    } catch (...) {
        ergebnis = false;
    }
    if (!ergebnis) {
        delete neu.Selektion;
        return false;
    }
    if (derErsteSubSchritt) {
        const bool rueckwaerts = Markiert && (Durchlaeufe % 2 == 0);
        try {
            ergebnis = derErsteSubSchritt->UNoderREDO(false, rueckwaerts);
        } catch (...) {
            ergebnis = false;
        }
    }
    try {
        ergebnis = UNDOREDOStop() && ergebnis;
    } catch (...) {
    }
    ++Durchlaeufe;
    if (!folgendeZuerst && derFolgendeSchritt) {
        try {
            derFolgendeSchritt->UNoderREDO(oben, folgendeZuerst);
        } catch (...) {
        }
    }
    if (spaeter) tauschen();
    return ergebnis;
}

bool tUndoObjekt::BraucheReferenz(void* referenz, int32_t art, bool entfernen) {
    const bool ergebnis = BraucheReferenzIntern(referenz, art);
    if (!entfernen || ergebnis || !derErsteSubSchritt) return ergebnis;
    tUndoObjekt* sub = derErsteSubSchritt;
    if (sub->BraucheReferenz(referenz, art, true)) {
        derErsteSubSchritt = sub->derFolgendeSchritt;
        if (derErsteSubSchritt) derErsteSubSchritt->derVorgaenger = this;
        sub->derFolgendeSchritt = nullptr;
        delete sub;
    }
    return ergebnis;
}

// ---- the step list ----

tUndoschritte::tUndoschritte() : TCollection(true, UndoSchrittLimit, UndoSchrittLimit) {}

tUndoschritte::~tUndoschritte() {
    FreeAndNilBP(derAktuelleSchritt);
    FreeAll();
}

void tUndoschritte::Loeschen() {
    FreeAll();
    Position = 0;
}

void tUndoschritte::Insert(void* item) {
    if (!item) return;
    AtInsert(Position, item);
    ++Position;
}

bool tUndoschritte::HoleSchritte(tUndoObjekt*& letzterUndo, tUndoObjekt*& ersterRedo) {
    letzterUndo = Position > 0 ? Schritt(Position - 1) : nullptr;
    ersterRedo = Position < Count ? Schritt(Position) : nullptr;
    return letzterUndo || ersterRedo;
}

void tUndoschritte::RedoVerwerfen() {
    while (Count > Position) AtFree(Count - 1);
}

void tUndoschritte::LimitEinhalten() {
    int32_t gezaehlt = 0;
    int64_t summe = 0;
    for (int32_t i = Position - 1; i >= 0 && gezaehlt < UndoSchrittLimit && summe < UndoByteLimit; --i) {
        summe += Schritt(i)->BraucheNByte();
        ++gezaehlt;
    }
    // The newest step is always kept, whatever its size.
    if (summe > UndoByteLimit + UndoByteLimit / 10 && gezaehlt > 1) --gezaehlt;
    for (int32_t weg = Position - gezaehlt; weg > 0; --weg) {
        AtFree(0);
        --Position;
    }
}

void tUndoschritte::LoescheUNDO(tUndoObjekt*& schritt) {
    if (!schritt) return;
    if (schritt == derAktuelleSchritt) derAktuelleSchritt = nullptr;
    const int32_t index = IndexOf(schritt);
    if (index >= 0) {
        AtDelete(index);
        if (index < Position) --Position;
    }
    if (tUndoObjekt* v = schritt->derVorgaenger) {
        if (v->derFolgendeSchritt == schritt) v->derFolgendeSchritt = nullptr;
        if (v->derErsteSubSchritt == schritt) v->derErsteSubSchritt = nullptr;
    }
    delete schritt;
    schritt = nullptr;
}

void tUndoschritte::DefiniereSchritt(tUndoObjekt*& schritt) {
    if (UndoAufzeichnungGesperrt()) {
        FreeAndNilBP(schritt);
        return;
    }
    if (!schritt) return;
    if (!schritt->NochNoetig(derAktuelleSchritt, Tiefe)) {
        FreeAndNilBP(schritt);
        return;
    }
    if (derAktuelleSchritt) derAktuelleSchritt->NeuerSubschritt(schritt);
    if (Tiefe == 0) {
        // The redo steps go before the new step changes anything: a step owns the elements that
        // are out of the model when it is freed, and judged after the change it would free
        // elements the new step took out again.
        RedoVerwerfen();
        derAktuelleSchritt = schritt;
    }
    ++Tiefe;
}

void tUndoschritte::BeendeSchritt(tUndoObjekt*& schritt, bool ok) {
    if (UndoAufzeichnungGesperrt()) {
        FreeAndNilBP(schritt);
        return;
    }
    if (!schritt || Tiefe == 0 || !derAktuelleSchritt) return;
    --Tiefe;
    schritt->SchrittWurdeBeendet(ok);
    if (!ok) LoescheUNDO(schritt);
    if (Tiefe > 0) return;
    if (derAktuelleSchritt) {
        RedoVerwerfen();
        Insert(derAktuelleSchritt);
        derAktuelleSchritt = nullptr;
    }
    LimitEinhalten();
    UndoKnoepfeAktualisieren();
}

bool tUndoschritte::EinUndoRedo(int32_t index) {
    tUndoObjekt* s = Schritt(index);
    if (!s) return false;
    gUndoRedoLaeuft = true;
    bool ergebnis = false;
    try {
        ergebnis = s->UNoderREDO(true, false);
    } catch (...) {
        ergebnis = false;
    }
    gUndoRedoLaeuft = false;
    return ergebnis;
}

bool tUndoschritte::UndoREDO(int32_t anzahl, int32_t richtung) {
    if (richtung != 0 && richtung != 1) return false;
    if (UndoAufzeichnungGesperrt()) return false;
    gNeuRendernModus0 = false;
    gNeuRendernModus1 = false;
    bool ergebnis = false;
    try {
        while (anzahl > 0) {
            const int32_t index = richtung == 0 ? Position - 1 : Position;
            if (index < 0 || index >= Count) break;
            if (EinUndoRedo(index)) ergebnis = true;
            Position += richtung == 0 ? -1 : 1;
            --anzahl;
        }
    } catch (...) {
    }
    // Afterwards: views render anew when something visible in the current mode changed.
    if ((ProjektArbeitsmodus == 0 && gNeuRendernModus0) || (ProjektArbeitsmodus == 1 && gNeuRendernModus1)) {
        try {
            alleWeltbetrachter().wbNeuRendern(nullptr, true);
        } catch (...) {
        }
    }
    AutomationUndoRedoFertig(richtung == 0);
    UndoKnoepfeAktualisieren();
    return ergebnis;
}

void tUndoschritte::MenueAktualisieren(void* menue, int32_t modus) {
    HMENU m = static_cast<HMENU>(menue);
    if (!m || modus < 0 || modus > 1) return;
    tUndoObjekt *undo, *redo;
    HoleSchritte(undo, redo);
    for (int32_t item = 0; item < 2; ++item) {
        const UINT befehl = item == 0 ? BefehlUndo : BefehlRedo;
        // A menu without the item (the menu shown before a project is open) must not
        // leave an empty template behind: the working menus would lose their prefix.
        if (::GetMenuState(m, befehl, MF_BYCOMMAND) == static_cast<UINT>(-1)) continue;
        char*& vorlage = gMenuetexte[modus][item];
        if (!vorlage) {
            char alt[MenuePuffer] = {0};
            ::GetMenuStringA(m, befehl, alt, MenuePuffer, MF_BYCOMMAND);
            vorlage = new char[std::strlen(alt) + 1];
            std::strcpy(vorlage, alt);
        }
        tUndoObjekt* s = item == 0 ? undo : redo;
        char schritt[MenuePuffer] = {0};
        if (s) s->MenueEintragInPuffer(schritt, MenuePuffer - 1);
        else ResTextLaden(schritt, MenuePuffer, TextKeinUndo + item);
        char text[2 * MenuePuffer] = {0};
        if (!vorlage[0]) {
            StrKopiereSicher(text, sizeof text, schritt);
        } else if (std::strstr(vorlage, "%s") && !std::strchr(std::strstr(vorlage, "%s") + 2, '%')) {
            std::snprintf(text, sizeof text, vorlage, schritt);
        } else {
            // A text that cannot be formatted with one text argument is shown as it is,
            // followed by the step text.
            StrKopiereSicher(text, sizeof text, vorlage);
            StrAnhaengenSicher(text, sizeof text, schritt);
        }
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING;
        info.dwTypeData = text;
        ::SetMenuItemInfoA(m, befehl, FALSE, &info);
        ::EnableMenuItem(m, befehl, MF_BYCOMMAND | (s ? MF_ENABLED : MF_GRAYED));
    }
}

void tUndoschritte::LeisteAktualisieren(tUndoLeiste* leiste, int32_t) {
    if (!leiste) return;
    tUndoObjekt *undo, *redo;
    HoleSchritte(undo, redo);
    for (int32_t item = 0; item < 2; ++item) {
        tUndoObjekt* s = item == 0 ? undo : redo;
        const bool an = s && s->Aktiv();
        leiste->KnopfAktivieren(1824 + item, an);
        leiste->KnopfAktivieren(1826 + item, an);
        char text[1200] = {0};
        if (s) {
            char teil[MenuePuffer] = {0};
            ResTextLaden(text, 64, TextUndo + item);
            StrAnhaengenSicher(text, sizeof text, " : ");
            s->MenueEintragInPuffer(teil, MenuePuffer - 1);
            StrAnhaengenSicher(text, sizeof text, teil);
            StrAnhaengenSicher(text, sizeof text, " (");
            ResTextLaden(teil, 64, TextTasteUndo + item);
            StrAnhaengenSicher(text, sizeof text, teil);
            StrAnhaengenSicher(text, sizeof text, ")");
        } else {
            ResTextLaden(text, MenuePuffer, TextKeinUndo + item);
        }
        // The multi-button takes a "|"-separated list ending in two zeros.
        const size_t n = std::strlen(text);
        if (n + 3 > sizeof text) continue;
        text[n] = '|';
        text[n + 1] = 0;
        text[n + 2] = 0;
        leiste->SetzeNeueBubblehelps(1824 + item, text);
    }
    KurzinfoZuruecksetzen();
}

bool tUndoschritte::InListBoxEintragen(int32_t index, char* puffer, int32_t, tUndoObjekt*& schritt,
                                       int32_t groesse) {
    schritt = Schritt(index);
    if (!schritt) return false;
    schritt->MenueEintragInPuffer(puffer, groesse);
    return true;
}

bool tUndoschritte::UNDOInListBoxEintragen(int32_t i, char* puffer, int32_t art, tUndoObjekt*& schritt,
                                           int32_t groesse) {
    if (i < 0 || i >= Position) {
        schritt = nullptr;
        return false;
    }
    return InListBoxEintragen(Position - 1 - i, puffer, art, schritt, groesse);
}

bool tUndoschritte::REDOInListBoxEintragen(int32_t i, char* puffer, int32_t art, tUndoObjekt*& schritt,
                                           int32_t groesse) {
    if (i < 0) {
        schritt = nullptr;
        return false;
    }
    return InListBoxEintragen(Position + i, puffer, art, schritt, groesse);
}

void tUndoschritte::EntferneReferenz(void* referenz) {
    const int32_t vorher = Count;
    for (int32_t i = 0; i < Count;) {
        tUndoObjekt* s = Schritt(i);
        if (s->BraucheReferenz(referenz, 1, true)) LoescheUNDO(s);
        else ++i;
    }
    if (Count != vorher) UndoKnoepfeAktualisieren();
}

// ---- global procedures ----

tUndoschritte* DieUndoschritte() {
    if (!gSchritte) {
        try {
            gSchritte = new tUndoschritte();
        } catch (...) {
            gSchritte = nullptr;
        }
    }
    return gSchritte;
}

bool UndoRedoLaeuft() { return gUndoRedoLaeuft; }
bool UndoAufzeichnungGesperrt() { return gUndoRedoLaeuft || ProjektWirdGeladen; }

void UndoschrittDefinieren(tUndoObjekt*& u) {
    if (!u) return;
    tUndoschritte* l = DieUndoschritte();
    if (!l) {
        FreeAndNilBP(u);
        return;
    }
    l->DefiniereSchritt(u);
    if (u) SupervisorUndoschrittDefinieren(u);
}

void UndoschrittBeenden(tUndoObjekt*& u, bool ok) {
    if (!u) return;
    tUndoschritte* l = DieUndoschritte();
    if (l) l->BeendeSchritt(u, ok);
    SupervisorUndoschrittBeenden(u, ok);
}

bool EinzelnenUndoschrittEintragen(tUndoObjekt* u) {
    if (u && DieUndoschritte()) {
        UndoschrittDefinieren(u);
        UndoschrittBeenden(u, true);
        return true;
    }
    delete u;
    return false;
}

bool UndoMoeglich() { return gSchritte && gSchritte->Tiefe > 0; }

bool UndoAusfuehren(int32_t n) {
    const bool r = gSchritte && gSchritte->UndoREDO(n, 0);
    SupervisorUndoRedo(1, r);
    return r;
}

bool RedoAusfuehren(int32_t n) {
    const bool r = gSchritte && gSchritte->UndoREDO(n, 1);
    SupervisorUndoRedo(0, r);
    return r;
}

void UndoMenueAktualisieren(void* menue, int32_t modus) {
    if (gSchritte) gSchritte->MenueAktualisieren(menue, modus);
}

void UndoLeisteAktualisieren(tUndoLeiste* leiste, int32_t modus) {
    if (gSchritte) gSchritte->LeisteAktualisieren(leiste, modus);
}

namespace {
bool UndoQuelle(int32_t i, char* p, int32_t art, tUndoObjekt*& s, int32_t g) {
    s = nullptr;
    return gSchritte && gSchritte->UNDOInListBoxEintragen(i, p, art, s, g);
}
bool RedoQuelle(int32_t i, char* p, int32_t art, tUndoObjekt*& s, int32_t g) {
    s = nullptr;
    return gSchritte && gSchritte->REDOInListBoxEintragen(i, p, art, s, g);
}
}  // namespace

tUndoListenQuelle UndoListenQuelle(int32_t art) {
    if (!gSchritte) return nullptr;
    if (art == 0) return UndoQuelle;
    if (art == 1) return RedoQuelle;
    return nullptr;
}

void UndoReferenzEntfernen(void* objekt) {
    if (gSchritte) gSchritte->EntferneReferenz(objekt);
}

void UndoschritteFreigeben() {
    delete gSchritte;
    gSchritte = nullptr;
    gUndoRedoLaeuft = false;
}

void UndoMenuetexteFreigeben() {
    for (auto& modus : gMenuetexte)
        for (char*& t : modus) {
            delete[] t;
            t = nullptr;
        }
}

void SetzeGlobalenMerker() { gNeuRendernModus1 = true; }
void PlanNeuzeichnenMerken() { gNeuRendernModus0 = true; }

// ---- collections with undo ----

tCollectionMitUNDO::tCollectionMitUNDO(bool ownsItems, int32_t aLimit, int32_t aDelta, int32_t undoResID)
    : TCollection(ownsItems, aLimit, aDelta), UndoResIDSammlung(undoResID) {}

tUndoObjekt* tCollectionMitUNDO::ErzeugeUndoObjekt() {
    if (UndoResIDSammlung <= 0) return nullptr;
    try {
        // Marked, so that removals made last-first are undone first-first (the old order).
        return new tUndoNurBenennen(tUndoObjekt::MarkiertTag{}, UndoResIDSammlung, 0, nullptr);
    } catch (...) {
        return nullptr;
    }
}

void tCollectionMitUNDO::UndoLoeschen(int32_t index) { AtFree(index); }

void tCollectionMitUNDO::FreeAllMitUndo() {
    if (Count == 0) return;
    if (UndoschrittBeginnen()) {
        for (int32_t i = Count - 1; i >= 0; --i)
            if (i < Count) UndoLoeschen(i);
        UndoschrittBeenden();
    } else {
        FreeAll();
    }
}

bool tCollectionMitUNDO::UndoschrittBeginnen() {
    if (UndoRedoLaeuft()) return false;
    if (dasAktuelleUObj) ::UndoschrittBeenden(dasAktuelleUObj, true);
    dasAktuelleUObj = ErzeugeUndoObjekt();
    if (dasAktuelleUObj) UndoschrittDefinieren(dasAktuelleUObj);
    return dasAktuelleUObj != nullptr;
}

void tCollectionMitUNDO::UndoschrittBeenden() {
    if (UndoRedoLaeuft()) return;
    if (dasAktuelleUObj) ::UndoschrittBeenden(dasAktuelleUObj, true);
    dasAktuelleUObj = nullptr;
}
