// Buildings: the storeys in order of their raw levels, numbering and labels, the building
// image, storey creation and deletion, and height changes with their adjustment of neighbours.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Elementsammlungen.h"
#include "Geschoss.h"
#include "GeschossUndo.h"
#include "Selektierbares.h"
#include "Texte.h"
#include "Weltobjekt.h"

namespace gebaeude_intern {

constexpr float kToleranz = 0.001f;
constexpr float kLueckenToleranz = 0.0001f;
constexpr int32_t kKopfGroesse = 35;

float Freiraum(const tkvEinGeschoss* g) {
    const tGRec& r = g->derGRec;
    return r.dieGeschosshoehe - (r.dieBelagdicke + r.dieRohdeckendicke + r.dieUnterbaudicke + r.dieFussbodendicke);
}

}  // namespace gebaeude_intern

tProjektHaken& ProjektHaken() {
    static tProjektHaken h;
    return h;
}

TCollection& ProjektGebaeude() {
    static TCollection liste(false, 4, 4);
    return liste;
}

tovpGebaeude::tovpGebaeude(const char* name, float drehwinkel, int32_t index, int32_t version)
    : dieGeschosse(false, kMaxGeschosse, 1) {
    dieMauerverschneiderVersion = version;
    derGebaeudeIndex = index;
    dieNummer = index + 1;
    derDrehwinkel = drehwinkel;
    dieAchseU = {std::cos(drehwinkel), std::sin(drehwinkel)};
    dieAchseV = {-std::sin(drehwinkel), std::cos(drehwinkel)};
    derName = StrKopieOderNil(name);
}

tovpGebaeude::~tovpGebaeude() {
    delete dasDummyGebaeude;
    delete[] derName;
    delete[] dieBeschreibung;
    for (int32_t i = dieGeschosse.Count - 1; i >= 0; --i) {
        auto* g = Geschoss(i);
        g->dasGebaeude = nullptr;
        delete g;
    }
    dieGeschosse.DeleteAll();
    ProjektGebaeude().Delete(this);
}

void tovpGebaeude::NeuerNameUndBeschreibung(const char* name, const char* beschreibung) {
    delete[] derName;
    delete[] dieBeschreibung;
    derName = StrKopieOderNil(name);
    dieBeschreibung = StrKopieOderNil(beschreibung);
}

// ---- image ---------------------------------------------------------------------------------------------

int32_t tovpGebaeude::nBytesZumSpeichern() {
    return 37 + StrLaengeSicher(derName) + StrLaengeSicher(dieBeschreibung);
}

bool tovpGebaeude::inSpeicherSchreiben(tSpeicherCursor& c) {
    const int32_t n = StrLaengeSicher(derName);
    const int32_t m = StrLaengeSicher(dieBeschreibung);
    bool ok = SchreibeL(c, gebaeude_intern::kKopfGroesse) && SchreibeL(c, 0) && SchreibeL(c, n + 1) &&
              SchreibeL(c, m + 1) && SchreibeS(c, derDrehwinkel) && SchreibeL(c, dieMauerverschneiderVersion) &&
              SchreibeL(c, derNumeriererEID) && SchreibeL(c, derVariantenIndex) &&
              SchreibeB(c, GebaeudeaussparungDesign) && SchreibeB(c, GebaeudeaussparungKonstruktion) &&
              SchreibeB(c, InRauminfos);
    const uint8_t null = 0;
    if (ok && n) ok = InSpeicherKopieren(c, derName, n);
    ok = ok && InSpeicherKopieren(c, &null, 1);
    if (ok && m) ok = InSpeicherKopieren(c, dieBeschreibung, m);
    return ok && InSpeicherKopieren(c, &null, 1);
}

