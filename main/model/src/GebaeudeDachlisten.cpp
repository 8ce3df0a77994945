// Roof and stair lists of a building, over the roof and stair blocks it keeps as read: each image
// is walked for its storey, its unique id, its position designation and its library record, and
// the roof or stair library makes the handle from that record.
#include <windows.h>

#include <cstring>

#include "Auswahlliste.h"
#include "Geschoss.h"
#include "Kleinlisten.h"
#include "Windowshilfen.h"

namespace gebaeudedachlisten_intern {

tElementBibliotheken gTestTabelle;
bool gTestTabelleGesetzt = false;
tDachquelle gDachquelle = nullptr;

// Bound once, by name, from the program folder only.
const tElementBibliotheken& Bibliotheken() {
    if (gTestTabelleGesetzt) return gTestTabelle;
    static tElementBibliotheken b;
    static bool versucht = false;
    if (!versucht) {
        versucht = true;
        HMODULE dach = ProgrammordnerBibliothek("OvDach.DLL");
        b.Zozo32MakeHandle = Einsprung<decltype(b.Zozo32MakeHandle)>(dach, "Zozo32MakeHandle");
        b.Zozo32FreeHandle = Einsprung<decltype(b.Zozo32FreeHandle)>(dach, "Zozo32FreeHandle");
        // A library that makes handles it cannot free is not used.
        if (!b.Zozo32MakeHandle || !b.Zozo32FreeHandle) b.Zozo32MakeHandle = nullptr, b.Zozo32FreeHandle = nullptr;
        HMODULE ausb = ProgrammordnerBibliothek("OvAusb.dll");
        b.Treppen32MakeHandleEX = Einsprung<decltype(b.Treppen32MakeHandleEX)>(ausb, "Treppen32MakeHandleEX");
        b.Treppen32FreeHandle = Einsprung<decltype(b.Treppen32FreeHandle)>(ausb, "Treppen32FreeHandle");
        if (!b.Treppen32MakeHandleEX || !b.Treppen32FreeHandle) b.Treppen32MakeHandleEX = nullptr, b.Treppen32FreeHandle = nullptr;
    }
    return b;
}

// The stair data version the program hands the stair library.
constexpr int32_t kTreppenDatenversion = 3;

int32_t L(const std::vector<uint8_t>& b, size_t pos) { return FeldL(b.data(), pos); }

// The image at pos: its fields and its size; false when it does not fit into the block.
struct tBildlage {
    size_t Kopf = 0, Groesse = 0;
    size_t Datensatz = 0, DatensatzGroesse = 0;   // the library record
    size_t Text = 0, TextGroesse = 0;             // the position designation
};

// A length field read as a count of bytes that must be 0 or more.
bool Laenge(const std::vector<uint8_t>& b, size_t pos, size_t& n) {
    const int32_t v = L(b, pos);
    if (v < 0) return false;
    n = static_cast<size_t>(v);
    return true;
}

// The image's self-sized head: at least mindest bytes and inside the block.
bool KopfLesen(const std::vector<uint8_t>& b, size_t pos, int32_t mindest, tBildlage& l) {
    const size_t rest = b.size() - pos;
    if (rest < static_cast<size_t>(mindest)) return false;
    const int32_t kopf = L(b, pos);
    if (kopf < mindest || static_cast<size_t>(kopf) > rest) return false;
    l.Kopf = static_cast<size_t>(kopf);
    return true;
}

// A length field of the head; one past a short head keeps its zero default.
bool KopfFeld(const std::vector<uint8_t>& b, size_t pos, const tBildlage& l, size_t off, size_t& n) {
    if (off + 4 > l.Kopf) {
        n = 0;
        return true;
    }
    return Laenge(b, pos + off, n);
}

bool DachLage(const std::vector<uint8_t>& b, size_t pos, tBildlage& l) {
    const size_t rest = b.size() - pos;
    // The older form carries the height-line header after the 105 bytes of the current one.
    if (!KopfLesen(b, pos, 28, l)) return false;
    const bool alt = l.Kopf == 149;
    if (l.Kopf < 105 && !alt) return false;
    size_t texturen = 0, punkte = 0;
    if (!Laenge(b, pos + 16, texturen) || !Laenge(b, pos + 20, punkte) || !Laenge(b, pos + 24, l.DatensatzGroesse) ||
        !Laenge(b, pos + 60, l.TextGroesse))
        return false;
    size_t n = l.Kopf + texturen + 8 * punkte;
    l.Datensatz = pos + n;
    n += l.DatensatzGroesse;
    l.Text = pos + n;
    n += l.TextGroesse;
    if (alt) {
        size_t texte = 0;
        if (!Laenge(b, pos + 101, texte)) return false;
        n += 4 * punkte + 36 * texte;
    }
    l.Groesse = n;
    return n <= rest;
}

bool TreppenLage(const std::vector<uint8_t>& b, size_t pos, tBildlage& l) {
    const size_t rest = b.size() - pos;
    if (!KopfLesen(b, pos, 61, l)) return false;
    auto feld = [&](size_t off, size_t& n) { return KopfFeld(b, pos, l, off, n); };
    size_t texturen = 0, lochText = 0, orgTexturen = 0, loch = 0;
    if (!feld(16, texturen) || !feld(57, l.DatensatzGroesse) || !feld(161, l.TextGroesse) || !feld(165, lochText) ||
        !feld(182, orgTexturen))
        return false;
    // A head of 266 bytes is the former one without the two hole fields.
    if (l.Kopf >= 211 && b[pos + 206] && !feld(207, loch)) return false;
    l.Datensatz = pos + l.Kopf + texturen;
    l.Text = l.Datensatz + l.DatensatzGroesse;
    l.Groesse = l.Kopf + texturen + l.DatensatzGroesse + l.TextGroesse + lochText + orgTexturen + loch;
    return l.Groesse <= rest;
}

bool OrbiTreppenLage(const std::vector<uint8_t>& b, size_t pos, tBildlage& l) {
    const size_t rest = b.size() - pos;
    if (!KopfLesen(b, pos, 12, l)) return false;
    auto feld = [&](size_t off, size_t& n) { return KopfFeld(b, pos, l, off, n); };
    size_t teile[7] = {};
    const size_t offsets[7] = {340, 344, 348, 352, 356, 360, 364};
    for (int i = 0; i < 7; ++i)
        if (!feld(offsets[i], teile[i])) return false;
    size_t loch = 0;
    if (l.Kopf >= 397 && b[pos + 392] && !feld(393, loch)) return false;
    // The body: blob, both railing sides, then the stair's position designation.
    size_t n = l.Kopf;
    for (int i = 0; i < 5; ++i) n += teile[i];
    l.Text = pos + n;
    l.TextGroesse = teile[5];
    l.Groesse = n + teile[5] + teile[6] + loch;
    return l.Groesse <= rest;
}

void HandleMachen(tBewahrtesElement& e, const std::vector<uint8_t>& b, const tBildlage& l) {
    const tElementBibliotheken& bib = Bibliotheken();
    if (!l.DatensatzGroesse) return;
    void* h = nullptr;
    if (e.Art == kArtDaecher && bib.Zozo32MakeHandle) {
        if (bib.Zozo32MakeHandle(&h, b.data() + l.Datensatz, static_cast<int32_t>(l.DatensatzGroesse)) == 1) e.Handle = h;
    } else if (e.Art == kArtTreppen && bib.Treppen32MakeHandleEX) {
        if (bib.Treppen32MakeHandleEX(&h, b.data() + l.Datensatz, kTreppenDatenversion) == 1) e.Handle = h;
    }
}

}  // namespace gebaeudedachlisten_intern

