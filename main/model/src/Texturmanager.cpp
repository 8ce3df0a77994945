// The texture manager: folders and search, reuse, use counting and cache, missing names,
// foreign textures, texture choices and observers.
#include "Texturmanager.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Meldungen.h"
#include "Objektmanager.h"
#include "ResTexte.h"
#include "Texturnamen.h"
#include "VirtuelleDatei.h"

namespace texturmanager_intern {

tkvTexturManager* gManager = nullptr;
tFremdtexturEinstellung gFremd;
bool gProjektordnerModus = false;
std::string gProjektTexturordner;
bool gTiefeSuche = false;

constexpr size_t kPfadLaenge = 522;

std::string Gross(std::string s) {
    if (!s.empty()) CharUpperBuffA(&s[0], static_cast<DWORD>(s.size()));
    return s;
}

// Doubled backslashes after the first character become single ones (a share keeps its "\\").
std::string Backslashes(const char* name) {
    std::string s = StrOderLeer(name);
    std::string r;
    for (size_t i = 0; i < s.size() && r.size() < kPfadLaenge; ++i) {
        if (i > 0 && s[i] == '\\' && !r.empty() && r.back() == '\\' && r.size() > 1) continue;
        r += s[i];
    }
    return r;
}

// The marked part of a name: from its last '>' on; empty when it has no mark.
std::string Marke(const char* name) {
    const char* m = name ? std::strrchr(name, '>') : nullptr;
    return m ? std::string(m) : std::string();
}

// The other picture extension for .BMP and .JPG names, else empty.
std::string AndereErweiterung(const std::string& name) {
    if (name.size() < 4) return {};
    const std::string ext = Gross(name.substr(name.size() - 4));
    if (ext == ".BMP") return name.substr(0, name.size() - 3) + "JPG";
    if (ext == ".JPG") return name.substr(0, name.size() - 3) + "BMP";
    return {};
}

// A marked name resolved against a folder: folder + the rest from its last '>' with the mark
// turned into '\'; an unmarked name, or no folder, gives the name.
std::string Aufloesen(const char* name, const char* ordner) {
    const char* m = name ? std::strrchr(name, '>') : nullptr;
    if (!m || StrIstLeer(ordner)) return StrOderLeer(name);
    std::string r = ordner;
    if (!r.empty() && (r.back() == '\\' || r.back() == '/')) r.pop_back();
    return r + "\\" + (m + 1);
}

bool OrdnerBeschreibbar(const char* ordner) {
    if (StrIstLeer(ordner)) return false;
    char datei[MAX_PATH] = {};
    if (!GetTempFileNameA(ordner, "ovt", 0, datei)) return false;
    DeleteFileA(datei);
    return true;
}

std::vector<std::string> Ordnerliste(const char* text) {
    std::vector<std::string> r;
    std::string s = StrOderLeer(text);
    size_t start = 0;
    while (start <= s.size()) {
        const size_t ende = s.find(';', start);
        std::string teil = s.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (!teil.empty()) r.push_back(teil);
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    return r;
}

}  // namespace texturmanager_intern

tFremdtexturEinstellung& FremdtexturEinstellung() { return texturmanager_intern::gFremd; }
tkvTexturManager* derTexturManager() { return texturmanager_intern::gManager; }
void TexturManagerSetzen(tkvTexturManager* manager) { texturmanager_intern::gManager = manager; }

void ProjektordnerModusSetzen(bool an, const char* projektTexturordner) {
    texturmanager_intern::gProjektordnerModus = an;
    texturmanager_intern::gProjektTexturordner = an ? StrOderLeer(projektTexturordner) : "";
}
bool ProjektordnerModus() { return texturmanager_intern::gProjektordnerModus; }
bool TiefeSucheErlauben(bool an) {
    const bool alt = texturmanager_intern::gTiefeSuche;
    texturmanager_intern::gTiefeSuche = an;
    return alt;
}
bool TiefeSucheErlaubt() { return texturmanager_intern::gTiefeSuche; }

tkvTexturManager* TexturManagerStarten(const char* texturpfade, const char* alternativePfade, const char* datenordner,
                                       int32_t cacheKB, bool mipMaps) {
    const std::string standard = std::string(StrOderLeer(datenordner)) + "\\" + StrOderLeer(ResText(4111));
    std::string alternativ;
    if (!StrIstLeer(alternativePfade)) alternativ = std::string(alternativePfade) + ";";
    alternativ += std::string(StrOderLeer(texturpfade)) + "\\" + StrOderLeer(ResText(4901));
    auto* m = new tkvTexturManager(texturpfade, standard.c_str(), cacheKB * 1024, texturpfade, alternativ.c_str());
    m->MipMapsSetzen(mipMaps);
    TexturManagerSetzen(m);
    return m;
}

// ---- creation and folders ----------------------------------------------------------------------

tkvTexturManager::tkvTexturManager(const char* texturpfade, const char* standardordner, int32_t cacheBytes,
                                   const char* texturpfad, const char* alternativePfade)
    : CacheGrenze(cacheBytes),
      dieTexturordner(StrKopieOderNil(texturpfade)),
      dieAlternativenOrdner(StrKopieOderNil(alternativePfade)),
      derStandardordner(StrKopieOderNil(standardordner)) {
    if (!StrIstLeer(texturpfad)) {
        const std::string erster = texturmanager_intern::Ordnerliste(texturpfad).empty()
                                       ? std::string()
                                       : texturmanager_intern::Ordnerliste(texturpfad).front();
        derTexturordner = StrKopieOderNil(erster.c_str());
    }
    TexturordnerBeschreibbar = texturmanager_intern::OrdnerBeschreibbar(derTexturordner);
    Texturen = new tTextursammlung(30, 5);
    Cache = new TCollection(false, 10, 5);
    derNichtTexturierbar = new tNichtTexturierbar(this);
    TexturAufnehmen(derNichtTexturierbar, true);
    dieKeineTextur = new tkeineTextur(this);
    TexturAufnehmen(dieKeineTextur, true);
    derOriginalVerwenden = new tOriginalVerwenden(this);
    TexturAufnehmen(derOriginalVerwenden, true);
    SuchpfadBilden();
    StdTexturordnerSetzen(derTexturordner);
    TexturnamenVerwalterErzeugen();
}

tkvTexturManager::~tkvTexturManager() {
    for (int32_t i = 0; i < Texturen->Count; ++i) {
        try {
            Texturen->Textur(i)->ManagerWirdGeloescht();
        } catch (...) {
        }
    }
    Cache->DeleteAll();
    delete Cache;
    // The textures must not call back into a manager being taken apart.
    for (int32_t i = 0; i < Texturen->Count; ++i) Texturen->Textur(i)->derManager = nullptr;
    delete Texturen;
    for (char** t : {&dieTexturordner, &dieAlternativenOrdner, &derStandardordner, &Suchpfad, &derObjektordner,
                     &derTexturordner, &derFremdtexturordner})
        StrFreigeben(*t);
    if (texturmanager_intern::gManager == this) texturmanager_intern::gManager = nullptr;
}

void tkvTexturManager::ObjektordnerSetzen(const char* ordner) {
    char* neu = StrKopieOderNil(ordner);
    StrFreigeben(derObjektordner);
    derObjektordner = neu;
    SuchpfadBilden();
}

void tkvTexturManager::SuchpfadBilden() {
    std::string s;
    for (const char* teil : {dieTexturordner, dieAlternativenOrdner, derObjektordner, derFremdtexturordner, derStandardordner}) {
        if (StrIstLeer(teil)) continue;
        if (!s.empty()) s += ';';
        s += teil;
    }
    StrFreigeben(Suchpfad);
    Suchpfad = StrKopieOderNil(s.c_str());
}

void tkvTexturManager::IstTexturordner(char* pfad) const {
    if (StrIstLeer(pfad) || StrIstLeer(derTexturordner) || std::strchr(pfad, '>')) return;
    const size_t n = std::strlen(derTexturordner);
    if (std::strlen(pfad) <= n || CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, pfad, static_cast<int>(n),
                                                 derTexturordner, static_cast<int>(n)) != CSTR_EQUAL)
        return;
    // Only a separator stands for the folder's end: "C:\\Tex" must not mark "C:\\Tex_alt\\a.bmp",
    // which would then expand into the wrong folder.
    if (pfad[n] != '\\' && pfad[n] != '/') return;
    pfad[n] = '>';
}

