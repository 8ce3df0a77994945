// Texture lists: the textures of one object, one per material, and their two stored forms.
#include "Textur.h"

#include <cstring>
#include <new>

#include "Meldungen.h"
#include "Texturmanager.h"
#include "Texturnamen.h"

namespace texturliste_intern {

// Persistent numbers of a slot: 0 empty, 1 not texturable (the name table's number for no
// name), 2 a texture that is not generally available, else the name table's number.
constexpr int32_t kLeer = 0;
constexpr int32_t kNichtVerfuegbar = 2;

int32_t Nummer(tTextur* t) {
    if (!t) return kLeer;
    if (!t->AllgemeinVerfuegbar()) return kNichtVerfuegbar;
    const char* name = t->derRelativeName();
    return StrIstLeer(name) ? 1 : TexturindexAusName(name, true);
}

}  // namespace texturliste_intern

bool tTexturliste::Anlegen(int32_t n) {
    Anzahl = 0;
    if (n <= 0) return true;
    Texturen = new (std::nothrow) tTextur*[static_cast<size_t>(n)]();
    Handles = new (std::nothrow) kvtextyp*[static_cast<size_t>(n) + 1]();
    if (!Texturen || !Handles) {
        delete[] Texturen;
        delete[] Handles;
        Texturen = nullptr;
        Handles = nullptr;
        return false;
    }
    Anzahl = n;
    return true;
}

tTexturliste::tTexturliste(int32_t n) : tObjektMitEindeutigerID(1) {
    if (n < 0 || n > MaxCollectionLimit) throw tTexturFehler{};
    Anlegen(n);
}

tTexturliste* tTexturliste::CreateKopie(const tTexturliste* quelle, bool anmelden) {
    auto* kopie = new tTexturliste(quelle ? quelle->Anzahl : 0);
    if (quelle && kopie->Anzahl == quelle->Anzahl && kopie->Anzahl > 0) {
        std::memcpy(kopie->Texturen, quelle->Texturen, sizeof(tTextur*) * static_cast<size_t>(kopie->Anzahl));
        std::memcpy(kopie->Handles, quelle->Handles, sizeof(kvtextyp*) * (static_cast<size_t>(kopie->Anzahl) + 1));
    }
    if (anmelden) kopie->TexturenAnmelden();
    return kopie;
}

tTexturliste::~tTexturliste() {
    if (Angemeldet) alleTexturenAbmelden();
    delete[] Texturen;
    delete[] Handles;
}

int32_t tTexturliste::TexturErsetzen(int32_t i, tTextur* textur) {
    if (Anzahl <= 0) return 1;
    if (i < 1 || i > Anzahl) return 0;
    // The new use is taken before the old one is given up: the same texture in its own slot stays.
    if (textur) {
        textur->benutzen();
        Handles[i - 1] = TexHandleAusTextur(textur);
    } else {
        Handles[i - 1] = nullptr;
    }
    tTextur* alt = Texturen[i - 1];
    Texturen[i - 1] = textur;
    if (alt) alt->freigeben();
    return 1;
}

tTextur* tTexturliste::TexturNr(int32_t i) const { return i >= 0 && i < Anzahl ? Texturen[i] : nullptr; }

void tTexturliste::TexturenAnmelden() {
    if (Angemeldet) return;
    for (int32_t i = 0; i < Anzahl; ++i)
        if (Texturen[i]) Texturen[i]->benutzen();
    Angemeldet = true;
}

void tTexturliste::alleTexturenAbmelden() {
    if (!Angemeldet) return;
    for (int32_t i = 0; i < Anzahl; ++i) {
        tTextur* t = Texturen[i];
        Texturen[i] = nullptr;
        Handles[i] = nullptr;
        if (t) t->freigeben();
    }
    Angemeldet = false;
}

kvtextyp* tTexturliste::TexHandleAusTextur(tTextur* t) { return t ? t->dasTEXHandle() : nullptr; }

void tTexturliste::TexturhandlesHolen() {
    for (int32_t i = 0; i < Anzahl; ++i) Handles[i] = TexHandleAusTextur(Texturen[i]);
}

kvtextyp* tTexturliste::HandleNr(int32_t n) const { return n >= 1 && n <= Anzahl ? Handles[n - 1] : nullptr; }

bool tTexturliste::HandleSetzen(int32_t n, kvtextyp* handle) {
    if (n < 1 || n > Anzahl) return false;
    TexturErsetzen(n, nullptr);
    Handles[n - 1] = handle;
    return true;
}