namespace gdl = gebaeudedachlisten_intern;

void DachquelleSetzen(tDachquelle quelle) { gdl::gDachquelle = quelle; }

void ElementBibliothekenSetzen(const tElementBibliotheken* tabelle) {
    gdl::gTestTabelleGesetzt = tabelle != nullptr;
    if (tabelle) gdl::gTestTabelle = *tabelle;
}

tBewahrtesElement::~tBewahrtesElement() {
    if (!Handle) return;
    const tElementBibliotheken& bib = gdl::Bibliotheken();
    if (Art == kArtDaecher && bib.Zozo32FreeHandle) bib.Zozo32FreeHandle(&Handle);
    else if (Art == kArtTreppen && bib.Treppen32FreeHandle) bib.Treppen32FreeHandle(Handle);
}

bool BewahrteElementeLesen(uint32_t art, const std::vector<uint8_t>& block,
                           std::vector<std::unique_ptr<tBewahrtesElement>>& elemente, std::string& fehler) {
    // The block header is self-sized: its stored size decides where the first image starts.
    if (block.size() < 12 || gdl::L(block, 0) < 12 || static_cast<size_t>(gdl::L(block, 0)) > block.size()) {
        fehler = "Blockkopf zu kurz";
        return false;
    }
    if (gdl::L(block, 4) > 0) {
        fehler = "Version zu groß (" + std::to_string(gdl::L(block, 4)) + " > 0).";
        return false;
    }
    const int32_t anzahl = gdl::L(block, 8);
    size_t pos = static_cast<size_t>(gdl::L(block, 0));
    for (int32_t i = 0; i < anzahl; ++i) {
        gdl::tBildlage l;
        const bool passt = art == kArtDaecher ? gdl::DachLage(block, pos, l)
                           : art == kArtTreppen ? gdl::TreppenLage(block, pos, l)
                                                : gdl::OrbiTreppenLage(block, pos, l);
        if (!passt) {
            fehler = "Element " + std::to_string(i + 1) + " von " + std::to_string(anzahl) + " passt nicht in den Block";
            return false;
        }
        auto e = std::make_unique<tBewahrtesElement>();
        e->Art = art;
        e->GeschossID = gdl::L(block, pos + 8);
        const size_t eidFeld = art == kArtDaecher ? 52 : art == kArtTreppen ? 149 : 328;
        if (eidFeld + 4 <= l.Kopf) e->EID = gdl::L(block, pos + eidFeld);
        if (art == kArtDaecher) e->Listenindex = gdl::L(block, pos + 44);
        const char* text = reinterpret_cast<const char*>(block.data() + l.Text);
        e->Positionsbezeichnung.assign(text, strnlen(text, l.TextGroesse));
        gdl::HandleMachen(*e, block, l);
        elemente.push_back(std::move(e));
        pos += l.Groesse;
    }
    return true;
}

