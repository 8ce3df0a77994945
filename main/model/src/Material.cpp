// Shared materials, material lists, their replacements, undo steps and project blocks.
#include "Material.h"

#include <cstring>
#include <vector>

#include "Bibliothekslisten.h"
#include "Geschoss.h"
#include "Meldungen.h"

// ---- records ----

// The eleven Singles are separate fields of the engine's record: they are gathered field by
// field, in record order, so no code walks from one field into the next.
void MaterialWerteLesen(const matTyp& m, float (&werte)[MaterialWerteAnzahl]) {
    std::memcpy(&werte[0], m.diffuse, sizeof m.diffuse);
    std::memcpy(&werte[3], m.specular, sizeof m.specular);
    werte[6] = m.alpha;
    werte[7] = m.ka;
    werte[8] = m.kd;
    werte[9] = m.ks;
    werte[10] = m.Oe;
}

void MaterialWerteSetzen(matTyp& m, const float (&werte)[MaterialWerteAnzahl]) {
    std::memcpy(m.diffuse, &werte[0], sizeof m.diffuse);
    std::memcpy(m.specular, &werte[3], sizeof m.specular);
    m.alpha = werte[6];
    m.ka = werte[7];
    m.kd = werte[8];
    m.ks = werte[9];
    m.Oe = werte[10];
}

bool MaterialGleich(const matTyp& a, const matTyp& b) { return MaterialVergleich(a, b) == 0; }

int32_t MaterialVergleich(const matTyp& a, const matTyp& b) {
    const auto fa = static_cast<int32_t>(a.Bits), fb = static_cast<int32_t>(b.Bits);
    if (fa != fb) return fa < fb ? -1 : 1;
    float wa[MaterialWerteAnzahl], wb[MaterialWerteAnzahl];
    MaterialWerteLesen(a, wa);
    MaterialWerteLesen(b, wb);
    for (int32_t i = 0; i < MaterialWerteAnzahl; ++i)
        if (wa[i] != wb[i]) return wa[i] < wb[i] ? -1 : 1;
    return 0;
}

bool MaterialLeer(const matTyp& m) {
    float werte[MaterialWerteAnzahl];
    MaterialWerteLesen(m, werte);
    for (float w : werte)
        if (w != 0) return false;
    return true;
}

bool tkvMatObjekt::Freigeben() {
    if (Benutzungen > 0) --Benutzungen;
    return Benutzungen > 0;
}

// ---- manager ----

namespace {
tMaterialmanager* gManager = nullptr;
std::vector<tMaterialListenMacher> gMacher(8, nullptr);
}  // namespace

void* tMaterialmanager::KeyOf(void* item) { return &static_cast<tkvMatObjekt*>(static_cast<TBPObject*>(item))->Material; }
int32_t tMaterialmanager::Compare(void* a, void* b) {
    return MaterialVergleich(*static_cast<matTyp*>(a), *static_cast<matTyp*>(b));
}

tkvMatObjekt* tMaterialmanager::MaterialBesorgen(const matTyp& m) {
    int32_t i;
    if (Search(const_cast<matTyp*>(&m), i)) return AtAls<tkvMatObjekt>(i);
    auto* neu = new tkvMatObjekt(m);
    AtInsert(i, static_cast<TBPObject*>(neu));
    return neu;
}

void tMaterialmanager::MaterialFreigeben(tkvMatObjekt*& m) {
    if (!m) return;
    if (!m->Freigeben()) {
        Delete(static_cast<TBPObject*>(m));
        delete m;
    }
    m = nullptr;
}

tMaterialmanager* Materialmanager() { return gManager; }
tMaterialmanager* MaterialmanagerBesorgen() {
    if (!gManager) gManager = new tMaterialmanager();
    return gManager;
}
void MaterialmanagerFreigeben() {
    delete gManager;
    gManager = nullptr;
}

tkvMatObjekt* MaterialBesorgenGlobal(const matTyp& m, tkvMatObjekt* aktuell) {
    tkvMatObjekt* o = aktuell && aktuell->hatMaterial(m) ? aktuell : nullptr;
    if (!o) {
        tMaterialmanager* mm = MaterialmanagerBesorgen();
        if (!mm) return nullptr;
        o = mm->MaterialBesorgen(m);
    }
    if (o) o->Benutzen();
    return o;
}