tovpGebaeude* tovpGebaeude::AusSpeicher(tSpeicherCursor& c, int32_t index, std::string& fehler) {
    uint8_t k[gebaeude_intern::kKopfGroesse] = {};
    FeldLSetzen(k, 28, -1);
    k[32] = k[33] = k[34] = 1;
    if (c.Rest() < 4) {
        fehler = "Gebäudekopf fehlt";
        return nullptr;
    }
    const int32_t stored = FeldL(c.Hier(), 0);
    if (stored < 16 || static_cast<size_t>(stored) > c.Rest()) {
        fehler = "Gebäudekopf zu kurz";
        return nullptr;
    }
    std::memcpy(k, c.Hier(), static_cast<size_t>(std::min(stored, gebaeude_intern::kKopfGroesse)));
    c.Pos += static_cast<size_t>(stored);
    if (FeldL(k, 4) > 0) {
        fehler = "Version zu groß";
        return nullptr;
    }
    const int32_t nameLaenge = FeldL(k, 8), beschrLaenge = FeldL(k, 12);
    if (nameLaenge < 1 || beschrLaenge < 1 || static_cast<size_t>(nameLaenge) > c.Rest() ||
        static_cast<size_t>(beschrLaenge) > c.Rest() - static_cast<size_t>(nameLaenge)) {
        fehler = "Gebäudetexte passen nicht";
        return nullptr;
    }
    const std::string name(reinterpret_cast<const char*>(c.Hier()), strnlen(reinterpret_cast<const char*>(c.Hier()), static_cast<size_t>(nameLaenge)));
    c.Pos += static_cast<size_t>(nameLaenge);
    const std::string beschr(reinterpret_cast<const char*>(c.Hier()), strnlen(reinterpret_cast<const char*>(c.Hier()), static_cast<size_t>(beschrLaenge)));
    c.Pos += static_cast<size_t>(beschrLaenge);
    auto* b = new tovpGebaeude(name.c_str(), FeldS(k, 16), index, FeldL(k, 20));
    b->derNumeriererEID = FeldL(k, 24);
    b->dieBeschreibung = StrKopieOderNil(beschr.c_str());
    b->derVariantenIndex = FeldL(k, 28);
    b->GebaeudeaussparungDesign = k[32] != 0;
    b->GebaeudeaussparungKonstruktion = k[33] != 0;
    b->InRauminfos = k[34] != 0;
    return b;
}

// ---- storeys in order ---------------------------------------------------------------------------------

bool tovpGebaeude::SortiertEinfuegen(tkvEinGeschoss* g) {
    if (!g || Count() >= kMaxGeschosse) return false;
    int32_t i = 0;
    while (i < Count() && Geschoss(i)->derRohfussboden < g->derRohfussboden) ++i;
    if (i < Count() && Geschoss(i)->derRohfussboden == g->derRohfussboden) return false;
    dieGeschosse.AtInsert(i, g);
    g->dasGebaeude = this;
    return true;
}

void tovpGebaeude::GeschosseNumerieren() {
    int32_t zaehler[10] = {};
    for (int32_t i = 0; i < Count(); ++i) {
        auto* g = Geschoss(i);
        g->derPositionsIndex = i;
        const int32_t art = g->dieGeschossart < 10 ? g->dieGeschossart : 0;
        g->dieArtNummer = ++zaehler[art];
        g->NeueBezeichnung();
    }
    // Basements count from the top down: the one right below the ground floor is number 1.
    int32_t unten = -1, oben = -1;
    for (int32_t i = 0; i < Count(); ++i)
        if (Geschoss(i)->dieGeschossart == 2) {
            if (unten < 0) unten = i;
            oben = i;
        }
    int32_t nr = 0;
    for (int32_t i = oben; i >= unten && i >= 0; --i)
        if (Geschoss(i)->dieGeschossart == 2) {
            Geschoss(i)->dieArtNummer = ++nr;
            Geschoss(i)->NeueBezeichnung();
        }
    if (ProjektHaken().GeschosseSammeln) ProjektHaken().GeschosseSammeln();
}

int32_t tovpGebaeude::nGeschosse(int32_t& nichtLeer) {
    nichtLeer = 0;
    for (int32_t i = 0; i < Count(); ++i)
        if (!Geschoss(i)->IstLeer()) ++nichtLeer;
    return Count();
}

void tovpGebaeude::AngrenzendeGs(tkvEinGeschoss* g, tkvEinGeschoss*& unten, const void* filter,
                                 tkvEinGeschoss*& oben) {
    unten = oben = nullptr;
    if (!g || g->derPositionsIndex < 0) return;
    auto* u = Geschoss(g->derPositionsIndex - 1);
    auto* o = Geschoss(g->derPositionsIndex + 1);
    if (u && u->WirdDargestellt(filter)) unten = u;
    if (o && o->WirdDargestellt(filter)) oben = o;
}