void DachlisteFreigeben(Dachliste& l) {
    void* h = l.handles;
    void* z = l.heights;
    void* r = l.roofs;
    FreeGlobalNil(h);
    FreeGlobalNil(z);
    FreeGlobalNil(r);
    l = Dachliste{};
}

void TreppenlisteFreigeben(Treppenliste& l) {
    void* h = l.handles;
    void* z = l.heights;
    void* r = l.stairs;
    FreeGlobalNil(h);
    FreeGlobalNil(z);
    FreeGlobalNil(r);
    l = Treppenliste{};
}

namespace gebaeudedachlisten_intern {

template <class Liste, class Element>
bool Anlegen(Liste& l, int32_t n, Element**& elemente) {
    l.handles = static_cast<void**>(AllocGlobal(n + 1, sizeof(void*)));
    l.heights = static_cast<float*>(AllocGlobal(n + 1, sizeof(float)));
    elemente = static_cast<Element**>(AllocGlobal(n + 1, sizeof(void*)));
    return l.handles && l.heights && elemente;
}

// Allocates for n entries and lets eintragen fill them; false, and the list freed, when nothing
// was counted or entered or the arrays could not be had.
template <class Liste, class Element, class Fuellen>
bool ListeBauen(Liste& l, Element**& elemente, int32_t n, Fuellen eintragen, void (*freigeben)(Liste&)) {
    if (n == 0) return false;
    if (!Anlegen(l, n, elemente)) {
        freigeben(l);
        return false;
    }
    int32_t pos = 0;
    eintragen(pos);
    if (l.count > 0) return true;
    freigeben(l);
    return false;
}

template <class Liste, class Element>
void Eintragen(Liste& l, Element** elemente, int32_t& pos, tBewahrtesElement* e, float hoehe) {
    l.handles[pos] = e->Handle;
    l.heights[pos] = hoehe;
    elemente[pos] = e;
    ++pos;
    l.count = pos;
}

// An element whose storey is not in the building could not be loaded: it neither counts nor enters.
bool Passt(tovpGebaeude& b, const tBewahrtesElement* e, const tEIDListe* ids, bool inListe) {
    if (!b.GeschossMitID(e->GeschossID)) return false;
    return !ids || ids->Enthaelt(e->EID) == inListe;
}

// A roof of a kept block has no roof object, so nothing tells that it reaches over all buildings.
bool UeberAlleGebaeude(const tBewahrtesElement*) { return false; }

// The building's roofs: those of its kept block, then those the roof source adds.
std::vector<tBewahrtesElement*> DachEintraege(tovpGebaeude& b) {
    std::vector<tBewahrtesElement*> l;
    for (const auto& e : b.BewahrteElementeDerArt(kArtDaecher)) l.push_back(e.get());
    if (gDachquelle) gDachquelle(&b, l);
    return l;
}

}  // namespace gebaeudedachlisten_intern

