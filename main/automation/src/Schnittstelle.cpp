// Host registration of the main program with the interface library.
#include "Schnittstelle.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Einstellungen.h"
#include "Hilfe.h"
#include "Meldungen.h"
#include "Programmstart.h"

namespace {

struct Zustand {
    bool verzoegertGestartet = false;
    bool versucht = false;
    bool angemeldet = false;
    bool dialogTabelle = false;
    int32_t idleZaehler = 0;
    bool imMakroAufruf = false;
} gZustand;

tFensterInfoQuelle gFensterQuelle = nullptr;

// Texts are compared byte-wise; a set keeps them sorted and their addresses stable.
struct Bytevergleich {
    bool operator()(const std::unique_ptr<std::string>& a, const std::unique_ptr<std::string>& b) const { return *a < *b; }
};
std::set<std::unique_ptr<std::string>, Bytevergleich>* gTexte = nullptr;

std::string Programmordner() {
    char pfad[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, sizeof pfad);
    if (n == 0 || n >= sizeof pfad) return std::string();
    std::string s(pfad, n);
    return s.substr(0, s.find_last_of('\\') + 1);
}

// The settings texts of host fields 5 to 9; alive until the library has copied them.
struct Einstellungstexte {
    char texturen[523] = {}, altTexturen[4097] = {}, objekte[523] = {}, altObjekte[4097] = {}, material[523] = {};
};

void Lesen(const char* abschnitt, const char* key, char* puffer, int groesse) {
    INIAbschnittTextSetzen(abschnitt);
    INIStringInPufferLesenPerName(key, puffer, groesse, "");
}

void EinstellungenLesen(Einstellungstexte& t) {
    const char* vorher = INIAbschnitt();
    const std::string gemerkt = vorher ? vorher : "";
    Lesen("Texturen", "Pfade", t.texturen, 523);
    Lesen("Texturen", "alternative Texturpfade", t.altTexturen, 4097);
    Lesen("Kataloge", "Basispfad", t.objekte, 523);
    Lesen("Kataloge", "alternative Objektfade", t.altObjekte, 4097);
    Lesen("Material", "Pfade", t.material, 523);
    if (vorher) INIAbschnittTextSetzen(gemerkt.c_str());
}

std::string Datenordner() {
    const char* vorher = INIAbschnitt();
    const std::string gemerkt = vorher ? vorher : "";
    char puffer[MAX_PATH] = {};
    Lesen("Verzeichnisse", "Standardpfad", puffer, sizeof puffer);
    if (vorher) INIAbschnittTextSetzen(gemerkt.c_str());
    std::string ordner = puffer[0] ? puffer : Programmordner() + "Standard";
    if (ordner.back() != '\\') ordner += '\\';
    return ordner;
}

Einstellungstexte gEinstellungen;
std::string gMakroOrdner, gHilfe, gEinstellungsdatei;
const char* gProgrammordner = nullptr;   // lives as long as the program

}  // namespace

void FensterInfoQuelleSetzen(tFensterInfoQuelle quelle) { gFensterQuelle = quelle; }
void VerzoegerterStartErfolgt() { gZustand.verzoegertGestartet = true; }
bool SchnittstelleAngemeldet() { return gZustand.angemeldet; }

