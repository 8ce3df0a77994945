// Undo steps of storeys and buildings: a storey taken out of or put into its building, the
// level and height changes around it, a building's move and its name and description.
#pragma once
#include <string>

#include "Geschoss.h"
#include "UndoGenerisch.h"

constexpr int32_t kUndoTextGeschoss = 16953;
constexpr int32_t kUndoTextUnbestimmt = 16943;
constexpr int32_t kUndoTextGebaeude = 16954;

// The storey of a deletion or insertion step. While the storey is out of its building the step
// owns it; it remembers the building, since the storey's own link is cleared while it is out.
class tUnDoGeschossLoeschenOderEinfuegen : public tUnDoGenerischLoeschen {
public:
    tUnDoGeschossLoeschenOderEinfuegen(tkvEinGeschoss* g, tovpGebaeude* b, bool besitz, int32_t textResID,
                                       int32_t zusatzResID, bool einfuegung);
    tkvEinGeschoss* dasGeschoss() const { return static_cast<tkvEinGeschoss*>(dasObjekt); }
    tovpGebaeude* Gebaeude = nullptr;

protected:
    void Hinein();   // back into the building at its former position, renumbered
    void Heraus();   // out of the building, not freed, renumbered
};

// The outer step: puts the storey back before its sub-steps restore the levels and tells the
// building's dependents afterwards (with the notify flag).
class tUnDoGeschossLoeschenAussen : public tUnDoGeschossLoeschenOderEinfuegen {
public:
    tUnDoGeschossLoeschenAussen(tkvEinGeschoss* g, tovpGebaeude* b, bool melden, bool einfuegung = false);
    uint8_t Melden = 1;
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
    bool JetztEinfuegen() override;
    bool JetztEntfernen() override;
};

// The inner step owns the storey while it is out and takes it out of the building.
class tUnDoGeschossLoeschenInnen : public tUnDoGeschossLoeschenOderEinfuegen {
public:
    tUnDoGeschossLoeschenInnen(tkvEinGeschoss* g, tovpGebaeude* b, bool einfuegung = false);
    bool JetztEinfuegen() override;
    bool JetztEntfernen() override;
};

// Insertion steps: the same steps made with the insertion flag, so that undo takes the storey
// out and redo puts it back.
class tUnDoGeschossEinfuegenAussen : public tUnDoGeschossLoeschenAussen {
public:
    tUnDoGeschossEinfuegenAussen(tkvEinGeschoss* g, tovpGebaeude* b, bool melden)
        : tUnDoGeschossLoeschenAussen(g, b, melden, true) {}
};
class tUnDoGeschossEinfuegenInnen : public tUnDoGeschossLoeschenInnen {
public:
    tUnDoGeschossEinfuegenInnen(tkvEinGeschoss* g, tovpGebaeude* b) : tUnDoGeschossLoeschenInnen(g, b, true) {}
};

class tUndoGeschoss : public tUndoGenerischVeraendern {
public:
    tUndoGeschoss(tkvEinGeschoss* g, int32_t textResID, int32_t zusatzResID);
    tkvEinGeschoss* dasGeschoss() const { return static_cast<tkvEinGeschoss*>(dasObjekt); }
};

// The description before an edit.
class tUndoGeschossBearbeiten : public tUndoGeschoss {
public:
    tUndoGeschossBearbeiten(tkvEinGeschoss* g, const char* beschreibung);
    std::string Beschreibung;
    bool UNDOREDOIntern(int32_t modus) override;
    bool UNDOREDOStop() override;
};

