// Message boxes with shared caption, suppression, redirection and internal diagnostics.
#include "Meldungen.h"

#include <windows.h>

#include "ResTexte.h"

bool AutomationAktiv = false;
uint16_t Diagnoseschwelle = 2;
uint16_t Abbruchschwelle = 65535;

namespace {

constexpr size_t kBoxPuffer = 2048;   // longer box texts are cut

struct Titel {
    char* text = nullptr;
    ~Titel() { StrFreigeben(text); }   // released at program end
} gTitel;

uint16_t gZaehlerMeldungen = 0;
tMeldungsumleitung gUmleitung;

int32_t SystemBox(void* fenster, const char* text, const char* titel, int32_t stil) {
    HWND besitzer = fenster ? static_cast<HWND>(fenster) : ::GetActiveWindow();
    return ::MessageBoxA(besitzer, text, titel, static_cast<UINT>(stil));
}
void SystemEnde(uint32_t code) { ::ExitProcess(code); }

tBoxAnzeige gAnzeige = SystemBox;
tProgrammEnde gEnde = SystemEnde;

bool Umgeleitet() { return gUmleitung.rueckruf != nullptr; }
int32_t Umleiten(const char* text, tArgumentliste argumente) {
    return gUmleitung.rueckruf(gUmleitung.logger, StrOderLeer(text), argumente);
}
// A box that is not shown leaves its text in the redirection log, when one is installed.
void NichtGezeigt(const char* text, tArgumentliste argumente) {
    if (Umgeleitet()) Umleiten(text, argumente);
}

// Formats with the argument list, or copies the text when there is none.
void Formatieren(char* puffer, const char* format, tArgumentliste argumente) {
    if (argumente) FormatiereSicher(puffer, kBoxPuffer, format, argumente);
    else StrKopiereSicher(puffer, kBoxPuffer, format);
}

int32_t ResourceBox(int32_t id, tArgumentliste argumente, int32_t stil) {
    char text[ResTextPufferGroesse];
    ResTextLaden(text, sizeof text, id);
    char puffer[kBoxPuffer];
    Formatieren(puffer, text, argumente);
    return Meldungsbox(nullptr, puffer, gTitel.text, stil);
}

void ResourceMeldung(int32_t id, tArgumentliste argumente, int32_t stil) {
    if (Umgeleitet()) {
        Umleiten(ResText(id), argumente);
        return;
    }
    if (gZaehlerMeldungen == 0) MeldungAusResource(id, argumente, stil);
}

int32_t TextMeldung(const char* format, tArgumentliste argumente, int32_t stil) {
    if (Umgeleitet()) return Umleiten(format, argumente);
    if (!MeldungenErlaubt()) return 0;
    char puffer[kBoxPuffer];
    Formatieren(puffer, StrOderLeer(format), argumente);
    return Meldungsbox(nullptr, puffer, gTitel.text, stil);
}

}  // namespace

void MeldungsumleitungSetzen(tMeldungsumleitung& vorher, tMeldungsRueckruf rueckruf, void* logger) {
    vorher = gUmleitung;
    gUmleitung = {rueckruf, rueckruf ? logger : nullptr};
}

void SetzeMeldungstitel(const char* text) { StrErsetzen(gTitel.text, text); }
const char* Meldungstitel() { return gTitel.text; }
void MeldungenUnterdruecken() { ++gZaehlerMeldungen; }
void MeldungenZulassen() {
    if (gZaehlerMeldungen > 0) --gZaehlerMeldungen;
}
bool MeldungenErlaubt() { return gZaehlerMeldungen == 0 && !AutomationAktiv; }
uint16_t Meldungszaehler() { return gZaehlerMeldungen; }

int32_t Meldungsbox(void* fenster, const char* text, const char* titel, int32_t stil) {
    return gAnzeige(fenster, StrOderLeer(text), titel, stil);
}

int32_t MeldungAusResource(int32_t id, tArgumentliste argumente, int32_t stil) {
    // A redirection answers in place of the user, questions included: nothing waits on a box.
    if (Umgeleitet()) return Umleiten(ResText(id), argumente);
    if (!MeldungenErlaubt()) {
        NichtGezeigt(ResText(id), argumente);
        return ID_Abbrechen;
    }
    return ResourceBox(id, argumente, stil);
}