char* tkvTexturManager::TexturpfadEinsetzen(const char* name) const {
    if (StrIstLeer(name)) return nullptr;
    return StrKopieOderNil(texturmanager_intern::Aufloesen(name, derTexturordner).c_str());
}

void tkvTexturManager::TexturpfadEinsetzenInPuffer(const char* name, char* puffer, int32_t groesse) const {
    if (!puffer || groesse <= 0) return;
    const std::string r = StrIstLeer(name) ? std::string() : texturmanager_intern::Aufloesen(name, derTexturordner);
    if (r.empty()) return;
    lstrcpynA(puffer, r.c_str(), groesse);
}

// ---- lookup ------------------------------------------------------------------------------------

tTextur* tkvTexturManager::Marker(const char* name) const {
    return StrIstLeer(name) ? derNichtTexturierbar : dieKeineTextur;
}

tTextur* tkvTexturManager::AusLader(tTexturLader* lader, bool vorne, bool nichtAnmelden) {
    if (!lader) return nullptr;
    try {
        return new tTextur(this, lader, vorne, nichtAnmelden);
    } catch (const tTexturFehler&) {
        delete lader;
        return nullptr;
    }
}

tTextur* tkvTexturManager::TexturMitAbsolutemNamen(const char* name) const {
    const int32_t i = Texturen->derTexturIndex(name);
    return i >= 0 ? Texturen->Textur(i) : nullptr;
}