const std::vector<std::unique_ptr<tBewahrtesElement>>& tovpGebaeude::BewahrteElementeDerArt(uint32_t art) {
    tElementCache& c = art == kArtDaecher ? dieDaecherCache : art == kArtTreppen ? dieTreppenCache : dieOrbiTreppenCache;
    const std::vector<uint8_t>* block = nullptr;
    for (const auto& [a, b] : BewahrteBilder)
        if (a == art) block = &b;
    const void* daten = block ? block->data() : nullptr;
    const size_t groesse = block ? block->size() : 0;
    if (c.Gelesen && c.Daten == daten && c.Groesse == groesse) return c.Elemente;
    c.Elemente.clear();
    c.Daten = daten;
    c.Groesse = groesse;
    c.Gelesen = true;
    std::string fehler;
    // A damaged tail leaves the elements before it: they are what the building can show.
    if (block) BewahrteElementeLesen(art, *block, c.Elemente, fehler);
    return c.Elemente;
}

// ---- roofs ---------------------------------------------------------------------------------------------

int32_t tovpGebaeude::EsGibtNDaecher(bool nurUeberAlle) { return EsGibtNDaecherVariante(nurUeberAlle, meineVariante); }

int32_t tovpGebaeude::EsGibtNDaecherVariante(bool nurUeberAlle, void* variante) {
    if (nurUeberAlle && variante != meineVariante) return 0;
    return EsGibtNDaecherEX(nurUeberAlle, nullptr, false);
}

int32_t tovpGebaeude::EsGibtNDaecherEX(bool nurUeberAlle, const tEIDListe* ids, bool inListe) {
    int32_t n = 0;
    for (tBewahrtesElement* e : gdl::DachEintraege(*this))
        if ((!nurUeberAlle || gdl::UeberAlleGebaeude(e)) && gdl::Passt(*this, e, ids, inListe)) ++n;
    return n;
}

void tovpGebaeude::DaecherEintragen(Dachliste& l, int32_t& pos, bool nurUeberAlle) {
    DaecherEintragenVariante(l, pos, meineVariante, nurUeberAlle);
}

void tovpGebaeude::DaecherEintragenVariante(Dachliste& l, int32_t& pos, void* variante, bool nurUeberAlle) {
    if (nurUeberAlle && variante != meineVariante) return;
    DaecherEintragenEX(l, nullptr, false, nurUeberAlle, pos);
}