int32_t MeldungAusResourceFmt(int32_t id, const tFmtArg* argumente, int32_t anzahl, int32_t stil) {
    char format[ResTextPufferGroesse];
    ResTextLaden(format, sizeof format, id);
    char puffer[kBoxPuffer];
    StrFmtSicher(puffer, sizeof puffer, format, argumente, anzahl);
    if (!MeldungenErlaubt()) {
        NichtGezeigt(puffer, nullptr);
        return ID_Abbrechen;
    }
    return Meldungsbox(nullptr, puffer, gTitel.text, stil);
}

void FehlerAusResource(int32_t id, tArgumentliste argumente) { ResourceMeldung(id, argumente, MB_Fehler); }
void WarnungAusResource(int32_t id, tArgumentliste argumente) { ResourceMeldung(id, argumente, MB_Warnung); }
void HinweisAusResource(int32_t id, tArgumentliste argumente) { ResourceMeldung(id, argumente, MB_Hinweis); }

int32_t Fehlermeldung(const char* format, tArgumentliste argumente) { return TextMeldung(format, argumente, MB_Fehler); }

int32_t FehlermeldungFmt(int32_t id, const tFmtArg* argumente, int32_t anzahl) {
    char format[ResTextPufferGroesse];
    ResTextLaden(format, sizeof format, id);
    char puffer[kBoxPuffer];
    StrFmtSicher(puffer, sizeof puffer, format, argumente, anzahl);
    return Fehlermeldung(puffer, nullptr);
}

int32_t Warnung(const char* format, tArgumentliste argumente) { return TextMeldung(format, argumente, MB_Warnung); }
int32_t WarnungText(const char* text) { return Warnung(text, nullptr); }

bool Frage(const char* format, tArgumentliste argumente) {
    if (!MeldungenErlaubt()) {
        NichtGezeigt(format, argumente);
        return true;
    }
    char puffer[kBoxPuffer];
    Formatieren(puffer, StrOderLeer(format), argumente);
    return Meldungsbox(nullptr, puffer, gTitel.text, MB_JaNeinFrage) == ID_Ja;
}

bool FrageAusResource(int32_t id, tArgumentliste argumente) {
    return MeldungAusResource(id, argumente, MB_JaNeinFrage) == ID_Ja;
}

bool FrageAusResourceOderVorgabe(int32_t id, tArgumentliste argumente, bool vorgabe) {
    if (!MeldungenErlaubt()) {
        NichtGezeigt(ResText(id), argumente);
        return vorgabe;
    }
    return FrageAusResource(id, argumente);
}

void InterneMeldung(const char* format, tArgumentliste argumente, uint16_t stufe) {
    if (!MeldungenErlaubt()) {
        NichtGezeigt(format, argumente);
        return;
    }
    if (stufe < Diagnoseschwelle) return;
    char puffer[kBoxPuffer];
    Formatieren(puffer, StrOderLeer(format), argumente);
    Meldungsbox(nullptr, puffer, "Fehler", MB_Fehler);
    if (stufe >= Abbruchschwelle) gEnde(1);
}

void InterneMeldungFmt(const char* format, const tFmtArg* argumente, int32_t anzahl, uint16_t stufe) {
    char puffer[kBoxPuffer];
    StrFmtSicher(puffer, sizeof puffer, format, argumente, anzahl);
    InterneMeldung(puffer, nullptr, stufe);
}

void InterneMeldungImmer(const char* format, const tFmtArg* argumente, int32_t anzahl) {
    InterneMeldungFmt(format, argumente, anzahl, 65535);
}

void SpeichermangelMelden(bool fatal) {
    if (!fatal) {
        FehlerAusResource(1522);
        return;
    }
    FehlerAusResource(1523);
    gEnde(123);
}

bool VersionPruefen(int32_t gespeichert, int32_t unterstuetzt) {
    if (gespeichert <= unterstuetzt) return true;
    InterneMeldung("Version zu groß (%li > %li).", Argumente(gespeichert, unterstuetzt), 1);
    return false;
}

tBoxAnzeige BoxAnzeigeSetzen(tBoxAnzeige anzeige) {
    tBoxAnzeige alt = gAnzeige;
    gAnzeige = anzeige ? anzeige : SystemBox;
    return alt;
}

tProgrammEnde ProgrammEndeSetzen(tProgrammEnde ende) {
    tProgrammEnde alt = gEnde;
    gEnde = ende ? ende : SystemEnde;
    return alt;
}