tTextur* tkvTexturManager::NachMarkeGeladen(const char* name) const {
    const std::string marke = texturmanager_intern::Marke(name);
    if (marke.empty()) return nullptr;
    for (int32_t i = 0; i < Texturen->Count; ++i) {
        tTextur* t = Texturen->Textur(i);
        if (!t->derLader) continue;
        const std::string andere = texturmanager_intern::Marke(t->derRelativeName());
        if (!andere.empty() && lstrcmpiA(andere.c_str(), marke.c_str()) == 0) return t;
    }
    return nullptr;
}

tTextur* tkvTexturManager::OrdnerVersuchen(const char* name, const char* ordner, bool nichtAnmelden, bool vorne) {
    const std::string pfad = texturmanager_intern::Aufloesen(name, ordner);
    if (pfad.empty()) return nullptr;
    if (ProjektordnerModus()) return DateiLesbar(pfad.c_str()) ? tTextur::CreateAusDatei(this, pfad.c_str(), vorne, nichtAnmelden) : nullptr;
    tTextur* t = TexturMitAbsolutemNamen(pfad.c_str());
    if (!t && DateiLesbar(pfad.c_str())) t = tTextur::CreateAusDatei(this, pfad.c_str(), vorne, nichtAnmelden);
    if (t || !AlternativeTexturpfadeErlaubt()) return t;
    char* anders = InAlternativenOrdnernSuchen(pfad.c_str(), ordner);
    if (anders) {
        t = TexturMitAbsolutemNamen(anders);
        if (!t) t = tTextur::CreateAusDatei(this, anders, vorne, nichtAnmelden);
        StrFreigeben(anders);
    }
    return t;
}

