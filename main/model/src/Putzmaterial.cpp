// Plasters: see Putzmaterial.h.
#include "Putzmaterial.h"

#include <cstring>
#include <memory>

#include "Meldungen.h"
#include "ResTexte.h"
#include "Texte.h"

namespace putzmaterial_intern {

constexpr int32_t kStandardName = 16752;
constexpr int32_t kKopf = 12;
constexpr int32_t kTextLaenge = 523;

struct GlobalPutzmaterial {
    std::unique_ptr<tAllePutzmaterialien> liste;
    tPutzMaterial* standard = nullptr;
};
GlobalPutzmaterial& G() {
    static GlobalPutzmaterial g;
    if (!g.liste) {
        try {
            g.liste = std::make_unique<tAllePutzmaterialien>();
            const char* name = ResText(kStandardName);
            g.standard = new tPutzMaterial(name && *name ? name : "<Ohne Putz>", 0);
            g.liste->Insert(g.standard);
        } catch (...) {
            SpeichermangelMelden(true);
        }
    }
    return g;
}

std::string Getrimmt(const char* t) {
    std::string s = t ? t : "";
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

}  // namespace putzmaterial_intern

namespace pmi = putzmaterial_intern;

tPutzMaterial::tPutzMaterial(const char* name, int32_t daten) : Name(name ? name : ""), Daten(daten) {
    if (Name.empty()) throw tStillerAbbruch{};
}

tAllePutzmaterialien::tAllePutzmaterialien() : TSortedCollection(true, 10, 10) {}
tAllePutzmaterialien::~tAllePutzmaterialien() {
    GeladenesFreigeben();
    FreeAll();
}

void* tAllePutzmaterialien::KeyOf(void* item) {
    return const_cast<char*>(static_cast<tPutzMaterial*>(static_cast<TBPObject*>(item))->Name.c_str());
}

int32_t tAllePutzmaterialien::Compare(void* key1, void* key2) {
    const char* a = static_cast<const char*>(key1);
    const char* b = static_cast<const char*>(key2);
    const tPutzMaterial* s = pmi::G().standard;
    const char* standard = s ? s->Name.c_str() : nullptr;
    const bool aStandard = standard && StrVergleicheISicher(a, standard) == 0;
    const bool bStandard = standard && StrVergleicheISicher(b, standard) == 0;
    if (aStandard || bStandard) return aStandard == bStandard ? 0 : (aStandard ? -1 : 1);
    return StrVergleicheISicher(a, b);
}

void tAllePutzmaterialien::GeladenesFreigeben() {
    PufferFreigeben(GeladenerBlock);
    delete[] GeladeneNamen;
    GeladeneNamen = nullptr;
    nGeladen = 0;
}

tAllePutzmaterialien& AllePutzmaterialien() { return *pmi::G().liste; }
tPutzMaterial* DerStandardPutz() { return pmi::G().standard; }
bool IstStandardPutz(const tPutzMaterial* p) { return p && p == DerStandardPutz(); }

tPutzMaterial* NeuerPutz(const char* name, int32_t daten) {
    tPutzMaterial* p = nullptr;
    try {
        p = new tPutzMaterial(name, daten);
    } catch (const tStillerAbbruch&) {
        return nullptr;
    }
    AllePutzmaterialien().Insert(p);
    return p;
}

tPutzMaterial* PutzMitBezeichnung(const char* name) {
    if (StrIstLeer(name)) return DerStandardPutz();
    tAllePutzmaterialien& l = AllePutzmaterialien();
    int32_t i = 0;
    return l.Search(const_cast<char*>(name), i) ? l.Putz(i) : nullptr;
}

tPutzMaterial* PutzMitBezeichnungEX(const char* name, int32_t daten) {
    tPutzMaterial* p = PutzMitBezeichnung(name);
    return p ? p : NeuerPutz(name, daten);
}

tPutzMaterial* PutzMitPersIndex(int32_t index, int32_t daten) {
    tAllePutzmaterialien& l = AllePutzmaterialien();
    if (index < 0 || index >= l.nGeladen) return DerStandardPutz();
    return PutzMitBezeichnungEX(l.GeladeneNamen[index], daten);
}

void FuelleCBox(HWND box, const tPutzMaterial* gewaehlt) {
    if (!box) return;
    ::SendMessageA(box, WM_SETREDRAW, FALSE, 0);
    ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
    tAllePutzmaterialien& l = AllePutzmaterialien();
    for (int32_t i = 0; i < l.Count; ++i) {
        tPutzMaterial* p = l.Putz(i);
        const LRESULT k = ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p->Name.c_str()));
        if (k < 0) continue;
        ::SendMessageA(box, CB_SETITEMDATA, k, reinterpret_cast<LPARAM>(p));
        if (p == gewaehlt) ::SendMessageA(box, CB_SETCURSEL, k, 0);
    }
    ::SendMessageA(box, WM_SETREDRAW, TRUE, 0);
}

