// The selectable element of one storey whose shape is an outline it owns (the base of roofs,
// ceiling holes, terrain forms, pits and similar flat elements): hit tests, frame selection,
// corner-wise moves of the corners that lay in the last selection frame, drawing with its
// rubber band, and outline replacement and corner moves as undo steps.
#pragma once
#include <cstdint>
#include <vector>

#include "Basispolygon.h"
#include "Selektierbares.h"
#include "UndoGenerisch.h"

class tkvINEGSmitPolygon;

// The plan's mouse manager as an element sees it when a move starts: the visible part of the
// world and the world-to-screen mapping.
class tVerschiebeManager {
public:
    virtual ~tVerschiebeManager() = default;
    virtual tRechteckS SichtbarerBereich() = 0;
    virtual tWeltAbbildung Abbildung() = 0;
};

// Makes the construction input's movers of polygon elements (installed by it at start): one
// that drags a single corner, one that drags the element or its selected corners.
class tINEGSmitPVerschieberFabrik {
public:
    virtual ~tINEGSmitPVerschieberFabrik() = default;
    virtual void* EckenVerschieber(tVerschiebeManager* manager, int32_t ecke, tkvINEGSmitPolygon* element,
                                   const tV2& maus) = 0;
    virtual void* Verschieber(tVerschiebeManager* manager, tkvINEGSmitPolygon* element, const tV2& maus) = 0;
};
void INEGSmitPVerschieberFabrikSetzen(tINEGSmitPVerschieberFabrik* fabrik);

constexpr int32_t UndoUmrissBearbeiten = 17013;
constexpr int32_t UndoEckpunktVerschieben = 17016;

class tkvINEGSmitPolygon : public tkvInNurEinemGeschossSelektierbares {
public:
    // Takes the outline over; throws tStillerAbbruch when it is nil.
    tkvINEGSmitPolygon(tSimples2DPolygon* polygon, int32_t typInfo, uint32_t flags, tkvEinGeschoss* geschoss,
                       tMaterialListe* liste, int32_t materialdaten);
    ~tkvINEGSmitPolygon() override;

    tSimples2DPolygon* dasPolygon = nullptr;
    int32_t MarkierteEcke = -1;
    uint8_t Treffer = 0;
    std::vector<int32_t> Markierte;   // corners inside the last selection frame, in index order

    // Overrides of the selectable element.
    bool istInnerhalb(const tV2& punkt) override;
    bool imRahmen(const tAnsichtsKontext* kontext, const tRechteckS& rahmen, bool vollstaendig, int32_t x) override;
    void Selektiere(bool an, int32_t x) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    void MaleVerschoben(tExtDC* dc, void* ansicht, const tV2& verschiebung) override;
    void MaleRotiert(tExtDC* dc, void* ansicht, const tV2& zentrum, float winkel) override;
    void MaleKopieInDC(tExtDC* dc, void* ansicht, const tMatrix44& m) override;
    bool istInnerhalb2(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    bool imPolygon(const tAnsichtsKontext* kontext, const tAuswahlPolygon& polygon, bool vollstaendig,
                   int32_t x) override;
    void dasRotationsZentrum(tV2& punkt) override;
    bool MehrfachKopierbar() override { return true; }
    void VerschiebeHorizontal(const tV2& d) override;
    void UmrissGeaendert() override;
    void TransformiereLinear(const tTransformMitDet& t) override;
    void EsWurdeUntersuchtan(const tAnsichtsKontext* kontext, const tV2& punkt, float toleranz) override;
    bool AkutVerschiebbar(tVerschiebeManager* manager) override;
    void* BestimmeVerschieber(tVerschiebeManager* manager, int32_t x, int32_t y) override;
    bool Exportiere2DEX(tExport2D* exp) override;

    // New virtual operations, in their slot order.
    // 3D bounds: the outline's in plan, from the storey's raw floor to its top.
    virtual bool GetMinMax(tV3& minimum, tV3& maximum);
    virtual void GetMinMaxSystem(tV2& minimum, tV2& maximum, const tV2& u, const tV2& v);
    virtual void EckenAnpassen();
    virtual void neuesPolygon(tSimples2DPolygon* p);
    virtual void EckpunktNr(int32_t i, tV2& r);
    virtual void NeuerEckpunkt(int32_t i, const tV2& q);
    // A given outline drawn unfilled in black in the manager's mapping (a move's preview).
    virtual void VerschobenMalen(tExtDC* dc, tVerschiebeManager* manager, tSimples2DPolygon& polygon);
    virtual void VerschobenMalenEX(tExtDC* dc, tVerschiebeManager* manager, tSimples2DPolygon& polygon);
    virtual void PunktaufPunktfang(const tV2& ziel);
    virtual void PunktaufStreckefang(const tV2& ziel);
    virtual bool mitEcken() { return EckenVerschiebbar(); }
    virtual bool EckenVerschiebbar() { return true; }
    virtual bool AlsPolygonMalen() { return false; }
    virtual void neuesPolygonMitUNDO(tSimples2DPolygon* p);
    virtual void NeuerEckpunktMitUNDO(int32_t i, const tV2& q);

    // The view's world-to-screen mapping: a tWeltAbbildung handed as the view (plan views
    // install theirs; nil draws with the identity).
    static tWeltAbbildung AbbildungVon(void* ansicht);

private:
    bool EinigeEckenGewaehlt() const;
    // The closed outline, moved or turned, drawn inverting (drawn twice it is gone again).
    void GummibandMalen(tExtDC* dc, void* ansicht, const tSimples2DPolygon& umriss);
};

// A plain collection of such elements with two fit tests for new outlines.
class tkvINEGSmPCollection : public TCollection {
public:
    tkvINEGSmPCollection(bool besitzt, int32_t limit, int32_t delta) : TCollection(besitzt, limit, delta) {}
    tkvINEGSmitPolygon* Element(int32_t i) const;
    // The ring (points 0 .. last) is disjoint from every element's outline.
    bool PasstRein(const tV2* punkte, int32_t last) const;
    // The first element whose outline contains the ring; nil for none.
    tkvINEGSmitPolygon* LochPasstRein(const tV2* punkte, int32_t last) const;
};

class tUndoNeuesPolygon : public tUndoSelektierbaresVeraendern {
public:
    tUndoNeuesPolygon(tkvINEGSmitPolygon* element, int32_t textResID, int32_t zusatzResID);
    ~tUndoNeuesPolygon() override;
    bool UNDOREDOIntern(int32_t modus) override;
    tSimples2DPolygon* dasPolygon = nullptr;   // owned: the outline to put back
};

class tUndoNeuerEckpunkt : public tUndoSelektierbaresVeraendern {
public:
    tUndoNeuerEckpunkt(tkvINEGSmitPolygon* element, int32_t index, int32_t textResID, int32_t zusatzResID);
    bool UNDOREDOIntern(int32_t modus) override;
    int32_t Index;
    tV2 Punkt;
};