char* tkvTexturManager::InAlternativenOrdnernSuchen(const char* pfad, const char* ordner) const {
    const char* datei = DateinameTeil(pfad);
    if (!*datei) return nullptr;
    std::string gefunden;
    if (ProjektordnerModus()) {
        if (DateiImSuchpfadFinden(datei, texturmanager_intern::gProjektTexturordner.c_str(), nullptr, gefunden))
            return StrKopieOderNil(gefunden.substr(0, 513).c_str());
        return nullptr;
    }
    for (const std::string& o : texturmanager_intern::Ordnerliste(Suchpfad)) {
        const std::string kandidat = o + "\\" + datei;
        if (DateiLesbar(kandidat.c_str())) return StrKopieOderNil(kandidat.substr(0, 513).c_str());
    }
    if (TiefeSucheErlaubt() && !StrIstLeer(ordner) && DateiImBaumFinden(datei, ordner, gefunden))
        return StrKopieOderNil(gefunden.substr(0, 513).c_str());
    return nullptr;
}

tTextur* tkvTexturManager::TexturMitGleichemDateinamen(const char* name) const {
    const char* datei = DateinameTeil(name);
    if (tTextur* t = Texturen->TexturMitDateiname(datei)) return t;
    const std::string andere = texturmanager_intern::AndereErweiterung(datei);
    if (!andere.empty())
        if (tTextur* t = Texturen->TexturMitDateiname(andere.c_str())) return t;
    return Texturen->TexturMitDateiname(name);
}

void tkvTexturManager::FehlendVermerken(const char* name, bool melden) {
    if (!AlternativeTexturpfadeErlaubt() || !melden) return;
    const char* datei = DateinameTeil(name);
    if (!*datei || BekanntFehlend.SchonDrinn(datei)) return;
    if (FehlendeSammelnAn) {
        Fehlend.Aufnehmen(datei);
    } else {
        const int64_t arg[] = {reinterpret_cast<intptr_t>(datei)};
        TexturMeldung(ResText(1528), arg);
    }
    BekanntFehlend.Aufnehmen(datei);
}

tTextur* tkvTexturManager::TexturSuchen(const char* name, bool melden, bool hostFlag, bool nichtAnmelden, bool vorne) {
    char* aufgeloest = TexturpfadEinsetzen(name);
    const std::string voll = StrOderLeer(aufgeloest);
    StrFreigeben(aufgeloest);
    if (!voll.empty() && BekanntFehlend.SchonDrinn(voll.c_str())) return nullptr;
    const std::string n = texturmanager_intern::Backslashes(name);
    tTextur* t = nullptr;
    if (!n.empty() && n != " ") {
        t = NachMarkeGeladen(n.c_str());
        if (!t && ProjektordnerModus()) {
            if (std::strchr(n.c_str(), '>')) {
                t = OrdnerVersuchen(n.c_str(), derTexturordner, nichtAnmelden, vorne);
                if (!t) t = OrdnerVersuchen(n.c_str(), texturmanager_intern::gProjektTexturordner.c_str(), nichtAnmelden, vorne);
            } else {
                t = OrdnerVersuchen(n.c_str(), nullptr, nichtAnmelden, vorne);
            }
        } else if (!t) {
            t = OrdnerVersuchen(n.c_str(), derTexturordner, nichtAnmelden, vorne);
        }
        for (const std::string& o : texturmanager_intern::Ordnerliste(Suchpfad)) {
            if (t) break;
            t = OrdnerVersuchen(n.c_str(), o.c_str(), nichtAnmelden, vorne);
        }
        if (!t) t = TexturMitGleichemDateinamen(n.c_str());
        if (!t && derHost.Methode) {
            tTexturLader* lader = nullptr;
            bool v = vorne, nicht = nichtAnmelden, host = hostFlag;
            if (derHost.Methode(derHost.Daten, n.c_str(), MipMaps, host, nicht, v, lader)) t = AusLader(lader, v, nicht);
        }
        if (!t) FehlendVermerken(voll.empty() ? n.c_str() : voll.c_str(), melden);
    }
    if (!t) t = Marker(name);
    if (t) t->EvtlneuLaden();
    return t;
}

