// Generic undo objects: a naming step for a group of sub-steps, the deletion or insertion of an
// element, and the change of an element whose previous values the step keeps. Element kinds
// derive their own undo classes from these; tSelCollectionMitUNDO records insertions and
// removals of selectable elements.
#pragma once
#include <cstdint>

#include "Undo.h"

class tkvSelektierbares;

// Suffix texts of undo menu items (appended to the element kind's name).
constexpr int32_t UndoEinfuegen = 17008;
constexpr int32_t UndoLoeschenText = 17009;
constexpr int32_t UndoVerschieben = 17010;
constexpr int32_t UndoBearbeiten = 17011;
constexpr int32_t UndoMaterialAendern = 17039;

class tUndoNurBenennen : public tUndoObjekt {
public:
    using tUndoObjekt::tUndoObjekt;
    bool UNDOREDOStart() override { return true; }
};

class tUndoGenerisch : public tUndoObjekt {
public:
    // Throws tStillerAbbruch for a nil element or while recording is locked.
    tUndoGenerisch(TBPObject* objekt, int32_t textResID, int32_t zusatzResID, const char* text);
    TBPObject* dasObjekt = nullptr;   // not owned in general

    virtual void Invalidieren();
    bool BraucheReferenzIntern(void* referenz, int32_t art) override;
    void SchrittWurdeBeendet(bool ok) override;
};

class tUnDoGenerischLoeschen : public tUndoGenerisch {
public:
    // The element is owned during the construction only: a construction that fails (recording
    // locked) frees the element, which is then out of the model.
    tUnDoGenerischLoeschen(TBPObject* objekt, bool einfuegung, int32_t textResID, int32_t zusatzResID,
                           const char* text);
    // The ownership flag is the caller's and stays.
    struct MitBesitz {};
    tUnDoGenerischLoeschen(MitBesitz, TBPObject* objekt, bool besitz, int32_t textResID,
                           int32_t zusatzResID, const char* text, bool einfuegung);
    ~tUnDoGenerischLoeschen() override;

    uint8_t Einfuegung = 0;
    uint8_t Besitz = 0;

    virtual bool JetztEinfuegen() = 0;
    virtual bool JetztEntfernen() = 0;
    bool binUNDOne() override;
    bool UNDOREDOStart() override;
    bool UNDOREDOStop() override;
};

class tUnDoSelektierbaresLoeschen : public tUnDoGenerischLoeschen {
public:
    tUnDoSelektierbaresLoeschen(tkvSelektierbares* element, bool einfuegung, int32_t textResID,
                                int32_t zusatzResID, const char* text);
    tkvSelektierbares* Element() const;

    virtual bool Einfuegen() = 0;   // the element kind's own re-insertion
    int32_t BraucheNByteIntern() override;
    bool JetztEinfuegen() override;
    bool JetztEntfernen() override;
    void Invalidieren() override;
    uint8_t ProjektTeile() override;
};

// Insertion (einfuegung) or deletion of an element that goes back into its own storey's
// collection: the element lives in the step while it is out.
template <class T>
class tUndoGeschosselementLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoGeschosselementLoeschen(T* element, bool einfuegung, int32_t textResID)
        : tUnDoSelektierbaresLoeschen(element, einfuegung, textResID, einfuegung ? UndoEinfuegen : UndoLoeschenText,
                                      nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* e = static_cast<T*>(Element());
        return e && e->inEigenesGeschossEinfuegen(true, false);
    }
};

class tUndoGenerischVeraendern : public tUndoGenerisch {
public:
    // Runs UNDOREDOIntern(1) once the object is complete (Erfassen below); the kinds' classes
    // call Erfassen at the end of their constructors, since C++ cannot reach an override from
    // the base constructor.
    tUndoGenerischVeraendern(TBPObject* objekt, int32_t textResID, int32_t zusatzResID, const char* text);
    // Mode 1: store the element's current values; mode 0: exchange stored and current values.
    virtual bool UNDOREDOIntern(int32_t modus) = 0;
    bool UNDOREDOStart() override;

protected:
    void Erfassen();   // UNDOREDOIntern(1); throws tStillerAbbruch when it answers false
};

class tUndoSelektierbaresVeraendern : public tUndoGenerischVeraendern {
public:
    // The object is usually a selectable element; a building's combined move records the
    // building itself.
    tUndoSelektierbaresVeraendern(TBPObject* objekt, int32_t textResID, int32_t zusatzResID, const char* text);
    tkvSelektierbares* Element() const;   // nil when the object is not a selectable element
    void Invalidieren() override;
    uint8_t ProjektTeile() override;
};

class tSelCollectionMitUNDO : public tCollectionMitUNDO {
public:
    using tCollectionMitUNDO::tCollectionMitUNDO;
    tkvSelektierbares* Element(int32_t i) const;
    void InsertMitUNDO(tkvSelektierbares* element);
    void InsertMitUNDOEX(tkvSelektierbares* element, int32_t art);
    void UndoLoeschen(int32_t index) override;
};
