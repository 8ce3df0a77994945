// The project root: the buildings of the open project, their image, the list of all storeys,
// the storey kinds' default records, design variants and copying a storey.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Elementsammlungen.h"
#include "GeschossUndo.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Texte.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"
#include "Weltobjekt.h"

uint8_t GeschossKopierenAn = 1;

namespace projektwurzel_intern {

std::vector<tkvEinGeschoss*> gAlleGeschosse;

TCollection* RootListe() { return &ProjektGebaeude(); }

void Geaendert() {
    if (tKVPProjekt* p = AktuellesProjekt()) p->ProjektGeaendert();
}

struct tHakenInstallieren {
    tHakenInstallieren() {
        ProjektHaken().GeschosseSammeln = &SammleExistierendeGeschosse;
        ProjektHaken().AlleGebaeudeListe = &RootListe;
        ProjektHaken().ProjektGeaendert = &Geaendert;
    }
} gHaken;

}  // namespace projektwurzel_intern

// ---- buildings -----------------------------------------------------------------------------------------

std::vector<tovpGebaeude*> AlleGebaeudeListe() {
    std::vector<tovpGebaeude*> v;
    TCollection& l = ProjektGebaeude();
    for (int32_t i = 0; i < l.Count; ++i) v.push_back(l.AtAls<tovpGebaeude>(i));
    return v;
}

int32_t GebaeudeAnzahl() { return ProjektGebaeude().Count; }
tovpGebaeude* GebaeudeNr(int32_t i) { return ProjektGebaeude().AtAls<tovpGebaeude>(i); }

tGRec GeschossartVorgabe(int32_t art) {
    tGRec r;
    if (art == 0) r.dieFussbodendicke = 0;
    std::strncpy(r.derName, GeschossartName(art), 100);
    return r;
}

tovpGebaeude* NeuesGebaeudeIntern(const char* name) {
    auto* b = new tovpGebaeude(name, 0.0f, GebaeudeAnzahl(), 3);
    ProjektGebaeude().Insert(b);
    if (auto* v = AlleVarianten().Aktuelle) b->meineVariante = v;
    return b;
}

std::string NummerierterGebaeudename(long nummer) {
    char name[64];
    // A program without the project texts still names its buildings.
    const char* format = ResText(17760);
    std::snprintf(name, sizeof name, format && *format ? format : "Geb\xE4ude %li", nummer);
    return name;
}

tovpGebaeude* NeuesGebaeude() {
    // Numbered within the current variant when there is one.
    int32_t nummer = GebaeudeAnzahl() + 1;
    if (auto* v = AlleVarianten().Aktuelle) nummer = static_cast<int32_t>(HoleFuerVariante(v).size()) + 1;
    auto* b = NeuesGebaeudeIntern(NummerierterGebaeudename(nummer).c_str());
    if (!b->ErstesGeschoss(3, GeschossartVorgabe(3))) {
        LoescheGebaeude(b);
        return nullptr;
    }
    return b;
}

