// DIN 277 areas: see Din277.h.
#include "Din277.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "Modellhilfen.h"
#include "ResTexte.h"
#include "Texte.h"

namespace din277_intern {

constexpr int32_t kErsterName = 16736;   // groups 2 .. 11
constexpr int32_t kZeilenLaenge = 1025;

struct Namen {
    std::string kurz[NutzungsGruppen], lang[NutzungsGruppen];
    bool geladen = false;
};
Namen& GruppenNamen() {
    static Namen n;
    if (!n.geladen) {
        n.geladen = true;
        for (int32_t g = 2; g < NutzungsGruppen; ++g) {
            const char* t = ResText(kErsterName + g - 2);
            const std::string text = t ? t : "";
            const size_t strich = text.find('|');
            n.kurz[g] = text.substr(0, strich);
            n.lang[g] = strich == std::string::npos ? text : text.substr(strich + 1);
        }
    }
    return n;
}

struct Zustand {
    std::string datei;
    bool geladen = false;
    std::unique_ptr<tAlleNutzungsarten> arten;
    std::unique_ptr<tNutzungsart> nichtZugeordnet;
};
Zustand& Global() {
    static Zustand z;
    if (!z.arten) z.arten = std::make_unique<tAlleNutzungsarten>();
    if (!z.nichtZugeordnet) z.nichtZugeordnet = std::make_unique<tNutzungsart>(NichtZugeordnetGruppe, nullptr, nullptr);
    return z;
}

std::string Getrimmt(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    std::string r = s;
    while (!r.empty() && (r.back() == '\r' || r.back() == '\n' || r.back() == ' ' || r.back() == '\t')) r.pop_back();
    return r;
}

// The group of a section name (short or long name of groups 2 .. 10), -1 for none.
int32_t GruppeVonAbschnitt(const std::string& name) {
    for (int32_t g = 2; g <= 10; ++g)
        if (StrVergleicheI(name.c_str(), GruppenNamen().kurz[g].c_str()) == 0 ||
            StrVergleicheI(name.c_str(), GruppenNamen().lang[g].c_str()) == 0)
            return g;
    return -1;
}

}  // namespace din277_intern

namespace d2i = din277_intern;

const char* NutzungsgruppenName(int32_t gruppe, bool kurz) {
    if (gruppe < 2 || gruppe >= NutzungsGruppen) return "";
    return (kurz ? d2i::GruppenNamen().kurz[gruppe] : d2i::GruppenNamen().lang[gruppe]).c_str();
}

char RegionBuchstabe(int32_t region) { return region >= 0 && region <= 3 ? "sabc"[region] : '?'; }

tNutzungsart::tNutzungsart(uint8_t gruppe, const char* oz, const char* name)
    : Gruppe(gruppe), OZ(oz ? oz : ""), Name(name ? name : "") {}

int32_t tAlleNutzungsartenEinerFlaeche::Compare(void* key1, void* key2) {
    return StrVergleicheISicher(static_cast<const char*>(key1), static_cast<const char*>(key2));
}
void* tAlleNutzungsartenEinerFlaeche::KeyOf(void* item) {
    return const_cast<char*>(static_cast<tNutzungsart*>(static_cast<TBPObject*>(item))->OZ.c_str());
}

tAlleNutzungsarten::tAlleNutzungsarten() {
    for (int32_t g = 0; g < NutzungsGruppen; ++g) gruppen_[g] = new tAlleNutzungsartenEinerFlaeche(g);
}
tAlleNutzungsarten::~tAlleNutzungsarten() {
    for (auto* g : gruppen_) delete g;
}
void tAlleNutzungsarten::Leeren() {
    for (auto* g : gruppen_) g->FreeAll();
}
tAlleNutzungsartenEinerFlaeche* tAlleNutzungsarten::Flaeche(int32_t gruppe) const {
    return gruppe >= 0 && gruppe < NutzungsGruppen ? gruppen_[gruppe] : nullptr;
}