static void GemeinsamesFreigeben(tkvMatObjekt*& m) {
    if (gManager) gManager->MaterialFreigeben(m);
    m = nullptr;
}

tMaterialPtr* tMaterial::BesorgeMaterial(const matTyp& m) {
    try {
        return new tMaterialPtr(m);
    } catch (...) {
        return nullptr;
    }
}

tMaterialPtr::tMaterialPtr(const matTyp& m) {
    daskvMatObjekt = MaterialBesorgenGlobal(m, nullptr);
    if (!daskvMatObjekt) throw tStillerAbbruch{};
}
tMaterialPtr::~tMaterialPtr() { GemeinsamesFreigeben(daskvMatObjekt); }

bool tMaterialPtr::SetzekvMat(const matTyp& m) {
    tkvMatObjekt* neu = MaterialBesorgenGlobal(m, daskvMatObjekt);
    if (!neu) return false;
    GemeinsamesFreigeben(daskvMatObjekt);
    daskvMatObjekt = neu;
    return true;
}

const matTyp* tMaterialPtr::daskvMaterial() { return daskvMatObjekt ? &daskvMatObjekt->Material : nullptr; }

tMaterialAustausch::~tMaterialAustausch() {
    delete dasOriginal;
    delete derErsatz;
}

void* tAustauschsammlung::KeyOf(void* item) {
    return &static_cast<tMaterialAustausch*>(static_cast<TBPObject*>(item))->Materialindex;
}
int32_t tAustauschsammlung::Compare(void* a, void* b) {
    const int32_t x = *static_cast<int32_t*>(a), y = *static_cast<int32_t*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}
tMaterialAustausch* tAustauschsammlung::FuerIndex(int32_t index) {
    int32_t i;
    return Search(&index, i) ? Eintrag(i) : nullptr;
}

// ---- lists ----

tMaterialListe* tMaterialListe::NeueListe(tbpNumerierObjektMitMaterial* element) {
    try {
        return new tEinfacheMaterialListe(element, 20);
    } catch (...) {
        return nullptr;
    }
}

tMaterialListe* tMaterialListe::KopieSicher(tMaterialListe* liste) {
    auto* impl = dynamic_cast<tMaterialListeImpl*>(liste);
    if (!impl) return nullptr;
    try {
        return impl->ErzeugeKopie();
    } catch (...) {
        return nullptr;
    }
}

tMaterialListeImpl::tMaterialListeImpl(tbpNumerierObjektMitMaterial* besitzer, int32_t kapazitaet)
    : derBesitzer(besitzer), diePtr(new tAustauschsammlung(kapazitaet + 1)) {}

tMaterialListeImpl::~tMaterialListeImpl() { delete diePtr; }

tMaterialListeImpl* tMaterialListeImpl::ErzeugeKopie() {
    tMaterialListeImpl* k = LeereKopie();
    k->diePtr->SetLimit(diePtr->Count + 1);
    for (int32_t i = 0; i < diePtr->Count; ++i) {
        tMaterialAustausch* a = diePtr->Eintrag(i);
        auto* n = new tMaterialAustausch();
        n->Materialindex = a->Materialindex;
        n->derErsatz = a->derErsatz ? tMaterial::BesorgeMaterial(*a->derErsatz->daskvMaterial()) : nullptr;
        n->dasOriginal = a->dasOriginal ? tMaterial::BesorgeMaterial(*a->dasOriginal->daskvMaterial()) : nullptr;
        if (!n->derErsatz || (a->dasOriginal && !n->dasOriginal)) {
            delete n;   // a replacement that cannot be copied is skipped
            continue;
        }
        k->diePtr->Insert(static_cast<TBPObject*>(n));
    }
    return k;
}