namespace projektwurzel_intern {

void GebaeudeNumerieren() {
    TCollection& l = ProjektGebaeude();
    for (int32_t i = 0; i < l.Count; ++i) {
        l.AtAls<tovpGebaeude>(i)->derGebaeudeIndex = i;
        l.AtAls<tovpGebaeude>(i)->dieNummer = i + 1;
    }
    SammleExistierendeGeschosse();
    GeschossOderGebaeudeGeaendert(nullptr, nullptr, 1);
}

// Takes the building out of the project (not freed); the variants forget it.
void GebaeudeHeraus(tovpGebaeude* b) {
    ProjektGebaeude().Delete(b);
    for (auto& v : AlleVarianten().Liste) {
        if (v->aktGB == b) v->aktGB = nullptr;
        v->SelektierteGBs.erase(std::remove(v->SelektierteGBs.begin(), v->SelektierteGBs.end(), b), v->SelektierteGBs.end());
    }
    GebaeudeNumerieren();
}

// A deleted building as an undo step: while it is out of the project the step owns it; undone,
// it goes back in at the index it had.
class tUndoLoescheGebaeude : public tUnDoGenerischLoeschen {
public:
    tUndoLoescheGebaeude(tovpGebaeude* b, int32_t index)
        : tUnDoGenerischLoeschen(MitBesitz{}, b, true, UndoLoeschenText, kUndoTextGebaeude, nullptr, false), Index(index) {}
    int32_t Index;
    tovpGebaeude* Gebaeude() const { return static_cast<tovpGebaeude*>(dasObjekt); }
    bool JetztEinfuegen() override {
        tovpGebaeude* b = Gebaeude();
        if (!b || ProjektGebaeude().IndexOf(b) >= 0) return true;
        ProjektGebaeude().AtInsert(std::clamp(Index, 0, ProjektGebaeude().Count), b);
        GebaeudeNumerieren();
        return true;
    }
    bool JetztEntfernen() override {
        if (tovpGebaeude* b = Gebaeude(); b && ProjektGebaeude().IndexOf(b) >= 0) GebaeudeHeraus(b);
        return true;
    }
};

// The elements of the building's storeys that live outside the storeys go first, last storey
// first, each collection's removals as sub-steps of the building's step. An element that moved
// on to a storey still standing (a section of the whole building) goes in the final sweep.
void GeschosseAbmelden(tovpGebaeude* b, bool mitUndo) {
    for (int32_t i = b->Count() - 1; i >= 0; --i) {
        tkvEinGeschoss* g = b->Geschoss(i);
        DasWeltobjekt().GeschossWurdeGeloescht(g, mitUndo);
        GlobaleSammlungenGeschossGeloescht(g, mitUndo);
    }
    for (tGlobaleSammlung* s : AlleGlobalenSammlungen()) s->GebaeudeWurdeGeloescht(b, mitUndo);
}

// One step for the whole deletion, so that one undo brings back the building and its
// elements together; nil while nothing is recorded.
tUndoObjekt* LoeschklammerOeffnen() {
    if (UndoAufzeichnungGesperrt() || !DieUndoschritte()) return nullptr;
    tUndoObjekt* u = nullptr;
    try {
        u = new tUndoNurBenennen(UndoLoeschenText, kUndoTextGebaeude, nullptr);
    } catch (const tStillerAbbruch&) {
        return nullptr;
    }
    UndoschrittDefinieren(u);
    return u;
}
}  // namespace projektwurzel_intern

void LoescheGebaeude(tovpGebaeude* b) {
    namespace pw = projektwurzel_intern;
    const int32_t index = b ? ProjektGebaeude().IndexOf(b) : -1;
    if (index < 0) return;
    tUndoObjekt* klammer = pw::LoeschklammerOeffnen();
    pw::GeschosseAbmelden(b, klammer != nullptr);
    pw::GebaeudeHeraus(b);
    // The step owns the building now; without recording the building goes at once (a step that
    // cannot be made frees it itself).
    tUndoObjekt* u = nullptr;
    try {
        u = UndoAufzeichnungGesperrt() ? nullptr : new pw::tUndoLoescheGebaeude(b, index);
    } catch (const tStillerAbbruch&) {
        u = nullptr;
        b = nullptr;   // the step's failed construction freed it
    }
    if (!u) {
        delete b;
    } else {
        // Without an undo list the step is freed at once, and the building with it.
        EinzelnenUndoschrittEintragen(u);
    }
    if (klammer) UndoschrittBeenden(klammer, true);
}

void ProjektLeeren() {
    ProjektWirdGeleert = 1;
    AlleVariantenVerwerfen();
    TCollection& l = ProjektGebaeude();
    while (l.Count > 0) {
        auto* b = l.AtAls<tovpGebaeude>(l.Count - 1);
        l.AtDelete(l.Count - 1);
        delete b;
    }
    projektwurzel_intern::gAlleGeschosse.clear();
    ProjektWirdGeleert = 0;
}

const std::vector<tkvEinGeschoss*>& AlleExistierendenGeschosse() { return projektwurzel_intern::gAlleGeschosse; }

void SammleExistierendeGeschosse() {
    auto& alle = projektwurzel_intern::gAlleGeschosse;
    alle.clear();
    for (tovpGebaeude* b : AlleGebaeudeListe())
        for (int32_t i = 0; i < b->Count(); ++i) alle.push_back(b->Geschoss(i));
}

tkvEinGeschoss* GeschossMitID(int32_t id) {
    for (tovpGebaeude* b : AlleGebaeudeListe())
        if (auto* g = b->GeschossMitID(id)) return g;
    return nullptr;
}

