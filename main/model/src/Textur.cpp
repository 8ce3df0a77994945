// Texture objects, the three markers, the manager's collections and the texture unit's switches.
#include "Textur.h"

#include <cstdarg>
#include <cstring>

#include "Meldungen.h"
#include "ResTexte.h"
#include "Texturmanager.h"
#include "Texturnamen.h"
#include "kvpicture.h"

namespace textur_intern {

int32_t gLesesperre = 0;
bool gBilderLaden = true;
bool gAlternativeOrdner = true;
tTexturLoggerSatz gLogger;

}  // namespace textur_intern

// ---- module switches ---------------------------------------------------------------------------

void TexturlistenLesenSperren(bool an) { textur_intern::gLesesperre += an ? 1 : -1; }
bool TexturlistenLesenGesperrt() { return textur_intern::gLesesperre > 0; }

bool TexturenLadenSchalten(bool an) {
    const bool alt = textur_intern::gBilderLaden;
    textur_intern::gBilderLaden = an;
    return alt;
}
bool TexturenLaden() { return textur_intern::gBilderLaden; }

bool AlternativeTexturpfadeErlauben(bool an) {
    const bool alt = textur_intern::gAlternativeOrdner;
    textur_intern::gAlternativeOrdner = an;
    return alt;
}
bool AlternativeTexturpfadeErlaubt() { return textur_intern::gAlternativeOrdner; }

void TexturMeldungsProtokollSetzen(tTexturLoggerSatz& alt, tTexturLogger methode, void* daten) {
    alt = textur_intern::gLogger;
    textur_intern::gLogger = {methode, daten};
}

void TexturMeldung(const char* format, tArgumentliste argumente) {
    const tTexturLoggerSatz& l = textur_intern::gLogger;
    if (l.Methode) {
        l.Methode(l.Daten, format, argumente);
        return;
    }
    Fehlermeldung(format, argumente);
}

tTextur* dieKeineTextur() {
    tkvTexturManager* m = derTexturManager();
    return m ? m->dieKeineTextur : nullptr;
}
bool IstOhneTextur(tTextur* t) { return !t || t->ohneTextur(); }
bool IstNichtTexturierbar(tTextur* t) { return t && t->NichtTexturierbar(); }

const char* DateinameTeil(const char* pfad) {
    if (!pfad) return "";
    const char* name = pfad;
    for (const char* p = pfad; *p; ++p)
        if (*p == '\\' || *p == '/' || *p == ':' || *p == '>') name = p + 1;
    return name;
}

// ---- textures ----------------------------------------------------------------------------------

tTextur::tTextur(tkvTexturManager* manager) : derManager(manager) {}

tTextur::tTextur(tkvTexturManager* manager, tTexturLader* lader, bool vorne, bool nichtAnmelden)
    : derManager(manager), NichtAngemeldet(nichtAnmelden) {
    if (manager && manager->MipMaps) Flags |= 1;
    if (!lader || StrIstLeer(lader->Kurzname())) throw tTexturFehler{};
    if (!lader->LoadTex(manager ? manager->MipMaps : true, TexturenLaden())) throw tTexturFehler{};
    // From here on the texture owns the loader.
    derLader = lader;
    lader->dieTextur = this;
    if (manager) manager->TexturAufnehmen(this, vorne);
    if (!NichtAngemeldet) ExplorerAnmelden();
    if (!StrIstLeer(derRelativeName())) StdTexturindexAusName(derRelativeName());
}

tTextur* tTextur::CreateAusDatei(tkvTexturManager* manager, const char* dateiname, bool vorne, bool nichtAnmelden) {
    if (StrIstLeer(dateiname)) return nullptr;
    auto* lader = static_cast<tTexturLaderImpl*>(tTexturLader::AusDatei(dateiname, nullptr));
    // A picture inside the texture folder is known by its marked name, which survives moving the folder.
    if (manager && lader->derLogischeName) manager->IstTexturordner(lader->derLogischeName);
    try {
        return new tTextur(manager, lader, vorne, nichtAnmelden);
    } catch (const tTexturFehler&) {
        delete lader;
        return nullptr;
    }
}

tTextur::~tTextur() {
    delete[] dasMiniDIB;
    dasMiniDIB = nullptr;
    ExplorerAbmelden();
    delete derLader;
    derLader = nullptr;
}

void tTextur::ExplorerAnmelden() {
    if (!Anzeigbar() || NichtAngemeldet) return;
    const tTexturAussenwelt& w = TexturAussenwelt();
    uint8_t dbid[16];
    GUID guid;
    if (derLader && derLader->HoleDBID(dbid, guid)) {
        if (w.ExplorerDBAnmelden) w.ExplorerDBAnmelden(dbid);
    } else if (w.ExplorerAnmelden && derAbsolutename()) {
        w.ExplorerAnmelden(derAbsolutename());
    }
}

void tTextur::ExplorerAbmelden() {
    if (!Anzeigbar()) return;
    const tTexturAussenwelt& w = TexturAussenwelt();
    uint8_t dbid[16];
    GUID guid;
    if (derLader && derLader->HoleDBID(dbid, guid)) {
        if (w.ExplorerDBAbmelden) w.ExplorerDBAbmelden(dbid);
    } else if (w.ExplorerAbmelden && derAbsolutename()) {
        w.ExplorerAbmelden(derAbsolutename());
    }
}

