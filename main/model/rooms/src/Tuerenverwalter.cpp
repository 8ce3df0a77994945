#include "Tuerenverwalter.h"

#include <cstring>
#include <stdexcept>

#include "Objektlader.h"
#include "ResTexte.h"
#include "Speicherabbild.h"
#include "Tuerenerweiterer.h"

namespace tuerenverwalter_intern {

bool GleichOhneGross(const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) == 0; }

std::string Text(int32_t id, const char* ersatz) {
    const char* t = ResText(id);
    return t && *t ? t : ersatz;
}

// The catalogue extensions: "ovo", "zv3", "kvo".
std::string Endung(int32_t i) {
    static const int32_t ids[3] = {4356, 4529, 4361};
    static const char* ersatz[3] = {"ovo", "zv3", "kvo"};
    return Text(ids[i], ersatz[i]);
}

// The last component of a path (after its last separator, trailing separators ignored).
std::string LetzteKomponente(std::string pfad) {
    while (!pfad.empty() && (pfad.back() == '\\' || pfad.back() == '/')) pfad.pop_back();
    const size_t p = pfad.find_last_of("\\/:");
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

// Every file of the folder with the extension becomes a catalogue object (a frame or a leaf).
void Suchen(const std::string& ordner, const std::string& endung, tAlleZargen& zargen, tAlleBlaetter& blaetter) {
    WIN32_FIND_DATAA f;
    HANDLE h = FindFirstFileA((ordner + "\\*." + endung).c_str(), &f);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        tObjektlader* lader = nullptr;
        try {
            lader = tObjektlader::AusDatei((ordner + "\\" + f.cFileName).c_str(), f.cFileName);
            // The frame's and the leaf's sizes are the object's extents: a file whose object
            // information cannot be read is no catalogue object.
            if (lader && !lader->ReadObjInfo()) {
                delete lader;
                lader = nullptr;
            }
        } catch (...) {
            delete lader;
            lader = nullptr;
        }
        KatalogobjektAufnehmen(lader, zargen, blaetter);
    } while (FindNextFileA(h, &f));
    FindClose(h);
}

// A built-in frame in the type list.
class tZoDZarge : public tZargeOderDir {
public:
    explicit tZoDZarge(tZargenInfo* z) : dieZarge(z) {
        dieSortierklasse = 1;
        derName = z->derDateiname;
    }
    tZargenInfo* dieZarge;
    tZargenInfo* ZargeFuer(int32_t) override { return dieZarge; }
    bool SubIDOK(int32_t sub) override { return sub == 0; }
    bool HatSubIDS() override { return false; }
    bool MitDlg() override { return false; }
    void NeuDurchnumerieren(int32_t index) override { dieZarge->derTyp = index & 0xFFFF; }
};

// An extension folder in the type list: its frames are the sub-types.
class tZoDDir : public tZargeOderDir {
public:
    explicit tZoDDir(tExtTuerenverwalter* v) : dasDir(v) {
        dieSortierklasse = v->dieSortierklasse;
        derName = LetzteKomponente(v->dieWurzel).substr(0, 522);
    }
    tExtTuerenverwalter* dasDir;
    tZargenInfo* ZargeFuer(int32_t sub) override { return dasDir->ZargeFuer(sub & 0xFFFF); }
    bool SubIDOK(int32_t sub) override { return dasDir->TuerenTypOK(sub & 0xFFFF); }
    bool HatSubIDS() override { return true; }
    bool MitDlg() override { return !dasDir->mitStandardDlg(); }
    void NeuDurchnumerieren(int32_t index) override {
        for (int32_t j = 0; j < dasDir->dieTuerZargen.Count; ++j)
            dasDir->dieTuerZargen.Zarge(j)->derTyp = (index & 0xFFFF) | (j << 16);
    }
};