tkvEinGeschoss* tovpGebaeude::OberstesGeschoss(const void* filter) {
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (Geschoss(i)->WirdDargestellt(filter)) return Geschoss(i);
    return nullptr;
}

tkvEinGeschoss* tovpGebaeude::UnterstesGeschoss(const void* filter) {
    for (int32_t i = 0; i < Count(); ++i)
        if (Geschoss(i)->WirdDargestellt(filter)) return Geschoss(i);
    return nullptr;
}

tkvEinGeschoss* tovpGebaeude::UnterstesGeschossEx(const void* filter) {
    for (int32_t i = 0; i < Count(); ++i)
        if (Geschoss(i)->WirdDargestellt(filter) && !Geschoss(i)->istBodenplatte()) return Geschoss(i);
    return nullptr;
}

tkvEinGeschoss* tovpGebaeude::GeschossInHoehe(const void* filter, bool& zwischen, bool ausweichen, float z) {
    zwischen = false;
    for (int32_t i = 0; i < Count(); ++i) {
        auto* g = Geschoss(i);
        if (g->WirdDargestellt(filter) && g->inGeschosshoehe(zwischen, z)) return g;
    }
    zwischen = false;
    if (!ausweichen || Count() == 0) return nullptr;
    tkvEinGeschoss* ergebnis = nullptr;
    auto* unterstes = Geschoss(0);
    auto* oberstes = Geschoss(Count() - 1);
    if (z <= unterstes->dasNiveau(3)) ergebnis = unterstes;
    if (z >= oberstes->dasNiveau(1)) ergebnis = oberstes;
    return ergebnis;
}

tkvEinGeschoss* tovpGebaeude::GeschossMitID(int32_t id) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (Geschoss(i)->dieGeschossID == id) return Geschoss(i);
    return nullptr;
}

bool tovpGebaeude::HatBewahrteInhalte() const {
    for (int32_t i = 0; i < Count(); ++i) {
        auto* m = Geschoss(i)->dieMauerliste;
        if (m && m->Bewahrt()) return true;
    }
    return BewahrteElemente();
}

bool tovpGebaeude::BewahrteElemente() const {
    // An element block {12, version, 0} or {8, 0} holds no element.
    for (const auto& [art, b] : BewahrteBilder) {
        (void)art;
        if (b.size() == 12 && FeldL(b.data(), 0) == 12 && FeldL(b.data(), 8) == 0) continue;
        if (b.size() == 8 && FeldL(b.data(), 0) == 8 && FeldL(b.data(), 4) == 0) continue;
        if (!b.empty()) return true;
    }
    return false;
}

// ---- creation and deletion ----------------------------------------------------------------------------

tkvEinGeschoss* tovpGebaeude::NeuesGeschoss(int32_t index, uint8_t art, const tGRec& grec, float niveau) {
    if (Count() >= kMaxGeschosse) return nullptr;
    const int32_t id = GeschossIDReservieren();
    GeschossIDFreigeben(id);   // the storey takes it itself
    auto* g = new tkvEinGeschoss(this, SturzhoehenVorgabe(), niveau, grec, id, art);
    dieGeschosse.AtInsert(index, g);
    GeschosseNumerieren();
    return g;
}

tkvEinGeschoss* tovpGebaeude::ErstesGeschoss(uint8_t art, const tGRec& grec) {
    if (Count() >= kMaxGeschosse) return nullptr;
    tGRec r = grec;
    std::memset(r.derName, 0, sizeof r.derName);
    std::strncpy(r.derName, GeschossartName(art), 100);
    r.dieFussbodendicke = art == 0 ? 0.0f : 0.01f;
    return NeuesGeschoss(0, 3, r, 0.0f);
}

tkvEinGeschoss* tovpGebaeude::NeuesGeschossOben(uint8_t art, const tGRec& grec) {
    if (Count() >= kMaxGeschosse) return nullptr;
    if (Count() == 0) return ErstesGeschoss(art, grec);
    tGRec r = grec;
    std::memset(r.derName, 0, sizeof r.derName);
    std::strncpy(r.derName, GeschossartName(art), 100);
    auto* t = Geschoss(Count() - 1);
    const float niveau = t->dieOberkante + t->derGRec.dieBelagdicke;
    r.dieFussbodendicke = t->derGRec.dieBelagdicke;
    auto* g = NeuesGeschoss(Count(), art, r, niveau);
    if (g) g->dieSturzhoehen = t->dieSturzhoehen;
    return g;
}