void tTexturliste::HandlesUebernehmen(const tTexturliste& quelle) {
    if (quelle.Anzahl > Anzahl) {
        int32_t m = quelle.Anzahl;
        AufnTexturenErweitern(m);
    }
    TexturlisteUebernehmen(&quelle, this);
    for (int32_t i = 1; i <= std::min(quelle.Anzahl, Anzahl); ++i)
        if (!quelle.TexturNr(i - 1) && quelle.HandleNr(i)) HandleSetzen(i, quelle.HandleNr(i));
}

bool tTexturliste::AufnTexturenErweitern(int32_t& m) {
    if (m < 0 || m > MaxCollectionLimit) return false;
    if (m == Anzahl) return true;
    for (int32_t i = m + 1; i <= Anzahl; ++i) TexturErsetzen(i, nullptr);
    auto* texturen = new (std::nothrow) tTextur*[static_cast<size_t>(m) + 1]();
    auto* handles = new (std::nothrow) kvtextyp*[static_cast<size_t>(m) + 1]();
    if (!texturen || !handles) {
        delete[] texturen;
        delete[] handles;
        Anzahl = std::min(m, Anzahl);
        m = Anzahl;
        return false;
    }
    const int32_t behalten = std::min(m, Anzahl);
    if (behalten > 0) {
        std::memcpy(texturen, Texturen, sizeof(tTextur*) * static_cast<size_t>(behalten));
        std::memcpy(handles, Handles, sizeof(kvtextyp*) * (static_cast<size_t>(behalten) + 1));
    }
    delete[] Texturen;
    delete[] Handles;
    Texturen = texturen;
    Handles = handles;
    Anzahl = m;
    return true;
}

bool tTexturliste::DurchOriginalErsetzen() const {
    for (int32_t i = 0; i < Anzahl; ++i)
        if (Texturen[i] && Texturen[i]->DurchOriginalErsetzen()) return true;
    return false;
}

bool tTexturliste::AllgemeinVerfuegbarMachen(bool machen) {
    bool ergebnis = false;
    for (int32_t i = 0; i < Anzahl; ++i) {
        tTextur* t = Texturen[i];
        if (!t) continue;
        if (machen) ergebnis = t->AllgemeinVerfuegbarMachen() || ergebnis;
        else if (!t->AllgemeinVerfuegbar()) ergebnis = true;
    }
    return ergebnis;
}

// ---- stored forms ------------------------------------------------------------------------------

int32_t tTexturliste::nBytesZumSpeichern() { return kTexturlisteKopf + 4 * Anzahl; }

bool tTexturliste::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    bool ok = SchreibeL(cursor, kTexturlisteKopf) && SchreibeL(cursor, 0) && SchreibeL(cursor, Anzahl);
    for (int32_t i = 0; ok && i < Anzahl; ++i) ok = SchreibeL(cursor, texturliste_intern::Nummer(Texturen[i]));
    return ok;
}

bool tTexturliste::inSpeicherSchreibenEX(tSpeicherCursor& cursor, int32_t& zaehler) {
    zaehler = 0;
    const size_t vorher = cursor.Pos;
    const bool ok = inSpeicherSchreiben(cursor);
    zaehler = static_cast<int32_t>(cursor.Pos - vorher);
    return ok;
}

int32_t tTexturliste::nBytesZumSpeichern_KVP() {
    const int32_t n = static_cast<uint16_t>(Anzahl);
    int32_t summe = n + 1;
    for (int32_t i = 0; i < n; ++i)
        if (Texturen[i] && Texturen[i]->derRelativeName()) summe += static_cast<int32_t>(std::strlen(Texturen[i]->derRelativeName()));
    return summe;
}

bool tTexturliste::inSpeicherSchreiben_KVP(tSpeicherCursor& cursor) {
    const int32_t n = static_cast<uint16_t>(Anzahl);
    bool ok = true;
    for (int32_t i = 0; ok && i < n; ++i) {
        tTextur* t = Texturen[i];
        const char* name = t ? t->derRelativeName() : nullptr;
        if (!StrIstLeer(name)) {
            TexturindexAusName(name, t->AllgemeinVerfuegbar());
            ok = InSpeicherKopieren(cursor, name, static_cast<int32_t>(std::strlen(name)));
        }
        ok = ok && SchreibeByte(cursor, 0);
    }
    return ok && SchreibeByte(cursor, 0);
}