// The registration callback the extensions call (through their Connect) for every folder.
int32_t Registrieren(void* daten, tTuerenErweiterer* erweiterer, const void* kennung, const char* wurzel, HBITMAP bild,
                     const char* tip, int32_t sortierklasse, FARPROC dialog, void** manager, int32_t* rahmenzahl) {
    auto* c = static_cast<tExtTuerenverwalterCollection*>(daten);
    return c->AddDir(erweiterer, static_cast<const uint8_t*>(kennung), wurzel, bild, tip, sortierklasse, dialog, manager,
                     rahmenzahl)
               ? 1
               : 0;
}

std::unique_ptr<tovTuerenverwalter>& Global() {
    static std::unique_ptr<tovTuerenverwalter> v;
    return v;
}

// The services the extensions call back: each checks its manager first.
int32_t DoorIDFromFilename(void* manager, const char* datei) {
    tovTuerenverwalter* v = Tuerenverwalter();
    if (!v || !v->CookieOK(manager) || !datei) return -1;
    return static_cast<tExtTuerenverwalter*>(manager)->ZargenIDAusDateiname(datei);
}

const char* FilenameFromID(void* manager, int32_t rahmen) {
    tovTuerenverwalter* v = Tuerenverwalter();
    if (!v || !v->CookieOK(manager)) return nullptr;
    tZargenInfo* z = static_cast<tExtTuerenverwalter*>(manager)->dieTuerZargen.Zarge(rahmen);
    return z ? z->derDateiname.c_str() : nullptr;
}

int32_t GetDoorInfo(void* manager, int32_t rahmen, void* satz) {
    tovTuerenverwalter* v = Tuerenverwalter();
    if (!v || !v->CookieOK(manager) || !satz) return 0;
    tZargenInfo* z = static_cast<tExtTuerenverwalter*>(manager)->dieTuerZargen.Zarge(rahmen);
    if (!z) return 0;
    tTuerInfo& i = *static_cast<tTuerInfo*>(satz);
    i = {};
    i.Rahmen = rahmen;
    i.Winkel[0] = 1.0471976f;   // 60 and 30 degrees
    i.Winkel[1] = 0.5235988f;
    i.Breite = z->dieGeometrie.Oeffnungsbreite;
    i.Hoehe = z->dieOeffnungshoehe;
    i.Werte[1] = 1;
    i.Datei = z->derDateiname.c_str();
    i.Name = z->derName.c_str();
    i.Reihen = z->dieGeometrie.Blattreihen;
    for (int r = 0; r < 2; ++r) i.Blaetter[r] = static_cast<int32_t>(z->dieBlaetter[r].size());
    return 1;
}

int32_t GetBlattInfo(void* manager, int32_t rahmen, int32_t reihe, int32_t blatt, void* satz) {
    tovTuerenverwalter* v = Tuerenverwalter();
    if (!v || !v->CookieOK(manager) || !satz) return 0;
    tZargenInfo* z = static_cast<tExtTuerenverwalter*>(manager)->dieTuerZargen.Zarge(rahmen);
    tBlattInfo* b = z ? z->BlattInfo(reihe, blatt) : nullptr;
    if (!b) return 0;
    // A leaf keeps no title of its own: its file name names it.
    *static_cast<tBlattInfoSatz*>(satz) = {b->derDateiname.c_str(), b->derDateiname.c_str()};
    return 1;
}

}  // namespace tuerenverwalter_intern

// ---- simple manager -------------------------------------------------------------------------------

tovSimplerTuerenverwalter::tovSimplerTuerenverwalter(const char* wurzel) : dieWurzel(wurzel ? wurzel : "") {
    using namespace tuerenverwalter_intern;
    if (!dieWurzel.empty()) {
        Suchen(dieWurzel, Endung(0), dieTuerZargen, dieTuerBlaetter);
        Suchen(dieWurzel, Endung(1), dieTuerZargen, dieTuerBlaetter);
        if (dieTuerZargen.Count == 0) Suchen(dieWurzel, Endung(2), dieTuerZargen, dieTuerBlaetter);
    }
    Ordnen();
}

tovSimplerTuerenverwalter::~tovSimplerTuerenverwalter() = default;

