// Undo steps of storeys and buildings, and the building operations that record them.
#include "GeschossUndo.h"

#include <algorithm>

#include "Speicherabbild.h"
#include "Texte.h"
#include "Weltbetrachter.h"

namespace geschossundo_intern {

// A step cannot be made while recording is locked (an undo runs, a project loads): the operation
// then runs without one.
template <class T, class... A> T* Anlegen(A&&... argumente) {
    try {
        return new T(std::forward<A>(argumente)...);
    } catch (const tStillerAbbruch&) {
        return nullptr;
    }
}

void Sammeln() {
    if (ProjektHaken().GeschosseSammeln) ProjektHaken().GeschosseSammeln();
}

}  // namespace geschossundo_intern

// ---- storey out of and into its building ----------------------------------------------------------

tUnDoGeschossLoeschenOderEinfuegen::tUnDoGeschossLoeschenOderEinfuegen(tkvEinGeschoss* g, tovpGebaeude* b, bool besitz,
                                                                       int32_t textResID, int32_t zusatzResID,
                                                                       bool einfuegung)
    : tUnDoGenerischLoeschen(MitBesitz{}, g, besitz, textResID, zusatzResID, nullptr, einfuegung), Gebaeude(b) {}

void tUnDoGeschossLoeschenOderEinfuegen::Hinein() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g || !Gebaeude || Gebaeude->IndexVon(g) >= 0) return;
    const int32_t i = std::clamp(g->derPositionsIndex, 0, Gebaeude->Count());
    Gebaeude->dieGeschosse.AtInsert(i, g);
    g->dasGebaeude = Gebaeude;
    Gebaeude->GeschosseNumerieren();
    geschossundo_intern::Sammeln();
}

void tUnDoGeschossLoeschenOderEinfuegen::Heraus() {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g || !Gebaeude) return;
    const int32_t i = Gebaeude->IndexVon(g);
    if (i < 0) return;
    Gebaeude->dieGeschosse.AtDelete(i);
    g->dasGebaeude = nullptr;   // kept for its place: derPositionsIndex stays
    Gebaeude->GeschosseNumerieren();
    geschossundo_intern::Sammeln();
}

tUnDoGeschossLoeschenAussen::tUnDoGeschossLoeschenAussen(tkvEinGeschoss* g, tovpGebaeude* b, bool melden,
                                                         bool einfuegung)
    : tUnDoGeschossLoeschenOderEinfuegen(g, b, false, einfuegung ? UndoEinfuegen : UndoLoeschenText,
                                         kUndoTextGeschoss, einfuegung),
      Melden(melden ? 1 : 0) {}

bool tUnDoGeschossLoeschenAussen::UNDOREDOStart() {
    if (!binUNDOne()) {
        Hinein();
    } else if (Melden && dasGeschoss()) {
        alleWeltbetrachter().GeschossLoeschen(dasGeschoss());
    }
    return tUnDoGeschossLoeschenOderEinfuegen::UNDOREDOStart();
}

bool tUnDoGeschossLoeschenAussen::UNDOREDOStop() {
    tUnDoGeschossLoeschenOderEinfuegen::UNDOREDOStop();
    if (Melden && Gebaeude) GeschossOderGebaeudeGeaendert(nullptr, Gebaeude, 1);
    return true;
}

bool tUnDoGeschossLoeschenAussen::JetztEinfuegen() {
    if (tkvEinGeschoss* g = dasGeschoss()) g->EventAusloesen(2, 0);
    return true;
}

bool tUnDoGeschossLoeschenAussen::JetztEntfernen() {
    if (tkvEinGeschoss* g = dasGeschoss()) g->EventAusloesen(64, 0);
    return true;
}

tUnDoGeschossLoeschenInnen::tUnDoGeschossLoeschenInnen(tkvEinGeschoss* g, tovpGebaeude* b, bool einfuegung)
    : tUnDoGeschossLoeschenOderEinfuegen(g, b, true, 0, kUndoTextUnbestimmt, einfuegung) {}

bool tUnDoGeschossLoeschenInnen::JetztEinfuegen() {
    Hinein();
    if (tkvEinGeschoss* g = dasGeschoss()) g->EventAusloesen(2, 0);
    return true;
}