tTextur* tkvTexturManager::TexturSuchenEX(const char* name, bool, int32_t materialNr, const char* objektdatei,
                                          bool hostFlag, bool nichtAnmelden, bool vorne) {
    char* aufgeloest = TexturpfadEinsetzen(name);
    const std::string voll = StrOderLeer(aufgeloest);
    StrFreigeben(aufgeloest);
    const std::string n = texturmanager_intern::Backslashes(name);
    tTextur* t = nullptr;
    if (!n.empty() && n != " ") {
        t = NachMarkeGeladen(n.c_str());
        if (!t) t = OrdnerVersuchen(n.c_str(), derTexturordner, nichtAnmelden, vorne);
        for (const std::string& o : texturmanager_intern::Ordnerliste(Suchpfad)) {
            if (t) break;
            t = OrdnerVersuchen(n.c_str(), o.c_str(), nichtAnmelden, vorne);
        }
        if (!t) t = TexturMitGleichemDateinamen(n.c_str());
        if (!t && derHostEX.Methode) {
            tTexturLader* lader = nullptr;
            bool v = vorne, nicht = nichtAnmelden, host = hostFlag;
            if (derHostEX.Methode(derHostEX.Daten, n.c_str(), MipMaps, materialNr, objektdatei, host, nicht, v, lader))
                t = AusLader(lader, v, nicht);
        }
        if (!t) FehlendVermerken(voll.empty() ? n.c_str() : voll.c_str(), true);
    }
    if (!t) t = Marker(name);
    if (t) t->EvtlneuLaden();
    return t;
}

tTextur* tkvTexturManager::TexturBesorgen(const char* name, bool vorne, bool hostFlag, bool nichtAnmelden) {
    const std::string n = texturmanager_intern::Backslashes(name);
    const tTexturAussenwelt& w = TexturAussenwelt();
    uint8_t dbid[16] = {};
    GUID guid{};
    if (w.ReferenzAusText && !n.empty() && w.ReferenzAusText(n.c_str(), dbid, guid)) {
        tTextur* t = TexturAusDatenbank(dbid, guid, true, hostFlag, nichtAnmelden, vorne);
        if (!t && derHost.Methode) {
            tTexturLader* lader = nullptr;
            bool v = vorne, nicht = nichtAnmelden, host = hostFlag;
            if (derHost.Methode(derHost.Daten, n.c_str(), MipMaps, host, nicht, v, lader)) t = AusLader(lader, v, nicht);
        }
        return t;
    }
    tTextur* t = TexturSuchen(name, false, hostFlag, nichtAnmelden, vorne);
    if (name && *name != ' ' && (!t || !t->derDateiname())) {
        const std::string andere = texturmanager_intern::AndereErweiterung(name);
        t = TexturSuchen(andere.empty() ? name : andere.c_str(), false, hostFlag, nichtAnmelden, vorne);
        if (!t || !t->derDateiname()) t = TexturSuchen(name, true, hostFlag, nichtAnmelden, vorne);
    }
    return t;
}

tTextur* tkvTexturManager::TexturBesorgenEX(const char* name, bool vorne, int32_t materialNr, const char* objektdatei,
                                            bool hostFlag, bool nichtAnmelden) {
    return TexturSuchenEX(name, true, materialNr, objektdatei, hostFlag, nichtAnmelden, vorne);
}