void tovSimplerTuerenverwalter::Ordnen() {
    dieTuerZargen.OrdneBlaetterZu(dieTuerBlaetter);
    dieTuerZargen.Durchnumerieren();
    for (int32_t i = 0; i < dieTuerBlaetter.Count; ++i) dieTuerBlaetter.Eintrag(i)->derTyp = i;
}

tZargenInfo* tovSimplerTuerenverwalter::ZargeAusSpeicher(const uint8_t* verweis, size_t laenge, int32_t blaetter[2],
                                                         int32_t hoechsteReihe) {
    for (int32_t r = 0; r <= std::min(hoechsteReihe, 1); ++r) blaetter[r] = -1;
    if (!verweis || laenge < 24) return nullptr;
    const int32_t kopf = FeldL(verweis, 0), name = FeldL(verweis, 12);
    if (kopf < 24 || name <= 0 || static_cast<size_t>(kopf) + static_cast<size_t>(name) > laenge) return nullptr;
    const char* n = reinterpret_cast<const char*>(verweis + kopf);
    auto* z = dynamic_cast<tZargenInfo*>(dieTuerZargen.MitNamen(std::string(n, strnlen(n, static_cast<size_t>(name)))));
    if (!z || !z->AusSpeicher(tSpeicherCursor::Lesen(verweis, laenge), blaetter, hoechsteReihe)) return nullptr;
    return z;
}

tZargenInfo* tovSimplerTuerenverwalter::ZargeAusNamen(const std::string& name) {
    if (auto* z = dynamic_cast<tZargenInfo*>(dieTuerZargen.MitNamen(name))) return z;
    for (int32_t i = 0; i < 3; ++i)
        if (auto* z = dynamic_cast<tZargenInfo*>(dieTuerZargen.MitNamen(name + "." + tuerenverwalter_intern::Endung(i))))
            return z;
    return nullptr;
}

tZargenInfo* tovSimplerTuerenverwalter::ZargeFuer(int32_t typ) {
    const int16_t i = static_cast<int16_t>(typ & 0xFFFF);
    return i >= 0 && i < dieTuerZargen.Count ? dieTuerZargen.Zarge(i) : nullptr;
}

int32_t tovSimplerTuerenverwalter::EsGibtNTueren() { return dieTuerZargen.Count; }

bool tovSimplerTuerenverwalter::TuerenTypOK(int32_t typ) {
    const int16_t i = static_cast<int16_t>(typ & 0xFFFF);
    return !(typ & TuertypUngueltig) && i < dieTuerZargen.Count;
}

// ---- extension folders ----------------------------------------------------------------------------

tExtTuerenverwalter::tExtTuerenverwalter(tTuerenErweiterer* erweiterer, FARPROC dialog, uint8_t sortierklasse,
                                         const char* tip, HBITMAP bild, const char* wurzel, const uint8_t* kennung)
    : tovSimplerTuerenverwalter(wurzel),
      derErweiterer(erweiterer),
      dasBild(bild),
      derTip(tip ? tip : ""),
      dieSortierklasse(sortierklasse),
      derDialog(dialog) {
    if (!erweiterer) throw std::invalid_argument("door folder without extension");
    if (kennung) std::memcpy(dieKennung, kennung, sizeof dieKennung);
    const int32_t n = static_cast<int32_t>(dieWurzel.size());
    derExtSpeicher.assign(static_cast<size_t>(ExtSpeicherKopf + n + 1), 0);
    FeldLSetzen(derExtSpeicher.data(), 0, ExtSpeicherKopf);
    FeldLSetzen(derExtSpeicher.data(), 4, n + 29);
    std::memcpy(derExtSpeicher.data() + 8, dieKennung, 16);
    FeldLSetzen(derExtSpeicher.data(), 24, n + 1);
    std::memcpy(derExtSpeicher.data() + ExtSpeicherKopf, dieWurzel.data(), static_cast<size_t>(n));
    ExtSpeicherVerteilen();
}

