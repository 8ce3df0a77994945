// The open project's file and display name, the questions around its files, the save options
// and the automatic recovery copy and dated backups.
#include "Projektablauf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Projekt.h"
#include "Projekteinstellungen.h"
#include "ResTexte.h"

namespace projektablauf_intern {

std::string gDateiname;
std::string gWiederherstellung;
tSpeicheroptionen gOptionen;
tAutomatikHaken gHaken;
uint32_t gLetzteAuto = 0;
uint32_t gLetzteZusatz = 0;
// Shared by both checks: neither starts while the other runs (boxes pump the timer).
bool gAutomatikLaeuft = false;

const char* Text(int32_t id, const char* vorgabe) {
    const char* t = ResText(id);
    return t && *t ? t : vorgabe;
}

std::string Gross(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Namensteil(const std::string& datei) {
    std::string name = datei;
    const size_t s = name.find_last_of("\\/:");
    if (s != std::string::npos) name = name.substr(s + 1);
    const size_t p = name.find_last_of('.');
    if (p != std::string::npos) name.resize(p);
    return name;
}

std::string Ordnerteil(const std::string& datei) {
    const size_t s = datei.find_last_of("\\/:");
    return s == std::string::npos ? std::string() : datei.substr(0, s + 1);
}

// Resource texts share one buffer: each is copied before the next is fetched.
std::string Wiederherstellungsname() {
    std::string name = Text(4104, "OrvanBAK");
    name += '.';
    name += Text(4948, "ovpu");
    return name;
}

uint32_t Jetzt() { return gHaken.Uhr ? gHaken.Uhr() : GetTickCount(); }

SYSTEMTIME Ortszeit() {
    SYSTEMTIME t{};
    if (gHaken.Ortszeit) gHaken.Ortszeit(t);
    else GetLocalTime(&t);
    return t;
}

// A folder takes files when a probe file can be made in it.
bool Beschreibbar(const std::string& ordner) {
    char probe[MAX_PATH] = {};
    if (ordner.empty() || !GetTempFileNameA(ordner.c_str(), "ovw", 0, probe)) return false;
    DeleteFileA(probe);
    return true;
}

bool EndetMitOhneFall(const std::string& s, const char* ende) {
    const size_t n = std::strlen(ende);
    return s.size() >= n && _stricmp(s.c_str() + s.size() - n, ende) == 0;
}

// Elapsed milliseconds since a tick count: unsigned difference, so the 32-bit wrap after 49.7
// days does not stop the checks.
bool Abgelaufen(uint32_t seit, int32_t minuten) {
    return Jetzt() - seit >= static_cast<uint32_t>(std::max(minuten, 0)) * 60000u;
}

bool Erlaubt() {
    return (gOptionen.AutomatischSpeichern || gOptionen.ZusatzSIK) && AktuellesProjekt() && gHaken.SpeichernErlaubt &&
           gHaken.SpeichernErlaubt();
}

// Runs one check; an error ends this attempt and leaves later ones free to run.
template <class Fn> void Automatik(Fn&& schritt) {
    if (gAutomatikLaeuft) return;
    gAutomatikLaeuft = true;
    try {
        schritt();
    } catch (...) {
    }
    gAutomatikLaeuft = false;
}

struct tSicherung {
    std::string Name;
    FILETIME Erstellt;
};

// The project's earlier backups: its name, "_", and an ".ovp" or ".ovpu" ending.
std::vector<tSicherung> Sicherungen(const std::string& ordner, const std::string& name) {
    std::vector<tSicherung> r;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((ordner + name + "_*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return r;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::string f = fd.cFileName;
        if (!EndetMitOhneFall(f, ".ovp") && !EndetMitOhneFall(f, ".ovpu")) continue;
        r.push_back({f, fd.ftCreationTime});
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return r;
}

// Deletes the oldest backups until one more fits under the maximum; false when a deletion failed.
bool Ausduennen(const std::string& ordner, const std::string& name, int32_t maximum) {
    std::vector<tSicherung> liste = Sicherungen(ordner, name);
    std::sort(liste.begin(), liste.end(), [](const tSicherung& a, const tSicherung& b) {
        const int32_t c = CompareFileTime(&a.Erstellt, &b.Erstellt);
        return c != 0 ? c < 0 : a.Name < b.Name;
    });
    const size_t behalten = static_cast<size_t>(std::max(maximum - 1, 0));
    for (size_t i = 0; liste.size() - i > behalten; ++i) {
        if (!DeleteFileA((ordner + liste[i].Name).c_str())) {
            ProjektFrage("Fehler bei \"DeleteFile\"", "Automatische Sicherung", MB_OK | MB_ICONERROR, IDOK);
            return false;
        }
    }
    return true;
}

// A copy beside the project's own file (recovery copy, backup): the project keeps its name and its
// unsaved changes. Written beside the target and moved over it, so a failed write leaves the last
// copy whole; the failure is reported as one of an automatic save.
bool NebenSpeichern(const std::string& ziel) {
    bool ok = false;
    NebenSicherung = true;
    try {
        ok = ProjektSpeichern(ziel.c_str(), false);
        if (!ok) FehlerMelden(true);
    } catch (...) {
        ok = false;
    }
    NebenSicherung = false;
    return ok;
}

}  // namespace projektablauf_intern

// ---- names --------------------------------------------------------------------------------------------

std::string& AktuellerProjektDateiname() { return projektablauf_intern::gDateiname; }

std::string AnzeigenameBilden(const std::string& datei, bool wiederherstellung, bool klammern) {
    namespace pa = projektablauf_intern;
    if (datei.empty())
        return wiederherstellung ? pa::Text(4108, "<automatische Sicherung>") : pa::Text(4103, "<Neues Projekt>");
    std::string name = pa::Namensteil(datei);
    // The ending comes off the name itself, before a cut or brackets could hide it.
    std::string klein = name;
    for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (klein.find("_bundler") != std::string::npos && name.size() >= 8) name.resize(name.size() - 8);
    if (name.size() > 80) {
        name.resize(80);
        name += "...";
    }
    return klammern ? "<" + name + ">" : name;
}

// ---- questions ----------------------------------------------------------------------------------------

int32_t ProjektFrage(const char* text, const char* titel, int32_t stil, int32_t vorgabe) {
    if (!MeldungenErlaubt()) return MeldungUmleiten(text, nullptr, vorgabe);
    return Meldungsbox(nullptr, text, titel ? titel : Meldungstitel(), stil);
}

bool DateiSchreibgeschuetzt(const char* datei) {
    const DWORD a = datei ? GetFileAttributesA(datei) : INVALID_FILE_ATTRIBUTES;
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

bool SchreibschutzAufheben(const char* datei) {
    if (ProjektFrage(ResText(19181), nullptr, MB_YESNO | MB_ICONQUESTION, IDNO) != IDYES) return false;
    const DWORD a = GetFileAttributesA(datei);
    return a != INVALID_FILE_ATTRIBUTES && SetFileAttributesA(datei, a & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}

bool ProjektendungGueltig(const std::string& datei) {
    const std::string name = datei.substr(datei.find_last_of("\\/:") == std::string::npos ? 0 : datei.find_last_of("\\/:") + 1);
    const size_t p = name.find_last_of('.');
    if (p == std::string::npos) return false;
    const std::string endung = projektablauf_intern::Gross(name.substr(p));
    return endung == ".OVP" || endung == ".OVPU";
}

int32_t EndungFragen() {
    return ProjektFrage(ResText(4942), "Achtung", MB_YESNOCANCEL | MB_ICONWARNING, IDCANCEL);
}

std::string NeueProjektendung(const std::string& datei) {
    if (!projektablauf_intern::EndetMitOhneFall(datei, ".ovp")) return datei;
    return datei.substr(0, datei.size() - 4) + ".ovpu";
}

// ---- save options -------------------------------------------------------------------------------------

tSpeicheroptionen& Speicheroptionen() { return projektablauf_intern::gOptionen; }

void SpeicheroptionenLesen() {
    const tEinstellungsquelle& q = ProjektEinstellungsquelle();
    tSpeicheroptionen& o = projektablauf_intern::gOptionen;
    if (q.Ganzzahl && q.Wahr) {
        const char* s = "Speicheroptionen";
        o.BeimBeendenSpeichern = std::clamp(q.Ganzzahl(s, "beimBeendenSpeichern", o.BeimBeendenSpeichern), 0, 2);
        o.AutomatischSpeichern = q.Wahr(s, "automatischSpeichern", o.AutomatischSpeichern);
        o.AlleNMinuten = static_cast<int16_t>(std::clamp(q.Ganzzahl(s, "alle n Minuten speichern", o.AlleNMinuten), 1, 60));
        o.Sicherungskopie = q.Wahr(s, "Sicherungskopie", o.Sicherungskopie);
        o.ZusatzSIK = q.Wahr(s, "ZusatzSIK", o.ZusatzSIK);
        o.ZusatzSIKalleNMinuten = q.Ganzzahl(s, "ZusatzSIKalleNMinuten", o.ZusatzSIKalleNMinuten);
        o.MaxSicherungen = q.Ganzzahl(s, "Max. Anzahl Sicherungen", o.MaxSicherungen);
        o.OvpKopieAnlegen = q.Wahr(s, "ovp Kopie anlegen", o.OvpKopieAnlegen);
        o.OriginalprojektSichern = q.Wahr(s, "Originalprojekt sichern", o.OriginalprojektSichern);
    }
    Schliessmodus() = o.BeimBeendenSpeichern;
}

void SpeicheroptionenSchreiben() {
    const tEinstellungsquelle& q = ProjektEinstellungsquelle();
    if (!q.GanzzahlSchreiben || !q.WahrSchreiben) return;
    const tSpeicheroptionen& o = projektablauf_intern::gOptionen;
    const char* s = "Speicheroptionen";
    q.GanzzahlSchreiben(s, "beimBeendenSpeichern", o.BeimBeendenSpeichern);
    q.WahrSchreiben(s, "automatischSpeichern", o.AutomatischSpeichern);
    q.GanzzahlSchreiben(s, "alle n Minuten speichern", o.AlleNMinuten);
    q.WahrSchreiben(s, "Sicherungskopie", o.Sicherungskopie);
    q.WahrSchreiben(s, "ZusatzSIK", o.ZusatzSIK);
    q.GanzzahlSchreiben(s, "ZusatzSIKalleNMinuten", o.ZusatzSIKalleNMinuten);
    q.GanzzahlSchreiben(s, "Max. Anzahl Sicherungen", o.MaxSicherungen);
    q.WahrSchreiben(s, "ovp Kopie anlegen", o.OvpKopieAnlegen);
    q.WahrSchreiben(s, "Originalprojekt sichern", o.OriginalprojektSichern);
}

// ---- recovery copy and backups ------------------------------------------------------------------------

std::string BenutzerWiederherstellungsordner() {
    char basis[MAX_PATH] = {};
    DWORD n = GetEnvironmentVariableA("LOCALAPPDATA", basis, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) n = GetEnvironmentVariableA("APPDATA", basis, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) n = GetTempPathA(MAX_PATH, basis);
    std::string ordner(basis, std::min<DWORD>(n, MAX_PATH));
    if (!ordner.empty() && ordner.back() != '\\') ordner += '\\';
    ordner += "Orvan\\";
    CreateDirectoryA(ordner.c_str(), nullptr);
    return ordner;
}

std::string WiederherstellungsdateiBestimmen(const std::string& programmordner) {
    const std::string name = projektablauf_intern::Wiederherstellungsname();
    if (projektablauf_intern::Beschreibbar(programmordner)) return programmordner + name;
    return BenutzerWiederherstellungsordner() + name;
}

std::string& Wiederherstellungsdatei() { return projektablauf_intern::gWiederherstellung; }

std::vector<std::string> VorhandeneWiederherstellungsdateien(const std::string& programmordner) {
    const std::string name = projektablauf_intern::Wiederherstellungsname();
    std::vector<std::string> r;
    for (const std::string& d : {programmordner + name, BenutzerWiederherstellungsordner() + name})
        if (GetFileAttributesA(d.c_str()) != INVALID_FILE_ATTRIBUTES &&
            std::find(r.begin(), r.end(), d) == r.end())
            r.push_back(d);
    return r;
}

bool WiederherstellungsdateiSchreiben() {
    const std::string& ziel = projektablauf_intern::gWiederherstellung;
    if (ziel.empty() || !AktuellesProjekt()) return false;
    const bool ok = projektablauf_intern::NebenSpeichern(ziel);
    LetzteAutoSicherung() = projektablauf_intern::Jetzt();
    return ok;
}

std::string SicherungsnameBilden(const std::string& ordner, const std::string& name, const SYSTEMTIME& t) {
    char stempel[32];
    std::snprintf(stempel, sizeof stempel, "_%04u%02u%02u_%02u%02u%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond);
    const std::string endung = std::string(".") + ResText(4949);
    std::string kandidat = ordner + name + stempel + endung;
    for (int n = 2; GetFileAttributesA(kandidat.c_str()) != INVALID_FILE_ATTRIBUTES; ++n)
        kandidat = ordner + name + stempel + "_" + std::to_string(n) + endung;
    return kandidat;
}

bool ZusatzsicherungAnlegen() {
    namespace pa = projektablauf_intern;
    if (!pa::gOptionen.ZusatzSIK || !AktuellesProjekt()) return false;
    if (pa::gDateiname.empty() &&
        (!pa::gHaken.SpeichernFuerSicherung || !pa::gHaken.SpeichernFuerSicherung() || pa::gDateiname.empty())) {
        // Declined: the question comes back after the next interval, not on every tick of the timer.
        LetzteZusatzsicherung() = pa::Jetzt();
        return false;
    }
    const std::string ordner = pa::Ordnerteil(pa::gDateiname) + "Backup\\";
    CreateDirectoryA(ordner.c_str(), nullptr);
    const std::string name = pa::Namensteil(pa::gDateiname);
    pa::Ausduennen(ordner, name, pa::gOptionen.MaxSicherungen);
    const std::string ziel = SicherungsnameBilden(ordner, name, pa::Ortszeit());
    const bool ok = pa::NebenSpeichern(ziel);
    LetzteZusatzsicherung() = pa::Jetzt();
    return ok;
}

tAutomatikHaken& AutomatikHaken() { return projektablauf_intern::gHaken; }
uint32_t& LetzteAutoSicherung() { return projektablauf_intern::gLetzteAuto; }
uint32_t& LetzteZusatzsicherung() { return projektablauf_intern::gLetzteZusatz; }

void AutomatikUhrenStellen() {
    projektablauf_intern::gLetzteAuto = projektablauf_intern::gLetzteZusatz = projektablauf_intern::Jetzt();
}

void AutomatischSpeichernPruefen(bool erzwingen) {
    namespace pa = projektablauf_intern;
    pa::Automatik([erzwingen] {
        if (!erzwingen && !pa::Abgelaufen(pa::gLetzteAuto, pa::gOptionen.AlleNMinuten)) return;
        if (pa::gOptionen.AutomatischSpeichern && pa::Erlaubt()) WiederherstellungsdateiSchreiben();
    });
}

void ZusatzsicherungPruefen(bool erzwingen) {
    namespace pa = projektablauf_intern;
    if (!pa::gOptionen.ZusatzSIK) return;
    pa::Automatik([erzwingen] {
        if (!erzwingen && !pa::Abgelaufen(pa::gLetzteZusatz, pa::gOptionen.ZusatzSIKalleNMinuten)) return;
        if (pa::Erlaubt()) ZusatzsicherungAnlegen();
    });
}