bool tUnDoGeschossLoeschenInnen::JetztEntfernen() {
    Heraus();
    if (tkvEinGeschoss* g = dasGeschoss()) g->EventAusloesen(64, 0);
    return true;
}

// ---- storey changes ---------------------------------------------------------------------------------

tUndoGeschoss::tUndoGeschoss(tkvEinGeschoss* g, int32_t textResID, int32_t zusatzResID)
    : tUndoGenerischVeraendern(g, textResID, zusatzResID, nullptr) {}

tUndoGeschossBearbeiten::tUndoGeschossBearbeiten(tkvEinGeschoss* g, const char* beschreibung)
    : tUndoGeschoss(g, UndoBearbeiten, kUndoTextGeschoss), Beschreibung(StrOderLeer(beschreibung)) {
    if (Beschreibung.size() > 255) Beschreibung.resize(255);
    Erfassen();
}

bool tUndoGeschossBearbeiten::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    std::string jetzt = StrOderLeer(g->dieBeschreibung);
    if (jetzt.size() > 255) jetzt.resize(255);
    if (modus == 1) {
        g->EventAusloesen(1, 0);
        return true;   // the text before the edit came with the constructor
    }
    g->SetzeBeschreibung(Beschreibung.empty() ? nullptr : Beschreibung.c_str());
    Beschreibung = jetzt;
    g->EventAusloesen(1, 0);
    return true;
}

bool tUndoGeschossBearbeiten::UNDOREDOStop() {
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    return true;
}

tUndoGeschossNeuerGRec::tUndoGeschossNeuerGRec(tkvEinGeschoss* g) : tUndoGeschoss(g, UndoBearbeiten, kUndoTextGeschoss) {
    Erfassen();
}

bool tUndoGeschossNeuerGRec::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    const tGRec r = g->derGRec;
    const float roh = g->derRohfussboden, oben = g->dieOberkante;
    const uint8_t art = g->dieGeschossart;
    if (modus != 1) {
        g->NeuerGRec(GRec, nullptr, Art);
        g->derRohfussboden = Roh;
        g->dieOberkante = Oben;
    }
    GRec = r, Roh = roh, Oben = oben, Art = art;
    return true;
}

tUndoGeschossNeueFBDicke::tUndoGeschossNeueFBDicke(tkvEinGeschoss* g) : tUndoGeschoss(g, UndoBearbeiten, kUndoTextGeschoss) {
    Erfassen();
}

bool tUndoGeschossNeueFBDicke::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    const float dicke = g->derGRec.dieFussbodendicke;
    if (modus != 1) g->NeueFussbodendicke(Dicke);
    Dicke = dicke;
    return true;
}

tUndoGeschossNeueFBDickeEX::tUndoGeschossNeueFBDickeEX(tkvEinGeschoss* g, uint8_t art)
    : tUndoGeschoss(g, UndoBearbeiten, kUndoTextGeschoss), Art(art) {
    Erfassen();
}

bool tUndoGeschossNeueFBDickeEX::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    const float dicke = g->derGRec.dieFussbodendicke, hoehe = g->derGRec.dieGeschosshoehe;
    const float roh = g->derRohfussboden, oben = g->dieOberkante;
    if (modus != 1) {
        tkvEinGeschoss* unten = nullptr;
        tkvEinGeschoss* oberes = nullptr;
        if (g->dasGebaeude) g->dasGebaeude->AngrenzendeGs(g, unten, nullptr, oberes);
        if (unten && unten->istBodenplatte() && (Art == 1 || Art == 2)) {
            g->NeueFussbodendickeExEx(Dicke);
            g->derRohfussboden = unten->dieOberkante;
            g->dieOberkante = Oben;
        } else {
            g->NeueFussbodendicke(Dicke);
        }
    }
    Dicke = dicke, Hoehe = hoehe, Roh = roh, Oben = oben;
    return true;
}

namespace geschossundo_intern {

constexpr int32_t kUndoTextTextur = 16994;
constexpr int32_t kUndoErsetzen = 17034;

}  // namespace geschossundo_intern

tUndoTexGAbschluss::tUndoTexGAbschluss(tkvEinGeschoss* g, int32_t flaeche)
    : tUndoGeschoss(g, geschossundo_intern::kUndoErsetzen, geschossundo_intern::kUndoTextTextur),
      Flaeche(std::clamp(flaeche, 0, 2)) {
    Erfassen();
}

