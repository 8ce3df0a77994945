// Unique ids: counter, id table, live-object table, loaded projects and the id rules of loading.
#include "EindeutigeID.h"

#include <cstring>
#include <vector>

#include "Speicherabbild.h"
#include "Texte.h"

bool AusClipboardEinfuegenAktiv = false;

namespace {

constexpr int32_t kSeitenGroesse = 1024;

int32_t gZaehler = 0;
void*** gSeiten = nullptr;   // page array (global memory), each page 1024 object pointers
int32_t gSeitenAnzahl = 0;

// The set of live objects: open addressing with linear probing and backward-shift deletion, so
// inserting and removing allocate nothing on the good path (element construction is hot while a
// project loads).
class LebendTabelle {
public:
    void Einfuegen(const void* p) {
        if ((anzahl_ + 1) * 2 > slots_.size()) Wachsen();
        size_t i = Start(p);
        while (slots_[i] && slots_[i] != p) i = (i + 1) & maske_;
        if (!slots_[i]) {
            slots_[i] = p;
            ++anzahl_;
        }
    }
    bool Enthaelt(const void* p) const {
        if (slots_.empty() || !p) return false;
        for (size_t i = Start(p); slots_[i]; i = (i + 1) & maske_)
            if (slots_[i] == p) return true;
        return false;
    }
    void Entfernen(const void* p) {
        if (slots_.empty()) return;
        size_t i = Start(p);
        while (slots_[i] != p) {
            if (!slots_[i]) return;
            i = (i + 1) & maske_;
        }
        slots_[i] = nullptr;
        --anzahl_;
        // Move later members of the run back so every lookup still reaches them.
        for (size_t j = (i + 1) & maske_; slots_[j]; j = (j + 1) & maske_) {
            const size_t ziel = Start(slots_[j]);
            const bool zwischen = i <= j ? (i < ziel && ziel <= j) : (i < ziel || ziel <= j);
            if (!zwischen) {
                slots_[i] = slots_[j];
                slots_[j] = nullptr;
                i = j;
            }
        }
    }

private:
    size_t Start(const void* p) const {
        uint64_t h = reinterpret_cast<uintptr_t>(p);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return static_cast<size_t>(h) & maske_;
    }
    void Wachsen() {
        std::vector<const void*> alt;
        alt.swap(slots_);
        slots_.assign(alt.empty() ? 1024 : alt.size() * 2, nullptr);
        maske_ = slots_.size() - 1;
        anzahl_ = 0;
        for (const void* p : alt)
            if (p) Einfuegen(p);
    }
    std::vector<const void*> slots_;
    size_t maske_ = 0;
    size_t anzahl_ = 0;
};

LebendTabelle& Lebende() {
    static LebendTabelle* tabelle = new LebendTabelle;   // lives to the very end of the process
    return *tabelle;
}

// One entry of the list of loaded projects.
class tGeladenesProjekt : public TBPObject {
public:
    char* Name = nullptr;
    ~tGeladenesProjekt() override { StrFreigeben(Name); }
};

TCollection* gGeladeneProjekte = nullptr;   // tAlleGeladenenProjekte

}  // namespace

// ---- counter and table ----

void NeueEID(tEID& eid) {
    ++gZaehler;
    eid = {gZaehler, 0, gZaehler};
}

void EIDVergeben(int32_t aktuelleID, int32_t gespeicherteID, tEID& eid) {
    const int32_t projekte = AnzahlGeladeneProjekte();
    if (projekte == 0 && gespeicherteID > 0) {   // ids are positive: anything else is damage
        EIDZaehlerAnheben(gespeicherteID);
        eid.id = gespeicherteID;
    } else if (aktuelleID != 0) {
        eid.id = aktuelleID;
    } else {
        tEID frisch;
        NeueEID(frisch);
        eid.id = frisch.id;
    }
    eid.projektIndex = projekte;
    eid.gespeicherteID = gespeicherteID;
}

int32_t EIDZaehler() { return gZaehler; }

int32_t EIDZaehlerAnheben(int32_t wert) {
    const int32_t vorher = gZaehler;
    if (wert > gZaehler) gZaehler = wert;
    return vorher;
}

bool EIDZaehlerBlockSchreiben(tSpeicherCursor& c) {
    tSpeicherCursor probe = c;   // all or nothing: the block is written only when it fits
    if (!InSpeicherKopieren(probe, nullptr, EIDZaehlerBlockGroesse)) {
        c.Fehler = probe.Fehler;
        return false;
    }
    return SchreibeL(c, EIDZaehlerBlockGroesse) && SchreibeL(c, EIDZaehlerBlockGroesse) && SchreibeL(c, gZaehler);
}

bool EIDZaehlerBlockLesen(tSpeicherCursor& c) {
    uint8_t block[EIDZaehlerBlockGroesse] = {};
    if (!BlockAusSpeicherKopieren(block, c, EIDZaehlerBlockGroesse, sizeof block)) return false;
    EIDZaehlerAnheben(FeldL(block, 8));
    return true;
}

void EIDZerlegen(int32_t id, int32_t& seite, int32_t& platz) {
    seite = id / kSeitenGroesse;
    platz = id % kSeitenGroesse;
}