// ---- root image ---------------------------------------------------------------------------------------------

int32_t WurzelNBytes(const std::vector<tovpGebaeude*>& bauten) {
    int32_t n = 16 + 4 * static_cast<int32_t>(bauten.size());
    for (auto* b : bauten) n += b->nBytesZumSpeichern();
    return n;
}

bool WurzelSchreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten) {
    const int32_t n = static_cast<int32_t>(bauten.size());
    // Each building stores its variant as the variant's index in the project's list.
    const auto& liste = AlleVarianten().Liste;
    for (auto* b : bauten) {
        b->derVariantenIndex = -1;
        for (size_t i = 0; i < liste.size(); ++i)
            if (liste[i].get() == b->meineVariante) b->derVariantenIndex = static_cast<int32_t>(i);
    }
    bool ok = SchreibeL(c, 16) && SchreibeL(c, 0) && SchreibeL(c, n) && SchreibeL(c, WurzelNBytes(bauten) - 4);
    int32_t eintrag = 4 * n;
    for (auto* b : bauten) {
        ok = ok && SchreibeL(c, eintrag);
        eintrag += b->nBytesZumSpeichern();
    }
    for (auto* b : bauten) ok = ok && b->inSpeicherSchreiben(c);
    return ok;
}

bool WurzelLesen(const std::vector<uint8_t>& block, std::vector<tovpGebaeude*>& bauten, int32_t& uebersprungen) {
    bauten.clear();
    uebersprungen = 0;
    const int32_t groesse = static_cast<int32_t>(block.size());
    if (groesse < 16) return false;
    const int32_t kopf = FeldL(block.data(), 0);
    if (kopf < 16 || kopf > groesse || FeldL(block.data(), 4) > 0) return false;
    const int32_t n = FeldL(block.data(), 8);
    // The offset table must lie inside the chunk.
    if (n < 0 || int64_t{n} * 4 > int64_t{groesse} - kopf) return false;
    const int32_t tabelle = kopf;
    // A building that cannot be read refuses the whole image: the chunks of the buildings after
    // it are stored under their file indexes and would go to the wrong building.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t pos = FeldL(block.data(), static_cast<size_t>(tabelle + 4 * i));
        std::string fehler;
        tovpGebaeude* b = nullptr;
        if (pos >= 0 && int64_t{tabelle} + pos < groesse) {
            tSpeicherCursor c = tSpeicherCursor::Lesen(block.data() + tabelle + pos, static_cast<size_t>(groesse - tabelle - pos));
            b = tovpGebaeude::AusSpeicher(c, static_cast<int32_t>(bauten.size()), fehler);
        }
        if (!b) {
            ++uebersprungen;
            for (auto* x : bauten) delete x;
            bauten.clear();
            return false;
        }
        bauten.push_back(b);
    }
    return true;
}

// ---- variants ----------------------------------------------------------------------------------------------

tkvEineVariante::tkvEineVariante(const char* name, tovpGebaeude* aktiv, bool sichtbar, int32_t bauteiltyp,
                                 const char* bemerkung)
    : Variantenname(StrKopieOderNil(name)),
      Bemerkung(StrKopieOderNil(bemerkung)),
      Bauteiltyp(bauteiltyp),
      IstSichtbar(sichtbar),
      aktGB(aktiv) {}

tkvEineVariante::~tkvEineVariante() {
    delete[] Variantenname;
    delete[] Bemerkung;
}

int32_t tkvEineVariante::nBytesZumSpeichern() {
    return StrLaengeSicher(Variantenname) + StrLaengeSicher(Bemerkung) +
           4 * static_cast<int32_t>(SelektierteGBs.size()) + 32;
}

namespace projektwurzel_intern {
int32_t IndexIn(const std::vector<tovpGebaeude*>& bauten, const tovpGebaeude* b) {
    auto it = std::find(bauten.begin(), bauten.end(), b);
    return it == bauten.end() ? -1 : static_cast<int32_t>(it - bauten.begin());
}
tovpGebaeude* AusIndex(const std::vector<tovpGebaeude*>& bauten, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(bauten.size()) ? bauten[static_cast<size_t>(i)] : nullptr;
}
}  // namespace projektwurzel_intern