tTextur* tkvTexturManager::TexturMitDBID(const uint8_t (&dbid)[16], const GUID& guid) const {
    static const GUID kLeer{};
    const bool mitGUID = std::memcmp(&guid, &kLeer, sizeof guid) != 0;
    for (int32_t i = 0; i < Texturen->Count; ++i) {
        tTextur* t = Texturen->Textur(i);
        uint8_t andere[16];
        GUID g;
        if (!t->derLader || !t->derLader->HoleDBID(andere, g)) continue;
        if (mitGUID ? std::memcmp(&g, &guid, sizeof g) == 0 : std::memcmp(andere, dbid, 8) == 0) return t;
    }
    return nullptr;
}

tTextur* tkvTexturManager::TexturAusDatenbank(const uint8_t (&dbid)[16], const GUID& guid, bool austauschen,
                                              bool hostFlag, bool nichtAnmelden, bool vorne) {
    static const GUID kLeer{};
    const bool mitGUID = std::memcmp(&guid, &kLeer, sizeof guid) != 0;
    int32_t datenbank = 0, eintrag = 0;
    std::memcpy(&datenbank, dbid, 4);
    std::memcpy(&eintrag, dbid + 4, 4);
    if (!mitGUID && (datenbank <= 0 || eintrag <= 0)) return dieKeineTextur;
    if (tTextur* t = TexturMitDBID(dbid, guid)) return t;
    tTexturLader* lader = tTexturLader::AusDatenbank(dbid, mitGUID ? &guid : nullptr);
    if (lader->IDBestaetigen()) return AusLader(lader, vorne, nichtAnmelden);
    delete lader;
    const tTexturAussenwelt& w = TexturAussenwelt();
    uint8_t neu[16] = {};
    if (mitGUID && austauschen && w.GUIDAustauschen && w.GUIDAustauschen(guid, neu))
        return TexturAusDatenbank(neu, kLeer, false, hostFlag, nichtAnmelden, vorne);
    return nullptr;
}

bool tkvTexturManager::TexturVorhanden(const char* name) {
    const bool alt = TexturenLadenSchalten(true);
    tTextur* t = TexturBesorgen(name, true, true, false);
    TexturenLadenSchalten(alt);
    return t != nullptr;
}

// ---- registration, use counting and cache ------------------------------------------------------

void tkvTexturManager::TexturAufnehmen(tTextur* t, bool vorne) {
    if (!t) return;
    const char* name = t->derAbsolutename();
    if (StrIstLeer(name) || Texturen->derTexturIndex(name) < 0) {
        if (vorne) Texturen->AtInsert(std::min<int32_t>(1, Texturen->Count), t);
        else Texturen->AtInsert(Texturen->Count, t);
    }
    if (t->derDateiname()) Fehlend.Tilgen(t->derDateiname());
    BeobachterBenachrichtigen();
}

void tkvTexturManager::TexturWiederBenutzt(tTextur* t) {
    for (int32_t i = Cache->Count - 1; i >= 0; --i) {
        if (Cache->At(i) != t) continue;
        Cache->AtDelete(i);
        CacheBytes -= static_cast<int32_t>(t->derbelegteSpeicher());
    }
}

void tkvTexturManager::Entfernen(tTextur* t) {
    const int32_t i = Texturen->IndexOf(t);
    if (i >= 0) Texturen->AtDelete(i);
    delete t;
    BeobachterBenachrichtigen();
}

void tkvTexturManager::TexturNichtMehrBenutzt(tTextur* t) {
    if (!t || Cache->IndexOf(t) >= 0) return;
    if (t->derbelegteSpeicher() == 0) {
        Entfernen(t);
        return;
    }
    CacheBytes += static_cast<int32_t>(t->derbelegteSpeicher());
    while (!CacheAusgesetzt && Cache->Count > 0 && CacheGrenze < CacheBytes) {
        auto* alt = static_cast<tTextur*>(Cache->At(0));
        Cache->AtDelete(0);
        if (Texturen->IndexOf(alt) < 0) continue;
        CacheBytes -= static_cast<int32_t>(alt->derbelegteSpeicher());
        Entfernen(alt);
    }
    Cache->AtInsert(Cache->Count, t);
}