bool tMaterialListeImpl::MatMitIndex(int32_t index, const matTyp& eigenes, matTyp& ergebnis, bool& ersetzt) {
    tMaterialAustausch* a = diePtr->FuerIndex(index);
    if (!a || !a->derErsatz) {
        ergebnis = eigenes;
        ersetzt = false;
        return true;
    }
    if (!a->dasOriginal) a->dasOriginal = tMaterial::BesorgeMaterial(eigenes);
    ergebnis = *a->derErsatz->daskvMaterial();
    ersetzt = true;
    return true;
}

bool tMaterialListeImpl::ErsatzFuerIndex(int32_t index, matTyp& ergebnis) {
    tMaterialAustausch* a = diePtr->FuerIndex(index);
    if (!a || !a->derErsatz) return false;
    ergebnis = *a->derErsatz->daskvMaterial();
    return true;
}

namespace {
bool Entscheidung(tbpNumerierObjektMitMaterial* b, int32_t index, const matTyp& aktuell, bool& geaendert,
                  const tPickInformation* pick, matTyp& neu) {
    try {
        return b->MatTatsaechlichErsetzen(index, aktuell, geaendert, pick, neu);
    } catch (...) {
        return false;
    }
}
}  // namespace

bool tMaterialListeImpl::PerDragNDropErsetztIntern(int32_t index, const matTyp& aktuell, bool& geaendert,
                                                   const tPickInformation* pick, matTyp& neu) {
    if (!derBesitzer) return false;
    geaendert = true;
    const bool ohneSubobjekt = pick && pick->SubObjektIndex < 0;
    if (tMaterialAustausch* a = diePtr->FuerIndex(index)) {
        if (MaterialLeer(neu)) {
            if (a->dasOriginal) neu = *a->dasOriginal->daskvMaterial();
            const bool ja = Entscheidung(derBesitzer, index, aktuell, geaendert, pick, neu);
            if (ja) diePtr->DeleteAndFree(static_cast<TBPObject*>(a));
            return ja;
        }
        if (ohneSubobjekt) return Entscheidung(derBesitzer, index, aktuell, geaendert, pick, neu);
        const bool ja = Entscheidung(derBesitzer, index, aktuell, geaendert, pick, neu);
        if (ja && a->derErsatz) a->derErsatz->SetzekvMat(neu);
        return ja;
    }
    if (MaterialLeer(neu)) return false;
    if (!Entscheidung(derBesitzer, index, aktuell, geaendert, pick, neu)) return false;
    if (ohneSubobjekt) return true;
    auto* a = new tMaterialAustausch();
    a->Materialindex = index;
    a->derErsatz = tMaterial::BesorgeMaterial(neu);
    a->dasOriginal = tMaterial::BesorgeMaterial(aktuell);
    if (!a->derErsatz) {
        delete a;
        return false;
    }
    diePtr->Insert(static_cast<TBPObject*>(a));
    return true;
}

bool tMaterialListeImpl::PerDragNDropErsetzt(int32_t index, const matTyp& aktuell, bool& geaendert,
                                             const tPickInformation* pick, matTyp& neu) {
    if (!PerDragNDropErsetztIntern(index, aktuell, geaendert, pick, neu)) return false;
    try {
        EinzelnenUndoschrittEintragen(new tUndoMaterialAustauschen(this, index, aktuell, neu, geaendert));
    } catch (...) {
    }
    return true;
}

tMaterialListeImpl* tEinfacheMaterialListe::LeereKopie() { return new tEinfacheMaterialListe(derBesitzer, diePtr->Count); }

bool tEinzelliste::MatMitIndex(int32_t, const matTyp&, matTyp& ergebnis, bool& ersetzt) {
    ergebnis = Material;
    ersetzt = true;
    return true;
}
tMaterialListeImpl* tEinzelliste::LeereKopie() { return new tEinzelliste(derBesitzer, Material); }

void MaterialListenMacherRegistrieren(int32_t typID, tMaterialListenMacher macher) {
    if (typID >= 0 && typID < static_cast<int32_t>(gMacher.size())) gMacher[typID] = macher;
}