bool tkvEineVariante::Schreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten) {
    const int32_t l1 = StrLaengeSicher(Variantenname) + 1;
    const int32_t l2 = StrLaengeSicher(Bemerkung) + 1;
    bool ok = SchreibeL(c, 30) && SchreibeL(c, 0) && SchreibeB(c, IstSichtbar) &&
              SchreibeL(c, projektwurzel_intern::IndexIn(bauten, aktGB)) && SchreibeByte(c, GebaeudeAnzeige) &&
              SchreibeL(c, Bauteiltyp) && SchreibeL(c, static_cast<int32_t>(SelektierteGBs.size())) &&
              SchreibeL(c, l1) && SchreibeL(c, l2);
    const uint8_t null = 0;
    ok = ok && (l1 == 1 ? InSpeicherKopieren(c, &null, 1) : InSpeicherKopieren(c, Variantenname, l1));
    ok = ok && (l2 == 1 ? InSpeicherKopieren(c, &null, 1) : InSpeicherKopieren(c, Bemerkung, l2));
    for (auto* b : SelektierteGBs) ok = ok && SchreibeL(c, projektwurzel_intern::IndexIn(bauten, b));
    return ok;
}

tkvEineVariante* tkvEineVariante::Lesen(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten,
                                        std::string& fehler) {
    if (c.Rest() < 30 || FeldL(c.Hier(), 0) != 30 || FeldL(c.Hier(), 4) > 0) {
        fehler = "Variantenkopf";
        return nullptr;
    }
    const uint8_t* k = c.Hier();
    const int32_t s = FeldL(k, 18), l1 = FeldL(k, 22), l2 = FeldL(k, 26);
    if (s < 0 || l1 < 1 || l2 < 1 || int64_t{30} + l1 + l2 + int64_t{4} * s > static_cast<int64_t>(c.Rest())) {
        fehler = "Variante passt nicht";
        return nullptr;
    }
    const std::string name(reinterpret_cast<const char*>(k + 30), strnlen(reinterpret_cast<const char*>(k + 30), static_cast<size_t>(l1)));
    const std::string bem(reinterpret_cast<const char*>(k + 30 + l1), strnlen(reinterpret_cast<const char*>(k + 30 + l1), static_cast<size_t>(l2)));
    auto* v = new tkvEineVariante(name.c_str(), projektwurzel_intern::AusIndex(bauten, FeldL(k, 9)), k[8] != 0,
                                  FeldL(k, 14), bem.c_str());
    v->GebaeudeAnzeige = k[13];
    for (int32_t i = 0; i < s; ++i)
        if (auto* b = projektwurzel_intern::AusIndex(bauten, FeldL(k, static_cast<size_t>(30 + l1 + l2 + 4 * i))))
            v->SelektierteGBs.push_back(b);
    c.Pos += static_cast<size_t>(30 + l1 + l2 + 4 * s);
    return v;
}

tVariantenStand& AlleVarianten() {
    static tVariantenStand s;
    return s;
}

int32_t VariantenNBytes(bool mitKopf) {
    int32_t n = mitKopf ? 21 : 0;
    for (auto& v : AlleVarianten().Liste) n += v->nBytesZumSpeichern();
    return n;
}

bool VariantenInSpeicherSchreiben(tSpeicherCursor& c, const std::vector<tovpGebaeude*>& bauten) {
    auto& s = AlleVarianten();
    int32_t aktuell = -1;
    for (size_t i = 0; i < s.Liste.size(); ++i)
        if (s.Liste[i].get() == s.Aktuelle) aktuell = static_cast<int32_t>(i);
    bool ok = SchreibeL(c, 21) && SchreibeL(c, 0) && SchreibeL(c, static_cast<int32_t>(s.Liste.size())) &&
              SchreibeL(c, aktuell) && SchreibeByte(c, s.Anzeigeart) && SchreibeL(c, VariantenNBytes(false));
    for (auto& v : s.Liste) ok = ok && v->Schreiben(c, bauten);
    return ok;
}