bool tAlleNutzungsarten::AusINIDatei(const char* dateiname) {
    std::FILE* f = dateiname ? std::fopen(dateiname, "rb") : nullptr;
    if (f) {
        char zeile[d2i::kZeilenLaenge + 1];
        int32_t nummer = 0;
        const char* start = nullptr;
        // Before the first section every other line is a syntax error.
        bool abschnitt = NaechsterAbschnitt(f, nummer, zeile, dateiname, true, start, false, sizeof zeile);
        while (abschnitt) {
            std::string name = d2i::Getrimmt(start + 1);
            const size_t zu = name.find(']');
            if (zu != std::string::npos) name.resize(zu);
            const int32_t gruppe = d2i::GruppeVonAbschnitt(d2i::Getrimmt(name.c_str()));
            if (gruppe < 0) {   // unknown: skipped up to the next section, silently
                abschnitt = NaechsterAbschnitt(f, nummer, zeile, dateiname, false, start, false, sizeof zeile);
                continue;
            }
            abschnitt = false;
            while (NaechsteZeileLesen(f, nummer, zeile, sizeof zeile)) {
                const std::string z = d2i::Getrimmt(zeile);
                if (!z.empty() && z[0] == '[') {
                    start = std::strchr(zeile, '[');
                    abschnitt = true;
                    break;
                }
                const size_t gleich = z.find('=');
                if (gleich == std::string::npos) {
                    SyntaxfehlerMelden(nummer, dateiname, zeile);
                    continue;
                }
                auto* art = new tNutzungsart(static_cast<uint8_t>(gruppe), z.substr(0, gleich).c_str(),
                                             z.substr(gleich + 1).c_str());
                int32_t index = 0;
                if (gruppen_[gruppe]->Search(const_cast<char*>(art->OZ.c_str()), index))
                    delete art;   // a second kind with the same number is ignored
                else
                    gruppen_[gruppe]->AtInsert(index, art);
            }
        }
        std::fclose(f);
    }
    EvtlMitDummiesFuellen();
    return true;
}

void tAlleNutzungsarten::EvtlMitDummiesFuellen() {
    for (int32_t g = 0; g < NutzungsGruppen; ++g) {
        if (gruppen_[g]->Count > 0) continue;
        const std::string oz = std::to_string(g - 1);
        gruppen_[g]->Insert(new tNutzungsart(static_cast<uint8_t>(g), oz.c_str(), NutzungsgruppenName(g, false)));
    }
}

tNutzungsart* tAlleNutzungsarten::NutzArtAusOZ(const char* oz) const {
    for (int32_t g = 2; g < NutzungsGruppen; ++g)
        for (int32_t i = 0; i < gruppen_[g]->Count; ++i) {
            tNutzungsart* a = gruppen_[g]->Art(i);
            if (StrVergleicheISicher(a->OZ.c_str(), oz) == 0) return a;
        }
    return NichtZugeordneteNutzungsart();
}

// ---- globals ----
void NutzArtINIDateiSetzen(const char* dateiname) {
    if (StrIstLeer(dateiname) || d2i::Global().geladen) return;
    d2i::Global().datei = dateiname;
}
void NutzungsartenLaden() {
    d2i::Zustand& z = d2i::Global();
    if (z.geladen || z.datei.empty()) return;
    z.geladen = z.arten->AusINIDatei(z.datei.c_str());
}
tAlleNutzungsarten& AlleNutzungsarten() { return *d2i::Global().arten; }
tNutzungsart* NutzArtAusOZ(const char* oz) { return AlleNutzungsarten().NutzArtAusOZ(oz); }
tNutzungsart* NutzungsartAusOZ(const char* oz) {
    NutzungsartenLaden();
    return NutzArtAusOZ(oz);
}
tNutzungsart* StandardNutzungsart() { return NutzungsartAusOZ("1"); }
tNutzungsart* NichtZugeordneteNutzungsart() { return d2i::Global().nichtZugeordnet.get(); }
bool IstNichtZugeordnet(const tNutzungsart* art) { return art && art == NichtZugeordneteNutzungsart(); }
void NutzungsartenZuruecksetzen() {
    d2i::Zustand& z = d2i::Global();
    z.arten->Leeren();
    z.geladen = false;
    z.datei.clear();
}

bool NutzungsfilterGleich(int32_t a, int32_t b) { return a == b || a == 0 || b == 0; }
bool NutzungsfilterPasst(int32_t a, int32_t b) {
    if (NutzungsfilterGleich(a, b)) return true;
    return (a == 1 && b >= 1 && b <= 7) || (b == 1 && a >= 1 && a <= 7);
}