void tExtTuerenverwalter::ExtSpeicherVerteilen() {
    for (int32_t i = 0; i < dieTuerZargen.Count; ++i) dieTuerZargen.Zarge(i)->derExtSpeicher = derExtSpeicher;
}

tExtTuerenverwalter::~tExtTuerenverwalter() {
    if (dasBild) DeleteObject(dasBild);
}

bool tExtTuerenverwalter::HatKennung() const {
    for (uint8_t b : dieKennung)
        if (b) return true;
    return false;
}

int32_t tExtTuerenverwalter::ZargenIDAusDateiname(const char* pfad) const {
    const std::string name = tuerenverwalter_intern::LetzteKomponente(pfad ? pfad : "");
    for (int32_t i = 0; i < dieTuerZargen.Count; ++i)
        if (tuerenverwalter_intern::GleichOhneGross(dieTuerZargen.Zarge(i)->derDateiname, name)) return i;
    return -1;
}

tExtTuerenverwalterCollection::tExtTuerenverwalterCollection(std::vector<tTuerenErweiterer*> erweiterer)
    : TCollection(true, 10, 10), dieErweiterer(std::move(erweiterer)) {
    for (tTuerenErweiterer* e : dieErweiterer) {
        try {
            if (e) e->Connect(&tuerenverwalter_intern::Registrieren, this);
        } catch (...) {
        }
    }
    if (Count == 0) {
        for (tTuerenErweiterer* e : dieErweiterer) delete e;
        dieErweiterer.clear();
        throw std::runtime_error("no door extension registered a folder");
    }
}

tExtTuerenverwalterCollection::~tExtTuerenverwalterCollection() {
    FreeAll();   // the folders go before the extensions whose libraries made them
    for (tTuerenErweiterer* e : dieErweiterer) delete e;
}

bool tExtTuerenverwalterCollection::AddDir(tTuerenErweiterer* erweiterer, const uint8_t* kennung, const char* wurzel,
                                           HBITMAP bild, const char* tip, int32_t sortierklasse, FARPROC dialog,
                                           void** manager, int32_t* rahmenzahl) {
    tExtTuerenverwalter* v = nullptr;
    try {
        v = new tExtTuerenverwalter(erweiterer, dialog, static_cast<uint8_t>(sortierklasse), tip, bild, wurzel, kennung);
    } catch (...) {
        return false;
    }
    Insert(v);
    if (manager) *manager = v;
    if (rahmenzahl) *rahmenzahl = v->EsGibtNTueren();
    return true;
}

tExtTuerenverwalter* tExtTuerenverwalterCollection::VerwalterMitGUID(const uint8_t* kennung) const {
    for (int32_t i = 0; kennung && i < Count; ++i)
        if (std::memcmp(Verwalter(i)->dieKennung, kennung, 16) == 0) return Verwalter(i);
    return nullptr;
}

tExtTuerenverwalter* tExtTuerenverwalterCollection::VerwalterMitWurzel(const std::string& pfad, bool mitKennung) const {
    const std::string letzte = tuerenverwalter_intern::LetzteKomponente(pfad);
    for (int32_t i = 0; i < Count; ++i)
        if (Verwalter(i)->HatKennung() == mitKennung &&
            tuerenverwalter_intern::GleichOhneGross(tuerenverwalter_intern::LetzteKomponente(Verwalter(i)->dieWurzel), letzte))
            return Verwalter(i);
    return nullptr;
}