tMaterialListe* EinzellisteAusErsatz(tMaterialListe* liste, int32_t index) {
    auto* impl = dynamic_cast<tMaterialListeImpl*>(liste);
    matTyp m{};
    if (!impl || !impl->ErsatzFuerIndex(index, m)) return nullptr;
    return new tEinzelliste(nullptr, m);
}

bool MatMitIndexSicher(tMaterialListe* liste, int32_t index, const matTyp& eigenes, matTyp& ergebnis, bool& ersetzt) {
    if (auto* impl = dynamic_cast<tMaterialListeImpl*>(liste)) return impl->MatMitIndex(index, eigenes, ergebnis, ersetzt);
    ergebnis = eigenes;
    ersetzt = false;
    return true;
}

// ---- elements with material ----

tbpNumerierObjektMitMaterial::tbpNumerierObjektMitMaterial(int32_t typInfo, tMaterialListe* liste,
                                                           int32_t materialindex, const tEID* vorgabe)
    : tbpNumerierObjekt(typInfo, vorgabe), dieMaterialliste(liste), Materialindex(materialindex) {
    if (auto* impl = dynamic_cast<tMaterialListeImpl*>(liste)) impl->derBesitzer = this;
}

tbpNumerierObjektMitMaterial::~tbpNumerierObjektMitMaterial() { FreeAndNilBP(dieMaterialliste); }

bool tbpNumerierObjektMitMaterial::MatTatsaechlichErsetzen(int32_t, const matTyp&, bool& geaendert,
                                                           const tPickInformation*, matTyp&) {
    geaendert = true;
    return true;
}

void tbpNumerierObjektMitMaterial::MaterialUebernehmen(tMaterialListe* liste) {
    FreeAndNilBP(dieMaterialliste);
    dieMaterialliste = tMaterialListe::KopieSicher(liste);
    if (auto* impl = dynamic_cast<tMaterialListeImpl*>(dieMaterialliste)) impl->derBesitzer = this;
}

bool tbpNumerierObjektMitMaterial::HabeMaterialIndex() { return MatIdxTyp() != 0; }
int32_t tbpNumerierObjektMitMaterial::praeUndoResID() { return 0; }
int32_t tbpNumerierObjektMitMaterial::MatIdxTyp() { return 0; }

bool tbpNumerierObjektMitMaterial::SetzeMaterialIndex(int32_t index, bool mitUndo) {
    if (!HabeMaterialIndex() || index == Materialindex) return false;
    if (mitUndo) {
        try {
            EinzelnenUndoschrittEintragen(new tUNDOSetzeMaterialIndex(this));
        } catch (...) {
        }
    }
    Materialindex = index;
    EventAusloesen(128, false);
    return true;
}

tUNDOSetzeMaterialIndex::tUNDOSetzeMaterialIndex(tbpNumerierObjektMitMaterial* element)
    : tUndoGenerischVeraendern(element, element ? element->praeUndoResID() : 0, UndoMaterialAendern, nullptr) {
    Erfassen();
}

bool tUNDOSetzeMaterialIndex::UNDOREDOIntern(int32_t modus) {
    auto* e = static_cast<tbpNumerierObjektMitMaterial*>(dasObjekt);
    if (!e) return false;
    const int32_t jetzt = e->Materialindex;
    if (modus == 0) e->SetzeMaterialIndex(GespeicherterIndex, false);
    GespeicherterIndex = jetzt;
    return true;
}

tUndoMaterialAustauschen::tUndoMaterialAustauschen(tMaterialListeImpl* liste, int32_t index, const matTyp& alt,
                                                   const matTyp& neu, bool geaendert)
    : tUndoGenerischVeraendern(liste, 16943, 0, nullptr), Materialindex(index), Geaendert(geaendert ? 1 : 0) {
    dasAlteMaterial = tMaterial::BesorgeMaterial(alt);
    dasNeueMaterial = tMaterial::BesorgeMaterial(neu);
    if (!dasAlteMaterial || !dasNeueMaterial) {
        delete dasAlteMaterial;
        delete dasNeueMaterial;
        throw tStillerAbbruch{};
    }
    Erfassen();
}