bool tUndoTexGAbschluss::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    uint8_t* t = g->dieAbschlussTexturen[Flaeche];
    const int32_t jetzt = FeldL(t, kTexPropsTexturfeld);
    if (modus != 1) {
        GeschossNeuAufbauen(g, true);
        FeldLSetzen(t, kTexPropsTexturfeld, Texturindex);
    }
    Texturindex = jetzt;
    return true;
}

bool tUndoTexGAbschluss::UNDOREDOStop() {
    alleWeltbetrachter().wbNeuRendern(nullptr, true);
    return true;
}

tUndoGeschossVerschiebungVorbereiten::tUndoGeschossVerschiebungVorbereiten(tkvEinGeschoss* g, bool erzwingen, float d)
    : tUndoGeschoss(g, 0, kUndoTextUnbestimmt), Verschiebung(-d), Erzwingen(erzwingen ? 1 : 0) {
    Erfassen();
}

bool tUndoGeschossVerschiebungVorbereiten::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    const float roh = g->derRohfussboden, oben = g->dieOberkante;
    if (modus != 1) {
        g->FuerVerschiebungVorbereiten(Erzwingen != 0, Verschiebung);
        Verschiebung = -Verschiebung;
        g->derRohfussboden = Roh;
        g->dieOberkante = Oben;
    }
    Roh = roh, Oben = oben;
    return true;
}

tUndoGeschossNeueHoehe::tUndoGeschossNeueHoehe(tkvEinGeschoss* g) : tUndoGeschoss(g, 0, kUndoTextUnbestimmt) {
    Erfassen();
}

bool tUndoGeschossNeueHoehe::UNDOREDOIntern(int32_t modus) {
    tkvEinGeschoss* g = dasGeschoss();
    if (!g) return false;
    const float hoehe = g->derGRec.dieGeschosshoehe, roh = g->derRohfussboden, oben = g->dieOberkante;
    if (modus != 1) {
        g->NeueHoeheEX(nullptr, Hoehe);
        g->derRohfussboden = Roh;
        g->dieOberkante = Oben;
        GeschossNeuAufbauen(g, true);
    }
    Hoehe = hoehe, Roh = roh, Oben = oben;
    return true;
}

// ---- building steps -----------------------------------------------------------------------------------

tUndoGebaeudeAllesVerschieben::tUndoGebaeudeAllesVerschieben(tovpGebaeude* b)
    : tUndoGenerisch(b, 0, kUndoTextUnbestimmt, nullptr) {}

bool tUndoGebaeudeAllesVerschieben::UNDOREDOStart() {
    if (auto* b = static_cast<tovpGebaeude*>(dasObjekt)) b->AllesVerschiebenInitialisieren();
    return true;
}

bool tUndoGebaeudeAllesVerschieben::UNDOREDOStop() {
    if (auto* b = static_cast<tovpGebaeude*>(dasObjekt)) b->AllesVerschieben();
    return true;
}

tUndoGebaeudeVerschieben::tUndoGebaeudeVerschieben(tovpGebaeude* b, const tV2& d)
    : tUndoGenerischVeraendern(b, UndoVerschieben, kUndoTextGebaeude, nullptr), Versatz(d) {
    Erfassen();
}

bool tUndoGebaeudeVerschieben::UNDOREDOIntern(int32_t modus) {
    auto* b = static_cast<tovpGebaeude*>(dasObjekt);
    if (!b) return false;
    const tV2 jetzt = b->Verschiebung;
    if (modus != 1) {
        Versatz = {-Versatz.x, -Versatz.y};
        b->VerschiebeHorizontal(Versatz);
        // The placement as it was, not a sum that rounding may leave a little off.
        b->Verschiebung = Stand;
        GeschossOderGebaeudeGeaendert(nullptr, b, 1);
    }
    Stand = jetzt;
    return true;
}

tUndoGebaeudeBearbeiten::tUndoGebaeudeBearbeiten(tovpGebaeude* b, const char* name, const char* beschreibung)
    : tUndoGenerischVeraendern(b, UndoBearbeiten, kUndoTextGebaeude, nullptr),
      Name(StrOderLeer(name)),
      Beschreibung(StrOderLeer(beschreibung)) {
    Erfassen();
}