tkvEinGeschoss* tovpGebaeude::NeuesGeschossUnten(uint8_t art, const tGRec& grec) {
    if (Count() >= kMaxGeschosse) return nullptr;
    if (Count() == 0) return ErstesGeschoss(art, grec);
    auto* l = Geschoss(0);
    // The lowest storey's floor build-up changes and its raw level moves.
    if (HatBewahrteInhalte()) return nullptr;
    tGRec r = grec;
    std::memset(r.derName, 0, sizeof r.derName);
    std::strncpy(r.derName, GeschossartName(art), 100);
    const float niveau = l->dasNiveau(1) - r.dieGeschosshoehe;
    auto* g = NeuesGeschoss(0, art, r, niveau);
    if (!g) return nullptr;
    g->dieSturzhoehen = l->dieSturzhoehen;
    l->NeueFussbodendicke(r.dieBelagdicke);
    g->NeueFussbodendickeEx(art == kGeschossartBodenplatte ? 0.0f : r.dieFussbodendicke);
    return g;
}

tkvEinGeschoss* tovpGebaeude::NeuesGeschossOberhalb(tkvEinGeschoss* g) {
    if (!g || Count() == 0 || Count() >= kMaxGeschosse) return nullptr;
    const int32_t i = IndexVon(g);
    if (i < 0) return nullptr;
    if (i == Count() - 1) return NeuesGeschossOben(g->dieGeschossart, g->derGRec);
    if (HatBewahrteInhalte()) return nullptr;
    const float niveau = g->dieOberkante + g->derGRec.dieBelagdicke;
    tGRec r = g->derGRec;
    auto* neu = NeuesGeschoss(i + 1, g->dieGeschossart, r, niveau);
    if (!neu) return nullptr;
    auto* u = Geschoss(i + 2);
    if (u) {
        // The storey above and everything above it rise by the new storey's height.
        SetzeNeuenGRecIntern(u, u->derGRec, neu->dieOberkante + neu->derGRec.dieBelagdicke, 1, false);
        RueckeGeschosseZurecht();
    }
    neu->dieSturzhoehen = g->dieSturzhoehen;
    return neu;
}

bool tovpGebaeude::GeschossLoeschen(tkvEinGeschoss* s, int32_t anpassung) {
    if (!s || Count() <= 1) return false;
    const int32_t i = IndexVon(s);
    if (i < 0) return false;
    // Kept contents would be lost or left at wrong levels.
    if (HatBewahrteInhalte()) return false;
    const float h = s->derGRec.dieGeschosshoehe;
    tkvEinGeschoss* b = Geschoss(i - 1);
    tkvEinGeschoss* a = Geschoss(i + 1);
    const bool mitUndo = !UndoAufzeichnungGesperrt();
    tUndoObjekt* aussen = mitUndo ? GeschossUndoAussenBeginnen(s, this) : nullptr;
    tUndoObjekt* bewegen = mitUndo ? GebaeudeVerschiebenBeginnen(this) : nullptr;
    AllesVerschiebenInitialisieren();
    // What stands on the storey outside its own lists goes with it, before the storey leaves
    // the building, so that undo puts the storey back first and then its elements.
    DasWeltobjekt().GeschossWurdeGeloescht(s, mitUndo);
    GlobaleSammlungenGeschossGeloescht(s, mitUndo);
    if (!mitUndo || !GeschossHerausMitUNDO(s, this)) {
        if (IndexVon(s) >= 0) dieGeschosse.AtDelete(IndexVon(s));
        s->dasGebaeude = nullptr;
        delete s;
        GeschosseNumerieren();
    }
    auto verschieben = [mitUndo](tkvEinGeschoss* g, float d) {
        if (mitUndo) GeschossVerschiebenMitUNDO(g, false, d);
        else g->FuerVerschiebungVorbereiten(false, d);
    };
    switch (anpassung) {
        case 2:
            if (a) {
                if (mitUndo) GeschossHoeheMerken(a);
                a->derGRec.dieGeschosshoehe += h;
                a->FuerVerschiebungVorbereitenEX(true, -h);
                a->dieOberkante += h;
            }
            break;
        case 3:
        case 5:
            if (b) {
                if (mitUndo) GeschossHoeheMerken(b);
                b->derGRec.dieGeschosshoehe += h;
                b->dieOberkante += h;
                b->dieVerschiebung = b->dieVerschiebungOben = 0.0f;
                GeschossNeuAufbauen(b, true);
            }
            break;
        case 4:
            for (int32_t k = 0; k < i; ++k) verschieben(Geschoss(k), h);
            break;
        default:
            for (int32_t k = i; k < Count(); ++k) verschieben(Geschoss(k), -h);
            break;
    }
    AllesVerschieben();
    UndoschrittBeenden(bewegen, true);
    GeschossOderGebaeudeGeaendert(nullptr, this, 1);
    UndoschrittBeenden(aussen, true);
    return true;
}

