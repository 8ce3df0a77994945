// Undo objects of the element edits that are the same for every kind: horizontal move,
// rotation, combined move and rotation, linear transform, component type and fill, and the
// naming step of a collection's delete-all.
#pragma once
#include <cstdint>

#include "Modellhilfen.h"
#include "UndoGenerisch.h"

class tkvSelektierbares;
class tGlobaleSammlung;
class tkvEinGeschoss;

// What the move steps need of a polygon element: a copy of its polygon and its index list.
class tMitPolygon {
public:
    virtual ~tMitPolygon() = default;
    virtual TBPObject* PolygonKopieren() = 0;   // an owned copy with pen and brush data
    virtual int32_t Polygonpunkte() = 0;
    virtual int32_t IndexAnzahl() = 0;
    virtual const int32_t* Indexliste() = 0;
    virtual void IndexlisteSetzen(const int32_t* indizes, int32_t anzahl) = 0;
};

constexpr int32_t UndoTextVerschiebenUndRotieren = 4908;

class tUndoHVerschieben : public tUndoSelektierbaresVeraendern {
public:
    tUndoHVerschieben(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tV2& d);
    ~tUndoHVerschieben() override;
    float dx = 0, dy = 0;                // the move that undoes
    TBPObject* dasPoly = nullptr;        // owned
    int32_t IndexAnzahl = 0;
    int32_t* Indizes = nullptr;          // owned
    bool UNDOREDOIntern(int32_t modus) override;

protected:
    bool PolygonErfassen();
    void VerschiebenGespeichert(bool mitUmriss);
};

class tUndoRotieren : public tUndoSelektierbaresVeraendern {
public:
    tUndoRotieren(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tV2& zentrum, float winkel);
    float Winkel = 0;
    tV2 Zentrum;
    bool UNDOREDOIntern(int32_t modus) override;
};

class tUndoVerschiebenUndRotieren : public tUndoHVerschieben {
public:
    tUndoVerschiebenUndRotieren(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tV2& d,
                                const tV2& zentrum, float winkel);
    float Winkel = 0;          // stored negated
    float GegebenerWinkel = 0;
    tV2 Zentrum;
    bool UNDOREDOIntern(int32_t modus) override;
private:
    void Drehen();
};

class tUndoLinearTransformieren : public tUndoSelektierbaresVeraendern {
public:
    tUndoLinearTransformieren(TBPObject* element, int32_t textResID, int32_t zusatzResID, const tTransformMitDet& t);
    tTransformMitDet UndoTransform, RedoTransform;
    bool UNDOREDOIntern(int32_t modus) override;
};

class tUndoLinientypUndFuellung : public tUndoGenerischVeraendern {
public:
    tUndoLinientypUndFuellung(tkvSelektierbares* element, int32_t textResID, int32_t zusatzResID);
    int32_t Bauteiltyp = 0;
    uint8_t Angewandt = 0;
    bool UNDOREDOIntern(int32_t modus) override;
protected:
    struct OhneErfassen {};
    tUndoLinientypUndFuellung(OhneErfassen, tkvSelektierbares* element, int32_t textResID, int32_t zusatzResID);
};

class tUndoGSGeschossLoeschen : public tUndoNurBenennen {
public:
    // Marked: its sub-steps (the deletions, last element first) are undone last-first, so the
    // collection gets its elements back in their old order.
    explicit tUndoGSGeschossLoeschen(int32_t textResID) : tUndoNurBenennen(MarkiertTag{}, textResID, 0, nullptr) {}
    tGlobaleSammlung* dieSammlung = nullptr;
    tkvEinGeschoss* dasGeschoss = nullptr;
};