bool tUndoGebaeudeBearbeiten::UNDOREDOIntern(int32_t modus) {
    auto* b = static_cast<tovpGebaeude*>(dasObjekt);
    if (!b) return false;
    if (modus == 1) return true;
    const std::string name = StrOderLeer(b->derName), beschreibung = StrOderLeer(b->dieBeschreibung);
    b->NeuerNameUndBeschreibung(Name.c_str(), Beschreibung.c_str());
    Name = name, Beschreibung = beschreibung;
    return true;
}

// ---- the building's operations with undo --------------------------------------------------------------

void tovpGebaeude::VerschiebeHorizontalMitUNDO(const tV2& d) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGebaeudeVerschieben>(this, d);
    UndoschrittDefinieren(u);
    VerschiebeHorizontal(d);
    GeschossOderGebaeudeGeaendert(nullptr, this, 1);
    UndoschrittBeenden(u, true);
}

void tovpGebaeude::NeuerNameUndBeschreibungMitUNDO(const char* name, const char* beschreibung) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGebaeudeBearbeiten>(this, derName, dieBeschreibung);
    UndoschrittDefinieren(u);
    NeuerNameUndBeschreibung(name, beschreibung);
    UndoschrittBeenden(u, true);
}

void tkvEinGeschoss::SetzeBeschreibungMitUNDO(const char* text) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGeschossBearbeiten>(this, dieBeschreibung);
    UndoschrittDefinieren(u);
    SetzeBeschreibung(text);
    UndoschrittBeenden(u, true);
}

tUndoObjekt* GeschossUndoAussenBeginnen(tkvEinGeschoss* g, tovpGebaeude* b) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUnDoGeschossLoeschenAussen>(g, b, true);
    UndoschrittDefinieren(u);
    return u;
}

void FussbodendickeMitUNDO(tkvEinGeschoss* g, float d) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGeschossNeueFBDicke>(g);
    UndoschrittDefinieren(u);
    g->NeueFussbodendicke(d);
    UndoschrittBeenden(u, true);
}

void FussbodendickeExMitUNDO(tkvEinGeschoss* g, float d, uint8_t art) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGeschossNeueFBDickeEX>(g, art);
    UndoschrittDefinieren(u);
    g->NeueFussbodendickeEx(d);
    UndoschrittBeenden(u, true);
}

void AbschlussTexturMitUNDO(tkvEinGeschoss* g, int32_t flaeche, int32_t texturindex) {
    if (!g || flaeche < 0 || flaeche > 2) return;
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoTexGAbschluss>(g, flaeche);
    UndoschrittDefinieren(u);
    GeschossNeuAufbauen(g, true);
    FeldLSetzen(g->dieAbschlussTexturen[flaeche], kTexPropsTexturfeld, texturindex);
    UndoschrittBeenden(u, true);
}

tUndoObjekt* GebaeudeVerschiebenBeginnen(tovpGebaeude* b) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUndoGebaeudeAllesVerschieben>(b);
    UndoschrittDefinieren(u);
    return u;
}

bool GeschossHerausMitUNDO(tkvEinGeschoss* g, tovpGebaeude* b) {
    tUndoObjekt* u = geschossundo_intern::Anlegen<tUnDoGeschossLoeschenInnen>(g, b);
    if (!u) return false;
    // The step now owns the storey; recording it takes the storey out of the building.
    static_cast<tUnDoGeschossLoeschenInnen*>(u)->JetztEntfernen();
    EinzelnenUndoschrittEintragen(u);
    return true;
}

void GeschossVerschiebenMitUNDO(tkvEinGeschoss* g, bool erzwingen, float d) {
    EinzelnenUndoschrittEintragen(geschossundo_intern::Anlegen<tUndoGeschossVerschiebungVorbereiten>(g, erzwingen, d));
    g->FuerVerschiebungVorbereiten(erzwingen, d);
}

void GeschossHoeheMerken(tkvEinGeschoss* g) {
    EinzelnenUndoschrittEintragen(geschossundo_intern::Anlegen<tUndoGeschossNeueHoehe>(g));
}