bool tovpGebaeude::GeschossAusSpeicherEinfuegen(tkvEinGeschoss* g, bool& doppelt) {
    doppelt = false;
    if (!g || Count() >= kMaxGeschosse) return false;
    wirdGeladen = true;
    if (!SortiertEinfuegen(g)) {
        // A repeated raw level: the storey is kept right after its sibling and reported.
        int32_t i = 0;
        while (i < Count() && Geschoss(i)->derRohfussboden <= g->derRohfussboden) ++i;
        dieGeschosse.AtInsert(i, g);
        g->dasGebaeude = this;
        doppelt = true;
    }
    GeschosseNumerieren();
    const int32_t i = IndexVon(g);
    if (i > 0) g->derGRec.dieFussbodendicke = Geschoss(i - 1)->derGRec.dieBelagdicke;
    return true;
}

// ---- heights ------------------------------------------------------------------------------------------

void tovpGebaeude::AllesVerschiebenInitialisieren() {
    for (int32_t i = 0; i < Count(); ++i) Geschoss(i)->dieVerschiebung = Geschoss(i)->dieVerschiebungOben = 0;
}

void tovpGebaeude::AllesVerschieben() {
    for (int32_t i = 0; i < Count(); ++i) {
        auto* g = Geschoss(i);
        if ((g->dieVerschiebung != 0 || g->dieVerschiebungOben != 0) && g->dieMauerliste)
            g->dieMauerliste->AnNeueHoeheAnpassen(nullptr);
    }
}

bool tovpGebaeude::SetzeNeuenGRec(tkvEinGeschoss* g, const tGRec& r, float x, int32_t anpassung) {
    return SetzeNeuenGRecIntern(g, r, x, anpassung, false);
}