bool VariantenAusSpeicherLaden(const std::vector<uint8_t>& block, const std::vector<tovpGebaeude*>& bauten,
                               tVariantenStand& ziel) {
    ziel.Liste.clear();
    ziel.Aktuelle = nullptr;
    ziel.WeitereSichtbare.clear();
    if (block.size() < 21 || FeldL(block.data(), 0) != 21 || FeldL(block.data(), 4) > 0) return false;
    const int32_t n = FeldL(block.data(), 8);
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data() + 21, block.size() - 21);
    for (int32_t i = 0; i < n && c.Rest() > 0; ++i) {
        std::string fehler;
        if (auto* v = tkvEineVariante::Lesen(c, bauten, fehler))
            ziel.Liste.emplace_back(v);
        else
            break;   // the cursor cannot find the next variant after a bad one
    }
    if (ziel.Liste.empty()) return true;
    const int32_t aktuell = FeldL(block.data(), 12);
    if (aktuell >= 0 && aktuell < static_cast<int32_t>(ziel.Liste.size())) ziel.Aktuelle = ziel.Liste[static_cast<size_t>(aktuell)].get();
    ziel.Anzeigeart = block[16];
    for (auto* b : bauten)
        b->meineVariante = b->derVariantenIndex >= 0 && b->derVariantenIndex < static_cast<int32_t>(ziel.Liste.size())
                               ? ziel.Liste[static_cast<size_t>(b->derVariantenIndex)].get()
                               : nullptr;
    if (ziel.Anzeigeart == 2)
        for (auto& v : ziel.Liste)
            if (v->IstSichtbar && v.get() != ziel.Aktuelle) ziel.WeitereSichtbare.push_back(v.get());
    return true;
}

void AlleVariantenVerwerfen() {
    auto& s = AlleVarianten();
    s.WeitereSichtbare.clear();
    for (auto* b : AlleGebaeudeListe()) b->meineVariante = nullptr;
    s.Liste.clear();
    s.Aktuelle = nullptr;
}

std::vector<tovpGebaeude*> HoleFuerVariante(tkvEineVariante* v) {
    std::vector<tovpGebaeude*> r;
    for (auto* b : AlleGebaeudeListe())
        if (b->meineVariante == v) r.push_back(b);
    return r;
}

tkvEineVariante* VarianteHinzufuegen(const char* name, int32_t bauteiltyp) {
    auto& s = AlleVarianten();
    tovpGebaeude* aktiv = GebaeudeAnzahl() > 0 ? GebaeudeNr(0) : nullptr;
    s.Liste.emplace_back(new tkvEineVariante(name, aktiv, true, bauteiltyp, nullptr));
    tkvEineVariante* v = s.Liste.back().get();
    for (auto* b : AlleGebaeudeListe()) b->meineVariante = v;
    s.Aktuelle = v;
    return v;
}

void VarianteEntfernen(tkvEineVariante* v) {
    auto& s = AlleVarianten();
    const bool einzige = s.Liste.size() < 2;
    for (auto* b : HoleFuerVariante(v)) {
        if (einzige) {
            b->meineVariante = nullptr;
            continue;
        }
        // Gone for good, without an undo step: a step would bring the building back into a
        // variant that no longer exists. The views leave it first.
        alleWeltbetrachter().GebaeudeGeloescht(b);
        projektwurzel_intern::GeschosseAbmelden(b, false);
        projektwurzel_intern::GebaeudeHeraus(b);
        delete b;
    }
    s.WeitereSichtbare.erase(std::remove(s.WeitereSichtbare.begin(), s.WeitereSichtbare.end(), v), s.WeitereSichtbare.end());
    s.Liste.erase(std::remove_if(s.Liste.begin(), s.Liste.end(), [v](const auto& p) { return p.get() == v; }), s.Liste.end());
    s.Aktuelle = s.Liste.empty() ? nullptr : s.Liste.front().get();
    if (s.Aktuelle) s.Aktuelle->IstSichtbar = true;
}

// ---- copying a storey --------------------------------------------------------------------------------------

bool GeschossKopieren(tkvEinGeschoss* ziel, tkvEinGeschoss* quelle, int32_t, uint32_t) {
    if (!GeschossKopierenAn || !ziel || !quelle || ziel == quelle) return false;
    // Contents kept as read cannot be copied element by element.
    if (quelle->dieMauerliste && quelle->dieMauerliste->Bewahrt()) return false;
    if (ziel->dasGebaeude && ziel->dasGebaeude->BewahrteElemente()) return false;
    // Only an empty target takes contents; an empty source has nothing to give.
    GeschossOderGebaeudeGeaendert(ziel, nullptr, 1);
    return true;
}
