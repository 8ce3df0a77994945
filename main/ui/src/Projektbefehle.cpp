// The main window's project commands: new, open, save, save as and close, the recent files, the
// project's name in the title, and the view windows' state stored with the project.
#include <windows.h>
#include <commdlg.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "Einstellungen.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "MBManager.h"
#include "Meldungen.h"
#include "Projekt.h"
#include "Projekteinstellungen.h"
#include "RayLight.h"
#include "ResTexte.h"
#include "ZuletztGeoeffnet.h"

namespace projektbefehle_intern {

tKVPBasisFenster* gFenster = nullptr;

std::string Dialog(HWND besitzer, bool speichern, const char* vorschlag) {
    char name[MAX_PATH] = {};
    if (vorschlag) std::strncpy(name, vorschlag, MAX_PATH - 1);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = besitzer;
    ofn.lpstrFilter = "Orvan Projekte (*.ovpu)\0*.ovpu\0Orvan Projekte bis 2021 (*.ovp)\0*.ovp\0";
    ofn.lpstrFile = name;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = "ovpu";
    ofn.Flags = speichern ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST;
    const BOOL ok = speichern ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    return ok ? name : std::string();
}

tKVPBasisFenster::tProjektdateiWahl gWahl = &Dialog;

bool ViewListe(std::vector<uint8_t>& b) { return gFenster && gFenster->ViewListeSchreiben(b); }
bool Desktop(std::vector<uint8_t>& b) { return gFenster && gFenster->DesktopSchreiben(b); }

// The settings store behind the project settings defaults.
float Single(const char* s, const char* k, float v) {
    INIAbschnittTextSetzen(s);
    return INISingleLesenPerName(k, v);
}
int32_t Ganzzahl(const char* s, const char* k, int32_t v) {
    INIAbschnittTextSetzen(s);
    return INILongLesenPerName(k, v);
}
bool Wahr(const char* s, const char* k, bool v) {
    INIAbschnittTextSetzen(s);
    return INIBoolLesenPerName(k, v);
}
void SingleSchreiben(const char* s, const char* k, float v) {
    INIAbschnittTextSetzen(s);
    INISingleSchreibenPerName(k, v);
}
void GanzzahlSchreiben(const char* s, const char* k, int32_t v) {
    INIAbschnittTextSetzen(s);
    INILongSchreibenPerName(k, v);
}
void WahrSchreiben(const char* s, const char* k, bool v) {
    INIAbschnittTextSetzen(s);
    INIBoolSchreibenPerName(k, v);
}

// The automatic saves ask the main window first (message 1542).
bool SpeichernErlaubt() {
    return gFenster && gFenster->WindowHandle && SendMessageA(gFenster->WindowHandle, kWMSpeichernErlaubt, 0, 0) != 0;
}

// A project without a file gets one before its first dated backup, when the user agrees.
bool SpeichernFuerSicherung() {
    if (!gFenster) return false;
    if (ProjektFrage(ResText(4702), nullptr, MB_YESNO | MB_ICONQUESTION, IDNO) != IDYES) return false;
    return gFenster->__ProjektSpeichernUnter(nullptr);
}

// The ray-light settings travel with the project in its presets.
void VorgabeSchreiben(uint32_t id, std::vector<uint8_t>& block) {
    if (id == kRayLightChunk) RayLightEinstellungenSchreiben(block);
}
void VorgabeGelesen(uint32_t id, const std::vector<uint8_t>& block) {
    if (id == kRayLightChunk) RayLightEinstellungenLesen(block.data(), block.size());
}

void Anmelden(tKVPBasisFenster* f) {
    gFenster = f;
    ProjektFenster().VorgabeSchreiben = &VorgabeSchreiben;
    ProjektFenster().VorgabeGelesen = &VorgabeGelesen;
    ProjektFenster().ViewListeSchreiben = &ViewListe;
    ProjektFenster().DesktopSchreiben = &Desktop;
    AutomatikHaken().SpeichernErlaubt = &SpeichernErlaubt;
    AutomatikHaken().SpeichernFuerSicherung = &SpeichernFuerSicherung;
    tEinstellungsquelle& q = ProjektEinstellungsquelle();
    if (!q.Single) {
        q = {&Single, &Ganzzahl, &Wahr, &SingleSchreiben, &GanzzahlSchreiben, &WahrSchreiben};
        ProjektEinstellungenLesen();
        SpeicheroptionenLesen();
    }
}

bool EnthaeltOhneFall(std::string text, std::string teil) {
    for (std::string* t : {&text, &teil})
        for (char& c : *t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(teil) != std::string::npos;
}

bool Lesbar(const std::string& name) {
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

}  // namespace projektbefehle_intern

tKVPBasisFenster::tProjektdateiWahl tKVPBasisFenster::ProjektdateiWahlSetzen(tProjektdateiWahl wahl) {
    auto alt = projektbefehle_intern::gWahl;
    projektbefehle_intern::gWahl = wahl ? wahl : &projektbefehle_intern::Dialog;
    return alt;
}

std::string tKVPBasisFenster::ProjektAnzeigename() const {
    if (!AktuellesProjekt()) return {};
    if (AusSpeicher && ProjektDateiname.empty()) return AnzeigenameBilden("Projekt aus Speicher", false, true);
    return AnzeigenameBilden(ProjektDateiname, AusWiederherstellung, false);
}

void tKVPBasisFenster::Projektstatuswurdeveraendert() {
    ProjektGeoeffnet = AktuellesProjekt() != nullptr;
    ParasitenanArbeitsmodusanpassen(EsIstNurSchnittwerkzeugZulaessig());
    if (!SchliessenLaeuft) StatusKnoepfeAktualisieren();
    ParasitenanProjektstatusAnpassen();
    MenueAuswechseln();
    std::string titel = Fenstertitel ? Fenstertitel : Programmname();
    if (ProjektGeoeffnet && !Fenstertitel) titel += " - " + ProjektAnzeigename();
    SetCaption(titel.c_str());
}

bool tKVPBasisFenster::__NeuesProjekt(uint16_t* status) {
    projektbefehle_intern::Anmelden(this);
    if (AktuellesProjekt() && !__ProjektSchliessen(status)) return false;
    const bool ok = NeuesProjekt();
    if (ok) StatusSetzen(status, kStatusNeu);
    PlanungLeer = 1;
    ProjektDateiname.clear();
    AusWiederherstellung = false;
    AusSpeicher = false;
    AutomatikUhrenStellen();
    if (ok) NeueView(1);
    Projektstatuswurdeveraendert();
    return ok;
}

bool tKVPBasisFenster::__ProjektOeffnen(const char* datei, uint16_t* status) {
    projektbefehle_intern::Anmelden(this);
    std::string name = datei ? datei : "";
    if (name.empty()) name = projektbefehle_intern::gWahl(WindowHandle, false, nullptr);
    if (name.empty()) return false;
    // Another ending is opened only when the user insists; No chooses again.
    while (!ProjektendungGueltig(name)) {
        const int32_t antwort = EndungFragen();
        if (antwort == IDYES) break;
        if (antwort != IDNO) return false;
        name = projektbefehle_intern::gWahl(WindowHandle, false, name.c_str());
        if (name.empty()) return false;
    }
    if (!projektbefehle_intern::Lesbar(name)) {
        const tFmtArg arg(name.c_str());
        FehlermeldungFmt(144, &arg, 1);
        Dateiliste()->DateiEntfernen(name.c_str());
        Dateiliste()->inINISchreiben();
        return false;
    }
    // The user decides about the open project's changes before it is replaced.
    if (AktuellesProjekt() && !__AenderungenKlaeren(status)) return false;
    // The file is read and checked whole before the open project is closed; a file that cannot
    // be opened leaves the open project as it was.
    const bool warOffen = AktuellesProjekt() != nullptr;
    if (!ProjektdateiOeffnen(name.c_str())) {
        FehlerMelden(false);
        Projektstatuswurdeveraendert();
        return false;
    }
    // The open project was replaced: for the bars and menus it was closed.
    StatusSetzen(status, warOffen ? kStatusGeoeffnet | kStatusGeschlossen : kStatusGeoeffnet);
    ViewsSchliessen();
    ProjektDateiname = name;
    AusWiederherstellung = false;
    AusSpeicher = false;
    PlanungLeer = ProjektHatInhalt() ? 0 : 1;
    AutomatikUhrenStellen();
    // An older file is kept as a copy before the project is edited.
    AktuellesProjekt()->KopieVorBearbeitungAnlegen(name);
    Dateiliste()->LRU(name.c_str());
    Dateiliste()->inINISchreiben();
    DesktopLaden();
    FehlerMelden(false);   // damage found while reading, and the notes of the load
    Projektstatuswurdeveraendert();
    return true;
}

bool tKVPBasisFenster::__ProjektSpeichern(uint16_t* status) {
    tKVPProjekt* p = AktuellesProjekt();
    if (!p) return false;
    // A project converted from the older format is never written over its source.
    if (ProjektDateiname.empty() || p->Konvertiert) return __ProjektSpeichernUnter(nullptr, status);
    std::string name = ProjektDateiname;
    if (!SpeichertKopie && NeueProjektendung(name) != name) {
        Dateiliste()->DateiEntfernen(name.c_str());
        name = NeueProjektendung(name);
    }
    const std::string alt = ProjektDateiname;
    if (DateiSchreibgeschuetzt(name.c_str()) && !SchreibschutzAufheben(name.c_str())) return false;
    if (!ProjektSpeichern(name.c_str(), Speicheroptionen().Sicherungskopie)) {
        FehlerMelden(false);
        return false;
    }
    ProjektDateiname = name;
    AusWiederherstellung = false;
    AusSpeicher = false;
    StatusSetzen(status, kStatusGesichert);
    Projektstatuswurdeveraendert();
    // The recovery copy follows every save.
    AutomatischSpeichernPruefen(true);
    if (name != alt) __SichereOVP(alt);
    return true;
}

bool tKVPBasisFenster::__SichereOVP(const std::string& alt) {
    using projektbefehle_intern::EnthaeltOhneFall;
    if (EnthaeltOhneFall(alt, ".old_ovp") || EnthaeltOhneFall(alt, ".ovpu")) return false;
    const size_t s = alt.find_last_of("\\/:");
    const std::string ordner = s == std::string::npos ? std::string() : alt.substr(0, s + 1);
    std::string name = alt.substr(s == std::string::npos ? 0 : s + 1);
    if (EnthaeltOhneFall(name, ".ovp")) name += ".old_ovp";
    if (GetFileAttributesA(alt.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    const std::string kopien = ordner + "Ovp_Kopie\\";
    CreateDirectoryA(kopien.c_str(), nullptr);
    // The older file goes only once its copy is there.
    if (!CopyFileA(alt.c_str(), (kopien + name).c_str(), FALSE)) return false;
    Dateiliste()->DateiEntfernen(alt.c_str());
    if (!ProjektDateiname.empty()) Dateiliste()->LRU(ProjektDateiname.c_str());
    Dateiliste()->inINISchreiben();
    DeleteFileA(alt.c_str());
    return true;
}

bool tKVPBasisFenster::__ProjektKopieSichern(const char* datei, uint16_t* status) {
    tKVPProjekt* p = AktuellesProjekt();
    if (!p) return false;
    std::string name = datei ? datei : "";
    if (name.empty()) {
        std::string vorschlag = ProjektDateiname;
        if (vorschlag.size() >= 5 && _stricmp(vorschlag.c_str() + vorschlag.size() - 5, ".ovpu") == 0)
            vorschlag.replace(vorschlag.size() - 5, 5, ".ovp");
        name = projektbefehle_intern::gWahl(WindowHandle, true, vorschlag.c_str());
        if (name.empty()) return false;
    }
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) {
        const size_t s = name.find_last_of("\\/:");
        const char* format = ResText(4965);
        char frage[1024];
        std::snprintf(frage, sizeof frage, format && *format ? format : "'%s'?",
                                    name.c_str() + (s == std::string::npos ? 0 : s + 1));
        if (ProjektFrage(frage, Programmname(), MB_YESNO | MB_ICONQUESTION, IDNO) != IDYES) return false;
    }
    // The copy leaves the project as it was: its file, its origin, the converted mark (a project
    // from the older block format must still not be saved over its source) and its unsaved changes.
    const std::string eigener = ProjektDateiname;
    const bool konvertiert = p->Konvertiert, geaendert = p->ProjektBearbeitet();
    const bool ausWiederherstellung = AusWiederherstellung, ausSpeicher = AusSpeicher;
    ProjektDateiname = name;
    p->Konvertiert = false;
    const uint8_t kopie = SpeichertKopie;
    SpeichertKopie = 1;
    const bool ok = __ProjektSpeichern(status);
    SpeichertKopie = kopie;
    ProjektDateiname = eigener;
    p->Konvertiert = konvertiert;
    if (geaendert) p->ProjektGeaendert();
    AusWiederherstellung = ausWiederherstellung;
    AusSpeicher = ausSpeicher;
    if (ok) StatusSetzen(status, kStatusGesichertUnter);
    Projektstatuswurdeveraendert();
    return ok;
}

bool tKVPBasisFenster::__ProjektSpeichernUnter(const char* datei, uint16_t* status) {
    tKVPProjekt* p = AktuellesProjekt();
    if (!p) return false;
    std::string name = datei ? datei : "";
    if (name.empty()) name = projektbefehle_intern::gWahl(WindowHandle, true, ProjektDateiname.c_str());
    if (name.empty()) return false;
    ProjektDateiname = name;
    p->Konvertiert = false;
    if (!__ProjektSpeichern(status)) {
        ProjektDateiname.clear();
        Projektstatuswurdeveraendert();
        return false;
    }
    Dateiliste()->LRU(ProjektDateiname.c_str());
    Dateiliste()->inINISchreiben();
    StatusSetzen(status, kStatusGesichertUnter);
    Projektstatuswurdeveraendert();
    return true;
}

bool tKVPBasisFenster::__AenderungenKlaeren(uint16_t* status) {
    switch (SchliessentscheidungTreffen()) {
        case tSchliessentscheidung::OffenLassen: return false;
        case tSchliessentscheidung::SpeichernPflicht: return __ProjektSpeichern(status);
        case tSchliessentscheidung::SpeichernWeiter: __ProjektSpeichern(status); return true;
        case tSchliessentscheidung::Schliessen: break;
    }
    return true;
}

bool tKVPBasisFenster::__SpeichernVerlangen(uint16_t* status) {
    if (!AktuellesProjekt()) return false;
    if (ProjektFrage(ResText(4664), Programmname(), MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL) != IDYES) return false;
    return __ProjektSpeichern(status);
}

bool tKVPBasisFenster::__ProjektSchliessen(uint16_t* status) {
    if (!AktuellesProjekt()) {
        Projektstatuswurdeveraendert();
        return true;
    }
    // Unsaved changes are saved, discarded or keep the project open, as the user decides.
    if (!__AenderungenKlaeren(status)) return false;
    if (!ProjektDateiname.empty() && Dateiliste()->PosinListe(ProjektDateiname.c_str()) == 0) {
        Dateiliste()->DateiEinfuegen(ProjektDateiname.c_str());
        Dateiliste()->inINISchreiben();
    }
    ProjektDateiname.clear();
    ViewsSchliessen();
    ProjektSchliessenOhneFrage();
    AusWiederherstellung = false;
    AusSpeicher = false;
    // Closed on purpose: no recovery copy is left for the next start.
    if (!Wiederherstellungsdatei().empty()) DeleteFileA(Wiederherstellungsdatei().c_str());
    StatusSetzen(status, kStatusGeschlossen);
    Projektstatuswurdeveraendert();
    return true;
}

bool tKVPBasisFenster::__ProjektAusSpeicherOeffnen(tVirtuelleDatei& datei, bool, uint16_t* status) {
    projektbefehle_intern::Anmelden(this);
    const bool warOffen = AktuellesProjekt() != nullptr;
    if (!ProjektAusDateiOeffnen(datei)) {
        FehlerMelden(false);
        Projektstatuswurdeveraendert();
        return false;
    }
    ViewsSchliessen();
    ProjektDateiname.clear();
    AusWiederherstellung = false;
    AusSpeicher = true;
    PlanungLeer = ProjektHatInhalt() ? 0 : 1;
    AutomatikUhrenStellen();
    DesktopLaden();
    FehlerMelden(false);
    StatusSetzen(status, warOffen ? kStatusGeoeffnet | kStatusGeschlossen : kStatusGeoeffnet);
    Projektstatuswurdeveraendert();
    return true;
}

bool tKVPBasisFenster::__ProjektAusSpeicherErsetzen(tVirtuelleDatei& datei, bool sperren, uint16_t* status) {
    // The project handed over replaces the open one whatever its changes.
    return __ProjektSchliessenOhneSpeichern(status) && __ProjektAusSpeicherOeffnen(datei, sperren, status);
}

bool tKVPBasisFenster::__ProjektSchliessenMitModus(int32_t modus, uint16_t* status) {
    const int32_t vorher = Schliessmodus();
    Schliessmodus() = modus;
    bool zu = false;
    try {
        zu = __ProjektSchliessen(status);
    } catch (...) {
        zu = AktuellesProjekt() == nullptr;
    }
    Schliessmodus() = vorher;
    return zu;
}

bool tKVPBasisFenster::__ProjektSchliessenOhneSpeichern(uint16_t* status) {
    return __ProjektSchliessenMitModus(kSchliessenVerwerfen, status);
}

void tKVPBasisFenster::ViewsSchliessen() {
    // The views go with the project: none of them asks the question of its own close.
    const uint8_t vorher = SchliessenLaeuft;
    SchliessenLaeuft = 1;
    ForEach([](TWindowsObject* c) {
        if (IstKVPView(c) && c->WindowHandle) PostMessageA(c->WindowHandle, WM_CLOSE, 0, 0);
    });
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    SchliessenLaeuft = vorher;
}

// ---- the views' stored state -----------------------------------------------------------------------

bool tKVPBasisFenster::ViewListeSchreiben(std::vector<uint8_t>& block) {
    std::vector<tKVPView*> views;
    ForEach([&views](TWindowsObject* c) {
        if (auto* v = dynamic_cast<tKVPView*>(c); v && IstKVPView(c) && views.size() < kMaxViews) views.push_back(v);
    });
    block.assign(4 + kViewStatusGroesse * views.size(), 0);
    block[0] = static_cast<uint8_t>(GlobalerModus);
    block[1] = static_cast<uint8_t>(GlobalerModus >> 8);
    block[2] = static_cast<uint8_t>(views.size());
    for (size_t i = 0; i < views.size(); ++i) {
        std::vector<uint8_t> status = views[i]->DateiStatus();
        std::memcpy(block.data() + 4 + kViewStatusGroesse * i, status.data(), kViewStatusGroesse);
    }
    return !views.empty();
}

bool tKVPBasisFenster::DesktopSchreiben(std::vector<uint8_t>& block) {
    std::vector<tKVPView*> views;
    ForEach([&views](TWindowsObject* c) {
        if (auto* v = dynamic_cast<tKVPView*>(c); v && IstKVPView(c) && views.size() < kMaxViews) views.push_back(v);
    });
    block.assign(40, 0);
    FeldLSetzen(block.data(), 0, 40);
    FeldLSetzen(block.data(), 12, static_cast<int32_t>(views.size()));
    FeldLSetzen(block.data(), 20, static_cast<int32_t>(GlobalerModus));
    FeldLSetzen(block.data(), 32, 2);
    for (tKVPView* v : views) {
        std::vector<uint8_t> bild = v->inSpeicher();
        block.insert(block.end(), bild.begin(), bild.end());
    }
    FeldLSetzen(block.data(), 4, static_cast<int32_t>(block.size()));
    return true;
}

void tKVPBasisFenster::DesktopLaden() {
    tKVPProjekt* p = AktuellesProjekt();
    const int32_t n = p ? p->ViewAnzahl() : 0;
    DesktopLaedt = 1;
    for (int32_t i = 1; i <= n; ++i) {
        std::vector<uint8_t> status, bild;
        if (!p->ViewEintragHolen(i, status, bild)) continue;
        auto* v = dynamic_cast<tKVPView*>(NeueView(status[1]));
        if (v) v->AusDateiStatus(status, bild);
    }
    // A project without stored views opens one plan view.
    if (n == 0 && p) NeueView(1);
    DesktopLaedt = 0;
    if (p) {
        p->ViewListe.clear();
        p->Desktop.clear();
    }
}