bool tkvTexturManager::CacheErlauben(bool an) {
    const bool alt = !CacheAusgesetzt;
    CacheAusgesetzt = !an;
    return alt;
}

void tkvTexturManager::UnbenutzteFreigeben() {
    if (CacheAusgesetzt || Texturen->Count < 2) return;
    std::vector<tTextur*> gesammelt;
    for (int32_t i = 1; i < Texturen->Count; ++i) {
        tTextur* t = Texturen->Textur(i);
        if (!t->Cacheable()) continue;
        t->Benutzungen = 0;
        gesammelt.push_back(t);
    }
    // The objects take their uses again; what no object uses goes.
    if (tObjektmanager* om = derObjektmanager()) om->AlleTexturenBenutzen();
    for (tTextur* t : gesammelt)
        if (Texturen->IndexOf(t) >= 0 && t->Benutzungen == 0) TexturNichtMehrBenutzt(t);
}

// ---- missing textures --------------------------------------------------------------------------

bool tkvTexturManager::FehlendeSammeln(bool an) {
    const bool alt = FehlendeSammelnAn;
    FehlendeSammelnAn = an;
    if (!an && !MeldungAnstehend) Fehlend.FreeAll();
    return alt;
}

void tkvTexturManager::FehlendeMelden() {
    MeldungAnstehend = false;
    if (Fehlend.Count == 1) {
        const int64_t arg[] = {reinterpret_cast<intptr_t>(Fehlend.At(0))};
        TexturMeldung(ResText(1528), arg);
    } else if (Fehlend.Count > 1) {
        // One "%s" per name, as many as fit the report; the message names the rest by their count.
        std::string format = "%s";
        std::vector<int64_t> argumente{reinterpret_cast<intptr_t>(Fehlend.At(0))};
        for (int32_t i = 1; i < Fehlend.Count; ++i) {
            const size_t laenge = std::strlen(static_cast<const char*>(Fehlend.At(i)));
            if (format.size() + 4 >= kTexturMeldungsPuffer / 4 || laenge > kTexturMeldungsPuffer) break;
            format += ", %s";
            argumente.push_back(reinterpret_cast<intptr_t>(Fehlend.At(i)));
        }
        std::vector<char> text(kTexturMeldungsPuffer, 0);
        const int64_t formatArg[] = {reinterpret_cast<intptr_t>(format.c_str())};
        FormatiereSicher(text.data(), text.size(), ResText(1527), formatArg);
        TexturMeldung(text.data(), argumente.data());
    }
    FehlendeSammeln(false);
}

// ---- foreign textures --------------------------------------------------------------------------

bool tkvTexturManager::FremdtexturOrdnerPruefen() {
    tFremdtexturEinstellung& e = FremdtexturEinstellung();
    const tFremdtexturEinstellung vorher = e;
    if (!TexturordnerBeschreibbar && e.Modus == 1) e.Modus = 2;
    if (e.Modus == 2 && !texturmanager_intern::OrdnerBeschreibbar(e.Ordner)) {
        if (texturmanager_intern::OrdnerBeschreibbar(derStandardordner)) lstrcpynA(e.Ordner, derStandardordner, sizeof e.Ordner);
        else e.Modus = 0;
    }
    StrFreigeben(derFremdtexturordner);
    derFremdtexturordner = StrKopieOderNil(e.Modus == 0 ? nullptr : e.Modus == 1 ? derTexturordner : e.Ordner);
    SuchpfadBilden();
    return vorher.Modus != e.Modus || std::strcmp(vorher.Ordner, e.Ordner) != 0;
}

const char* tkvTexturManager::FremdtexturZiel() const {
    const tFremdtexturEinstellung& e = FremdtexturEinstellung();
    if (e.Modus == 2) return derFremdtexturordner;
    if (TexturordnerBeschreibbar) return derTexturordner;
    return texturmanager_intern::OrdnerBeschreibbar(e.Ordner) ? e.Ordner : nullptr;
}