void HostInfoFuellen(kvConHostInfo& info) {
    info = kvConHostInfo{};
    if (!gProgrammordner) {
        static const std::string ordner = Programmordner();
        gProgrammordner = ordner.c_str();
    }
    gMakroOrdner = Datenordner() + "Makros";
    gHilfe = Hilfedatei() ? Hilfedatei() : "";
    gEinstellungsdatei = Einstellungsdatei() ? Einstellungsdatei() : "";
    EinstellungenLesen(gEinstellungen);
    info.MakroOrdner = gMakroOrdner.c_str();
    info.MakroIni = SchnittstellenText("Makros.ini");
    info.ProgrammOrdner = gProgrammordner;
    info.Pfade[0] = gHilfe.c_str();
    info.Pfade[1] = gEinstellungsdatei.c_str();
    info.Pfade[2] = gEinstellungen.texturen;
    info.Pfade[3] = gEinstellungen.altTexturen;
    info.Pfade[4] = gEinstellungen.objekte;
    info.Pfade[5] = gEinstellungen.altObjekte;
    info.Pfade[6] = gEinstellungen.material;
    info.Reserviert = 0;
    info.ProgrammTyp = 1;
    info.ProgrammVersion = 24 << 16;
    info.ProgrammEigenschaften = 0x1E7;
    info.ProgrammName = SchnittstellenText("Orvan  +2025.2.3  ZV3 VUD LumiVo");
    info.Sprache = SchnittstellenText("DE");
    info.ProgrammTexte[0] = SchnittstellenText(Meldungstitel());
    info.ProgrammTexte[1] = SchnittstellenText("Orvan");
    info.ProgrammTexte[2] = SchnittstellenText("von Orvan");
    info.ProgrammTexte[3] = SchnittstellenText("Orvan");
    info.ProgrammTexte[4] = SchnittstellenText("Orvan");
}

void FensterInfoUebergeben() {
    kvConFensterInfo info{};
    if (!gFensterQuelle || !gFensterQuelle(info) || !info.Hauptfenster) return;
    info.ErsteMakroId = 2643;
    info.MakroIdEnde = 2848;
    info.Sprache = SchnittstellenText("DE");
    kvConSetOrvanEnvironment(&info);
}

bool SchnittstelleAnmelden() {
    if (!gZustand.verzoegertGestartet || gZustand.versucht) return gZustand.angemeldet;
    gZustand.versucht = true;
    kvConHostInfo info;
    HostInfoFuellen(info);
    try {
        const kvConSlot* const* t = Callbacktabellen();
        gZustand.angemeldet = kvConRegisterCallbacks(&info, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9],
                                                     t[10], t[11], t[12], t[13], t[14], t[15], t[16], t[17], t[18],
                                                     t[19], t[20], t[21]) != 0;
    } catch (...) {
        gZustand.angemeldet = false;
    }
    if (!gZustand.angemeldet) return false;
    // A second copy the user chose to run leaves the first one's macros alone.
    if (KeineAndereInstanz) kvConKillRunningMacros();
    FensterInfoUebergeben();
    return true;
}

void SchnittstellenIdle() {
    if (!SchnittstelleAnmelden()) return;
    try {
        if (--gZustand.idleZaehler <= 0) {
            SchnittstellenTexteLeeren();
            gZustand.idleZaehler = 200;
        }
    } catch (...) {
    }
}

void SchnittstelleAbmelden() {
    // The dialog table is handed over only by the host dialogs' registration, which is not part
    // of the program yet; nothing to take back then.
    gZustand.dialogTabelle = false;
    delete gTexte;
    gTexte = nullptr;
}

const char* SchnittstellenText(const char* text) {
    if (!text || !*text) return nullptr;
    if (!gTexte) gTexte = new std::set<std::unique_ptr<std::string>, Bytevergleich>();
    auto neu = std::make_unique<std::string>(text);
    auto it = gTexte->find(neu);
    if (it == gTexte->end()) it = gTexte->insert(std::move(neu)).first;
    return (*it)->c_str();
}

void SchnittstellenTexteLeeren() {
    if (gTexte) gTexte->clear();
}

int32_t SchnittstellenTexteAnzahl() { return gTexte ? static_cast<int32_t>(gTexte->size()) : 0; }

void MakroAufrufBeginnt() { gZustand.imMakroAufruf = true; }
void MakroAufrufEndet() { gZustand.imMakroAufruf = false; }
bool ImMakroAufruf() { return gZustand.imMakroAufruf; }

bool AutomatisierungsStart() {
    for (const std::string& p : ProgrammParameter())
        if (p.size() >= 10 && ::_strnicmp(p.c_str(), "-EMBEDDING", 10) == 0) return true;
    return false;
}

void SchnittstelleZuruecksetzen() {
    gZustand = Zustand{};
    SchnittstellenTexteLeeren();
}

namespace {
// The exit procedure runs when the program's units end.
struct Abmeldung {
    ~Abmeldung() { SchnittstelleAbmelden(); }
} gAbmeldung;
}  // namespace