tUndoMaterialAustauschen::~tUndoMaterialAustauschen() {
    delete dasAlteMaterial;
    delete dasNeueMaterial;
}

bool tUndoMaterialAustauschen::UNDOREDOIntern(int32_t modus) {
    if (modus != 0) return true;
    auto* liste = static_cast<tMaterialListeImpl*>(dasObjekt);
    if (!liste) return false;
    const bool redo = binUNDOne();
    matTyp ersetzt = *(redo ? dasAlteMaterial : dasNeueMaterial)->daskvMaterial();
    matTyp eingesetzt = *(redo ? dasNeueMaterial : dasAlteMaterial)->daskvMaterial();
    bool geaendert = Geaendert != 0;
    liste->PerDragNDropErsetztIntern(Materialindex, ersetzt, geaendert, nullptr, eingesetzt);
    SetzeGlobalenMerker();
    tkvEinGeschoss* g = liste->derBesitzer ? liste->derBesitzer->Materialgeschoss() : nullptr;
    if (g)
        GeschossNeuAufbauen(g, true);
    else
        AlleGeschosseNeuAufbauen();
    return true;
}


// ---- save and load ----
//
// Material block: {16, 16 + 52n, n, 52}, then per material its bytes 0..43 and 56..63.
// List block: {12, total size, number of lists}, then each list {20, 20 + 12m, type id, m, 12}
// followed by m entries {material index, replacement id, original id or 0}.

namespace {
constexpr int32_t MatKopf = 16, MatEintrag = 52, ListenKopf = 12, ListeKopf = 20, ListeEintrag = 12;

TCollection* gMatSammler = nullptr;      // shared materials in the order first registered
TCollection* gListenSammler = nullptr;   // lists in the order registered
std::vector<tkvMatObjekt*> gMatLader;    // loaded materials, one use each
tPuffer gListenblock;
std::vector<int32_t> gListenOffsets;

int32_t MatID(tMaterialPtr* p) {
    if (!p || !gMatSammler) return 0;
    return gMatSammler->IndexOf(p->daskvMatObjekt) + 1;
}

void MatEintragen(tMaterialPtr* p) {
    if (p && p->daskvMatObjekt && gMatSammler->IndexOf(p->daskvMatObjekt) < 0)
        gMatSammler->AtInsert(gMatSammler->Count, p->daskvMatObjekt);
}

void LaderFreigeben() {
    for (tkvMatObjekt*& m : gMatLader) GemeinsamesFreigeben(m);
    gMatLader.clear();
    PufferFreigeben(gListenblock);
    gListenOffsets.clear();
}

tMaterialPtr* PtrAusLader(int32_t id) {
    if (id <= 0 || id > static_cast<int32_t>(gMatLader.size())) return nullptr;
    return tMaterial::BesorgeMaterial(gMatLader[id - 1]->Material);
}
}  // namespace

void MaterialSammlerFreigeben() {
    FreeAndNilOhneItems(gMatSammler);
    FreeAndNilOhneItems(gListenSammler);
}

void MaterialSpeichernVorbereiten() {
    MaterialSammlerFreigeben();
    if (!gManager) return;
    gMatSammler = new TCollection(false, gManager->Count + 1, 10);
    gListenSammler = new TCollection(false, 4 * gManager->Count + 5, 10);
}

int32_t MatListenID(tMaterialListe* liste) {
    auto* impl = dynamic_cast<tMaterialListeImpl*>(liste);
    if (!impl || !gMatSammler || !gListenSammler) return 0;
    for (int32_t i = 0; i < impl->diePtr->Count; ++i) {
        MatEintragen(impl->diePtr->Eintrag(i)->derErsatz);
        MatEintragen(impl->diePtr->Eintrag(i)->dasOriginal);
    }
    const int32_t schon = gListenSammler->IndexOf(impl);
    if (schon >= 0) return schon + 1;
    gListenSammler->AtInsert(gListenSammler->Count, impl);
    return gListenSammler->Count;
}