// ---- room dialog boxes ----
void FuelleNACBoxen(HWND gruppenBox, HWND nummernBox, const tNutzungsDaten& daten, HWND namenBox) {
    const HWND boxen[3] = {gruppenBox, nummernBox, namenBox};
    for (HWND b : boxen)
        if (b) {
            ::SendMessageA(b, WM_SETREDRAW, FALSE, 0);
            ::SendMessageA(b, CB_RESETCONTENT, 0, 0);
        }
    auto eintrag = [](HWND box, const char* text, void* daten, bool waehlen) {
        if (!box) return;
        const LRESULT i = ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        if (i < 0) return;
        ::SendMessageA(box, CB_SETITEMDATA, i, reinterpret_cast<LPARAM>(daten));
        if (waehlen) ::SendMessageA(box, CB_SETCURSEL, i, 0);
    };
    int32_t reihe[10] = {NichtZugeordnetGruppe, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int32_t g : reihe) {
        tAlleNutzungsartenEinerFlaeche* arten = AlleNutzungsarten().Flaeche(g);
        eintrag(gruppenBox, NutzungsgruppenName(g, true), arten, g == daten.Gruppe);
        if (g != daten.Gruppe) continue;
        for (int32_t i = 0; i < arten->Count; ++i) {
            tNutzungsart* a = arten->Art(i);
            eintrag(nummernBox, a->OZ.c_str(), a, StrVergleicheISicher(a->OZ.c_str(), daten.OZ.c_str()) == 0);
            eintrag(namenBox, a->Name.c_str(), a, StrVergleicheISicher(a->Name.c_str(), daten.Name.c_str()) == 0);
        }
    }
    for (HWND b : boxen)
        if (b) ::SendMessageA(b, WM_SETREDRAW, TRUE, 0);
}
void NutzungsartBoxenFuellen(HWND gruppenBox, HWND nummernBox, const tNutzungsDaten& daten, HWND namenBox) {
    NutzungsartenLaden();
    FuelleNACBoxen(gruppenBox, nummernBox, daten, namenBox);
}

// ---- area classes ----
tFlaechenachDIN277::tFlaechenachDIN277(uint8_t nutzung, uint8_t region)
    : tbpNumerierObjekt(1), Nutzungsfilter(nutzung), aktUA(region) {}

bool tFlaechenachDIN277::ListenLeer(int32_t ansicht) {
    if (ansicht < 0 || ansicht >= RIAnsichten) return true;
    return Raeume[ansicht].empty() && Balkone[ansicht].empty();
}

bool tFlaechenachDIN277::RB_KenntFlaechenart(tRIFlaeche* andere) {
    if (andere == static_cast<tRIFlaeche*>(this)) return true;
    auto* a = dynamic_cast<tFlaechenachDIN277*>(andere);
    if (!a) return false;
    if (a->ListenLeer(RaumbuchAbfrage.Ansicht) || a->Nutzungsfilter < 2) return false;
    if (a->aktUA != aktUA) return false;
    if (Nutzungsfilter != 0 && !(Nutzungsfilter == a->Nutzungsfilter ||
                                 (Nutzungsfilter == 1 && a->Nutzungsfilter >= 2 && a->Nutzungsfilter <= 7)))
        return false;
    return true;
}

tAlleFlaechenachDIN277::tAlleFlaechenachDIN277() {
    for (int32_t n = 0; n < NutzungsGruppen; ++n)
        for (int32_t r = 0; r < RIArten; ++r)
            klassen_.push_back(new tFlaechenachDIN277(static_cast<uint8_t>(n), static_cast<uint8_t>(r)));
}
tAlleFlaechenachDIN277::~tAlleFlaechenachDIN277() {
    for (auto* k : klassen_) delete k;
}
tFlaechenachDIN277* tAlleFlaechenachDIN277::Suchen(int32_t nutzung, int32_t region) const {
    if (nutzung < 0 || nutzung >= NutzungsGruppen || region < 0 || region >= RIArten) return nullptr;
    return klassen_[nutzung * RIArten + region];
}
tAlleFlaechenachDIN277& AlleFlaechenachDIN277() {
    static tAlleFlaechenachDIN277 alle;
    return alle;
}
tFlaechenachDIN277* FlaecheNachDIN277Suchen(int32_t nutzung, int32_t region) {
    NutzungsartenLaden();
    return AlleFlaechenachDIN277().Suchen(nutzung, region);
}