bool EIDSeite(int32_t seite, bool erzeugen, void**& seitenZeiger) {
    seitenZeiger = nullptr;
    if (seite < 0) return false;
    if (seite >= gSeitenAnzahl) {
        if (!erzeugen) return false;
        void* neu = ReAllocGlobal(gSeiten, seite + 1, sizeof(void*));
        if (!neu) return false;
        gSeiten = static_cast<void***>(neu);
        gSeitenAnzahl = seite + 1;
    }
    if (!gSeiten[seite]) gSeiten[seite] = static_cast<void**>(AllocGlobal(kSeitenGroesse, sizeof(void*)));
    seitenZeiger = gSeiten[seite];
    return seitenZeiger != nullptr;
}

int32_t EIDSeitenAnzahl() { return gSeitenAnzahl; }

tObjektMitEindeutigerID* ObjektZuEID(int32_t id) {
    if (id <= 0) return nullptr;
    int32_t seite, platz;
    EIDZerlegen(id, seite, platz);
    void** p = nullptr;
    if (!EIDSeite(seite, false, p)) return nullptr;
    return static_cast<tObjektMitEindeutigerID*>(p[platz]);
}

bool IstGueltigesEIDObjekt(const void* zeiger) {
    if (!zeiger || !Lebende().Enthaelt(zeiger)) return false;
    // Only a member of the table is read through.
    return static_cast<const tObjektMitEindeutigerID*>(zeiger)->Lebendmarke == EIDLebendMarke;
}

bool BraucheEIDFuerArt(int32_t typInfo) { return typInfo != 0 && typInfo != 1; }

// ---- the object ----

tObjektMitEindeutigerID::tObjektMitEindeutigerID(int32_t typInfo, const tEID* vorgabe) : art_(typInfo) {
    Lebende().Einfuegen(this);
    if (vorgabe) EID = *vorgabe;
    if (BraucheEIDFuerArt(typInfo) && EID.id == 0) NeueEID(EID);
    VorherigeID = EID.id;
    Registrieren();
}

tObjektMitEindeutigerID::~tObjektMitEindeutigerID() {
    imAbbau_ = true;
    int32_t verworfen = 0;
    ConnEreignisseEntfernen(this, verworfen);
    try {
        EventAusloesen(EventWirdZerstoert, true);
    } catch (...) {
    }
    BenachrichtigungenAusgesetzt = false;
    Abmelden();
    Lebendmarke = EIDTotMarke;
    EID.id = 0;
    VorherigeID = 0;
    Lebende().Entfernen(this);
}

int32_t tObjektMitEindeutigerID::Art() {
    if (!imAbbau_) art_ = TypeInfoID();
    return art_;
}

bool tObjektMitEindeutigerID::BraucheEID() { return BraucheEIDFuerArt(Art()); }

bool tObjektMitEindeutigerID::IstGueltig() const { return IstGueltigesEIDObjekt(this); }

bool tObjektMitEindeutigerID::Registrieren() {
    // A negative id would split into a negative slot and write before its page.
    if (!IstGueltig() || EID.id <= 0) return false;
    int32_t seite, platz;
    EIDZerlegen(EID.id, seite, platz);
    void** p = nullptr;
    if (!EIDSeite(seite, true, p)) return false;
    p[platz] = this;
    return true;
}

bool tObjektMitEindeutigerID::AbmeldenVon(int32_t id) {
    if (id <= 0) return false;
    int32_t seite, platz;
    EIDZerlegen(id, seite, platz);
    void** p = nullptr;
    if (!EIDSeite(seite, false, p) || p[platz] != this) return false;
    p[platz] = nullptr;
    return true;
}

bool tObjektMitEindeutigerID::Abmelden() { return IstGueltig() && AbmeldenVon(EID.id); }

void tObjektMitEindeutigerID::NeuRegistrieren() {
    if (!IstGueltig() || EID.id == VorherigeID) return;
    AbmeldenVon(VorherigeID);
    Registrieren();
    VorherigeID = EID.id;
}

void tObjektMitEindeutigerID::EIDUebernehmen(int32_t gespeicherteID) {
    if (!BraucheEID() || AusClipboardEinfuegenAktiv) return;
    VorherigeID = EID.id;
    EIDVergeben(EID.id, gespeicherteID, EID);
    NeuRegistrieren();
}

// ---- loaded projects ----

void GeladenesProjektEintragen(const char* name) {
    if (!gGeladeneProjekte) gGeladeneProjekte = new TCollection(true, 1, 1);
    auto* eintrag = new tGeladenesProjekt;
    eintrag->Name = StrKopieOderNil(name);
    gGeladeneProjekte->AtInsert(gGeladeneProjekte->Count, static_cast<TBPObject*>(eintrag));
    if (gGeladeneProjekte->IndexOf(static_cast<TBPObject*>(eintrag)) < 0) delete eintrag;
}

int32_t AnzahlGeladeneProjekte() { return gGeladeneProjekte ? gGeladeneProjekte->Count : 0; }

const char* ProjektnameZuIndex(int32_t index, const char* vorgabe) {
    if (!gGeladeneProjekte || index <= 0 || index > gGeladeneProjekte->Count) return vorgabe;
    auto* eintrag = static_cast<tGeladenesProjekt*>(static_cast<TBPObject*>(gGeladeneProjekte->At(index - 1)));
    return StrOderLeer(eintrag->Name);
}

const char* ProjektnameZuIndexOderLeer(int32_t index) { return ProjektnameZuIndex(index, ""); }

const char* EIDProjektname(const tEID& eid) { return ProjektnameZuIndex(eid.projektIndex, nullptr); }

void GeladeneProjekteFreigeben() { FreeAndNilBP(gGeladeneProjekte); }