bool MaterialSpeicherBesorgen(tPuffer& materialblock, tPuffer& listenblock) {
    materialblock = {};
    listenblock = {};
    if (!gManager || !gMatSammler || !gListenSammler) return false;
    const int32_t n = gMatSammler->Count, listen = gListenSammler->Count;
    if (n == 0 || listen == 0) return false;
    int64_t listenGroesse = ListenKopf;
    for (int32_t i = 0; i < listen; ++i)
        listenGroesse += ListeKopf + ListeEintrag * static_cast<int64_t>(gListenSammler->AtAls<tMaterialListeImpl>(i)->diePtr->Count);
    const int64_t matGroesse = MatKopf + static_cast<int64_t>(MatEintrag) * n;
    if (listenGroesse > INT32_MAX || matGroesse > INT32_MAX || !PufferAnlegen(listenblock, 1, static_cast<int32_t>(listenGroesse)) ||
        !PufferAnlegen(materialblock, 1, static_cast<int32_t>(matGroesse))) {
        PufferFreigeben(listenblock);
        PufferFreigeben(materialblock);
        return false;
    }
    tSpeicherCursor l = tSpeicherCursor::Schreiben(listenblock);
    SchreibeL(l, ListenKopf);
    SchreibeL(l, static_cast<int32_t>(listenGroesse));
    SchreibeL(l, listen);
    for (int32_t i = 0; i < listen; ++i) {
        auto* liste = gListenSammler->AtAls<tMaterialListeImpl>(i);
        const int32_t m = liste->diePtr->Count;
        SchreibeL(l, ListeKopf);
        SchreibeL(l, ListeKopf + ListeEintrag * m);
        SchreibeL(l, liste->TypID());
        SchreibeL(l, m);
        SchreibeL(l, ListeEintrag);
        for (int32_t j = 0; j < m; ++j) {
            tMaterialAustausch* a = liste->diePtr->Eintrag(j);
            SchreibeL(l, a->Materialindex);
            SchreibeL(l, MatID(a->derErsatz));
            SchreibeL(l, MatID(a->dasOriginal));
        }
    }
    tSpeicherCursor c = tSpeicherCursor::Schreiben(materialblock);
    SchreibeL(c, MatKopf);
    SchreibeL(c, static_cast<int32_t>(matGroesse));
    SchreibeL(c, n);
    SchreibeL(c, MatEintrag);
    for (int32_t i = 0; i < n; ++i) {
        const matTyp& m = gMatSammler->AtAls<tkvMatObjekt>(i)->Material;
        float werte[MaterialWerteAnzahl];
        MaterialWerteLesen(m, werte);
        for (float w : werte) SchreibeS(c, w);
        SchreibeL(c, m.texIndex);
        SchreibeL(c, static_cast<int32_t>(m.Bits));
    }
    if (!l.Ok() || !c.Ok()) {
        PufferFreigeben(listenblock);
        PufferFreigeben(materialblock);
        return false;
    }
    return true;
}

namespace {
bool MaterialblockLesen(const tPuffer& block) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(block);
    int32_t kopf, gesamt, n, eintrag;
    if (!LeseL(c, kopf) || !LeseL(c, gesamt) || !LeseL(c, n) || !LeseL(c, eintrag)) return false;
    if (kopf != MatKopf || eintrag < MatEintrag || n < 0) return false;
    if (static_cast<uint64_t>(n) * static_cast<uint64_t>(eintrag) > c.Rest()) return false;
    gMatLader.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const size_t start = c.Pos;
        matTyp m{};   // e1..e3 are not stored: they stay zero
        float werte[MaterialWerteAnzahl];
        for (float& w : werte) LeseS(c, w);
        MaterialWerteSetzen(m, werte);
        int32_t wort, flags;
        LeseL(c, wort);
        LeseL(c, flags);
        m.texIndex = wort;
        m.Bits = static_cast<uint32_t>(flags);
        c.Pos = start + static_cast<size_t>(eintrag);
        tkvMatObjekt* o = MaterialBesorgenGlobal(m, nullptr);
        if (!o) return false;
        gMatLader.push_back(o);
    }
    return true;
}