bool tovpGebaeude::DachInListe(const tBewahrtesElement* dach, const tEIDListe* ids, bool inListe) {
    return dach && gdl::Passt(*this, dach, ids, inListe);
}

void tovpGebaeude::DaecherEintragenEX(Dachliste& l, const tEIDListe* ids, bool inListe, bool nurUeberAlle, int32_t& pos) {
    for (tBewahrtesElement* e : gdl::DachEintraege(*this)) {
        if (nurUeberAlle && !gdl::UeberAlleGebaeude(e)) continue;
        if (!DachInListe(e, ids, inListe)) continue;
        gdl::Eintragen(l, l.roofs, pos, e, GeschossMitID(e->GeschossID)->dasNiveau(1));
    }
}

bool tovpGebaeude::AlleDaecher(Dachliste& l, bool auchAndere) { return AlleDaecherEX(l, false, auchAndere); }

bool tovpGebaeude::AlleDaecherEX(Dachliste& l, bool erzwingen, bool auchAndere) {
    l = Dachliste{};
    if (wirdGeladen && !erzwingen) return false;
    // Other buildings count when they have no variant, share this one's or this one has none.
    auto andere = [&](tovpGebaeude* b) {
        return b != this && (!b->meineVariante || b->meineVariante == meineVariante || !meineVariante);
    };
    TCollection& bauten = ProjektGebaeude();
    int32_t n = EsGibtNDaecher(false);
    if (auchAndere)
        for (int32_t i = 0; i < bauten.Count; ++i)
            if (auto* b = bauten.AtAls<tovpGebaeude>(i); andere(b))
                n += meineVariante ? b->EsGibtNDaecherVariante(true, meineVariante) : b->EsGibtNDaecherEX(true, nullptr, false);
    return gdl::ListeBauen(l, l.roofs, n, [&](int32_t& pos) {
        DaecherEintragenEX(l, nullptr, false, false, pos);
        if (auchAndere)
            for (int32_t i = 0; i < bauten.Count; ++i)
                if (auto* b = bauten.AtAls<tovpGebaeude>(i); andere(b)) {
                    if (meineVariante) b->DaecherEintragenVariante(l, pos, meineVariante, true);
                    else b->DaecherEintragenEX(l, nullptr, false, true, pos);
                }
    }, &DachlisteFreigeben);
}

bool tovpGebaeude::AlleDaecherEX2(Dachliste& l, const tEIDListe* ids, bool inListe, bool auchAndere, bool erzwingen) {
    l = Dachliste{};
    if (wirdGeladen && !erzwingen) return false;
    TCollection& bauten = ProjektGebaeude();
    int32_t n = EsGibtNDaecherEX(false, ids, inListe);
    if (auchAndere)
        for (int32_t i = 0; i < bauten.Count; ++i)
            if (auto* b = bauten.AtAls<tovpGebaeude>(i); b != this) n += b->EsGibtNDaecherEX(true, ids, inListe);
    return gdl::ListeBauen(l, l.roofs, n, [&](int32_t& pos) {
        DaecherEintragenEX(l, ids, inListe, false, pos);
        if (auchAndere)
            for (int32_t i = 0; i < bauten.Count; ++i)
                if (auto* b = bauten.AtAls<tovpGebaeude>(i); b != this) b->DaecherEintragenEX(l, ids, inListe, true, pos);
    }, &DachlisteFreigeben);
}

bool tovpGebaeude::HatOffeneDaecher() {
    // Without its roof object a roof has no covering, which counts as an opening through all.
    return EsGibtNDaecherEX(false, nullptr, false) > 0;
}

void tovpGebaeude::AnDaechernClippen(bool erzwingen, bool mitUndo) {
    (void)mitUndo;
    Dachliste l;
    AlleDaecher(l, true);
    if (l.count == 0 && !erzwingen) return;
    for (int32_t i = 0; i < Count(); ++i) {
        tkvEinGeschoss* g = Geschoss(i);
        GeschossNeuAufbauen(g, true);
        if (g->dieMauerliste) g->dieMauerliste->AnDaechernClippen(&l, nullptr);
    }
    DachlisteFreigeben(l);
}