bool tkvTexturManager::FremdtexturPfad(char* puffer, int32_t groesse, const char* name) const {
    const char* ordner = FremdtexturZiel();
    if (StrIstLeer(ordner) || !puffer || groesse <= 0) return false;
    const std::string r = texturmanager_intern::Aufloesen(name, ordner);
    lstrcpynA(puffer, r.c_str(), groesse);
    return true;
}

bool tkvTexturManager::FremdtexturNameBilden(char* puffer, int32_t groesse, int32_t n, const char* objektname,
                                             const char* originaldatei) const {
    const char* ordner = FremdtexturZiel();
    if (StrIstLeer(ordner) || !puffer || groesse <= 0) return false;
    const char* punkt = originaldatei ? std::strrchr(DateinameTeil(originaldatei), '.') : nullptr;
    const std::string ext = punkt && std::strlen(punkt) >= 2 ? punkt : ".bmp";
    const std::string o = StrOderLeer(objektname);
    const std::string name = ">" + o + "\\" + o + "_" + std::to_string(n) + ext;
    lstrcpynA(puffer, texturmanager_intern::Aufloesen(name.c_str(), ordner).c_str(), groesse);
    return true;
}

// ---- texture choices, explorer, observers ------------------------------------------------------

void tkvTexturManager::ComboFuellen(HWND combo, tTextur* textur, bool auchNichtTexturierbar) {
    if (textur == derNichtTexturierbar && !auchNichtTexturierbar) textur = dieKeineTextur;
    SendMessageA(combo, WM_SETREDRAW, FALSE, 0);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    LRESULT gewaehlt = -1;
    for (int32_t i = 0; i < Texturen->Count; ++i) {
        tTextur* t = Texturen->Textur(i);
        if (!t->AllgemeinVerfuegbar() || (t == derNichtTexturierbar && !auchNichtTexturierbar)) continue;
        const LRESULT k = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(StrOderLeer(t->derListboxname())));
        if (k < 0) continue;
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(t));
        if (t == (textur ? textur : dieKeineTextur)) gewaehlt = k;
    }
    // A sorted box moves entries after the one found first: look the chosen texture up again.
    if (gewaehlt >= 0) {
        const LRESULT n = SendMessageA(combo, CB_GETCOUNT, 0, 0);
        for (LRESULT k = 0; k < n; ++k)
            if (reinterpret_cast<tTextur*>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(k), 0)) ==
                (textur ? textur : dieKeineTextur))
                gewaehlt = k;
    }
    SendMessageA(combo, WM_SETREDRAW, TRUE, 0);
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(gewaehlt), 0);
}

void tkvTexturManager::AlleBeimExplorerAnmelden() {
    for (int32_t i = 1; i < Texturen->Count; ++i) {
        tTextur* t = Texturen->Textur(i);
        if (t->dasTEXHandle()) t->ExplorerAnmelden();
    }
    BeobachterBenachrichtigen();
}

bool tkvTexturManager::BeobachterAnmelden(const tTexturBeobachter& methode) {
    if (!methode.Methode) return false;
    BeobachterAbmelden(methode);
    for (tTexturBeobachter& b : Beobachter) {
        if (b.Methode) continue;
        b = methode;
        return true;
    }
    return false;
}

void tkvTexturManager::BeobachterAbmelden(const tTexturBeobachter& methode) {
    for (tTexturBeobachter& b : Beobachter) {
        if (b.Methode != methode.Methode) continue;
        b = {};
        return;
    }
}

void tkvTexturManager::BeobachterBenachrichtigen() {
    for (tTexturBeobachter& b : Beobachter) {
        if (!b.Methode) continue;
        try {
            b.Methode(b.Daten);
        } catch (...) {
            b = {};
        }
    }
}