tTexturliste* TexturlisteAusSpeicherGezaehlt(tSpeicherCursor& cursor, int32_t& zaehler) {
    zaehler = 0;
    if (TexturlistenLesenGesperrt()) return nullptr;
    uint8_t kopf[kTexturlisteKopf] = {};
    if (!BlockAusSpeicherLesen(kopf, cursor, kTexturlisteKopf)) return nullptr;
    zaehler = kTexturlisteKopf;
    const int32_t n = FeldL(kopf, 8);
    if (!VersionPruefen(FeldL(kopf, 4), 0) || n <= 0) return nullptr;
    // Every material needs its number: a count beyond the bytes left is damage, not a list.
    if (static_cast<size_t>(n) > cursor.Rest() / 4) return nullptr;
    tTexturliste* liste = nullptr;
    try {
        liste = new tTexturliste(n);
    } catch (const tTexturFehler&) {
        return nullptr;
    }
    tkvTexturManager* m = derTexturManager();
    for (int32_t i = 1; i <= n; ++i) {
        int32_t nummer = 0;
        if (!LeseL(cursor, nummer)) break;
        zaehler += 4;
        tTextur* t = nullptr;
        if (nummer == texturliste_intern::kNichtVerfuegbar) t = m ? m->derOriginalVerwenden : nullptr;
        else if (m) t = m->TexturBesorgen(TexturnameAusIndex(nummer));
        liste->TexturErsetzen(i, t);
    }
    return liste;
}

tTexturliste* TexturlisteAusSpeicher(tSpeicherCursor& cursor) {
    int32_t zaehler = 0;
    return TexturlisteAusSpeicherGezaehlt(cursor, zaehler);
}

// ---- lists from names --------------------------------------------------------------------------

namespace texturliste_intern {

template <class Holen>
void AusNamen(tTexturliste*& liste, int32_t n, const char* namen, const char* ersterName, Holen holen) {
    liste = nullptr;
    try {
        liste = new tTexturliste(n > 0 ? n : 0);
    } catch (const tTexturFehler&) {
        return;
    }
    liste->Angemeldet = true;
    if (n <= 0 || !namen) return;
    const char* p = namen;
    for (int32_t i = 1; i <= n; ++i) {
        const char* name = (i == 1 && ersterName) ? ersterName : p;
        liste->TexturErsetzen(i, holen(name, i));
        p += std::strlen(p) + 1;
    }
}

}  // namespace texturliste_intern

void TexturlisteAusNamen(tkvTexturManager* manager, tTexturliste*& liste, int32_t n, const char* namen,
                         const char* ersterName) {
    texturliste_intern::AusNamen(liste, n, namen, ersterName, [manager](const char* name, int32_t) {
        return manager ? manager->TexturBesorgen(name) : nullptr;
    });
}

void TexturlisteAusNamenEX(tkvTexturManager* manager, tTexturliste*& liste, int32_t n, const char* namen,
                           const char* ersterName, const char* objektdatei) {
    texturliste_intern::AusNamen(liste, n, namen, ersterName, [manager, objektdatei](const char* name, int32_t i) {
        return manager ? manager->TexturBesorgenEX(name, false, i, objektdatei) : nullptr;
    });
}

void OriginaleInTexturlisteErsetzen(tkvTexturManager* manager, tTexturliste* liste, int32_t n, const char* namen,
                                    const char* ersterName) {
    if (!manager || !liste || !namen) return;
    const char* p = namen;
    for (int32_t i = 1; i <= n && i <= liste->Anzahl; ++i) {
        const char* name = (i == 1 && ersterName) ? ersterName : p;
        tTextur* t = liste->TexturNr(i - 1);
        if (t && t->DurchOriginalErsetzen()) liste->TexturErsetzen(i, manager->TexturBesorgen(name));
        p += std::strlen(p) + 1;
    }
}

void TexturlisteUebernehmen(const tTexturliste* quelle, tTexturliste* ziel) {
    if (!quelle || !ziel) return;
    auto* q = const_cast<tTexturliste*>(quelle);
    const int32_t k = std::min(q->nTexturenZumUebernehmen(), ziel->nTexturenZumUebernehmen());
    for (int32_t i = 1; i <= k; ++i) ziel->TexturErsetzen(i, quelle->TexturNr(i - 1));
}