bool ListenblockLesen(const tPuffer& block) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(block);
    int32_t kopf, gesamt, anzahl;
    if (!LeseL(c, kopf) || !LeseL(c, gesamt) || !LeseL(c, anzahl)) return false;
    if (kopf != ListenKopf || anzahl <= 0 || static_cast<uint64_t>(anzahl) * ListeKopf > c.Rest()) return false;
    gListenOffsets.reserve(static_cast<size_t>(anzahl));
    for (int32_t i = 0; i < anzahl; ++i) {
        int32_t listenKopf, groesse;
        tSpeicherCursor k = c;
        if (!LeseL(k, listenKopf) || !LeseL(k, groesse)) return false;
        if (groesse < 8 || static_cast<size_t>(groesse) > c.Rest()) return false;
        gListenOffsets.push_back(static_cast<int32_t>(c.Pos));
        c.Pos += static_cast<size_t>(groesse);
    }
    return true;
}
}  // namespace

bool MaterialLadenVorbereiten(const tPuffer& materialblock, tPuffer& listenblock) {
    BibliothekslistenRegistrieren();   // the stairs', roofs', windows' and dormers' lists
    MaterialSammlerFreigeben();
    LaderFreigeben();
    MaterialmanagerBesorgen();
    gListenblock = listenblock;
    listenblock = {};
    if (!MaterialblockLesen(materialblock) || !ListenblockLesen(gListenblock)) {
        LaderFreigeben();
        return false;
    }
    return true;
}

tMaterialListe* MatListeAusID(int32_t id, tbpNumerierObjektMitMaterial* besitzer) {
    if (id <= 0 || id > static_cast<int32_t>(gListenOffsets.size())) return nullptr;
    const int32_t start = gListenOffsets[id - 1];
    tSpeicherCursor c = tSpeicherCursor::Lesen(static_cast<uint8_t*>(gListenblock.Zeiger) + start,
                                               static_cast<size_t>(gListenblock.Groesse - start));
    int32_t kopf, groesse, typ, m, eintrag;
    if (!LeseL(c, kopf) || !LeseL(c, groesse)) return nullptr;
    c.Groesse = static_cast<size_t>(groesse);   // the list's own bytes only
    if (kopf != ListeKopf || !LeseL(c, typ) || !LeseL(c, m) || !LeseL(c, eintrag)) return nullptr;
    if (eintrag < 8 || m < 0 || static_cast<uint64_t>(m) * static_cast<uint64_t>(eintrag) > c.Rest()) return nullptr;
    tMaterialListeImpl* liste = nullptr;
    if (typ == 1) liste = new tEinfacheMaterialListe(besitzer, m);
    else if (typ >= 0 && typ < static_cast<int32_t>(gMacher.size()) && gMacher[typ]) liste = gMacher[typ](besitzer, m);
    else Fehlermeldung("Materialliste %li: unbekannte Art %li", Argumente(static_cast<long>(id), static_cast<long>(typ)));
    if (!liste) return nullptr;
    const int32_t lesen = eintrag < ListeEintrag ? eintrag : ListeEintrag;
    int32_t werte[3] = {0, 0, 0};
    for (int32_t j = 0; j < m; ++j) {
        const size_t pos = c.Pos;
        AusSpeicherKopieren(werte, c, lesen);
        c.Pos = pos + static_cast<size_t>(eintrag);
        tMaterialPtr* ersatz = PtrAusLader(werte[1]);
        if (!ersatz) continue;
        auto* a = new tMaterialAustausch();
        a->Materialindex = werte[0];
        a->derErsatz = ersatz;
        a->dasOriginal = lesen >= 12 ? PtrAusLader(werte[2]) : nullptr;
        liste->diePtr->Insert(static_cast<TBPObject*>(a));
        if (liste->diePtr->IndexOf(static_cast<TBPObject*>(a)) < 0) delete a;   // a repeated index
    }
    return liste;
}

void MaterialLadenBeenden() {
    MaterialSammlerFreigeben();
    LaderFreigeben();
}

// ---- variable lists ----

tVariableMaterialListe::~tVariableMaterialListe() { TabelleFreigeben(); }