// Height record, raw floor, top and kind.
class tUndoGeschossNeuerGRec : public tUndoGeschoss {
public:
    explicit tUndoGeschossNeuerGRec(tkvEinGeschoss* g);
    tGRec GRec;
    float Roh = 0, Oben = 0;
    uint8_t Art = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// The floor build-up (the storey's raw floor follows it).
class tUndoGeschossNeueFBDicke : public tUndoGeschoss {
public:
    explicit tUndoGeschossNeueFBDicke(tkvEinGeschoss* g);
    float Dicke = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// The floor build-up with storey height, raw floor and top. Over a floor slab, for a change of
// kind 1 or 2, the build-up is restored keeping the raw floor on the slab's top.
class tUndoGeschossNeueFBDickeEX : public tUndoGeschoss {
public:
    tUndoGeschossNeueFBDickeEX(tkvEinGeschoss* g, uint8_t art);
    float Dicke = 0, Hoehe = 0, Roh = 0, Oben = 0;
    uint8_t Art = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// The texture index of one finish surface (0..2) of the storey, replaced; the views render anew
// after the undo or redo.
class tUndoTexGAbschluss : public tUndoGeschoss {
public:
    tUndoTexGAbschluss(tkvEinGeschoss* g, int32_t flaeche);
    int32_t Flaeche = 0;
    int32_t Texturindex = 0;
    bool UNDOREDOIntern(int32_t modus) override;
    bool UNDOREDOStop() override;
};

// A pending shift of d; undone by the opposite shift. Raw floor and top are restored as recorded,
// so that a shift and its undo leave no rounding behind.
class tUndoGeschossVerschiebungVorbereiten : public tUndoGeschoss {
public:
    tUndoGeschossVerschiebungVorbereiten(tkvEinGeschoss* g, bool erzwingen, float d);
    float Verschiebung = 0;
    uint8_t Erzwingen = 0;
    float Roh = 0, Oben = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// Storey height with raw floor and top.
class tUndoGeschossNeueHoehe : public tUndoGeschoss {
public:
    explicit tUndoGeschossNeueHoehe(tkvEinGeschoss* g);
    float Hoehe = 0, Roh = 0, Oben = 0;
    bool UNDOREDOIntern(int32_t modus) override;
};

// Brackets the storey steps of one height change: the pending shifts are cleared before and
// carried out after them.
class tUndoGebaeudeAllesVerschieben : public tUndoGenerisch {
public:
    explicit tUndoGebaeudeAllesVerschieben(tovpGebaeude* b);
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};

// A horizontal move by an offset; undone by the opposite move.
class tUndoGebaeudeVerschieben : public tUndoGenerischVeraendern {
public:
    tUndoGebaeudeVerschieben(tovpGebaeude* b, const tV2& d);
    tV2 Versatz;
    tV2 Stand;   // the placement to restore
    bool UNDOREDOIntern(int32_t modus) override;
};

// Name and description before an edit.
class tUndoGebaeudeBearbeiten : public tUndoGenerischVeraendern {
public:
    tUndoGebaeudeBearbeiten(tovpGebaeude* b, const char* name, const char* beschreibung);
    std::string Name, Beschreibung;
    bool UNDOREDOIntern(int32_t modus) override;
};

// Building steps of a storey deletion: the outer step and the bracket of the level changes
// (nil while recording is locked), the storey taken out into an owning step, a recorded pending
// shift, and a storey's height, raw floor and top recorded before they change.
tUndoObjekt* GeschossUndoAussenBeginnen(tkvEinGeschoss* g, tovpGebaeude* b);
// A new floor build-up as one undo step: the plain change (the raw floor moves), or the extended
// one (the top moves) with its kind of change.
void FussbodendickeMitUNDO(tkvEinGeschoss* g, float d);
void FussbodendickeExMitUNDO(tkvEinGeschoss* g, float d, uint8_t art);
// A finish surface (0..2) takes another texture index, as one undo step.
void AbschlussTexturMitUNDO(tkvEinGeschoss* g, int32_t flaeche, int32_t texturindex);
tUndoObjekt* GebaeudeVerschiebenBeginnen(tovpGebaeude* b);
bool GeschossHerausMitUNDO(tkvEinGeschoss* g, tovpGebaeude* b);
void GeschossVerschiebenMitUNDO(tkvEinGeschoss* g, bool erzwingen, float d);
void GeschossHoeheMerken(tkvEinGeschoss* g);