bool tovpGebaeude::SetzeNeuenGRecIntern(tkvEinGeschoss* g, const tGRec& r, float x, int32_t anpassung,
                                        bool unterkanteHalten) {
    if (!g) return false;
    const int32_t i = IndexVon(g);
    if (i < 0) return false;
    tkvEinGeschoss* a = Geschoss(i + 1);
    tkvEinGeschoss* b = Geschoss(i - 1);
    float dH = r.dieGeschosshoehe - g->derGRec.dieGeschosshoehe;
    const bool platte = g->istBodenplatte();
    float s = x - (platte ? g->derRohfussboden : g->dasNiveau(1));
    if (!platte) g->NeuerGRec(r, nullptr, g->dieGeschossart);
    AllesVerschiebenInitialisieren();
    if (a && !platte) a->NeueFussbodendicke(r.dieBelagdicke);
    switch (anpassung) {
        case 0:
        case 1:
            if (!platte) {
                g->FuerVerschiebungVorbereiten(true, s);
                for (int32_t k = i + 1; k < Count(); ++k) Geschoss(k)->FuerVerschiebungVorbereiten(false, dH + s);
            } else if (!unterkanteHalten && std::fabs(x - g->derRohfussboden) > gebaeude_intern::kToleranz) {
                const float d = x - g->derRohfussboden;
                for (int32_t k = i; k < Count(); ++k) Geschoss(k)->FuerVerschiebungVorbereiten(false, d);
            } else if (unterkanteHalten && std::fabs(dH) > gebaeude_intern::kToleranz) {
                g->NeuerGRecEX(r, nullptr, g->dieGeschossart,
                               g->derRohfussboden + r.dieGeschosshoehe - r.dieBelagdicke, g->derRohfussboden);
                for (int32_t k = i + 1; k < Count(); ++k) Geschoss(k)->FuerVerschiebungVorbereiten(false, dH);
            }
            break;
        case 2:
            if (!platte) {
                g->FuerVerschiebungVorbereiten(true, s);
                if (a) {
                    const float frei = gebaeude_intern::Freiraum(a);
                    if (dH + 0.02f >= frei) {
                        s += dH - (frei - 0.02f);
                        dH = frei - 0.02f;
                    }
                    a->derGRec.dieGeschosshoehe -= dH;
                    a->dieOberkante = a->derRohfussboden + a->derGRec.dieFussbodendicke +
                                      a->derGRec.dieGeschosshoehe - a->derGRec.dieBelagdicke;
                    a->FuerVerschiebungVorbereiten(true, dH + s);
                }
            } else if (!unterkanteHalten && std::fabs(x - g->derRohfussboden) > gebaeude_intern::kToleranz) {
                const float d = x - g->derRohfussboden;
                g->FuerVerschiebungVorbereiten(false, d);
                if (a) {
                    a->derGRec.dieGeschosshoehe -= d;
                    a->derRohfussboden = g->dieOberkante;
                }
            }
            break;
        case 3:
        case 5:
            if (!platte) {
                g->FuerVerschiebungVorbereiten(true, -dH);
                if (b) {
                    const float frei = gebaeude_intern::Freiraum(b);
                    float e = 0;
                    if (dH + 0.02f > frei) {
                        e = dH - (frei - 0.02f);
                        dH = frei - 0.02f;
                    }
                    b->derGRec.dieGeschosshoehe -= dH;
                    b->FuerVerschiebungVorbereiten(true, -e);
                    for (int32_t k = 0; k <= i - 2; ++k) Geschoss(k)->FuerVerschiebungVorbereiten(false, -e);
                }
            }
            break;
        case 4:
            for (int32_t k = 0; k <= i; ++k) Geschoss(k)->FuerVerschiebungVorbereiten(k == i, -dH);
            break;
        default: break;
    }
    AllesVerschieben();
    return true;
}

bool tovpGebaeude::GeschossHoeheAendern(tkvEinGeschoss* g, float h, int32_t anpassung) {
    if (!g) return false;
    // Storeys under kept elements are not moved.
    if (HatBewahrteInhalte()) return false;
    tGRec r = g->derGRec;
    r.dieGeschosshoehe = h;
    const bool ok = SetzeNeuenGRecIntern(g, r, g->dasNiveau(1), anpassung, false);
    GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    return ok;
}

bool tovpGebaeude::RueckeGeschosseZurecht() {
    if (Count() < 2) return false;
    bool bewegt = false;
    for (int32_t i = 1; i < Count(); ++i) {
        auto* c = Geschoss(i);
        auto* p = Geschoss(i - 1);
        if (!p->istBodenplatte() && std::fabs(p->dieOberkante - c->derRohfussboden) > gebaeude_intern::kLueckenToleranz) {
            SetzeNeuenGRecIntern(c, c->derGRec, c->dasNiveau(1) + (p->dieOberkante - c->derRohfussboden), 1, false);
            bewegt = true;
        }
    }
    return bewegt;
}

void tovpGebaeude::VerschiebeHorizontal(const tV2& d) {
    V2AddiereAuf(Verschiebung, d);
    ++AnzahlAenderungen;
}

void tovpGebaeude::RotiereRelativ(const tV2& zentrum, float winkel) {
    derLetzteBezugspunkt = zentrum;
    // The accumulated horizontal placement turns about the centre with the building.
    tV2 rel;
    V2Differenz(Verschiebung, zentrum, rel);
    V2Drehe(rel, winkel);
    V2Summe(zentrum, rel, Verschiebung);
    derDrehwinkel += winkel;
    dieAchseU = {std::cos(derDrehwinkel), std::sin(derDrehwinkel)};
    dieAchseV = {-std::sin(derDrehwinkel), std::cos(derDrehwinkel)};
    ++AnzahlAenderungen;
}