int32_t tZargenUndDirs::Compare(void* a, void* b) {
    auto* x = static_cast<tZargeOderDir*>(a);
    auto* y = static_cast<tZargeOderDir*>(b);
    if (x->dieSortierklasse != y->dieSortierklasse) return x->dieSortierklasse < y->dieSortierklasse ? -1 : 1;
    const int c = _stricmp(x->derName.c_str(), y->derName.c_str());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// ---- the program's manager ----------------------------------------------------------------------

tovTuerenverwalter::tovTuerenverwalter(const char* ordner, std::vector<tTuerenErweiterer*> erweiterer)
    : tovSimplerTuerenverwalter(ordner) {
    if (!erweiterer.empty()) {
        try {
            dieExternen = std::make_unique<tExtTuerenverwalterCollection>(std::move(erweiterer));
        } catch (...) {
            dieExternen.reset();
        }
    }
    TypenAufbauen();
}

tovTuerenverwalter::~tovTuerenverwalter() = default;

void tovTuerenverwalter::TypenAufbauen() {
    using namespace tuerenverwalter_intern;
    aktZoD = nullptr;
    dieZargenUndDirs.FreeAll();
    for (int32_t i = 0; i < dieTuerZargen.Count; ++i) dieZargenUndDirs.Insert(new tZoDZarge(dieTuerZargen.Zarge(i)));
    for (int32_t i = 0; dieExternen && i < dieExternen->Count; ++i)
        dieZargenUndDirs.Insert(new tZoDDir(dieExternen->Verwalter(i)));
    for (int32_t i = 0; i < dieZargenUndDirs.Count; ++i) dieZargenUndDirs.Eintrag(i)->NeuDurchnumerieren(i);
}

tZargenInfo* tovTuerenverwalter::ZargeAusSpeicher(const uint8_t* verweis, size_t laenge, int32_t blaetter[2],
                                                  int32_t hoechsteReihe) {
    auto eingebaut = [&] { return tovSimplerTuerenverwalter::ZargeAusSpeicher(verweis, laenge, blaetter, hoechsteReihe); };
    if (!dieExternen || !verweis || laenge < 24 || FeldL(verweis, 4) != 1) return eingebaut();
    // The extension folder's record behind the names tells which folder the frame came from.
    const int64_t hinten = static_cast<int64_t>(FeldL(verweis, 0)) + FeldL(verweis, 12) + FeldL(verweis, 16) +
                           FeldL(verweis, 20) + 1;
    if (hinten < 24 || hinten + ExtSpeicherKopf > static_cast<int64_t>(laenge)) return eingebaut();
    const uint8_t* satz = verweis + hinten;
    const size_t rest = laenge - static_cast<size_t>(hinten);
    const int32_t wurzelLaenge = FeldL(satz, 24);
    if (FeldL(satz, 0) < ExtSpeicherKopf || wurzelLaenge < 0 ||
        static_cast<size_t>(FeldL(satz, 0)) + static_cast<size_t>(wurzelLaenge) > rest)
        return eingebaut();
    if (tExtTuerenverwalter* v = dieExternen->VerwalterMitGUID(satz + 8))
        if (tZargenInfo* z = v->ZargeAusSpeicher(verweis, laenge, blaetter, hoechsteReihe)) return z;
    const char* w = reinterpret_cast<const char*>(satz + FeldL(satz, 0));
    const std::string wurzel(w, strnlen(w, static_cast<size_t>(wurzelLaenge)));
    if (!wurzel.empty())
        for (bool mitKennung : {false, true})
            if (tExtTuerenverwalter* v = dieExternen->VerwalterMitWurzel(wurzel, mitKennung))
                if (tZargenInfo* z = v->ZargeAusSpeicher(verweis, laenge, blaetter, hoechsteReihe)) return z;
    if (tZargenInfo* z = eingebaut()) return z;
    for (int32_t i = 0; i < dieExternen->Count; ++i)
        if (tZargenInfo* z = dieExternen->Verwalter(i)->ZargeAusSpeicher(verweis, laenge, blaetter, hoechsteReihe))
            return z;
    return nullptr;
}

tZargenInfo* tovTuerenverwalter::ZargeFuer(int32_t typ) {
    if (typ & TuertypUngueltig) return nullptr;
    tZargeOderDir* e = dieZargenUndDirs.Eintrag(static_cast<int16_t>(typ & 0xFFFF));
    return e ? e->ZargeFuer(static_cast<int32_t>(static_cast<uint32_t>(typ) >> 16)) : nullptr;
}

int32_t tovTuerenverwalter::EsGibtNTueren() { return dieZargenUndDirs.Count; }

bool tovTuerenverwalter::TuerenTypOK(int32_t typ) {
    if (typ & TuertypUngueltig) return false;
    tZargeOderDir* e = dieZargenUndDirs.Eintrag(static_cast<int16_t>(typ & 0xFFFF));
    return e && e->SubIDOK(static_cast<int32_t>(static_cast<uint32_t>(typ) >> 16));
}

bool tovTuerenverwalter::TypHatSubIDS(int32_t eintrag) {
    tZargeOderDir* e = dieZargenUndDirs.Eintrag(eintrag);
    return e && e->HatSubIDS();
}

bool tovTuerenverwalter::MitDlg(int32_t eintrag) {
    tZargeOderDir* e = dieZargenUndDirs.Eintrag(eintrag);
    return e && e->MitDlg();
}

bool tovTuerenverwalter::CookieOK(const void* manager) const {
    for (int32_t i = 0; manager && dieExternen && i < dieExternen->Count; ++i)
        if (dieExternen->Verwalter(i) == manager) return true;
    return false;
}

// ---- flat functions -------------------------------------------------------------------------------

bool TuerenverwalterAnlegen(const char* ordner, std::vector<tTuerenErweiterer*> erweiterer) {
    auto& g = tuerenverwalter_intern::Global();
    g.reset();
    if (ordner && *ordner) {
        try {
            g = std::make_unique<tovTuerenverwalter>(ordner, std::move(erweiterer));
        } catch (...) {
            g.reset();
        }
    } else {
        for (tTuerenErweiterer* e : erweiterer) delete e;
    }
    tTuerenAbfragen a;
    a.DoorIDFromFilename = &tuerenverwalter_intern::DoorIDFromFilename;
    a.FilenameFromID = &tuerenverwalter_intern::FilenameFromID;
    a.GetDoorInfo = &tuerenverwalter_intern::GetDoorInfo;
    a.GetBlattInfo = &tuerenverwalter_intern::GetBlattInfo;
    TuerenAbfragenSetzen(a);
    return g != nullptr;
}

void TuerenverwalterFreigeben() { tuerenverwalter_intern::Global().reset(); }

tovTuerenverwalter* Tuerenverwalter() { return tuerenverwalter_intern::Global().get(); }

int32_t AnzahlTuertypen() { return Tuerenverwalter() ? Tuerenverwalter()->EsGibtNTueren() : 0; }
bool TuertypGueltig(int32_t typ) { return Tuerenverwalter() && Tuerenverwalter()->TuerenTypOK(typ); }
bool TuertypHatUntertypen(int32_t typ) {
    return Tuerenverwalter() && Tuerenverwalter()->TypHatSubIDS(static_cast<int16_t>(typ & 0xFFFF));
}
bool TuertypMitEigenemDialog(int32_t typ) {
    return Tuerenverwalter() && Tuerenverwalter()->MitDlg(static_cast<int16_t>(typ & 0xFFFF));
}
tZargenInfo* ZargeFuerNr(int32_t typ) { return Tuerenverwalter() ? Tuerenverwalter()->ZargeFuer(typ) : nullptr; }
tZargenInfo* ZargeAusVerweis(const uint8_t* verweis, size_t laenge, int32_t blaetter[2], int32_t hoechsteReihe) {
    if (!Tuerenverwalter()) {
        for (int32_t r = 0; r <= std::min(hoechsteReihe, 1); ++r) blaetter[r] = -1;
        return nullptr;
    }
    return Tuerenverwalter()->ZargeAusSpeicher(verweis, laenge, blaetter, hoechsteReihe);
}
tZargenInfo* ZargeMitNamen(const std::string& name) {
    return Tuerenverwalter() ? Tuerenverwalter()->ZargeAusNamen(name) : nullptr;
}
tBlattInfo* BlattInfoVonZarge(const tZargenInfo* zarge, int32_t reihe, int32_t index) {
    return zarge ? zarge->BlattInfo(reihe, index) : nullptr;
}