tPutzMaterial* HolePutz(HWND box, bool neuErlaubt, int32_t daten, bool neuFuellen) {
    if (!box) return nullptr;
    tPutzMaterial* p = nullptr;
    const LRESULT k = ::SendMessageA(box, CB_GETCURSEL, 0, 0);
    if (k >= 0) {
        p = reinterpret_cast<tPutzMaterial*>(::SendMessageA(box, CB_GETITEMDATA, k, 0));
    } else if (neuErlaubt) {
        char text[pmi::kTextLaenge + 1] = {};
        ::GetWindowTextA(box, text, sizeof text);
        const std::string name = pmi::Getrimmt(text);
        p = PutzMitBezeichnungEX(name.c_str(), daten);
    }
    if (p && neuFuellen) FuelleCBox(box, p);
    return p;
}

void PutzLadenSpeichernInit() {
    tAllePutzmaterialien& l = AllePutzmaterialien();
    for (int32_t i = 0; i < l.Count; ++i) {
        l.Putz(i)->PersIndex = i;
        l.Putz(i)->Benutzt = 0;
    }
    l.GeladenesFreigeben();
}
void PutzLadenSpeichernDone() { PutzLadenSpeichernInit(); }

int32_t nByteZumSpeichern() {
    tAllePutzmaterialien& l = AllePutzmaterialien();
    if (l.Count == 0) return 0;
    int32_t n = pmi::kKopf;
    for (int32_t i = 0; i < l.Count; ++i) n += static_cast<int32_t>(l.Putz(i)->Name.size()) + 1;
    return n;
}

bool PutzInSpeicherSchreiben(tPuffer& block) {
    block = {};
    tAllePutzmaterialien& l = AllePutzmaterialien();
    const int32_t groesse = nByteZumSpeichern();
    if (groesse == 0 || !PufferAnlegen(block, groesse, 1)) return false;
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block);
    bool ok = SchreibeL(c, pmi::kKopf) && SchreibeL(c, groesse) && SchreibeL(c, l.Count);
    for (int32_t i = 0; ok && i < l.Count; ++i) ok = TextInSpeicherKopieren(c, l.Putz(i)->Name.c_str());
    if (!ok) PufferFreigeben(block);
    return ok;
}

bool PutzAusSpeicherLaden(tPuffer& block) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(block);
    int32_t kopf = 0, gesamt = 0, n = 0;
    if (c.Groesse < static_cast<size_t>(pmi::kKopf) || !LeseL(c, kopf) || !LeseL(c, gesamt) || !LeseL(c, n) ||
        kopf != pmi::kKopf)
        return true;   // no table: nothing is read
    auto ablehnen = [](const char* warum) {
        Fehlermeldung("Die Putztabelle ist besch\xE4" "digt: %s", Argumente(warum));
        return false;
    };
    if (gesamt < pmi::kKopf || static_cast<size_t>(gesamt) > c.Groesse) return ablehnen("Gr\xF6\xDF" "e");
    if (n < 0 || n > gesamt - pmi::kKopf) return ablehnen("Anzahl");
    const char* basis = reinterpret_cast<const char*>(c.Basis);
    std::unique_ptr<const char*[]> namen(new const char*[n + 1]);
    int32_t pos = pmi::kKopf;
    for (int32_t i = 0; i < n; ++i) {
        const void* ende = std::memchr(basis + pos, 0, gesamt - pos);
        if (!ende) return ablehnen("Namen");
        namen[i] = basis + pos;
        pos = static_cast<int32_t>(static_cast<const char*>(ende) - basis) + 1;
        if (i + 1 < n && pos >= gesamt) return ablehnen("Namen");
    }
    namen[n] = nullptr;
    tAllePutzmaterialien& l = AllePutzmaterialien();
    l.GeladenesFreigeben();
    l.GeladenerBlock = block;
    l.GeladeneNamen = namen.release();
    l.nGeladen = n;
    block = {};
    return true;
}