// ---- stairs ---------------------------------------------------------------------------------------------

int32_t tovpGebaeude::EsGibtNTreppen(bool mitOrbi) {
    int32_t n = 0;
    for (uint32_t art : {kArtTreppen, kArtOrbiTreppen})
        if (art == kArtTreppen || mitOrbi)
            for (const auto& e : BewahrteElementeDerArt(art)) n += TreppeInListe(e.get(), nullptr, false);
    return n;
}

void tovpGebaeude::TreppenEintragen(Treppenliste& l, int32_t& pos) {
    for (const auto& e : BewahrteElementeDerArt(kArtTreppen))
        if (TreppeInListe(e.get(), nullptr, false))
            gdl::Eintragen(l, l.stairs, pos, e.get(), GeschossMitID(e->GeschossID)->dasNiveau(1));
}

bool tovpGebaeude::TreppeInListe(const tBewahrtesElement* treppe, const tEIDListe* ids, bool inListe) {
    return treppe && gdl::Passt(*this, treppe, ids, inListe);
}

int32_t tovpGebaeude::EsGibtNTreppenEX(const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe) {
    int32_t n = 0;
    for (uint32_t art : {kArtTreppen, kArtOrbiTreppen})
        for (const auto& e : BewahrteElementeDerArt(art))
            if ((!geschoss || e->GeschossID == geschoss->dieGeschossID) && TreppeInListe(e.get(), ids, inListe)) ++n;
    return n;
}

void tovpGebaeude::TreppenEintragenEX(Treppenliste& l, const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe,
                                      int32_t& pos) {
    // Only stairs of the given storey enter; free-form stairs with a nil handle.
    if (!geschoss) return;
    for (uint32_t art : {kArtTreppen, kArtOrbiTreppen})
        for (const auto& e : BewahrteElementeDerArt(art))
            if (e->GeschossID == geschoss->dieGeschossID && TreppeInListe(e.get(), ids, inListe))
                gdl::Eintragen(l, l.stairs, pos, e.get(), geschoss->dasNiveau(1));
}

bool tovpGebaeude::AlleTreppen(Treppenliste& l) { return AlleTreppenEX(l, false); }

bool tovpGebaeude::AlleTreppenEX(Treppenliste& l, bool erzwingen) {
    l = Treppenliste{};
    if (wirdGeladen && !erzwingen) return false;
    return gdl::ListeBauen(l, l.stairs, EsGibtNTreppen(true), [&](int32_t& pos) { TreppenEintragen(l, pos); },
                           &TreppenlisteFreigeben);
}

bool tovpGebaeude::AlleTreppenEX2(Treppenliste& l, const tEIDListe* ids, tkvEinGeschoss* geschoss, bool inListe,
                                  bool erzwingen) {
    l = Treppenliste{};
    if (wirdGeladen && !erzwingen) return false;
    return gdl::ListeBauen(l, l.stairs, EsGibtNTreppenEX(ids, geschoss, inListe),
                           [&](int32_t& pos) { TreppenEintragenEX(l, ids, geschoss, inListe, pos); }, &TreppenlisteFreigeben);
}

// ---- marking in dialogs -----------------------------------------------------------------------------------