void tVariableMaterialListe::TabelleFreigeben() {
    FreeGlobal(Tabelle.Materialien);
    FreeGlobal(Tabelle.Flags);
    Tabelle = {};
}

int32_t tVariableMaterialListe::nMats() {
    tMaterialTabelle t;
    return GetMaterials(t) ? t.Anzahl : 0;
}
bool tVariableMaterialListe::FuelleMatListe(tMaterialTabelle& t) { return GetMaterials(t); }
int32_t tVariableMaterialListe::nMatsOrbi() {
    tMaterialTabelle t;
    return OrbiGetMaterials(t) ? t.Anzahl : 0;
}
bool tVariableMaterialListe::FuelleMatListeOrbi(tMaterialTabelle& t) { return OrbiGetMaterials(t); }

bool tVariableMaterialListe::TabelleSetzen(bool orbi) {
    TabelleFreigeben();
    const int32_t n = orbi ? nMatsOrbi() : nMats();
    if (n <= 0) return false;
    Tabelle.Anzahl = n;
    Tabelle.Materialien = static_cast<matTyp*>(AllocGlobal(n, sizeof(matTyp)));
    Tabelle.Flags = static_cast<int32_t*>(AllocGlobal(n, sizeof(int32_t)));
    bool ok = Tabelle.Materialien && Tabelle.Flags;
    try {
        ok = ok && (orbi ? FuelleMatListeOrbi(Tabelle) : FuelleMatListe(Tabelle));
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        TabelleFreigeben();
        return false;
    }
    MaterialErsetzen();
    return SetMaterials(&Tabelle);
}

bool tVariableMaterialListe::MatListPtrSetzen() { return TabelleSetzen(false); }
bool tVariableMaterialListe::OrbiMatListPtrSetzen() { return TabelleSetzen(true); }

void tVariableMaterialListe::MaterialErsetzen() {
    for (int32_t i = 0; i < diePtr->Count; ++i) {
        tMaterialAustausch* a = diePtr->Eintrag(i);
        if (a->Materialindex < 0 || a->Materialindex >= Tabelle.Anzahl || !a->derErsatz) continue;
        // The entry's texture slot (bytes 56..59) and bit 0 of its flags belong to the table.
        matTyp& ziel = Tabelle.Materialien[a->Materialindex];
        const int32_t slot = ziel.texIndex;
        const uint32_t bit = ziel.Bits & 1u;
        ziel = *a->derErsatz->daskvMaterial();
        ziel.texIndex = slot;
        ziel.Bits = (ziel.Bits & ~1u) | bit;
    }
}

bool tVariableMaterialListe::AnMatListAnpassen(bool flag) {
    const bool behalten = flag && Tabelle.Anzahl > 0;
    if (!behalten) TabelleFreigeben();
    SetMaterials(nullptr);
    return behalten;
}

bool tVariableMaterialListe::MatIndKorrigieren(int32_t& index, const tPickInformation*) {
    if (Tabelle.Anzahl <= 0 || !Tabelle.Flags) return true;
    // A pick counts only the materials in use; the table index counts them all.
    int32_t rest = index;
    for (int32_t i = 0; i < Tabelle.Anzahl; ++i) {
        if (Tabelle.Flags[i] != 0) --rest;
        if (rest < 0) {
            index = i;
            return true;
        }
    }
    return false;
}

bool tVariableMaterialListe::PerDragNDropErsetzt(int32_t index, const matTyp& aktuell, bool& geaendert,
                                                 const tPickInformation* pick, matTyp& neu) {
    if (!MatIndKorrigieren(index, pick)) return false;
    return tMaterialListeImpl::PerDragNDropErsetzt(index, aktuell, geaendert, pick, neu);
}

tNurZuordnung::tNurZuordnung(tbpNumerierObjektMitMaterial* besitzer, tMaterialListeImpl* andere)
    : tVariableMaterialListe(besitzer, 0) {
    if (!andere) throw tStillerAbbruch{};
    delete diePtr;
    diePtr = andere->diePtr;
}

tNurZuordnung::~tNurZuordnung() { diePtr = nullptr; }   // the other list's replacements stay