const char* tTextur::derLogischeName() { return derLader ? derLader->LogischerName() : nullptr; }
const char* tTextur::derListboxname() { return derLader ? derLader->Listenname() : nullptr; }
const char* tTextur::derAbsolutename() { return derLader ? derLader->Dateiname() : nullptr; }
const char* tTextur::derRelativeName() { return derLader ? derLader->LogischerName() : nullptr; }
const char* tTextur::derDateiname() { return derLader ? derLader->Kurzname() : nullptr; }
float tTextur::dieTexturbreite() { return derLader ? derLader->Breite() : 0; }
float tTextur::dieTexturHoehe() { return derLader ? derLader->Hoehe() : 0; }
kvtextyp* tTextur::dasTEXHandle() { return derLader ? derLader->Handle() : nullptr; }
uint32_t tTextur::derbelegteSpeicher() { return derLader ? derLader->Bytes() : 0; }

void tTextur::benutzen() {
    if (Benutzungen == 0 && derManager) {
        try {
            derManager->TexturWiederBenutzt(this);
        } catch (...) {
        }
    }
    ++Benutzungen;
}

void tTextur::freigeben() {
    if (Benutzungen <= 0) return;
    --Benutzungen;
    // The manager may free the texture here: nothing of it is touched afterwards.
    if (Benutzungen == 0 && derManager) {
        try {
            derManager->TexturNichtMehrBenutzt(this);
        } catch (...) {
        }
    }
}

bool tTextur::EvtlneuLaden() { return Benutzungen == 0 && derLader && derLader->EvtlneuLaden(); }

bool tTextur::MiniDIBBenutzen() {
    ++MiniBenutzungen;
    if (!dasMiniDIB && dasTEXHandle()) {
        dasMiniDIB = new uint8_t[kMiniDIBGroesse]();
        if (!kvTexToMiniDib(dasTEXHandle(), dasMiniDIB)) {
            delete[] dasMiniDIB;
            dasMiniDIB = nullptr;
        }
    }
    return dasMiniDIB != nullptr;
}

void tTextur::MiniDIBFreigeben() {
    if (--MiniBenutzungen > 0) return;
    delete[] dasMiniDIB;
    dasMiniDIB = nullptr;
}

bool tTextur::AllgemeinVerfuegbar() {
    if (NichtTexturierbar() || ohneTextur()) return true;
    return derLader && derLader->AllgemeinVerfuegbar();
}

bool tTextur::Anzeigbar() { return !ohneTextur() && !NichtTexturierbar() && AllgemeinVerfuegbar(); }

bool tTextur::AllgemeinVerfuegbarMachen() {
    if (!derLader || AllgemeinVerfuegbar() || !derManager) return false;
    char pfad[523] = {};
    if (!derManager->FremdtexturPfad(pfad, 522, derRelativeName())) return false;
    const std::string ordner(pfad, DateinameTeil(pfad) - pfad);
    if (!ordner.empty() && !VerzeichnispfadAnlegen(ordner.c_str())) return false;
    if (!dasTEXHandle() || !kvSaveTex(dasTEXHandle(), dieTexturbreite(), dieTexturHoehe(), pfad)) return false;
    auto* neu = static_cast<tTexturLaderImpl*>(tTexturLader::AusDateiEX(
        pfad, derListboxname(), (Flags & 1) != 0, nullptr, dieTexturbreite(), dieTexturHoehe(), derbelegteSpeicher()));
    derManager->IstTexturordner(neu->derLogischeName);
    // The engine texture moves to the new loader; the old one must not delete it.
    auto* alt = static_cast<tTexturLaderImpl*>(derLader);
    neu->dasTEXHandle = alt->HandleAbgeben();
    delete alt;
    derLader = neu;
    neu->dieTextur = this;
    neu->LoadTex(true, true);
    NichtAngemeldet = false;
    ExplorerAnmelden();
    return AllgemeinVerfuegbar();
}

// ---- markers -----------------------------------------------------------------------------------

tKeinetexturNichtTexturierbar::tKeinetexturNichtTexturierbar(tkvTexturManager* manager, int32_t logischerText,
                                                             int32_t listenText)
    : tTextur(manager), derName(StrKopieOderNil(ResText(logischerText))), derListenname(StrKopieOderNil(ResText(listenText))) {}

tKeinetexturNichtTexturierbar::~tKeinetexturNichtTexturierbar() {
    StrFreigeben(derName);
    StrFreigeben(derListenname);
}

// ---- collections -------------------------------------------------------------------------------

int32_t tTextursammlung::derTexturIndex(const char* name) const {
    if (StrIstLeer(name)) return -1;
    for (int32_t i = 0; i < Count; ++i) {
        const char* a = Textur(i)->derAbsolutename();
        if (a && lstrcmpiA(a, name) == 0) return i;
    }
    return -1;
}

tTextur* tTextursammlung::TexturMitDateiname(const char* name) const {
    if (StrIstLeer(name)) return nullptr;
    for (int32_t i = Count - 1; i >= 0; --i) {
        const char* d = Textur(i)->derDateiname();
        if (d && lstrcmpiA(d, name) == 0) return Textur(i);
    }
    return nullptr;
}

int32_t tTexturNamenSammlung::Compare(void* key1, void* key2) {
    return lstrcmpiA(static_cast<const char*>(key1), static_cast<const char*>(key2));
}

bool tTexturNamenSammlung::SchonDrinn(const char* pfad) {
    int32_t i = 0;
    return Search(const_cast<char*>(DateinameTeil(pfad)), i);
}

void tTexturNamenSammlung::Aufnehmen(const char* pfad) {
    const char* name = DateinameTeil(pfad);
    if (!*name || SchonDrinn(name)) return;
    Insert(StrKopieOderNil(name));
}

void tTexturNamenSammlung::Tilgen(const char* pfad) {
    int32_t i = 0;
    if (Search(const_cast<char*>(DateinameTeil(pfad)), i)) AtFree(i);
}