namespace gebaeudedachlisten_intern {

// Empties the control and adds the elements with their designations; those in the id list are
// chosen (art 1 is a combo box, else a list box).
void Fuellen(HWND h, int32_t art, bool mehrfach, const std::vector<tBewahrtesElement*>& elemente, const tEIDListe* ids) {
    std::vector<auswahlliste::tEintrag> eintraege;
    for (tBewahrtesElement* e : elemente) eintraege.push_back({e->Positionsbezeichnung, e});
    auswahlliste::Fuellen(h, art == 1, mehrfach, eintraege, [ids](void* d) {
        return ids && ids->Enthaelt(static_cast<tBewahrtesElement*>(d)->EID);
    });
}

// Adds the ids of the items taken: every item (alle) or the chosen ones; an item whose text is
// not its element's designation is skipped.
void Holen(HWND h, int32_t art, bool mehrfach, bool alle, const std::vector<tBewahrtesElement*>& elemente, tEIDListe& ids) {
    const auswahlliste::tMeldungen& m = auswahlliste::Meldungen(art == 1);
    auto nehmen = [&](int i) {
        if (i < 0 || static_cast<size_t>(i) >= elemente.size()) return;
        const LRESULT n = SendMessageA(h, m.TextLaenge, static_cast<WPARAM>(i), 0);
        if (n < 0) return;
        std::string text(static_cast<size_t>(n) + 1, '\0');
        SendMessageA(h, m.Text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(n));
        if (text == elemente[static_cast<size_t>(i)]->Positionsbezeichnung) ids.Hinzufuegen(elemente[static_cast<size_t>(i)]->EID);
    };
    if (alle && auswahlliste::Mehrfach(h, art == 1, mehrfach)) {
        const LRESULT n = SendMessageA(h, m.Anzahl, 0, 0);
        for (LRESULT i = 0; i < n; ++i) nehmen(static_cast<int>(i));
        return;
    }
    for (int i : auswahlliste::Gewaehlte(h, art == 1, mehrfach)) nehmen(i);
}

std::vector<tBewahrtesElement*> Daecher(tovpGebaeude& b) {
    std::vector<tBewahrtesElement*> r;
    Dachliste l;
    if (b.AlleDaecherEX(l, true, true)) r.assign(l.roofs, l.roofs + l.count);
    DachlisteFreigeben(l);
    return r;
}

// Storey by storey, ordinary stairs before free-form ones.
std::vector<tBewahrtesElement*> TreppenNachGeschossen(tovpGebaeude& b) {
    std::vector<tBewahrtesElement*> alle;
    for (int32_t i = 0; i < b.Count(); ++i)
        for (uint32_t a : {kArtTreppen, kArtOrbiTreppen})
            for (const auto& e : b.BewahrteElementeDerArt(a))
                if (e->GeschossID == b.Geschoss(i)->dieGeschossID) alle.push_back(e.get());
    return alle;
}

}  // namespace gebaeudedachlisten_intern

void tovpGebaeude::FuelleDaecherliste(int32_t art, void* steuerelement, const tEIDListe* ids, bool mehrfach) {
    gdl::Fuellen(static_cast<HWND>(steuerelement), art, mehrfach, gdl::Daecher(*this), ids);
}

void tovpGebaeude::HoleMarkierteDaecher(int32_t modus, tEIDListe& ids, bool mehrfach, void* steuerelement, int32_t art) {
    ids.Leeren();
    if (modus == 0) return;
    gdl::Holen(static_cast<HWND>(steuerelement), art, mehrfach, modus == 1, gdl::Daecher(*this), ids);
}

void tovpGebaeude::FuelleTreppenliste(int32_t art, void* steuerelement, const tEIDListe* ids, bool mehrfach) {
    gdl::Fuellen(static_cast<HWND>(steuerelement), art, mehrfach, gdl::TreppenNachGeschossen(*this), ids);
}

void tovpGebaeude::HoleMarkierteTreppen(int32_t modus, tEIDListe& ids, bool mehrfach, void* steuerelement, int32_t art) {
    ids.Leeren();
    if (modus == 1) return;
    const std::vector<tBewahrtesElement*> alle = gdl::TreppenNachGeschossen(*this);
    if (modus == 0) {
        for (tBewahrtesElement* e : alle) ids.Hinzufuegen(e->EID);
        return;
    }
    gdl::Holen(static_cast<HWND>(steuerelement), art, mehrfach, false, alle, ids);
}
