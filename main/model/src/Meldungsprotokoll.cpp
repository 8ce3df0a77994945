// The log that receives the texts of boxes not shown.
#include "Meldungsprotokoll.h"

#include <cstdio>

namespace {
constexpr size_t kZeilenPuffer = 2048;   // as long as a box text may be
}  // namespace

tMeldungsumleitung AktuelleMeldungsumleitung() {
    // The message unit only swaps pairs; reading is a swap out and straight back.
    tMeldungsumleitung jetzt;
    tMeldungsumleitung leer;
    MeldungsumleitungSetzen(jetzt, nullptr, nullptr);
    MeldungsumleitungSetzen(leer, jetzt.rueckruf, jetzt.logger);
    return jetzt;
}

int32_t MeldungUmleiten(const char* text, tArgumentliste argumente, int32_t vorgabe) {
    tMeldungsumleitung u = AktuelleMeldungsumleitung();
    if (!u.rueckruf) return vorgabe;
    return u.rueckruf(u.logger, StrOderLeer(text), argumente);
}

tMeldungsprotokoll::tMeldungsprotokoll(const char* datei, int32_t antwort)
    : datei_(StrOderLeer(datei)), antwort_(antwort) {}

tMeldungsprotokoll::~tMeldungsprotokoll() { Ausschalten(); }

void tMeldungsprotokoll::Einschalten() {
    if (eingeschaltet_) return;
    MeldungsumleitungSetzen(vorher_, &tMeldungsprotokoll::Rueckruf, this);
    eingeschaltet_ = true;
}

void tMeldungsprotokoll::Ausschalten() {
    if (!eingeschaltet_) return;
    tMeldungsumleitung ich;
    MeldungsumleitungSetzen(ich, vorher_.rueckruf, vorher_.logger);
    eingeschaltet_ = false;
}

int32_t tMeldungsprotokoll::Rueckruf(void* logger, const char* text, tArgumentliste argumente) {
    auto* self = static_cast<tMeldungsprotokoll*>(logger);
    self->Aufnehmen(text, argumente);
    return self->antwort_;
}

void tMeldungsprotokoll::Aufnehmen(const char* text, tArgumentliste argumente) {
    // The redirection gets texts unformatted; the log keeps them as the box would have shown them.
    char zeile[kZeilenPuffer];
    if (argumente) FormatiereSicher(zeile, sizeof zeile, StrOderLeer(text), argumente);
    else StrKopiereSicher(zeile, sizeof zeile, StrOderLeer(text));
    zeilen_.emplace_back(zeile);
    if (datei_.empty()) return;
    if (FILE* f = std::fopen(datei_.c_str(), "a")) {
        std::fprintf(f, "%s\n", zeile);
        std::fclose(f);
    }
}
